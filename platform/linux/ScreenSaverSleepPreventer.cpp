#include "platform/linux/ScreenSaverSleepPreventer.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace bexo {

namespace {

QDBusMessage screenSaverCall(const char* method)
{
    return QDBusMessage::createMethodCall(ScreenSaverSleepPreventer::kService, ScreenSaverSleepPreventer::kPath,
        ScreenSaverSleepPreventer::kInterface, method);
}

// Long enough for a busy desktop, short enough not to stall a quit.
constexpr int kGiveBackTimeoutMs = 1000;

} // namespace

// The Inhibit call on its way.
struct ScreenSaverSleepPreventer::Call {
    std::unique_ptr<QDBusPendingCallWatcher> watcher;
};

ScreenSaverSleepPreventer::ScreenSaverSleepPreventer() = default;

ScreenSaverSleepPreventer::~ScreenSaverSleepPreventer()
{
    if (call_) {
        // The cookie must not outlive us: wait for it, then hand it back.
        auto watcher = std::move(call_->watcher);
        call_.reset();
        watcher->disconnect();
        watcher->waitForFinished();
        QDBusPendingReply<uint> reply = *watcher;
        if (reply.isValid()) giveBack(reply.value());
    }
    if (held_) giveBack(cookie_);
}

bool ScreenSaverSleepPreventer::isAsking() const
{
    return call_ != nullptr;
}

void ScreenSaverSleepPreventer::hold()
{
    releaseWhenAnswered_ = false;
    if (held_ || call_) return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return;
    QDBusMessage message = screenSaverCall("Inhibit");
    message << QString(kApplication) << QString(kReason);
    call_ = std::make_unique<Call>();
    call_->watcher = std::make_unique<QDBusPendingCallWatcher>(bus.asyncCall(message));
    QObject::connect(call_->watcher.get(), &QDBusPendingCallWatcher::finished, call_->watcher.get(),
        [this](QDBusPendingCallWatcher* watcher) {
            QDBusPendingReply<uint> reply = *watcher;
            const bool ok = reply.isValid();
            const std::uint32_t cookie = ok ? reply.value() : 0;
            // The watcher goes with the call; delete it once its signal is done.
            call_->watcher.release()->deleteLater();
            call_.reset();
            answered(ok, cookie);
        });
}

void ScreenSaverSleepPreventer::answered(bool ok, std::uint32_t cookie)
{
    if (!ok) return;
    if (releaseWhenAnswered_) {
        releaseWhenAnswered_ = false;
        giveBack(cookie);
        return;
    }
    cookie_ = cookie;
    held_ = true;
    heldChanged.emit();
}

void ScreenSaverSleepPreventer::release()
{
    if (call_) {
        releaseWhenAnswered_ = true;
        return;
    }
    if (!held_) return;
    giveBack(cookie_);
    held_ = false;
    cookie_ = 0;
    heldChanged.emit();
}

void ScreenSaverSleepPreventer::giveBack(std::uint32_t cookie)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return;
    QDBusMessage message = screenSaverCall("UnInhibit");
    message << uint(cookie);
    // Waited for, so that a quit right after still reaches the service.
    bus.call(message, QDBus::Block, kGiveBackTimeoutMs);
}

} // namespace bexo
