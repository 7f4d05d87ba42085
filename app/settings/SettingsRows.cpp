#include "app/settings/SettingsRows.h"

#include <array>

#include "app/model/TimerModel.h"
#include "app/settings/StoredSettings.h"
#include "core/alarms/FinishSound.h"
#include "core/presets/PresetDefaults.h"
#include "core/text/TextLookup.h"

namespace bexo {

namespace {

using K = SettingsRowKind;
using L = SettingsRowListed;
using P = SettingsPlace;
using R = SettingsRowID;
using S = SettingsSection;
using Keys = SettingsKeys;
using M = TimerModel;

constexpr SettingsRowField flag(ModelField<bool> TimerModel::*field)
{
    return { .flag = field };
}

constexpr SettingsRowField number(
    ModelField<int> TimerModel::*field, int least = 0, int most = 0, std::string_view unit = {})
{
    return { .number = field, .least = least, .most = most, .unit = unit };
}

constexpr SettingsRowField action(HotkeyAction action)
{
    return { .action = action };
}

constexpr std::optional<S> none = std::nullopt;

// clang-format off
constexpr std::array kRows {
    // id, name, kind, place, section, listed, on the main page, key, title, help, field
    SettingsRow { R::openAtLogin, "openAtLogin", K::toggle, P::toggle, S::general, L::always, false, "",
        shownText("Open at login"), shownText("Start Bexo automatically when you log in to your computer."), {} },
    SettingsRow { R::showBexo, "showBexo", K::toggle, P::toggle, S::general, L::always, false, Keys::showBexo,
        shownText("Show Bexo during Pomodoros"),
        shownText("Show Bexo on screen during Pomodoro sessions. Turn off to see just the timer."),
        flag(&M::showBexo) },
    SettingsRow { R::confirmOnRelease, "confirmOnRelease", K::toggle, P::toggle, S::general, L::always, false,
        Keys::confirmOnRelease, shownText("Name timers when you let go"),
        shownText("After you pull the thread and let go, give the timer a name before it starts."),
        flag(&M::confirmOnRelease) },
    SettingsRow { R::autostartTimers, "autostartTimers", K::toggle, P::toggle, S::general, L::always, false,
        Keys::autostartTimers, shownText("Start right away"),
        shownText("Start a timer as soon as I understand it. Say it and it starts. Typed timers start when you press "
                  "Return."),
        flag(&M::autostartTimers) },
    SettingsRow { R::floatingPill, "floatingPill", K::toggle, P::toggle, S::general, L::withoutNotch, false,
        Keys::pillOn, shownText("Floating timer"),
        shownText("Bexo shows the running timer in a small pill you can drag anywhere. Hover it to pause or hide it."),
        flag(&M::floatingPill) },
    SettingsRow { R::notchTimesUp, "notchTimesUp", K::toggle, P::toggle, S::general, L::withNotch, false,
        Keys::notchTimesUp, shownText("Show time’s up in the notch"),
        shownText("When a timer ends, open the notch for about 5 seconds instead of showing the full-screen break "
                  "screen."),
        flag(&M::notchTimesUp) },
    SettingsRow { R::notifications, "notifications", K::notifications, P::toggle, S::general, L::always, false,
        Keys::notifications, shownText("Notifications"), "", flag(&M::notificationsEnabled) },
    SettingsRow { R::pullSound, "pullSound", K::toggle, P::toggle, S::general, L::always, false, Keys::pullSound,
        shownText("Sound"), shownText("Play a sound when a timer ends."), flag(&M::pullSound) },
    SettingsRow { R::pullHaptics, "pullHaptics", K::toggle, P::toggle, S::general, L::withHapticDevice, false,
        Keys::pullHaptics, shownText("Haptics"),
        shownText("Feel a small tap as you pull the thread and when you change Settings."), flag(&M::pullHaptics) },
    SettingsRow { R::breakScreen, "breakScreen", K::toggle, P::toggle, S::general, L::always, false,
        Keys::breakScreen, shownText("Break screen"), shownText("Show a full-screen break when a Pomodoro phase ends."),
        flag(&M::breakScreen) },
    SettingsRow { R::waterReminder, "waterReminder", K::reminder, P::fullWidth, S::reminders, L::always, false,
        Keys::waterReminder, "", "", {} },
    SettingsRow { R::eyesReminder, "eyesReminder", K::reminder, P::fullWidth, S::reminders, L::always, false,
        Keys::eyesReminder, "", "", {} },
    SettingsRow { R::presets, "presets", K::presetFields, P::quickTimers, S::timers, L::always, false,
        PresetDefaults::presetsKey, "", "", {} },
    SettingsRow { R::resetPresets, "resetPresets", K::textButton, P::quickTimers, S::timers, L::always, false,
        PresetDefaults::presetsKey, shownText("Reset to defaults"), "", {} },
    SettingsRow { R::workLength, "workLength", K::pomodoroWell, P::pomodoro, S::pomodoro, L::always, true,
        Keys::workMinutes, shownText("Focus"), "", number(&M::workMinutes, 1, 120, shownText("min")) },
    SettingsRow { R::breakLength, "breakLength", K::pomodoroWell, P::pomodoro, S::pomodoro, L::always, true,
        Keys::breakMinutes, shownText("Break"), "", number(&M::breakMinutes, 1, 60, shownText("min")) },
    SettingsRow { R::longLength, "longLength", K::pomodoroWell, P::pomodoro, S::pomodoro, L::always, true,
        Keys::longBreakMinutes, shownText("Long break"), "", number(&M::longBreakMinutes, 1, 60, shownText("min")) },
    SettingsRow { R::rounds, "rounds", K::pomodoroWell, P::pomodoro, S::pomodoro, L::always, true,
        Keys::pomodoroRounds, shownText("Focus blocks"), "",
        number(&M::pomodoroRounds, 1, 8, shownText("focus blocks")) },
    SettingsRow { R::autoStart, "autoStart", K::pomodoroWell, P::pomodoro, S::pomodoro, L::always, true,
        Keys::pomodoroAutoStart, "", "", flag(&M::pomodoroAutoStart) },
    SettingsRow { R::alarmVolume, "alarmVolume", K::slider, P::sound, S::sound, L::always, false, Keys::alarmVolume,
        shownText("Alarm volume"), "", {} },
    SettingsRow { R::alarmAutoStop, "alarmAutoStop", K::menuRow, P::sound, S::sound, L::always, false,
        Keys::alarmAutoStop, shownText("Stop sound after"), shownText("The alarm stays on screen until you close it."),
        {} },
    SettingsRow { R::focusSound, "focusSound", K::focusSound, P::sound, S::sound, L::always, false, Keys::focusSound,
        shownText("During Do Not Disturb"), "", {} },
    SettingsRow { R::alarmSound, "alarmSound", K::menuRow, P::sound, S::sound, L::always, true,
        FinishSounds::storageKey, shownText("Alarm sound"), "", {} },
    SettingsRow { R::shortcutOpen, "shortcutOpen", K::shortcut, P::shortcuts, S::shortcuts, L::always, false,
        "vesk.hotkeyOpen", "", "", action(HotkeyAction::open) },
    SettingsRow { R::shortcutToggle, "shortcutToggle", K::shortcut, P::shortcuts, S::shortcuts, L::always, false,
        "vesk.hotkeyToggle", "", "", action(HotkeyAction::toggle) },
    SettingsRow { R::shortcutStop, "shortcutStop", K::shortcut, P::shortcuts, S::shortcuts, L::always, false,
        "vesk.hotkeyStopAlarm", "", "", action(HotkeyAction::stopAlarm) },
    SettingsRow { R::shortcutPomodoro, "shortcutPomodoro", K::shortcut, P::shortcuts, S::shortcuts, L::always, false,
        "vesk.hotkeyPomodoro", "", "", action(HotkeyAction::pomodoro) },
    SettingsRow { R::shortcutKeepAwake, "shortcutKeepAwake", K::shortcut, P::shortcuts, S::shortcuts, L::always,
        false, "vesk.hotkeyKeepAwake", "", "", action(HotkeyAction::keepAwake) },
    SettingsRow { R::keepAwakeOption1, "keepAwakeOption1", K::minutesRow, P::keepAwake, S::keepAwake, L::always,
        false, Keys::keepAwakeOption1Minutes, shownText("Timed option 1"), "", number(&M::keepAwakeOption1Minutes) },
    SettingsRow { R::keepAwakeOption2, "keepAwakeOption2", K::minutesRow, P::keepAwake, S::keepAwake, L::always,
        false, Keys::keepAwakeOption2Minutes, shownText("Timed option 2"), "", number(&M::keepAwakeOption2Minutes) },
    SettingsRow { R::bar, "bar", K::panel, P::fullWidth, S::look, L::always, true, Keys::trayDisplay,
        shownText("Panel"), "", {} },
    SettingsRow { R::runningPlace, "runningPlace", K::runningPlace, P::fullWidth, S::look, L::withCompanionTimer, false,
        Keys::runningTimerPlace, shownText("Show running timers in"), "", {} },
    SettingsRow { R::accent, "accent", K::accent, P::fullWidth, none, L::always, false, Keys::accent,
        shownText("Accent color"), "", {} },
    SettingsRow { R::loginWarning, "loginWarning", K::link, P::fullWidth, none, L::always, false, "", "", "", {} },
    SettingsRow { R::quit, "quit", K::footer, P::footer, none, L::always, false, "", "", "", {} },
};
// clang-format on

// Each row stands at its id's place, so a row is found by its id.
constexpr bool inIdOrder()
{
    for (std::size_t i = 0; i < kRows.size(); ++i)
        if (static_cast<std::size_t>(kRows[i].id) != i) return false;
    return true;
}
static_assert(inIdOrder(), "the rows are listed in the order of SettingsRowID");
static_assert(kRows.back().id == R::quit, "every SettingsRowID has its row");

} // namespace

std::span<const SettingsRow> SettingsRows::all()
{
    return kRows;
}

const SettingsRow& SettingsRows::of(SettingsRowID row)
{
    return kRows[static_cast<std::size_t>(row)];
}

std::string_view settingsRowId(SettingsRowID row)
{
    return SettingsRows::of(row).name;
}

std::optional<SettingsRowID> settingsRow(std::string_view text)
{
    for (const SettingsRow& row : kRows)
        if (row.name == text) return row.id;
    return std::nullopt;
}

} // namespace bexo
