/*
 * Turns a request into one blocking call on the session bus and the answer into an IntentDelivery.
 * send first lets startApp find or start the owner of the app's bus name, then sends the message
 * built by callFor, with a timeout that depends on which of the two happened. Each failure becomes
 * a delivery status that runClient words and maps to an exit status. runCommandLine joins
 * arguments, transport and standard streams.
 */
#include "cli/DbusIntentTransport.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>

#include <iostream>

#include "app/AppInfo.h"

namespace bexo::cli {

namespace {

constexpr const char* kInterface = "app.bexo.Bexo.Intents";

// The language code is the last argument of each call. Method names, argument types and their
// order must match what the app's service exports: start with 90 seconds becomes StartForIn(90.0,
// code).
QDBusMessage callFor(const IntentRequest& request, TextLanguage language)
{
    const QString service = QString::fromUtf8(AppInfo::busName);
    const QString path = QString::fromUtf8(AppInfo::objectPath);
    const QString code = QString::fromUtf8(languageCode(language).data(), qsizetype(languageCode(language).size()));
    auto call = [&](const char* method) { return QDBusMessage::createMethodCall(service, path, kInterface, method); };
    switch (request.kind) {
    case IntentRequest::Kind::start:
        // D-Bus has no null value, so a start without a duration needs a method of its own.
        if (!request.seconds) return call("StartIn") << code;
        return call("StartForIn") << *request.seconds << code;
    case IntentRequest::Kind::pause:
        return call("PauseIn") << code;
    case IntentRequest::Kind::stop:
        return call("StopIn") << code;
    case IntentRequest::Kind::shortcut:
        return call("Shortcut") << QString::fromStdString(request.shortcut) << code;
    case IntentRequest::Kind::add:
        return call("AddIn") << request.seconds.value_or(0)
                             << QString::fromStdString(request.name.value_or(std::string())) << code;
    }
    return call("PauseIn") << code;
}

// No owner of the name, and none the bus could start.
bool nobodyOwnsTheName(const QDBusMessage& answer)
{
    const QString name = answer.errorName();
    return name == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown")
        || name == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner");
}

// What asking the bus to start the app gave.
enum class Start { running, started, noServiceFile, failed };

Start startApp(QDBusConnection& bus, const QString& service, int timeoutMs)
{
    QDBusMessage hasOwner = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
        QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("org.freedesktop.DBus"),
        QStringLiteral("NameHasOwner"));
    hasOwner << service;
    const QDBusMessage owned = bus.call(hasOwner, QDBus::Block, timeoutMs);
    // An error or an unexpected reply is not final here: it falls through to the start attempt,
    // whose answer decides.
    if (owned.type() == QDBusMessage::ReplyMessage && !owned.arguments().isEmpty() && owned.arguments().at(0).toBool())
        return Start::running;
    // The bus answers once the started app owns the name, or says why not.
    QDBusMessage start = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
        QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("org.freedesktop.DBus"),
        QStringLiteral("StartServiceByName"));
    // The flags argument has the D-Bus type u, so the literal must be unsigned.
    start << service << 0u;
    const QDBusMessage answer = bus.call(start, QDBus::Block, timeoutMs);
    if (answer.type() == QDBusMessage::ReplyMessage) return Start::started;
    if (answer.errorName() == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown")) return Start::noServiceFile;
    std::cerr << "bexo: " << answer.errorName().toStdString() << ": " << answer.errorMessage().toStdString() << '\n';
    return Start::failed;
}

} // namespace

IntentDelivery DbusIntentTransport::send(const IntentRequest& request, TextLanguage language)
{
    // Without a session bus no app can be reached: it is not running here.
    QDBusConnection bus = QDBusConnection::sessionBus();
    // A default delivery has the status notRunning.
    if (!bus.isConnected()) return {};
    const Start start = startApp(bus, QString::fromUtf8(AppInfo::busName), startTimeoutMs);
    if (start == Start::noServiceFile) return {};
    if (start == Start::failed) return { IntentDelivery::Status::notStarted, {} };
    const int timeoutMs = start == Start::started ? startTimeoutMs : answerTimeoutMs;
    const QDBusMessage answer = bus.call(callFor(request, language), QDBus::Block, timeoutMs);
    // The owner can leave the bus between startApp and this call.
    if (answer.type() == QDBusMessage::ErrorMessage && nobodyOwnsTheName(answer)) return {};
    // A timeout arrives as an error message and ends here as well. The signature check guarantees
    // the two strings that at(0) and at(1) read below.
    if (answer.type() != QDBusMessage::ReplyMessage || answer.signature() != "ss")
        return { IntentDelivery::Status::noAnswer, {} };
    const QList<QVariant> values = answer.arguments();
    return IntentDelivery::answered({ values.at(0).toString().toStdString(), values.at(1).toString().toStdString() });
}

int runCommandLine(int argc, char* argv[])
{
    // The bus needs an application object; a core one needs no display.
    QCoreApplication app(argc, argv);
    // Copied after the application object exists, because QCoreApplication takes argc by reference
    // and may remove options it handles itself. The program path is skipped, so argc must be at
    // least 1.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    DbusIntentTransport transport;
    return runClient(arguments, transport, std::cout, std::cerr, languageFromEnvironment());
}

} // namespace bexo::cli
