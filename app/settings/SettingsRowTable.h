// The rows of the settings pages, one line each, in the pages' order:
//
//   BEXO_SETTINGS_ROW(name, kind, place, section, listed, on the main page, key, title, help, field)
//
// The name is the row's id (SettingsRowID::name) and its case name; the rest
// are the fields of SettingsRow (app/settings/SettingsRows.h), which says
// what each means. A new row is one line here, plus its texts in the
// catalogues.
//
// No include guard: SettingsRowID.h reads the names and SettingsRows.cpp the
// whole lines, each with its own BEXO_SETTINGS_ROW.

// clang-format off
BEXO_SETTINGS_ROW(openAtLogin, K::toggle, P::toggle, S::general, L::always, false, "", shownText("Open at login"),
    shownText("Start Bexo automatically when you log in to your computer."), {})
BEXO_SETTINGS_ROW(showBexo, K::toggle, P::toggle, S::general, L::always, false, Keys::showBexo,
    shownText("Show Bexo during Pomodoros"),
    shownText("Show Bexo on screen during Pomodoro sessions. Turn off to see just the timer."), flag(&M::showBexo))
BEXO_SETTINGS_ROW(confirmOnRelease, K::toggle, P::toggle, S::general, L::always, false, Keys::confirmOnRelease,
    shownText("Name timers when you let go"),
    shownText("After you pull the thread and let go, give the timer a name before it starts."),
    flag(&M::confirmOnRelease))
BEXO_SETTINGS_ROW(autostartTimers, K::toggle, P::toggle, S::general, L::always, false, Keys::autostartTimers,
    shownText("Start right away"),
    shownText("Start a timer as soon as I understand it. Say it and it starts. Typed timers start when you press "
              "Return."),
    flag(&M::autostartTimers))
BEXO_SETTINGS_ROW(floatingPill, K::toggle, P::toggle, S::general, L::withoutNotch, false, Keys::pillOn,
    shownText("Floating timer"),
    shownText("Bexo shows the running timer in a small pill you can drag anywhere. Hover it to pause or hide it."),
    flag(&M::floatingPill))
BEXO_SETTINGS_ROW(notchTimesUp, K::toggle, P::toggle, S::general, L::withNotch, false, Keys::notchTimesUp,
    shownText("Show time’s up in the notch"),
    shownText("When a timer ends, open the notch for about 5 seconds instead of showing the full-screen break "
              "screen."),
    flag(&M::notchTimesUp))
BEXO_SETTINGS_ROW(notifications, K::notifications, P::toggle, S::general, L::always, false, Keys::notifications,
    shownText("Notifications"), "", flag(&M::notificationsEnabled))
BEXO_SETTINGS_ROW(pullSound, K::toggle, P::toggle, S::general, L::always, false, Keys::pullSound, shownText("Sound"),
    shownText("Play a sound when a timer ends."), flag(&M::pullSound))
BEXO_SETTINGS_ROW(pullHaptics, K::toggle, P::toggle, S::general, L::withHapticDevice, false, Keys::pullHaptics,
    shownText("Haptics"), shownText("Feel a small tap as you pull the thread and when you change Settings."),
    flag(&M::pullHaptics))
BEXO_SETTINGS_ROW(breakScreen, K::toggle, P::toggle, S::general, L::always, false, Keys::breakScreen,
    shownText("Break screen"), shownText("Show a full-screen break when a Pomodoro phase ends."), flag(&M::breakScreen))
BEXO_SETTINGS_ROW(waterReminder, K::reminder, P::fullWidth, S::reminders, L::always, false, Keys::waterReminder, "", "",
    {})
BEXO_SETTINGS_ROW(eyesReminder, K::reminder, P::fullWidth, S::reminders, L::always, false, Keys::eyesReminder, "", "",
    {})
BEXO_SETTINGS_ROW(presets, K::presetFields, P::quickTimers, S::timers, L::always, false, PresetDefaults::presetsKey, "",
    "", {})
BEXO_SETTINGS_ROW(resetPresets, K::textButton, P::quickTimers, S::timers, L::always, false, PresetDefaults::presetsKey,
    shownText("Reset to defaults"), "", {})
BEXO_SETTINGS_ROW(workLength, K::pomodoroWell, P::pomodoro, S::pomodoro, L::always, true, Keys::workMinutes,
    shownText("Focus"), "", number(&M::workMinutes, 1, 120, shownText("min")))
BEXO_SETTINGS_ROW(breakLength, K::pomodoroWell, P::pomodoro, S::pomodoro, L::always, true, Keys::breakMinutes,
    shownText("Break"), "", number(&M::breakMinutes, 1, 60, shownText("min")))
BEXO_SETTINGS_ROW(longLength, K::pomodoroWell, P::pomodoro, S::pomodoro, L::always, true, Keys::longBreakMinutes,
    shownText("Long break"), "", number(&M::longBreakMinutes, 1, 60, shownText("min")))
BEXO_SETTINGS_ROW(rounds, K::pomodoroWell, P::pomodoro, S::pomodoro, L::always, true, Keys::pomodoroRounds,
    shownText("Focus blocks"), "", number(&M::pomodoroRounds, 1, 8, shownText("focus blocks")))
BEXO_SETTINGS_ROW(autoStart, K::pomodoroWell, P::pomodoro, S::pomodoro, L::always, true, Keys::pomodoroAutoStart, "",
    "", flag(&M::pomodoroAutoStart))
BEXO_SETTINGS_ROW(alarmVolume, K::slider, P::sound, S::sound, L::always, false, Keys::alarmVolume,
    shownText("Alarm volume"), "", {})
BEXO_SETTINGS_ROW(alarmAutoStop, K::menuRow, P::sound, S::sound, L::always, false, Keys::alarmAutoStop,
    shownText("Stop sound after"), shownText("The alarm stays on screen until you close it."), {})
BEXO_SETTINGS_ROW(focusSound, K::focusSound, P::sound, S::sound, L::always, false, Keys::focusSound,
    shownText("During Do Not Disturb"), "", choice(&M::focusSound))
BEXO_SETTINGS_ROW(alarmSound, K::menuRow, P::sound, S::sound, L::always, true, FinishSounds::storageKey,
    shownText("Alarm sound"), "", {})
BEXO_SETTINGS_ROW(shortcutOpen, K::shortcut, P::shortcuts, S::shortcuts, L::always, false, "vesk.hotkeyOpen", "", "",
    action(HotkeyAction::open))
BEXO_SETTINGS_ROW(shortcutToggle, K::shortcut, P::shortcuts, S::shortcuts, L::always, false, "vesk.hotkeyToggle", "",
    "", action(HotkeyAction::toggle))
BEXO_SETTINGS_ROW(shortcutStop, K::shortcut, P::shortcuts, S::shortcuts, L::always, false, "vesk.hotkeyStopAlarm", "",
    "", action(HotkeyAction::stopAlarm))
BEXO_SETTINGS_ROW(shortcutPomodoro, K::shortcut, P::shortcuts, S::shortcuts, L::always, false, "vesk.hotkeyPomodoro",
    "", "", action(HotkeyAction::pomodoro))
BEXO_SETTINGS_ROW(shortcutKeepAwake, K::shortcut, P::shortcuts, S::shortcuts, L::always, false, "vesk.hotkeyKeepAwake",
    "", "", action(HotkeyAction::keepAwake))
BEXO_SETTINGS_ROW(keepAwakeOption1, K::minutesRow, P::keepAwake, S::keepAwake, L::always, false,
    Keys::keepAwakeOption1Minutes, shownText("Timed option 1"), "", number(&M::keepAwakeOption1Minutes))
BEXO_SETTINGS_ROW(keepAwakeOption2, K::minutesRow, P::keepAwake, S::keepAwake, L::always, false,
    Keys::keepAwakeOption2Minutes, shownText("Timed option 2"), "", number(&M::keepAwakeOption2Minutes))
BEXO_SETTINGS_ROW(bar, K::panel, P::fullWidth, S::look, L::always, true, Keys::trayDisplay, shownText("Panel"), "",
    choice(&M::trayDisplay))
BEXO_SETTINGS_ROW(runningPlace, K::runningPlace, P::fullWidth, S::look, L::withCompanionTimer, false,
    Keys::runningTimerPlace, shownText("Show running timers in"), "", choice(&M::runningTimerPlace))
BEXO_SETTINGS_ROW(accent, K::accent, P::fullWidth, none, L::always, false, Keys::accent, shownText("Accent color"), "",
    choice(&M::accent))
BEXO_SETTINGS_ROW(loginWarning, K::link, P::fullWidth, none, L::always, false, "", "", "", {})
BEXO_SETTINGS_ROW(quit, K::footer, P::footer, none, L::always, false, "", "", "", {})
// clang-format on
