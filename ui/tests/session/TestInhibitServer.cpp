/*
 * Answers the Inhibit and release calls of several D-Bus idle inhibitors through one virtual
 * object, with the kind choosing names, argument order and the form of the answer. After start()
 * the calls are handled on the server's thread, where handleMessage() numbers each hold, records
 * it and either replies or queues the reply. The test reads copies of the record and releases
 * queued replies from its own thread, so the record, the queue and the hold-back flag are shared
 * under one mutex. start() has to succeed before a client can reach the server.
 */
#include "TestInhibitServer.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QMutexLocker>
#include <QVariantMap>

namespace bexo::testing {

namespace {

struct Names {
    const char* service;
    const char* path;
    const char* interface;
    const char* release; // the method that hands a cookie back
};

// Maps a kind to the names it is reached by on the bus; start(), the destructor and
// handleMessage() all use it, so what is registered and what is matched can't drift apart.
Names namesOf(SleepInhibitor kind)
{
    switch (kind) {
    case SleepInhibitor::screenSaver:
        return { "org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver",
            "UnInhibit" };
    case SleepInhibitor::gnomeSession:
        return { "org.gnome.SessionManager", "/org/gnome/SessionManager", "org.gnome.SessionManager", "Uninhibit" };
    case SleepInhibitor::powerManagement:
        return { "org.freedesktop.PowerManagement", "/org/freedesktop/PowerManagement/Inhibit",
            "org.freedesktop.PowerManagement.Inhibit", "UnInhibit" };
    // The portal has no release method to name: a hold ends with Close on its own request object,
    // which handleMessage() recognises by path.
    case SleepInhibitor::portal:
        return { "org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop", "org.freedesktop.portal.Inhibit",
            "" };
    // Has no bus names here and leaves the switch for the Names of null pointers below.
    case SleepInhibitor::xScreenSaver:
        break;
    }
    return {};
}

// The cookie follows this prefix, so hold 41 is the object ".../request/test/41". It has to stay
// below the portal's path in namesOf(), or the subtree registration would not receive the Close
// calls.
constexpr const char* kRequestPrefix = "/org/freedesktop/portal/desktop/request/test/";

} // namespace

TestInhibitServer::TestInhibitServer(SleepInhibitor kind)
    : kind_(kind)
    , connectionName_(QStringLiteral("bexo-test-inhibit-%1").arg(int(kind)))
    , connection_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName_))
{
}

TestInhibitServer::~TestInhibitServer()
{
    const Names names = namesOf(kind_);
    // The name goes first so that no new client finds the server while it is taken down. The
    // thread must have finished before the members go, since destroying a running QThread aborts
    // the program; if start() never got that far, quit() and wait() return at once.
    connection_.unregisterService(names.service);
    connection_.unregisterObject(names.path, QDBusConnection::UnregisterTree);
    thread_.quit();
    thread_.wait();
    QDBusConnection::disconnectFromBus(connectionName_);
}

bool TestInhibitServer::start()
{
    const Names names = namesOf(kind_);
    if (!connection_.isConnected()) return false;
    // The portal's request objects sit under its path.
    if (!connection_.registerVirtualObject(names.path, this, QDBusConnection::SubPath)) return false;
    // Taken after the object is registered, so a client that sees the name also finds the object.
    if (!connection_.registerService(names.service)) return false;
    // Calls are answered on the server's own thread.
    moveToThread(&thread_);
    thread_.start();
    return true;
}

TestInhibitServer::Record TestInhibitServer::record() const
{
    QMutexLocker lock(&mutex_);
    return record_;
}

void TestInhibitServer::holdAnswers(bool on)
{
    QMutexLocker lock(&mutex_);
    holdAnswers_ = on;
}

int TestInhibitServer::heldAnswers() const
{
    QMutexLocker lock(&mutex_);
    return int(held_.size());
}

// Sends the queued answers in the order the calls came. Swapping the queue out under the lock
// means each is answered once and the lock is free while sending. Holding back stays on for later
// calls until holdAnswers(false).
void TestInhibitServer::answerHeld()
{
    std::vector<std::pair<QDBusMessage, uint>> due;
    {
        QMutexLocker lock(&mutex_);
        due.swap(held_);
    }
    for (auto& [call, cookie] : due) connection_.send(answerTo(call, cookie));
}

// The portal hands out an object path, the others a plain number: cookie 41 goes back either as
// ".../request/test/41" or as the uint 41.
QDBusMessage TestInhibitServer::answerTo(const QDBusMessage& call, uint cookie) const
{
    if (kind_ == SleepInhibitor::portal)
        return call.createReply(QVariant::fromValue(QDBusObjectPath(kRequestPrefix + QString::number(cookie))));
    return call.createReply(cookie);
}

QString TestInhibitServer::introspect(const QString&) const
{
    return {};
}

// Runs under the lock from start to end, so a test never sees a hold half recorded. Returning
// false tells Qt that the call was not handled.
bool TestInhibitServer::handleMessage(const QDBusMessage& message, const QDBusConnection& connection)
{
    const Names names = namesOf(kind_);
    const QList<QVariant> args = message.arguments();
    QMutexLocker lock(&mutex_);
    if (message.member() == QLatin1String("Inhibit") && message.interface() == QLatin1String(names.interface)) {
        // Recorded before any answer is sent: while an answer is held back, the hold already
        // counts as given and active.
        const uint cookie = nextCookie_++;
        record_.given.push_back(cookie);
        record_.active.insert(cookie);
        switch (kind_) {
        case SleepInhibitor::screenSaver:
        case SleepInhibitor::powerManagement:
        case SleepInhibitor::xScreenSaver:
            record_.lastApplication = args.value(0).toString();
            record_.lastReason = args.value(1).toString();
            break;
        // GNOME's call carries a window id between the application and the reason, which moves the
        // reason to index 2 and the flags to 3.
        case SleepInhibitor::gnomeSession:
            record_.lastApplication = args.value(0).toString();
            record_.lastReason = args.value(2).toString();
            record_.lastFlags = args.value(3).toUInt();
            break;
        // The portal's call has no application argument, so lastApplication keeps its earlier
        // value. The reason sits in the options map, which arrives as a raw D-Bus argument and
        // needs the cast.
        case SleepInhibitor::portal:
            record_.lastFlags = args.value(1).toUInt();
            record_.lastReason = qdbus_cast<QVariantMap>(args.value(2)).value(QStringLiteral("reason")).toString();
            break;
        }
        if (holdAnswers_) {
            // Tells Qt that the reply comes later; the stored copy of the call is what
            // answerHeld() builds it from.
            message.setDelayedReply(true);
            held_.emplace_back(message, cookie);
            return true;
        }
        connection.send(answerTo(message, cookie));
        return true;
    }
    uint returned = 0;
    if (kind_ == SleepInhibitor::portal) {
        if (message.member() != QLatin1String("Close") || !message.path().startsWith(kRequestPrefix)) return false;
        // Reads the number after the prefix, so ".../test/41" gives 41. Text that is no number
        // gives 0, which is no cookie of this server because they start at 41.
        returned = message.path().mid(int(qstrlen(kRequestPrefix))).toUInt();
    } else {
        if (message.member() != QLatin1String(names.release)) return false;
        returned = args.value(0).toUInt();
    }
    // Unknown and repeated cookies are listed too, so a test can notice a double release; erasing
    // one that isn't active changes nothing.
    record_.returned.push_back(returned);
    record_.active.erase(returned);
    connection.send(message.createReply());
    return true;
}

} // namespace bexo::testing
