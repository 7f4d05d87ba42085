#pragma once
// What the notification at the end of a Pomodoro phase says and offers,
// read from the timer once it has moved on: the phase that follows, whether
// it waits for the user or already runs, or the end of the set.

#include <string>

#include "core/timer/Timer.h"

namespace bexo {

struct PomodoroPhaseNotice {
    // Which buttons the banner carries (the categories the notification
    // service registers): Start and Skip while the next phase waits, Skip
    // while it runs, none at the end of the set.
    enum class Buttons { startBreak, startFocus, skip, none };

    // "Focus done. Break: 5 min.", "Break over. Focus round 2 of 4.",
    // "Pomodoro set done."
    std::string title;
    std::string body;
    Buttons buttons = Buttons::none;

    bool operator==(const PomodoroPhaseNotice&) const = default;

    // The notice for the phase that just ended, read from the timer after
    // it moved on.
    static PomodoroPhaseNotice after(const Timer& timer);
};

} // namespace bexo
