/*
 * Walks a ring of idle inhibitors until one grants a hold. Starting a hold leads into a loop of
 * attempts: a bus inhibitor leaves a call in flight and resumes when its reply comes, while the X
 * server's is settled on the spot; a refusal moves on to the next attempt. A call in flight and a
 * held inhibitor are never both set, and a release during a call is only noted as a flag that the
 * reply handler acts on.
 */
#include "platform/linux/DesktopSleepPreventer.h"

#include <QDBusConnection>
#include <QDBusPendingCallWatcher>

#include <string>

#include "core/foundation/Log.h"

namespace bexo {

namespace {

constexpr Log kLog("keepawake");

// Short enough not to stall a quit.
constexpr int kGiveBackTimeoutMs = 1000;

} // namespace

// The Inhibit call on its way.
struct DesktopSleepPreventer::Call {
    std::unique_ptr<QDBusPendingCallWatcher> watcher;
    // Counts from preferred_, not from the start of order_; inhibitorAt() turns it into an
    // inhibitor.
    std::size_t attempt = 0;
};

DesktopSleepPreventer::DesktopSleepPreventer(std::vector<SleepInhibitor> order)
    : order_(std::move(order))
{
}

DesktopSleepPreventer::~DesktopSleepPreventer()
{
    if (call_) {
        // A hold must not outlive us: wait for the answer, then hand it back.
        auto watcher = std::move(call_->watcher);
        const SleepInhibitor inhibitor = inhibitorAt(call_->attempt);
        call_.reset();
        // Disconnected before the wait, since the finished handler reads call_, which is already
        // empty here.
        watcher->disconnect();
        watcher->waitForFinished();
        if (auto token = SleepInhibitCalls::tokenOf(inhibitor, watcher->reply()))
            giveBack({ inhibitor, *token, nullptr });
    }
    if (held_) giveBack(*held_);
}

bool DesktopSleepPreventer::isAsking() const
{
    return call_ != nullptr;
}

std::optional<SleepInhibitor> DesktopSleepPreventer::holdingWith() const
{
    if (!held_) return std::nullopt;
    return held_->inhibitor;
}

SleepInhibitor DesktopSleepPreventer::inhibitorAt(std::size_t attempt) const
{
    // With three inhibitors and preferred_ 2, attempts 0, 1, 2 give indexes 2, 0, 1. An empty
    // order would divide by zero, so ask() checks the attempt against the size first.
    return order_[(preferred_ + attempt) % order_.size()];
}

void DesktopSleepPreventer::hold()
{
    // Taking back an earlier release lets the call in flight serve this hold, without a second
    // request.
    releaseWhenAnswered_ = false;
    if (held_ || call_) return;
    ask(0);
}

void DesktopSleepPreventer::ask(std::size_t attempt)
{
    if (attempt >= order_.size()) {
        kLog.info("no idle inhibitor holds here; the display may sleep");
        holdRefused.emit();
        return;
    }
    const SleepInhibitor inhibitor = inhibitorAt(attempt);
    if (!SleepInhibitCalls::onTheBus(inhibitor)) {
        // The X server answers at once.
        std::shared_ptr<XScreenSaverSuspension> suspension = XScreenSaverSuspension::suspend();
        if (!suspension) {
            kLog.debug("the x server has no screen saver to suspend");
            ask(attempt + 1);
            return;
        }
        took(attempt, Held { inhibitor, {}, std::move(suspension) });
        return;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        ask(attempt + 1);
        return;
    }
    call_ = std::make_unique<Call>();
    call_->attempt = attempt;
    call_->watcher = std::make_unique<QDBusPendingCallWatcher>(
        bus.asyncCall(SleepInhibitCalls::inhibit(inhibitor), answerTimeoutMs));
    QObject::connect(call_->watcher.get(), &QDBusPendingCallWatcher::finished, call_->watcher.get(),
        [this](QDBusPendingCallWatcher* watcher) {
            const QDBusMessage answer = watcher->reply();
            const std::size_t answeredAttempt = call_->attempt;
            // The watcher goes with the call; delete it once its signal is done.
            call_->watcher.release()->deleteLater();
            // Cleared before answered(), which may start the next call and store it in call_.
            call_.reset();
            answered(answeredAttempt, answer);
        });
}

void DesktopSleepPreventer::answered(std::size_t attempt, const QDBusMessage& answer)
{
    const SleepInhibitor inhibitor = inhibitorAt(attempt);
    const auto token = SleepInhibitCalls::tokenOf(inhibitor, answer);
    if (!token) {
        if (releaseWhenAnswered_) {
            // Let go of before anything held: nothing more to try.
            releaseWhenAnswered_ = false;
            return;
        }
        kLog.debug(std::string("inhibitor ") + SleepInhibitCalls::name(inhibitor)
            + " refused: " + answer.errorName().toStdString());
        ask(attempt + 1);
        return;
    }
    // The hold was granted after release(), so it goes straight back; held_ was never set and
    // heldChanged stays silent.
    if (releaseWhenAnswered_) {
        releaseWhenAnswered_ = false;
        giveBack({ inhibitor, *token, nullptr });
        return;
    }
    took(attempt, Held { inhibitor, *token, nullptr });
}

void DesktopSleepPreventer::took(std::size_t attempt, Held held)
{
    // Makes the winner attempt 0 of the next hold: with three inhibitors, preferred_ 2 and attempt
    // 1 give 0.
    preferred_ = (preferred_ + attempt) % order_.size();
    kLog.info(std::string("keeping the display awake with ") + SleepInhibitCalls::name(held.inhibitor));
    held_ = std::move(held);
    heldChanged.emit();
}

void DesktopSleepPreventer::release()
{
    if (call_) {
        // The token needed to undo the request comes only with the reply, so the release has to
        // wait for it.
        releaseWhenAnswered_ = true;
        return;
    }
    if (!held_) return;
    // Copied because the reset destroys the token that giveBack() still needs.
    const Held was = *held_;
    held_.reset();
    giveBack(was);
    heldChanged.emit();
}

void DesktopSleepPreventer::giveBack(const Held& held)
{
    // The suspension ends with its last holder.
    if (!SleepInhibitCalls::onTheBus(held.inhibitor)) return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return;
    // Waited for, so that a quit right after still reaches the service.
    bus.call(SleepInhibitCalls::release(held.inhibitor, held.token), QDBus::Block, kGiveBackTimeoutMs);
}

} // namespace bexo
