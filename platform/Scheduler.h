#pragma once
// The main queue's timed work: run-once and repeating work items that can be
// cancelled. The Qt implementation runs them on the event loop; the manual
// one runs them when a test advances its clock.

#include <cstdint>
#include <functional>

namespace bexo {

class Scheduler {
public:
    using Work = std::function<void()>;
    // 0 is never a live handle.
    using Handle = std::uint64_t;

    virtual ~Scheduler() = default;

    // Runs `work` once, `seconds` from now (0: on the next turn of the queue).
    virtual Handle after(double seconds, Work work) = 0;
    // Runs `work` every `seconds` until cancelled.
    virtual Handle every(double seconds, Work work) = 0;
    // Cancelling an unknown, finished or already cancelled handle does nothing.
    virtual void cancel(Handle handle) = 0;
};

// Owns one scheduled item and cancels it when replaced or destroyed.
class ScheduledWork {
public:
    ScheduledWork() = default;
    ScheduledWork(const ScheduledWork&) = delete;
    ScheduledWork& operator=(const ScheduledWork&) = delete;
    ~ScheduledWork() { cancel(); }

    void after(Scheduler& scheduler, double seconds, Scheduler::Work work)
    {
        cancel();
        scheduler_ = &scheduler;
        handle_ = scheduler.after(seconds, std::move(work));
    }
    void every(Scheduler& scheduler, double seconds, Scheduler::Work work)
    {
        cancel();
        scheduler_ = &scheduler;
        handle_ = scheduler.every(seconds, std::move(work));
    }
    void cancel()
    {
        if (scheduler_ && handle_) scheduler_->cancel(handle_);
        handle_ = 0;
    }
    bool scheduled() const { return handle_ != 0; }
    // Marks a run-once item as done (call from inside its work).
    void forget() { handle_ = 0; }

private:
    Scheduler* scheduler_ = nullptr;
    Scheduler::Handle handle_ = 0;
};

} // namespace bexo
