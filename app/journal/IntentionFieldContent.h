#pragma once
// What the intention field beside the idle Pomodoro shows: the run's
// intention as a read-only pill while its focus phase runs or pauses,
// nothing when that run has none, a still picture when asked, else the
// live one-line field, whose text never holds more than 60 characters.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/timer/TimerPhase.h"

namespace bexo {

class TimerModel;

struct IntentionField {
    IntentionField() = delete;

    static constexpr std::size_t kMaxCharacters = 60;

    enum class Look { pill, nothing, still, live };

    // Locked while the focused timer is a Pomodoro in its work phase,
    // running or paused; a break, an idle or finished Pomodoro and a plain
    // countdown leave the field open.
    static bool locked(bool pomodoroActive, PomodoroPhase phase, TimerPhase timerPhase);
    static bool locked(const TimerModel& model);

    static Look look(bool locked, const std::optional<std::string>& pomodoroIntention, bool journalShot);

    // The text cut to its first 60 user-perceived characters; none when it
    // already fits.
    static std::optional<std::string> cut(std::string_view text);

    // The still picture's words: the intention, or the placeholder with the
    // "Optional" hint beside it when there is none.
    struct Still {
        std::string text;
        bool placeholder = false;
        std::optional<std::string> hint;
        bool operator==(const Still&) const = default;
    };
    static Still still(const std::string& intention, std::string_view language);

    static std::string placeholder(std::string_view language);
    static std::string hint(std::string_view language);
};

} // namespace bexo
