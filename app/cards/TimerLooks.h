#pragma once
// The looks the timer views share: the one-line Pomodoro status and the
// fill colour of a Pomodoro phase behind the running card, the rows and
// the floating pill.

#include <cstdint>
#include <string>

#include "core/timer/Timer.h"

namespace bexo {

// An sRGB colour as 0xRRGGBB with an opacity.
struct TimerLookColor {
    std::uint32_t rgb = 0;
    double opacity = 1;
    bool operator==(const TimerLookColor&) const = default;
};

struct TimerLooks {
    TimerLooks() = delete;

    // "Focus · 2 of 4", "Break · 2 of 4 done" or "Long break · Set done";
    // the round shown never passes the set's rounds, and rounds below 1
    // count as 1.
    static std::string pomodoroLine(int roundsPerSet, int pomodoroRound, PomodoroPhase phase);
    static std::string pomodoroLine(const Timer& timer);
    // Light: the phase's pale wash, opaque. Dark: its accent at 0.32.
    static TimerLookColor progressFill(PomodoroPhase phase, bool dark);
};

} // namespace bexo
