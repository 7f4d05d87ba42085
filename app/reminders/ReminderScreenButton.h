#pragma once
// The buttons of the water and eye-rest screens, stored as their raw text,
// and the copy each one carries: its small second line and what a screen
// reader says for it.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/foundation/EnumText.h"

namespace bexo {

enum class ReminderScreenButton { done, later, skip };

template <> struct EnumTexts<ReminderScreenButton> {
    static constexpr std::array<std::pair<ReminderScreenButton, std::string_view>, 3> table { {
        { ReminderScreenButton::done, "done" },
        { ReminderScreenButton::later, "later" },
        { ReminderScreenButton::skip, "skip" },
    } };
};

// "Done", "Later" or "Skip" in the current language.
std::string reminderButtonTitle(ReminderScreenButton button);

struct ReminderControlCopy {
    std::string detail; // "back in 60 min"
    std::string accessibilityLabel;
    std::optional<std::string> accessibilityHint;

    bool operator==(const ReminderControlCopy&) const = default;
};

} // namespace bexo
