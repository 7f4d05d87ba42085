#pragma once
// The words of keep-awake: the length of a timed mode and the title of each
// mode, in the current language, each count in its plural form.

#include <optional>
#include <string>

#include "app/keepawake/KeepAwakeMode.h"

namespace bexo {

struct KeepAwakeWords {
    KeepAwakeWords() = delete;

    // A whole number of minutes (negative counts as 0). Not spoken: "45 min",
    // "2 hours", "1h 30m"; spoken: "45 minutes", "2 hours", "1 hour 30
    // minutes", "1 minute". Whole hours read "1 hour", "2 hours" in both.
    static std::string phrase(int minutes, bool spoken);

    // "Off", "Until I turn it off", "For " + the phrase, "While this timer
    // runs", "During a Pomodoro".
    static std::string title(KeepAwakeMode mode, int minutes);

    // The short value of a mode ("Off", "On", "This timer", "Pomodoro");
    // a timed mode shows the clock text of the time left.
    static std::string tileValue(KeepAwakeMode mode, std::optional<double> secondsLeft);
    // The time left of a timed mode: "<1m left", "42m left", "1h 1m left";
    // "Off" without a deadline.
    static std::string clockText(std::optional<double> secondsLeft);
    // The same, spoken: "less than 1 minute left", "1 hour 1 minute left".
    static std::string spokenLeft(std::optional<double> secondsLeft);

    // The toast of a choice: its title and detail (which may be empty).
    // `minutes` is the length of a timed mode.
    struct Copy {
        std::string title;
        std::string detail;
        bool operator==(const Copy&) const = default;
    };
    static Copy toastCopy(KeepAwakeMode mode, int minutes);
    // "Press " + the keep-awake combination + " again to turn it off.", or
    // "Press the shortcut again to turn it off." without one.
    static std::string againLine(const std::string& combination);
    // The toast and announcement when a timed mode runs out.
    static std::string ended();
    // "Keep Awake", the control's name for a screen reader.
    static std::string accessibilityName();
};

} // namespace bexo
