/*
 * Runs scheduled work in simulated time by moving a shared test clock from one due item to the
 * next. Both scheduling calls store an item through `schedule`; `advance` then picks the earliest
 * item up to its target and hands it to `runOne`, until none is left.
 */
#include "platform/memory/ManualScheduler.h"

#include <algorithm>
#include <cmath>

namespace bexo {

namespace {
// Repeating work never fires faster than this, so a zero interval cannot spin.
constexpr double kMinimumInterval = 0.001;
} // namespace

ManualScheduler::ManualScheduler(std::shared_ptr<TestClock> clock)
    : clock_(std::move(clock))
{
}

Scheduler::Handle ManualScheduler::schedule(double seconds, double interval, Work work)
{
    Handle handle = nextHandle_++;
    items_[handle] = Item { clock_->now() + std::max(0.0, seconds), interval, nextOrder_++,
        std::make_shared<Work>(std::move(work)) };
    return handle;
}

Scheduler::Handle ManualScheduler::after(double seconds, Work work)
{
    return schedule(seconds, 0, std::move(work));
}

Scheduler::Handle ManualScheduler::every(double seconds, Work work)
{
    // The first run comes after one full interval, not at once.
    double interval = std::max(kMinimumInterval, seconds);
    return schedule(interval, interval, std::move(work));
}

void ManualScheduler::cancel(Handle handle)
{
    items_.erase(handle);
}

std::optional<Instant> ManualScheduler::nextDue() const
{
    std::optional<Instant> earliest;
    for (const auto& [handle, item] : items_)
        if (!earliest || item.due < *earliest) earliest = item.due;
    return earliest;
}

std::optional<Scheduler::Handle> ManualScheduler::nextDueBy(Instant limit) const
{
    std::optional<Handle> best;
    for (const auto& [handle, item] : items_) {
        if (item.due > limit) continue;
        if (!best) {
            best = handle;
            continue;
        }
        const Item& b = items_.at(*best);
        // On equal due times the lower order number wins, not the map's handle order.
        if (item.due < b.due || (item.due == b.due && item.order < b.order)) best = handle;
    }
    return best;
}

bool ManualScheduler::runOne(Handle handle)
{
    auto it = items_.find(handle);
    if (it == items_.end()) return false;
    // This reference keeps the callable alive while it runs, since its item may be erased below or
    // by the work cancelling itself.
    std::shared_ptr<Work> work = it->second.work;
    if (it->second.due > clock_->now()) clock_->date = it->second.due;
    if (it->second.interval > 0) {
        // Counts from the old due time, so runs do not drift: due at 10 with interval 2 gives 12.
        // Doing this before the call lets the work cancel its own repeat.
        it->second.due = it->second.due + it->second.interval;
        it->second.order = nextOrder_++;
    } else {
        items_.erase(it);
    }
    (*work)();
    return true;
}

int ManualScheduler::advance(double seconds)
{
    // A repeating item would never let an endless advance return.
    if (!std::isfinite(seconds)) return 0;
    // Fixed before anything runs. With an item every second, advance(3.5) runs it at 1, 2 and 3,
    // then leaves the clock at 3.5.
    const Instant target = clock_->now() + std::max(0.0, seconds);
    int ran = 0;
    while (auto handle = nextDueBy(target)) ran += runOne(*handle) ? 1 : 0;
    // Work may itself have moved the clock past the target; it is not turned back.
    if (clock_->now() < target) clock_->date = target;
    return ran;
}

int ManualScheduler::runDue()
{
    return advance(0);
}

} // namespace bexo
