#pragma once
// The rows of the settings pages, by name. The raw text is the case name and
// is also the row's identity; the table's order is the order of all cases.

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "core/foundation/EnumText.h"

namespace bexo {

enum class SettingsRowID {
    openAtLogin,
    showBexo,
    confirmOnRelease,
    autostartTimers,
    floatingPill,
    notchTimesUp,
    notifications,
    pullSound,
    pullHaptics,
    breakScreen,
    waterReminder,
    eyesReminder,
    presets,
    resetPresets,
    workLength,
    breakLength,
    longLength,
    rounds,
    autoStart,
    alarmVolume,
    alarmAutoStop,
    focusSound,
    alarmSound,
    shortcutOpen,
    shortcutToggle,
    shortcutStop,
    shortcutPomodoro,
    shortcutKeepAwake,
    keepAwakeOption1,
    keepAwakeOption2,
    bar,
    runningPlace,
    accent,
    loginWarning,
    quit,
};

template <> struct EnumTexts<SettingsRowID> {
    static constexpr std::array<std::pair<SettingsRowID, std::string_view>, 35> table { {
        { SettingsRowID::openAtLogin, "openAtLogin" },
        { SettingsRowID::showBexo, "showBexo" },
        { SettingsRowID::confirmOnRelease, "confirmOnRelease" },
        { SettingsRowID::autostartTimers, "autostartTimers" },
        { SettingsRowID::floatingPill, "floatingPill" },
        { SettingsRowID::notchTimesUp, "notchTimesUp" },
        { SettingsRowID::notifications, "notifications" },
        { SettingsRowID::pullSound, "pullSound" },
        { SettingsRowID::pullHaptics, "pullHaptics" },
        { SettingsRowID::breakScreen, "breakScreen" },
        { SettingsRowID::waterReminder, "waterReminder" },
        { SettingsRowID::eyesReminder, "eyesReminder" },
        { SettingsRowID::presets, "presets" },
        { SettingsRowID::resetPresets, "resetPresets" },
        { SettingsRowID::workLength, "workLength" },
        { SettingsRowID::breakLength, "breakLength" },
        { SettingsRowID::longLength, "longLength" },
        { SettingsRowID::rounds, "rounds" },
        { SettingsRowID::autoStart, "autoStart" },
        { SettingsRowID::alarmVolume, "alarmVolume" },
        { SettingsRowID::alarmAutoStop, "alarmAutoStop" },
        { SettingsRowID::focusSound, "focusSound" },
        { SettingsRowID::alarmSound, "alarmSound" },
        { SettingsRowID::shortcutOpen, "shortcutOpen" },
        { SettingsRowID::shortcutToggle, "shortcutToggle" },
        { SettingsRowID::shortcutStop, "shortcutStop" },
        { SettingsRowID::shortcutPomodoro, "shortcutPomodoro" },
        { SettingsRowID::shortcutKeepAwake, "shortcutKeepAwake" },
        { SettingsRowID::keepAwakeOption1, "keepAwakeOption1" },
        { SettingsRowID::keepAwakeOption2, "keepAwakeOption2" },
        { SettingsRowID::bar, "bar" },
        { SettingsRowID::runningPlace, "runningPlace" },
        { SettingsRowID::accent, "accent" },
        { SettingsRowID::loginWarning, "loginWarning" },
        { SettingsRowID::quit, "quit" },
    } };
};

// The row's identity: its raw text.
constexpr std::string_view settingsRowId(SettingsRowID row)
{
    return toText(row);
}

// The row whose raw text is exactly `text` (case-sensitive, whole text).
constexpr std::optional<SettingsRowID> settingsRow(std::string_view text)
{
    return fromText<SettingsRowID>(text);
}

} // namespace bexo
