#pragma once
// A scheduler for tests: nothing runs until the test advances the shared
// TestClock through this scheduler (or asks for the work already due). Due
// work runs in order of its due time, then of scheduling.

#include <map>
#include <memory>
#include <optional>

#include "core/foundation/Clock.h"
#include "platform/Scheduler.h"

namespace bexo {

class ManualScheduler final : public Scheduler {
public:
    explicit ManualScheduler(std::shared_ptr<TestClock> clock);

    Handle after(double seconds, Work work) override;
    Handle every(double seconds, Work work) override;
    void cancel(Handle handle) override;

    // Moves the clock forward by `seconds`, stopping at each due item to run it
    // with the clock set to its due time. Returns how many items ran.
    int advance(double seconds);
    // Runs what is due at the current time (such as work after 0 seconds).
    int runDue();

    std::size_t pendingCount() const { return items_.size(); }
    bool isPending(Handle handle) const { return items_.count(handle) != 0; }
    // Due time of the earliest item, if any.
    std::optional<Instant> nextDue() const;

    const std::shared_ptr<TestClock>& clock() const { return clock_; }

private:
    struct Item {
        Instant due;
        double interval = 0; // 0 for run-once work
        std::uint64_t order = 0;
        std::shared_ptr<Work> work;
    };
    Handle schedule(double seconds, double interval, Work work);
    // The earliest item due at or before `limit`.
    std::optional<Handle> nextDueBy(Instant limit) const;
    bool runOne(Handle handle);

    std::shared_ptr<TestClock> clock_;
    std::map<Handle, Item> items_;
    Handle nextHandle_ = 1;
    std::uint64_t nextOrder_ = 0;
};

} // namespace bexo
