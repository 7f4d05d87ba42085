/*
 * Defines three two-way settings options and the raw text for each value. The EnumTexts tables
 * carry the stored form, while the title functions give the wording people see, so a label can
 * change without touching stored settings.
 */
#pragma once
// Option enumerations that settings store as their raw text.

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "core/foundation/EnumText.h"

namespace bexo {

enum class TrayDisplay { icon, timer };
enum class RunningTimerPlace { notch, liveActivity };
enum class WaterReminderStyle { nudge, screen };

// The count is part of the type: a third value needs both a new line and a count of 3. Raising the
// count alone would leave an entry with empty text.
template <> struct EnumTexts<TrayDisplay> {
    static constexpr std::array<std::pair<TrayDisplay, std::string_view>, 2> table { {
        { TrayDisplay::icon, "icon" },
        { TrayDisplay::timer, "timer" },
    } };
};

template <> struct EnumTexts<RunningTimerPlace> {
    static constexpr std::array<std::pair<RunningTimerPlace, std::string_view>, 2> table { {
        { RunningTimerPlace::notch, "notch" },
        { RunningTimerPlace::liveActivity, "liveActivity" },
    } };
};

template <> struct EnumTexts<WaterReminderStyle> {
    static constexpr std::array<std::pair<WaterReminderStyle, std::string_view>, 2> table { {
        { WaterReminderStyle::nudge, "nudge" },
        { WaterReminderStyle::screen, "screen" },
    } };
};

// Titles in the current language.
std::string title(TrayDisplay value);
std::string title(RunningTimerPlace value);
// The shorter title of the place picker.
std::string pickerTitle(RunningTimerPlace value);
std::string title(WaterReminderStyle value);

} // namespace bexo
