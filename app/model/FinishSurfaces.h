#pragma once
// What the screens and sounds around the model do when a timer finishes or a
// Pomodoro phase ends, beside the model's own banner, alarm and
// announcement. The shell installs its surfaces once; until then, and in a
// model that has none, this default shows nothing, plays nothing and answers
// false.

#include "core/foundation/Uuid.h"
#include "core/timer/RingSound.h"
#include "core/timer/TimerPhase.h"

namespace bexo {

class FinishSurfaces {
public:
    virtual ~FinishSurfaces() = default;

    // Whether the Pomodoro break screen is up.
    virtual bool breakScreenVisible() const { return false; }
    // Opens the break screen for the timer (by its id) whose phase ended.
    virtual void showBreakScreen(const Uuid& /*timerID*/, PomodoroPhase /*ended*/) { }
    // Offers the finished timer to the notch; whether it showed time's up.
    virtual bool showTimesUpInNotch(const Uuid& /*timerID*/) { return false; }
    // Plays the short pulse at the end of a Pomodoro phase.
    virtual void playPomodoroPulse(RingSound /*sound*/) { }
};

} // namespace bexo
