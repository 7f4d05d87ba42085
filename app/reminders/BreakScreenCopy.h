#pragma once
// The headline and the phase label of the break screen, in the current
// language, for the phase now starting.

#include <string>

#include "core/timer/TimerPhase.h"

namespace bexo {

struct BreakScreenCopy {
    BreakScreenCopy() = delete;

    // "Back to it.", "Take a break." or "Long break. Unclench."
    static std::string line(PomodoroPhase starting);
    // "Work · 25 min", "Break · 5 min" or "Long · 15 min".
    static std::string nextLabel(PomodoroPhase starting, int workMinutes, int shortMinutes, int longMinutes);
};

} // namespace bexo
