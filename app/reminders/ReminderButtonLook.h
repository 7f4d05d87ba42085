#pragma once
// How a reminder screen's quiet button looks and speaks: the text tint from
// the accent setting, its height, its fill and border with and without
// increased contrast, and what a screen reader says.

#include <cstdint>
#include <optional>
#include <string>

#include "app/reminders/ReminderScreenButton.h"

namespace bexo {

class Preferences;

struct ReminderButtonLook {
    ReminderButtonLook() = delete;

    static constexpr double fontSize = 15;
    static constexpr double detailFontSize = 13;
    static constexpr double detailMinimumScale = 0.8;
    static constexpr double horizontalPadding = 16;
    static constexpr double minimumWidth = 140;
    static constexpr double borderWidth = 1;

    // The dark text colour for the stored accent text (missing or unknown:
    // coral, soft or plain).
    static std::uint32_t tint(const std::optional<std::string>& accentText, bool softCoral);
    // The tint for "vesk.accent" as it is stored now.
    static std::uint32_t tint(const Preferences& preferences, bool softCoral);

    // 48 points with a second line, 40 without.
    static double height(bool hasCopy) { return hasCopy ? 48 : 40; }
    // White behind the label.
    static double fillOpacity(bool increasedContrast) { return increasedContrast ? 0.7 : 0.55; }

    // The border: the tint at 0.6 with increased contrast, else white at 0.2.
    struct Border {
        bool tinted = false;
        double opacity = 0;
        bool operator==(const Border&) const = default;
    };
    static Border border(bool increasedContrast)
    {
        return increasedContrast ? Border { true, 0.6 } : Border { false, 0.2 };
    }

    // The copy's label, else the button's title.
    static std::string spokenLabel(ReminderScreenButton button, const std::optional<ReminderControlCopy>& copy);
    // The copy's hint when it has a non-empty one.
    static std::optional<std::string> spokenHint(const std::optional<ReminderControlCopy>& copy);
};

} // namespace bexo
