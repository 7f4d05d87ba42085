#pragma once
// The headline, the phase label, the time left and "+5 min" of the break
// screen, in the current language, for the phase now starting.

#include <optional>
#include <string>

#include "core/timer/TimerPhase.h"

namespace bexo {

struct BreakScreenCopy {
    BreakScreenCopy() = delete;

    // "Back to it.", "Take a break." or "Long break. Unclench."
    static std::string line(PomodoroPhase starting);
    // "Focus · 25 min", "Break · 5 min" or "Long · 15 min".
    static std::string nextLabel(PomodoroPhase starting, int workMinutes, int shortMinutes, int longMinutes);
    // "4:32 left": what remains of the break on screen, to the second shown.
    static std::string timeLeft(double seconds);
    // "+5 min" on a break's screen; none when a focus round starts.
    static std::optional<std::string> moreTime(PomodoroPhase starting);
    // How much "+5 min" adds.
    static constexpr double moreTimeSeconds = 300;
};

} // namespace bexo
