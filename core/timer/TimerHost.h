#pragma once
// What a live timer needs from its owner. The timer holds its host weakly
// (std::weak_ptr): the host owns its timers, and a timer whose host is gone
// keeps working with built-in values.

#include "core/foundation/Clock.h"
#include "core/foundation/Instant.h"

namespace bexo {

class Timer;

class TimerHost {
public:
    virtual ~TimerHost() = default;

    // Settings need no validation: the timer raises minutes below 1 to 1 and
    // clamps the rounds into 1 to 8 itself.
    virtual int workMinutes() const = 0;
    virtual int breakMinutes() const = 0;
    virtual int longBreakMinutes() const = 0;
    virtual int pomodoroRounds() const = 0;
    // The time source for operations that are not handed a clock.
    virtual const Clock& clock() const = 0;
    // Told once each time the timer reaches zero, from inside its finishing
    // step, with the instant the phase ended (which may lie in the past). The
    // host may call back into the same timer here.
    virtual void timerDidFinish(Timer& timer, Instant endedAt) = 0;
};

} // namespace bexo
