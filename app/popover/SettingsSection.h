/*
 * Lists the settings sub-pages and gives EnumTexts the text for each one.
 */
#pragma once
// The sub-pages of the settings page, by their raw names.

#include <array>
#include <string_view>
#include <utility>

#include "core/foundation/EnumText.h"

namespace bexo {

enum class SettingsSection { general, reminders, pomodoro, timers, sound, shortcuts, keepAwake, look, sync };

template <> struct EnumTexts<SettingsSection> {
    // The size must follow the rows: too small does not compile, and too large adds a zeroed row
    // that pairs general with an empty text.
    static constexpr std::array<std::pair<SettingsSection, std::string_view>, 9> table { {
        { SettingsSection::general, "general" },
        { SettingsSection::reminders, "reminders" },
        { SettingsSection::pomodoro, "pomodoro" },
        { SettingsSection::timers, "timers" },
        { SettingsSection::sound, "sound" },
        { SettingsSection::shortcuts, "shortcuts" },
        { SettingsSection::keepAwake, "keepAwake" },
        { SettingsSection::look, "look" },
        { SettingsSection::sync, "sync" },
    } };
};

} // namespace bexo
