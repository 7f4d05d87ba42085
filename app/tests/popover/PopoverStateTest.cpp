#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "app/popover/PopoverState.h"

using namespace bexo;

TEST(PopoverState, TheKeepChipTogglesItsMenuAndClosesTheOthers)
{
    PopoverState state;
    state.alarmMenu = true;
    state.toggleKeepMenu();
    EXPECT_TRUE(state.keepMenu);
    EXPECT_FALSE(state.alarmMenu);
    state.toggleKeepMenu();
    EXPECT_FALSE(state.anyMenuOpen());
}

TEST(PopoverState, APageChangeClosesMenusAndLeavingSettingsClearsItsDrawers)
{
    PopoverState state;
    state.keepMenu = true;
    state.page = PopoverPage::settings;
    state.settingsSub = SettingsSection::sound;
    state.openSettingsSection = SettingsSection::sound;
    EXPECT_TRUE(state.pageChanged());
    EXPECT_FALSE(state.keepMenu);
    EXPECT_FALSE(state.openSettingsSection);
    EXPECT_EQ(state.settingsSub, SettingsSection::sound); // kept while on settings

    state.sentenceMiss = state.sentenceMissOutOfRange = true; // "13h" was refused, then Settings opened
    EXPECT_TRUE(state.pageChanged());
    EXPECT_FALSE(state.sentenceMiss);
    EXPECT_FALSE(state.sentenceMissOutOfRange);

    state.showsAbout = state.updatesDrawerOpen = true;
    state.scrollTravel = 12;
    state.page = PopoverPage::pomodoro;
    EXPECT_FALSE(state.pageChanged());
    EXPECT_FALSE(state.settingsSub);
    EXPECT_FALSE(state.showsAbout);
    EXPECT_FALSE(state.updatesDrawerOpen);
    EXPECT_EQ(state.scrollTravel, 0);
}

TEST(PopoverState, TimerListMeasuresDecideTheRoomAndTheRelayout)
{
    PopoverState state;
    // First measures: the list grows from nothing, so the panel re-fits.
    EXPECT_TRUE(state.noteTimerMeasures(500, 300, 700.0));
    EXPECT_EQ(state.timerListNatural, 300);
    EXPECT_EQ(state.listOutside, 200);
    // On a 700-point screen the room is 600 less what stands outside.
    EXPECT_EQ(state.timerListLimit(700.0), 400);
    EXPECT_EQ(state.timerListLimit(std::nullopt), 400);
    EXPECT_EQ(state.timerListLimit(150.0), 64); // never below 64
    // The same measures again: nothing to do.
    EXPECT_FALSE(state.noteTimerMeasures(500, 300, 700.0));
    // A list taller than the room is capped at it.
    EXPECT_TRUE(state.noteTimerMeasures(900, 700, 700.0));
    EXPECT_EQ(state.listOutside, 500);
    // A list that shrinks to a point clears both without a relayout.
    EXPECT_FALSE(state.noteTimerMeasures(300, 1, 700.0));
    EXPECT_EQ(state.timerListNatural, 0);
    EXPECT_EQ(state.listOutside, 0);
}

TEST(PopoverState, AFirstListTallerThanTheRoomTakesTheRoomNotTheFloor)
{
    // Seven other timers (364 points) under 500 points of cards and
    // composer on a tall screen: the list takes the 100 points left of the
    // popover's 600, and keeps them when measured again at that height.
    PopoverState state;
    EXPECT_TRUE(state.noteTimerMeasures(864, 364, 1000.0));
    EXPECT_EQ(state.listOutside, 500);
    EXPECT_EQ(state.timerListLimit(1000.0), 100);
    EXPECT_FALSE(state.noteTimerMeasures(600, 364, 1000.0));
    EXPECT_EQ(state.listOutside, 500);
    // Fewer things outside give the list more of the room.
    EXPECT_TRUE(state.noteTimerMeasures(300, 364, 1000.0));
    EXPECT_EQ(state.listOutside, 200);
    EXPECT_EQ(state.timerListLimit(1000.0), 400);
}

TEST(PopoverState, AnArmedLengthFromElsewhereNoLongerCountsAsAPreset)
{
    struct Case {
        std::optional<double> localArm;
        double seconds;
        bool fromPreset;
    };
    // The composer's own arming coming back (within 0.51 s) keeps the
    // preset mark; any other length drops it. Both clear the local arming.
    const std::vector<Case> cases {
        { 300.0, 300.4, true },
        { 300.0, 300.51, true },
        { 300.0, 301, false },
        { std::nullopt, 300, false },
    };
    for (const Case& c : cases) {
        PopoverState state;
        state.localArm = c.localArm;
        state.armedLengthChanged(c.seconds);
        EXPECT_EQ(state.queuedSeconds, c.seconds);
        EXPECT_FALSE(state.localArm);
        EXPECT_EQ(state.lengthFromPreset, c.fromPreset) << c.seconds;
    }
}
