#include "cli/DbusIntentTransport.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>

#include <iostream>

#include "app/AppInfo.h"

namespace bexo::cli {

namespace {

constexpr const char* kInterface = "app.bexo.Bexo.Intents";

QDBusMessage callFor(const IntentRequest& request, TextLanguage language)
{
    const QString service = QString::fromUtf8(AppInfo::busName);
    const QString path = QString::fromUtf8(AppInfo::objectPath);
    const QString code = QString::fromUtf8(languageCode(language).data(), qsizetype(languageCode(language).size()));
    auto call = [&](const char* method) { return QDBusMessage::createMethodCall(service, path, kInterface, method); };
    switch (request.kind) {
    case IntentRequest::Kind::start:
        if (!request.seconds) return call("StartIn") << code;
        return call("StartForIn") << *request.seconds << code;
    case IntentRequest::Kind::pause:
        return call("PauseIn") << code;
    case IntentRequest::Kind::stop:
        return call("StopIn") << code;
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

} // namespace

IntentDelivery DbusIntentTransport::send(const IntentRequest& request, TextLanguage language)
{
    // Without a session bus no app can be reached: it is not running here.
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return {};
    const QDBusMessage answer = bus.call(callFor(request, language), QDBus::Block, answerTimeoutMs);
    if (answer.type() == QDBusMessage::ErrorMessage && nobodyOwnsTheName(answer)) return {};
    if (answer.type() != QDBusMessage::ReplyMessage || answer.signature() != "ss")
        return { IntentDelivery::Status::noAnswer, {} };
    const QList<QVariant> values = answer.arguments();
    return IntentDelivery::answered({ values.at(0).toString().toStdString(), values.at(1).toString().toStdString() });
}

int runCommandLine(int argc, char* argv[])
{
    // The bus needs an application object; a core one needs no display.
    QCoreApplication app(argc, argv);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    DbusIntentTransport transport;
    return runClient(arguments, transport, std::cout, std::cerr, languageFromEnvironment());
}

} // namespace bexo::cli
