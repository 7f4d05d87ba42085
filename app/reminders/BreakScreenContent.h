#pragma once
// What one full-screen panel shows: the Pomodoro handoff screen or a water
// or eye-rest reminder. Plain values the desktop side draws.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/reminders/ReminderScreenCopy.h"
#include "core/timer/TimerPhase.h"

namespace bexo {

struct BreakScreenContent {
    PomodoroPhase phase = PomodoroPhase::shortBreak; // the phase now starting: the background
    std::uint32_t accent = 0xEE8A74; // the coral accent, whatever the chosen one
    std::uint32_t ink = 0x2B2320; // the speech cloud's colour
    bool showsBexo = true;
    std::string line; // the headline
    std::string still; // the mascot when there is no remark art
    std::optional<std::string> moodImage;
    std::optional<std::string> moodLine;
    std::string nextLabel; // "Break · 5 min"
    std::string timeLeft; // "4:32 left" on a break; empty otherwise
    std::optional<std::string> moreTime; // "+5 min" on a break
};

struct ReminderScreenContent {
    std::string still;
    std::string sentence; // English; looked up when drawn
    std::vector<ReminderScreenButton> buttons; // left to right
    ReminderCopies copies; // a button without one shows its title alone
    std::function<std::string(int)> countdownLine;
    std::function<std::string(int)> countdownSpoken;
};

} // namespace bexo
