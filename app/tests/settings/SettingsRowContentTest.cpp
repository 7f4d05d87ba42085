/*
 * Checks what the settings rows display and where their menus go: spoken switch values, accent
 * colours, the one-open-menu rule, the focus menu's position and the program that opens a
 * desktop's startup settings. Most inputs are plain state, sizes or a predicate, so no window is
 * needed. The language and the soft coral switch are shared beyond one call, so the first test
 * sets both before comparing.
 */
#include <gtest/gtest.h>

#include "app/settings/SettingsRowContent.h"
#include "app/settings/StartupSettingsCommand.h"
#include "core/text/TextLookup.h"

using namespace bexo;

TEST(SettingsRowContentTest, TogglesAreSpokenOnOrOffAndCoralFollowsItsSwitch)
{
    TextTables::setCurrentLanguage(TextLanguage::english);
    EXPECT_EQ(SettingsRowContent::toggleValue(true), "On");
    EXPECT_EQ(SettingsRowContent::toggleValue(false), "Off");
    // The soft coral switch outlives this test, so its value is kept here and put back once both
    // shades are checked.
    const bool soft = accentSoftCoral();
    setAccentSoftCoral(true);
    EXPECT_EQ(SettingsRowContent::swatchColor(Accent::coral), 0xEE8A74u);
    setAccentSoftCoral(false);
    EXPECT_EQ(SettingsRowContent::swatchColor(Accent::coral), 0xFF6B61u);
    setAccentSoftCoral(soft);
    EXPECT_EQ(SettingsRowContent::swatchColor(Accent::lime), 0xD8FF47u);
    EXPECT_EQ(SettingsRowContent::swatchColor(Accent::violet), 0xB861FFu);
}

TEST(SettingsRowContentTest, MenusAreExclusiveAndASecondClickCloses)
{
    PopoverState state;
    // Starting with another menu open shows that opening one closes the rest.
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
    // A size of 1 or less counts as not yet measured. The layer needs its flag and both sizes
    // above 1.
    EXPECT_TRUE(SettingsMenus::copyShows(0));
    EXPECT_TRUE(SettingsMenus::copyShows(1));
    EXPECT_FALSE(SettingsMenus::copyShows(1.5));
    EXPECT_FALSE(SettingsMenus::layerDraws(true, 1, 100));
    EXPECT_FALSE(SettingsMenus::layerDraws(true, 100, 1));
    EXPECT_FALSE(SettingsMenus::layerDraws(false, 100, 100));
    EXPECT_TRUE(SettingsMenus::layerDraws(true, 100, 100));
}

// The numbers fit a menu 96 points high with three items of 32. For the third item at 300, the top
// is 300 - 64 = 236 and the centre 48 lower; x is 320 - 62 = 258. The lowest top is the limit less
// 104, and the 8-point minimum wins when a limit of 100 would make that -4.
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
    // 400 - 62 is 338, past the right bound.
    EXPECT_EQ(FocusMenuPlacement::center(100, 400, 0, 600).x, 290);
}

TEST(SettingsRowContentTest, StartupSettingsProgramPerDesktop)
{
    const auto installed = [](std::set<std::string> programs) {
        // Captured by copy, because the returned predicate outlives the parameter.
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
    // systemsettings is installed here and in the next case, so it is the desktop name that rules
    // it out.
    EXPECT_EQ(StartupSettingsCommand::forDesktop("sway", installed({ "systemsettings" })), std::nullopt);
    EXPECT_EQ(StartupSettingsCommand::forDesktop("kde; rm -rf ~", installed({ "systemsettings" })), std::nullopt);
}
