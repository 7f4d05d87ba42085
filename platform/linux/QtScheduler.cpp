#include "platform/linux/QtScheduler.h"

#include <algorithm>
#include <cmath>

namespace bexo {

QtScheduler::~QtScheduler() = default;

Scheduler::Handle QtScheduler::schedule(double seconds, bool repeating, Work work)
{
    const Handle handle = nextHandle_++;
    auto timer = std::make_unique<QTimer>();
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
            if (auto it = timers_.find(handle); it != timers_.end()) {
                it->second.release()->deleteLater();
                timers_.erase(it);
            }
            (*keep)();
            return;
        }
        (*shared)();
    });
    timer->start();
    timers_[handle] = std::move(timer);
    return handle;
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
    auto it = timers_.find(handle);
    if (it == timers_.end()) return;
    it->second->stop();
    // Cancel may come from inside the timer's own slot: delete it later.
    it->second.release()->deleteLater();
    timers_.erase(it);
}

} // namespace bexo
