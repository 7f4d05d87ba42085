#include <gtest/gtest.h>

#include <set>

#include "app/settings/SettingsRowContent.h"
#include "app/settings/StartupSettingsCommand.h"
#include "core/text/TextLookup.h"

using namespace bexo;

TEST(SettingsRowContentTest, KindAndTextsOfEveryRow)
{
    using K = SettingsRowKind;
    using R = SettingsRowID;
    struct Case {
        R row;
        K kind;
        const char* title;
        const char* help;
        const char* key;
    };
    const Case cases[] = {
        { R::openAtLogin, K::toggle, "Open at login", "Start Bexo automatically when you log in to your computer.", "" },
        { R::showBexo, K::toggle, "Show Bexo during Pomodoros",
            "Show Bexo on screen during Pomodoro sessions. Turn off to see just the timer.", "vesk.pomodoro.showBexo" },
        { R::confirmOnRelease, K::toggle, "Name timers when you let go",
            "After you pull the thread and let go, give the timer a name before it starts.", "vesk.confirmOnRelease" },
        { R::autostartTimers, K::toggle, "Start right away",
            "Start a timer as soon as I understand it. Say it and it starts. Typed timers start when you press Return.",
            "vesk.autostartTimers" },
        { R::floatingPill, K::toggle, "Floating timer",
            "Bexo shows the running timer in a small pill you can drag anywhere. Hover it to pause or hide it.",
            "vesk.pill.on" },
        { R::notchTimesUp, K::toggle, "Show time’s up in the notch",
            "When a timer ends, open the notch for about 5 seconds instead of showing the full-screen break screen.",
            "vesk.notch.timesUp" },
        { R::notifications, K::delegated, "Notifications", "", "vesk.notifications" },
        { R::pullSound, K::toggle, "Sound", "Play a sound when a timer ends.", "vesk.pull.sound" },
        { R::pullHaptics, K::toggle, "Haptics",
            "Feel a small tap as you pull the thread and when you change Settings.", "vesk.pull.haptics" },
        { R::breakScreen, K::toggle, "Break screen",
            "Show a full-screen break when a Pomodoro phase ends.",
            "vesk.breakScreen" },
        { R::waterReminder, K::delegated, "", "", "vesk.waterReminder" },
        { R::eyesReminder, K::delegated, "", "", "vesk.eyesReminder" },
        { R::presets, K::presetFields, "", "", "vesk.presets" },
        { R::resetPresets, K::textButton, "Reset to defaults", "", "vesk.presets" },
        { R::workLength, K::empty, "", "", "" },
        { R::breakLength, K::empty, "", "", "" },
        { R::longLength, K::empty, "", "", "" },
        { R::rounds, K::empty, "", "", "" },
        { R::autoStart, K::empty, "", "", "" },
        { R::alarmVolume, K::slider, "Alarm volume", "", "vesk.alarmVolume" },
        { R::alarmAutoStop, K::menuRow, "Stop sound after", "The alarm stays on screen until you close it.",
            "vesk.alarmAutoStop" },
        { R::focusSound, K::delegated, "During Do Not Disturb", "", "vesk.focusSound" },
        { R::alarmSound, K::menuRow, "Alarm sound", "", "vesk.doneSound" },
        { R::shortcutOpen, K::delegated, "", "", "vesk.hotkeyOpen" },
        { R::shortcutToggle, K::delegated, "", "", "vesk.hotkeyToggle" },
        { R::shortcutStop, K::delegated, "", "", "vesk.hotkeyStopAlarm" },
        { R::shortcutPomodoro, K::delegated, "", "", "vesk.hotkeyPomodoro" },
        { R::shortcutKeepAwake, K::delegated, "", "", "vesk.hotkeyKeepAwake" },
        { R::keepAwakeOption1, K::minutesRow, "Timed option 1", "", "vesk.keepAwake.option1Minutes" },
        { R::keepAwakeOption2, K::minutesRow, "Timed option 2", "", "vesk.keepAwake.option2Minutes" },
        { R::bar, K::cardRow, "Panel", "", "vesk.menuBar.display" },
        { R::runningPlace, K::delegated, "Show running timers in", "", "vesk.runningTimer.place" },
        { R::accent, K::cardRow, "Accent color", "", "vesk.accent" },
        { R::loginWarning, K::link, "", "", "" },
        { R::quit, K::footer, "", "", "" },
    };
    std::set<R> seen;
    for (const Case& c : cases) {
        const SettingsRowSpec spec = SettingsRowContent::spec(c.row);
        EXPECT_EQ(spec.kind, c.kind) << settingsRowId(c.row);
        EXPECT_EQ(spec.title, c.title) << settingsRowId(c.row);
        EXPECT_EQ(spec.help, c.help) << settingsRowId(c.row);
        EXPECT_EQ(spec.key, c.key) << settingsRowId(c.row);
        seen.insert(c.row);
    }
    EXPECT_EQ(seen.size(), EnumTexts<SettingsRowID>::table.size());
}

TEST(SettingsRowContentTest, RowsThatDrawNothingAndTheShortcutActions)
{
    for (const auto row : { SettingsRowID::workLength, SettingsRowID::breakLength, SettingsRowID::longLength,
             SettingsRowID::rounds, SettingsRowID::autoStart })
        EXPECT_TRUE(SettingsRowContent::drawsNothing(row, true));
    EXPECT_TRUE(SettingsRowContent::drawsNothing(SettingsRowID::loginWarning, false));
    EXPECT_FALSE(SettingsRowContent::drawsNothing(SettingsRowID::loginWarning, true));
    EXPECT_FALSE(SettingsRowContent::drawsNothing(SettingsRowID::quit, false));

    EXPECT_EQ(SettingsRowContent::shortcutAction(SettingsRowID::shortcutOpen), HotkeyAction::open);
    EXPECT_EQ(SettingsRowContent::shortcutAction(SettingsRowID::shortcutStop), HotkeyAction::stopAlarm);
    EXPECT_EQ(SettingsRowContent::shortcutAction(SettingsRowID::shortcutKeepAwake), HotkeyAction::keepAwake);
    EXPECT_EQ(SettingsRowContent::shortcutAction(SettingsRowID::bar), std::nullopt);
    EXPECT_EQ(SettingsRowContent::keepAwakeOption(SettingsRowID::keepAwakeOption2), 2);
}

TEST(SettingsRowContentTest, TogglesAreSpokenOnOrOffAndCoralFollowsItsSwitch)
{
    TextTables::setCurrentLanguage(TextLanguage::english);
    EXPECT_EQ(SettingsRowContent::toggleValue(true), "On");
    EXPECT_EQ(SettingsRowContent::toggleValue(false), "Off");
    const bool soft = accentSoftCoral();
    setAccentSoftCoral(true);
    EXPECT_EQ(SettingsRowContent::swatchColor(BexoAccent::coral), 0xEE8A74u);
    setAccentSoftCoral(false);
    EXPECT_EQ(SettingsRowContent::swatchColor(BexoAccent::coral), 0xFF6B61u);
    setAccentSoftCoral(soft);
    EXPECT_EQ(SettingsRowContent::swatchColor(BexoAccent::lime), 0xD8FF47u);
    EXPECT_EQ(SettingsRowContent::swatchColor(BexoAccent::violet), 0xB861FFu);
}

TEST(SettingsRowContentTest, MenusAreExclusiveAndASecondClickCloses)
{
    ChromeMenuState state;
    state.keepMenu = true;
    SettingsMenus::toggleAlarmMenu(state);
    EXPECT_TRUE(state.alarmMenu);
    EXPECT_FALSE(state.keepMenu || state.stopMenu || state.focusMenu);
    SettingsMenus::toggleStopMenu(state);
    EXPECT_TRUE(state.stopMenu);
    EXPECT_FALSE(state.alarmMenu);
    SettingsMenus::toggleFocusMenu(state);
    EXPECT_TRUE(state.focusMenu);
    EXPECT_FALSE(state.stopMenu);
    SettingsMenus::toggleFocusMenu(state);
    EXPECT_FALSE(state.anyMenuOpen());
    SettingsMenus::toggleAlarmMenu(state);
    SettingsMenus::toggleAlarmMenu(state);
    EXPECT_FALSE(state.anyMenuOpen());
}

TEST(SettingsRowContentTest, TheCopyShowsUntilTheLayerHasAMeasuredFrame)
{
    EXPECT_TRUE(SettingsMenus::copyShows(0));
    EXPECT_TRUE(SettingsMenus::copyShows(1));
    EXPECT_FALSE(SettingsMenus::copyShows(1.5));
    EXPECT_FALSE(SettingsMenus::layerDraws(true, 1, 100));
    EXPECT_FALSE(SettingsMenus::layerDraws(true, 100, 1));
    EXPECT_FALSE(SettingsMenus::layerDraws(false, 100, 100));
    EXPECT_TRUE(SettingsMenus::layerDraws(true, 100, 100));
}

TEST(SettingsRowContentTest, FocusMenuOpensLevelWithItsCurrentItemInsideThePage)
{
    // Silent (third) opens 64 points above the button's top.
    EXPECT_EQ(FocusMenuPlacement::center(300, 320, 2, 600), (FocusMenuPlacement::Point { 258, 236 + 48 }));
    // Never higher than 8 points below the page's top.
    EXPECT_EQ(FocusMenuPlacement::center(40, 320, 2, 600).y, 8 + 48);
    // Never so low that it passes the height limit.
    EXPECT_EQ(FocusMenuPlacement::center(590, 320, 0, 600).y, 600 - 104 + 48);
    // A page too short for the menu puts it at the top.
    EXPECT_EQ(FocusMenuPlacement::center(50, 320, 0, 100).y, 8 + 48);
    // The centre stays between 70 and 290.
    EXPECT_EQ(FocusMenuPlacement::center(100, 20, 0, 600).x, 70);
    EXPECT_EQ(FocusMenuPlacement::center(100, 400, 0, 600).x, 290);
}

TEST(SettingsRowContentTest, StartupSettingsProgramPerDesktop)
{
    const auto installed = [](std::set<std::string> programs) {
        return [programs](const std::string& program) { return programs.contains(program); };
    };
    EXPECT_EQ(StartupSettingsCommand::forDesktop("KDE", installed({ "systemsettings" })),
        (ProgramCommand { "systemsettings", { "kcm_autostart" } }));
    EXPECT_EQ(StartupSettingsCommand::forDesktop("ubuntu:GNOME", installed({ "gnome-tweaks" })),
        (ProgramCommand { "gnome-tweaks", {} }));
    EXPECT_EQ(StartupSettingsCommand::forDesktop("XFCE", installed({ "xfce4-session-settings" })),
        (ProgramCommand { "xfce4-session-settings", {} }));
    // Nothing known installed, an unknown desktop, or a crafted name: no program.
    EXPECT_EQ(StartupSettingsCommand::forDesktop("GNOME", installed({})), std::nullopt);
    EXPECT_EQ(StartupSettingsCommand::forDesktop("sway", installed({ "systemsettings" })), std::nullopt);
    EXPECT_EQ(StartupSettingsCommand::forDesktop("kde; rm -rf ~", installed({ "systemsettings" })), std::nullopt);
}
