#include "platform/linux/QtScheduler.h"

#include <algorithm>
#include <cmath>

namespace bexo {

QtScheduler::~QtScheduler() = default;

Scheduler::Handle QtScheduler::schedule(double seconds, bool repeating, Work work)
{
    const Handle handle = nextHandle_++;
    std::unique_ptr<QTimer> timer;
    if (idle_.empty()) {
        timer = std::make_unique<QTimer>();
    } else {
        timer = std::move(idle_.back());
        idle_.pop_back();
    }
    timer->setSingleShot(!repeating);
    // Sub-second work (the 0.25 s tick) needs precise timers; coarse ones may
    // drift by 5%, which is fine for the rest and saves wake-ups.
    timer->setTimerType(seconds < 2 ? Qt::PreciseTimer : Qt::CoarseTimer);
    const double ms = std::clamp(std::round(seconds * 1000.0), 0.0, 2147483647.0);
    timer->setInterval(static_cast<int>(ms));
    auto shared = std::make_shared<Work>(std::move(work));
    QObject::connect(timer.get(), &QTimer::timeout, [this, handle, repeating, shared] {
        if (!repeating) {
            // Keep the work alive while it runs even though the timer goes now.
            auto keep = shared;
            release(handle);
            (*keep)();
            return;
        }
        (*shared)();
    });
    timer->start();
    timers_[handle] = std::move(timer);
    return handle;
}

void QtScheduler::release(Handle handle)
{
    auto it = timers_.find(handle);
    if (it == timers_.end()) return;
    std::unique_ptr<QTimer> timer = std::move(it->second);
    timers_.erase(it);
    timer->stop();
    // This may run inside the timer's own signal: the timer is kept for
    // the next item rather than deleted, so a one-shot item (most are)
    // posts nothing to the event loop and makes no new timer.
    QObject::disconnect(timer.get(), &QTimer::timeout, nullptr, nullptr);
    if (idle_.size() < kIdleTimers)
        idle_.push_back(std::move(timer));
    else
        timer.release()->deleteLater();
}

Scheduler::Handle QtScheduler::after(double seconds, Work work)
{
    return schedule(seconds, false, std::move(work));
}

Scheduler::Handle QtScheduler::every(double seconds, Work work)
{
    return schedule(std::max(seconds, 0.001), true, std::move(work));
}

void QtScheduler::cancel(Handle handle)
{
    release(handle);
}

} // namespace bexo
