/*
 * Acts as the desktop's notification service: Notify() files each call in a full history and in a
 * map of what is on show, and the closing calls take notes off that map and signal why. The object
 * stays on the thread that made it, so a client's calls are served only while that thread runs its
 * event loop. A test reads the public containers directly from the same thread.
 */
#include "TestNotificationServer.h"

#include <QDBusMessage>

namespace bexo::testing {

namespace {

constexpr const char* kName = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";

} // namespace

TestNotificationServer::TestNotificationServer(QStringList capabilities)
    : capabilities_(std::move(capabilities))
    , connection_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, "bexo-test-notification-server"))
{
}

TestNotificationServer::~TestNotificationServer()
{
    connection_.unregisterService(kName);
    connection_.unregisterObject(kPath);
    QDBusConnection::disconnectFromBus("bexo-test-notification-server");
}

bool TestNotificationServer::start()
{
    if (!connection_.isConnected()) return false;
    if (!connection_.registerObject(kPath, this, QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals))
        return false;
    return connection_.registerService(kName);
}

QStringList TestNotificationServer::GetCapabilities()
{
    return capabilities_;
}

uint TestNotificationServer::Notify(const QString& app_name, uint replaces_id, const QString& app_icon,
    const QString& summary, const QString& body, const QStringList& actions, const QVariantMap& hints,
    int expire_timeout)
{
    // Keeps the old id only while that note is still shown. The first note gets 1; replacing 1
    // gives 1 again, but once 1 has been closed the same request gets 2. An id of 0 asks for a new
    // note.
    const uint id = replaces_id && shown.count(replaces_id) ? replaces_id : nextID_++;
    Note note { id, app_name, replaces_id, app_icon, summary, body, actions, hints, expire_timeout };
    received.push_back(note);
    shown[id] = note;
    return id;
}

void TestNotificationServer::CloseNotification(uint id)
{
    closedByCall.push_back(id);
    // Reason 3 is the notification standard's value for closed by a call. An id not on show is
    // still listed above but causes no signal.
    if (shown.erase(id)) Q_EMIT NotificationClosed(id, 3);
}

QString TestNotificationServer::GetServerInformation(QString& vendor, QString& version, QString& spec_version)
{
    vendor = "Bexo tests";
    version = "1";
    spec_version = "1.2";
    return "bexo-test-notification-server";
}

void TestNotificationServer::invoke(uint id, const QString& key)
{
    // Only signals: the note stays on show, and the id isn't checked, so a test can also invoke an
    // action on an unknown note.
    Q_EMIT ActionInvoked(id, key);
}

void TestNotificationServer::closeByUser(uint id)
{
    // Reason 2 means dismissed by the user; a second close of the same id is silent.
    if (shown.erase(id)) Q_EMIT NotificationClosed(id, 2);
}

void sendForeignActionInvoked(uint id, const QString& key)
{
    QDBusConnection other = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "bexo-test-foreign-client");
    // Path, interface and member equal the server's own signal. Only the sender's unique bus name
    // differs, so a listener has to check the sender to tell them apart.
    QDBusMessage signal = QDBusMessage::createSignal(kPath, kName, "ActionInvoked");
    signal << id << key;
    other.send(signal);
}

} // namespace bexo::testing
