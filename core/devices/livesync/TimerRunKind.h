/*
 * Defines the kinds and states of a live run, the text each one is stored as, and which states end
 * a run.
 */
#pragma once
// What a live run is, and where it stands.

#include <array>
#include <string_view>
#include <utility>

#include "core/foundation/EnumText.h"

namespace bexo {

enum class TimerRunKind { single, stack, pomodoro };

// Run records carry these texts, so renaming one makes records already written unreadable. A new
// kind needs a row and a larger array size.
template <> struct EnumTexts<TimerRunKind> {
    static constexpr std::array<std::pair<TimerRunKind, std::string_view>, 3> table { {
        { TimerRunKind::single, "single" },
        { TimerRunKind::stack, "stack" },
        { TimerRunKind::pomodoro, "pomodoro" },
    } };
};

enum class TimerRunState { running, paused, stopped, finished };

template <> struct EnumTexts<TimerRunState> {
    static constexpr std::array<std::pair<TimerRunState, std::string_view>, 4> table { {
        { TimerRunState::running, "running" },
        { TimerRunState::paused, "paused" },
        { TimerRunState::stopped, "stopped" },
        { TimerRunState::finished, "finished" },
    } };
};

// A stopped or finished run is over.
constexpr bool isTerminal(TimerRunState state)
{
    // Paused does not count as over.
    return state == TimerRunState::stopped || state == TimerRunState::finished;
}

} // namespace bexo
