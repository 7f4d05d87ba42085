#pragma once
// The rows of the settings pages, by name; app/settings/SettingsRows.h
// holds what each row is, one line per row in this order.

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

} // namespace bexo
