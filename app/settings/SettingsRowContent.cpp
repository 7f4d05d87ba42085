#include "app/settings/SettingsRowContent.h"

#include <algorithm>

#include "app/settings/BexoSettings.h"
#include "app/settings/SettingsTexts.h"
#include "core/text/TextLookup.h"

namespace bexo {

SettingsRowSpec SettingsRowContent::spec(SettingsRowID row)
{
    using K = SettingsRowKind;
    using R = SettingsRowID;
    switch (row) {
    case R::openAtLogin:
        return { K::toggle, shownText("Open at login"),
            shownText("Start Bexo automatically when you log in to your computer."), "" };
    case R::showBexo:
        return { K::toggle, shownText("Show Bexo during Pomodoros"),
            shownText("Show Bexo on screen during Pomodoro sessions. Turn off to see just the timer."),
            std::string(SettingsKeys::showBexo) };
    case R::confirmOnRelease:
        return { K::toggle, shownText("Name timers when you let go"),
            shownText("After you pull the thread and let go, give the timer a name before it starts."),
            std::string(SettingsKeys::confirmOnRelease) };
    case R::autostartTimers:
        return { K::toggle, shownText("Start right away"),
            shownText(
                "Start a timer as soon as I understand it. Say it and it starts. Typed timers start when you press "
                "Return."),
            std::string(SettingsKeys::autostartTimers) };
    case R::floatingPill:
        return { K::toggle, shownText("Floating timer"),
            shownText(
                "Bexo shows the running timer in a small pill you can drag anywhere. Hover it to pause or hide it."),
            std::string(SettingsKeys::pillOn) };
    case R::notchTimesUp:
        return { K::toggle, shownText("Show time’s up in the notch"),
            shownText("When a timer ends, open the notch for about 5 seconds instead of showing the full-screen break "
                      "screen."),
            std::string(SettingsKeys::notchTimesUp) };
    case R::notifications:
        return { K::delegated, shownText("Notifications"), "", std::string(SettingsKeys::notifications) };
    case R::pullSound:
        return { K::toggle, shownText("Sound"), shownText("Play a sound when a timer ends."),
            std::string(SettingsKeys::pullSound) };
    case R::pullHaptics:
        return { K::toggle, shownText("Haptics"),
            shownText("Feel a small tap as you pull the thread and when you change Settings."),
            std::string(SettingsKeys::pullHaptics) };
    case R::breakScreen:
        return { K::toggle, shownText("Break screen"),
            shownText("Show a full-screen break when a Pomodoro phase ends."), std::string(SettingsKeys::breakScreen) };
    case R::waterReminder:
        return { K::delegated, "", "", std::string(SettingsKeys::waterReminder) };
    case R::eyesReminder:
        return { K::delegated, "", "", std::string(SettingsKeys::eyesReminder) };
    case R::presets:
        return { K::presetFields, "", "", "vesk.presets" };
    case R::resetPresets:
        return { K::textButton, shownText("Reset to defaults"), "", "vesk.presets" };
    case R::workLength:
    case R::breakLength:
    case R::longLength:
    case R::rounds:
    case R::autoStart:
        return { K::empty, "", "", "" };
    case R::alarmVolume:
        return { K::slider, shownText("Alarm volume"), "", std::string(SettingsKeys::alarmVolume) };
    case R::alarmAutoStop:
        return { K::menuRow, shownText("Stop sound after"), shownText("The alarm stays on screen until you close it."),
            std::string(SettingsKeys::alarmAutoStop) };
    case R::focusSound:
        return { K::delegated, shownText("During Do Not Disturb"), "", std::string(SettingsKeys::focusSound) };
    case R::alarmSound:
        return { K::menuRow, shownText("Alarm sound"), "", "vesk.doneSound" };
    case R::shortcutOpen:
        return { K::delegated, "", "", "vesk.hotkeyOpen" };
    case R::shortcutToggle:
        return { K::delegated, "", "", "vesk.hotkeyToggle" };
    case R::shortcutStop:
        return { K::delegated, "", "", "vesk.hotkeyStopAlarm" };
    case R::shortcutPomodoro:
        return { K::delegated, "", "", "vesk.hotkeyPomodoro" };
    case R::shortcutKeepAwake:
        return { K::delegated, "", "", "vesk.hotkeyKeepAwake" };
    case R::keepAwakeOption1:
        return { K::minutesRow, shownText("Timed option 1"), "", std::string(SettingsKeys::keepAwakeOption1Minutes) };
    case R::keepAwakeOption2:
        return { K::minutesRow, shownText("Timed option 2"), "", std::string(SettingsKeys::keepAwakeOption2Minutes) };
    case R::bar:
        return { K::cardRow, shownText("Panel"), "", std::string(SettingsKeys::menuBarDisplay) };
    case R::runningPlace:
        return { K::delegated, shownText("Show running timers in"), "", std::string(SettingsKeys::runningTimerPlace) };
    case R::accent:
        return { K::cardRow, shownText("Accent color"), "", std::string(SettingsKeys::accent) };
    case R::loginWarning:
        return { K::link, "", "", "" };
    case R::quit:
        return { K::footer, "", "", "" };
    }
    return {};
}

bool SettingsRowContent::drawsNothing(SettingsRowID row, bool hasLoginWarning)
{
    if (row == SettingsRowID::loginWarning) return !hasLoginWarning;
    return spec(row).kind == SettingsRowKind::empty;
}

std::optional<HotkeyAction> SettingsRowContent::shortcutAction(SettingsRowID row)
{
    switch (row) {
    case SettingsRowID::shortcutOpen:
        return HotkeyAction::open;
    case SettingsRowID::shortcutToggle:
        return HotkeyAction::toggle;
    case SettingsRowID::shortcutStop:
        return HotkeyAction::stopAlarm;
    case SettingsRowID::shortcutPomodoro:
        return HotkeyAction::pomodoro;
    case SettingsRowID::shortcutKeepAwake:
        return HotkeyAction::keepAwake;
    default:
        return std::nullopt;
    }
}

std::optional<int> SettingsRowContent::keepAwakeOption(SettingsRowID row)
{
    if (row == SettingsRowID::keepAwakeOption1) return 1;
    if (row == SettingsRowID::keepAwakeOption2) return 2;
    return std::nullopt;
}

std::string SettingsRowContent::toggleValue(bool on)
{
    return on ? settingsText("On") : settingsText("Off");
}

namespace {

void toggleOne(ChromeMenuState& state, bool ChromeMenuState::*menu)
{
    const bool wasOpen = state.*menu;
    state.closeMenus();
    if (!wasOpen) state.*menu = true;
}

} // namespace

void SettingsMenus::toggleAlarmMenu(ChromeMenuState& state)
{
    toggleOne(state, &ChromeMenuState::alarmMenu);
}

void SettingsMenus::toggleStopMenu(ChromeMenuState& state)
{
    toggleOne(state, &ChromeMenuState::stopMenu);
}

void SettingsMenus::toggleFocusMenu(ChromeMenuState& state)
{
    toggleOne(state, &ChromeMenuState::focusMenu);
}

FocusMenuPlacement::Point FocusMenuPlacement::center(
    double pillTop, double pillRight, int currentIndex, double heightLimit)
{
    double top = std::max(pillTop - currentIndex * kItemHeight, 8.0);
    if (heightLimit - 104 >= 8)
        top = std::min(top, heightLimit - 104);
    else
        top = 8;
    return { std::min(std::max(pillRight - 62, 70.0), 290.0), top + 48 };
}

} // namespace bexo
