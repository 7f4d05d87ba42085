#pragma once
// The two phase enumerations every timer record speaks in.

#include <array>
#include <string_view>
#include <utility>

#include "core/foundation/EnumText.h"

namespace bexo {

enum class TimerPhase {
    idle, // armed with a length, not started (or back at rest)
    running, // counting down towards its end
    paused, // stopped with the remaining time kept
    finished, // reached zero; rings until dismissed
    next, // queued behind another timer, waiting for its end
};

enum class PomodoroPhase { work, shortBreak, longBreak };

template <> struct EnumTexts<TimerPhase> {
    static constexpr std::array<std::pair<TimerPhase, std::string_view>, 5> table { {
        { TimerPhase::idle, "idle" },
        { TimerPhase::running, "running" },
        { TimerPhase::paused, "paused" },
        { TimerPhase::finished, "finished" },
        { TimerPhase::next, "next" },
    } };
};

template <> struct EnumTexts<PomodoroPhase> {
    static constexpr std::array<std::pair<PomodoroPhase, std::string_view>, 3> table { {
        { PomodoroPhase::work, "work" },
        { PomodoroPhase::shortBreak, "shortBreak" },
        { PomodoroPhase::longBreak, "longBreak" },
    } };
};

} // namespace bexo
