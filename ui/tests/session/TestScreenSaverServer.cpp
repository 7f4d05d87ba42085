/*
 * Serves the screensaver's Inhibit and UnInhibit as exported slots that run on a thread of their
 * own once start() has succeeded. Each call updates a record that the test copies out from its
 * thread, with one mutex guarding it and the queue of answers held back.
 */
#include "TestScreenSaverServer.h"

#include <QMutexLocker>

namespace bexo::testing {

namespace {

constexpr const char* kName = "org.freedesktop.ScreenSaver";
constexpr const char* kPath = "/org/freedesktop/ScreenSaver";
constexpr const char* kConnection = "bexo-test-screensaver";

} // namespace

TestScreenSaverServer::TestScreenSaverServer()
    : connection_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, kConnection))
{
}

TestScreenSaverServer::~TestScreenSaverServer()
{
    // The thread is stopped and waited for before the members go, as a running QThread must not be
    // destroyed.
    connection_.unregisterService(kName);
    connection_.unregisterObject(kPath);
    thread_.quit();
    thread_.wait();
    QDBusConnection::disconnectFromBus(kConnection);
}

bool TestScreenSaverServer::start()
{
    if (!connection_.isConnected()) return false;
    if (!connection_.registerObject(kPath, this, QDBusConnection::ExportAllSlots)) return false;
    // Taken last, so whoever sees the name finds the object in place.
    if (!connection_.registerService(kName)) return false;
    // Calls are answered on the server's own thread.
    moveToThread(&thread_);
    thread_.start();
    return true;
}

TestScreenSaverServer::Record TestScreenSaverServer::record() const
{
    QMutexLocker lock(&mutex_);
    return record_;
}

void TestScreenSaverServer::holdAnswers(bool on)
{
    QMutexLocker lock(&mutex_);
    holdAnswers_ = on;
}

int TestScreenSaverServer::heldAnswers() const
{
    QMutexLocker lock(&mutex_);
    return int(held_.size());
}

void TestScreenSaverServer::answerHeld()
{
    std::vector<std::pair<QDBusMessage, uint>> due;
    {
        QMutexLocker lock(&mutex_);
        // Empties the queue under the lock and sends outside it, so each call is answered exactly
        // once.
        due.swap(held_);
    }
    for (auto& [call, cookie] : due) connection_.send(call.createReply(cookie));
}

uint TestScreenSaverServer::Inhibit(const QString& application, const QString& reason)
{
    QMutexLocker lock(&mutex_);
    const uint cookie = nextCookie_++;
    record_.given.push_back(cookie);
    record_.active.insert(cookie);
    record_.lastApplication = application;
    record_.lastReason = reason;
    if (holdAnswers_) {
        // From here Qt ignores the returned cookie and sends no reply; the caller waits until
        // answerHeld() sends the same cookie with the saved message.
        setDelayedReply(true);
        held_.emplace_back(message(), cookie);
    }
    return cookie;
}

void TestScreenSaverServer::UnInhibit(uint cookie)
{
    QMutexLocker lock(&mutex_);
    // Lists repeated and unknown cookies as well, while active loses only those it holds.
    record_.returned.push_back(cookie);
    record_.active.erase(cookie);
}

} // namespace bexo::testing
