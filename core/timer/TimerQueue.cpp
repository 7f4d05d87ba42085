// The live timer's side of queueing: waiting behind another timer and being
// released at that timer's end.

#include <algorithm>

#include "core/stack/Countdown.h"
#include "core/timer/Timer.h"

namespace bexo {

void Timer::queue(Uuid after)
{
    waitsFor = after;
    remaining = armed.get();
    endsAt_.reset();
    runDeadline_.reset();
    runLength_ = 0;
    alarming = false;
    pomodoroActive = false;
    phase = TimerPhase::next;
}

void Timer::beginQueued(Instant start, const Clock& clock)
{
    if (phase != TimerPhase::next) return;
    const Instant now = clock.now();
    const QueuedStart queued = Countdown::beginQueued(armed, start, now);
    armed = queued.armed;
    runLength_ = queued.armed;
    alarming = false;
    waitsFor.reset();
    endsAt_ = queued.endsAt;
    // The phase end belongs to this run: a phase end left over from an
    // earlier run would be reported as this run's end, and the followers
    // behind this one would start from that stale instant.
    phaseEnd_ = queued.endsAt;
    remaining = queued.remaining;
    runID = Uuid::random();
    runOrigin.reset();
    phaseIndex_ = 0;
    if (queued.finished) {
        runDeadline_.reset();
        finish();
        return;
    }
    runDeadline_ = MonotonicInstant { monotonicNow().seconds + std::max(0.0, queued.remaining) };
    phase = TimerPhase::running;
}

} // namespace bexo
