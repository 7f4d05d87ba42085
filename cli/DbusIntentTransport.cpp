#include "cli/DbusIntentTransport.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>

#include <iostream>

#include "app/AppInfo.h"

namespace bexo::cli {

namespace {

constexpr const char* kInterface = "app.bexo.Bexo.Intents";

QDBusMessage callFor(const IntentRequest& request)
{
    const QString service = QString::fromUtf8(AppInfo::busName);
    const QString path = QString::fromUtf8(AppInfo::objectPath);
    auto call = [&](const char* method) { return QDBusMessage::createMethodCall(service, path, kInterface, method); };
    switch (request.kind) {
    case IntentRequest::Kind::start:
        if (!request.seconds) return call("Start");
        return call("StartFor") << *request.seconds;
    case IntentRequest::Kind::pause:
        return call("Pause");
    case IntentRequest::Kind::add:
        return call("Add") << request.seconds.value_or(0)
                           << QString::fromStdString(request.name.value_or(std::string()));
    }
    return call("Pause");
}

} // namespace

std::optional<IntentReply> DbusIntentTransport::send(const IntentRequest& request)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return std::nullopt;
    const QDBusMessage answer = bus.call(callFor(request), QDBus::Block, answerTimeoutMs);
    if (answer.type() != QDBusMessage::ReplyMessage || answer.signature() != "ss") return std::nullopt;
    const QList<QVariant> values = answer.arguments();
    return IntentReply { values.at(0).toString().toStdString(), values.at(1).toString().toStdString() };
}

int runCommandLine(int argc, char* argv[])
{
    // The bus needs an application object; a core one needs no display.
    QCoreApplication app(argc, argv);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    DbusIntentTransport transport;
    return runClient(arguments, transport, std::cout, std::cerr);
}

} // namespace bexo::cli
