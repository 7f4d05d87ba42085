/*
 * Checks the settings page's frame: its height, the order of a switch's write and tap, scroll
 * notches, and the steps back out of the page. The haptics tests run on a hand-driven clock, so a
 * delayed tap plays when a test advances the scheduler, and one event list records writes and taps
 * in order. Notches and navigation need no rig: the tests pass the instants and the popover state
 * in directly.
 */
#include <gtest/gtest.h>

#include "app/settings/SettingsFrame.h"
#include "platform/memory/ManualScheduler.h"

using namespace bexo;

namespace {

// Members are initialised in the order they stand: the scheduler needs the clock, and haptics
// needs the scheduler. The lambdas capture this, so a rig must stay where it was built; a copy's
// callbacks would still use the first rig.
struct HapticRig {
    std::shared_ptr<TestClock> clock = std::make_shared<TestClock>(Instant::sinceReferenceDate(1000));
    std::shared_ptr<ManualScheduler> scheduler = std::make_shared<ManualScheduler>(clock);
    bool on = true;
    std::vector<std::string> events;
    SettingsHaptics haptics { [this] { return on; }, scheduler,
        [this](HapticPattern pattern) { events.push_back("tap" + std::to_string(int(pattern))); } };
    bool value = false;
    Binding<bool> binding { [this] { return value; },
        [this](bool v) {
            value = v;
            events.push_back(v ? "write on" : "write off");
        } };
};

} // namespace

TEST(SettingsFrameTest, PageHeightFollowsTheScreenWithinItsLimits)
{
    struct Case {
        bool shownWhole;
        std::optional<double> screen;
        double height;
    };
    // At 500 the page gets 460, 40 less than the screen. The 900 screen is held to 600 and the 300
    // one raised to 320; no screen gives the upper limit. A page shown whole is 1500 tall in both
    // cases.
    const Case cases[] = {
        { false, 900, 600 },
        { false, 300, 320 },
        { false, 500, 460 },
        { false, std::nullopt, 600 },
        { true, 900, 1500 },
        { true, std::nullopt, 1500 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(SettingsFrame::pageHeight(c.shownWhole, c.screen), c.height)
            << c.shownWhole << " " << c.screen.value_or(-1);
    // A page is as tall as its content needs, within a short page and the limit.
    EXPECT_EQ(SettingsFrame::fittedHeight(300.2, 600), 301);
    EXPECT_EQ(SettingsFrame::fittedHeight(1200, 600), 600);
    EXPECT_EQ(SettingsFrame::fittedHeight(90, 600), SettingsFrame::kShortestPage);
}

TEST(SettingsFrameTest, CommitToggleWritesOnBeforeItsTapAndTapsBeforeWritingOff)
{
    HapticRig rig;
    rig.haptics.commitToggle(rig.binding, true);
    EXPECT_EQ(rig.events, (std::vector<std::string> { "write on" }));
    // The tap is due between 0.05 and 0.07 s after the write, so this first step must leave the
    // list unchanged.
    rig.scheduler->advance(0.05);
    EXPECT_EQ(rig.events.size(), 1u);
    rig.scheduler->advance(0.02);
    EXPECT_EQ(rig.events, (std::vector<std::string> { "write on", "tap2" }));

    // Turning haptics itself off still taps: the setting is read before the write.
    rig.events.clear();
    rig.haptics.commitToggle(Binding<bool> { [&] { return rig.on; },
                                 [&](bool v) {
                                     rig.on = v;
                                     rig.events.push_back("haptics off");
                                 } },
        false);
    rig.scheduler->advance(0.1);
    EXPECT_EQ(rig.events, (std::vector<std::string> { "haptics off", "tap2" }));
}

TEST(SettingsFrameTest, HapticIsSilentWhenOffAtTheCallAndADelayedOnePlaysAnyway)
{
    HapticRig rig;
    rig.on = false;
    rig.haptics.settingsHaptic(HapticPattern::levelChange, 0);
    // Immediate or delayed, a call made while the setting is off is dropped; advancing a whole
    // second shows that nothing was left queued.
    rig.haptics.settingsHaptic(HapticPattern::levelChange, 0.06);
    rig.scheduler->advance(1);
    EXPECT_TRUE(rig.events.empty());

    rig.on = true;
    rig.haptics.settingsHaptic(HapticPattern::alignment, 0.06);
    rig.on = false;
    rig.scheduler->advance(1);
    EXPECT_EQ(rig.events, (std::vector<std::string> { "tap1" }));
}

TEST(SettingsFrameTest, ScrollNotchesEveryTwentyFourPointsAtMostOnceEveryThirtyMilliseconds)
{
    // 60 points in spaced reports: two notches, 12 points left over.
    ScrollNotches notches;
    int played = 0;
    Instant now = Instant::sinceReferenceDate(0);
    for (int i = 0; i < 6; ++i) {
        // Travel runs 10, 20, 30 to 6, 16, 26 to 2, then 12: a notch takes 24 off and keeps the
        // rest. Steps of 0.1 s keep the time limit out of it.
        played += notches.note(10, now, true);
        now = now + 0.1;
    }
    EXPECT_EQ(played, 2);
    EXPECT_DOUBLE_EQ(notches.travel(), 12);

    // Haptics off: none, and nothing is kept.
    ScrollNotches off;
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(off.note(10, Instant::sinceReferenceDate(i), false));
    EXPECT_EQ(off.travel(), 0);

    // Two 30-point reports 0.01 s apart: one notch; the second's travel stays.
    ScrollNotches quick;
    EXPECT_TRUE(quick.note(30, Instant::sinceReferenceDate(0), true));
    EXPECT_DOUBLE_EQ(quick.travel(), 6);
    EXPECT_FALSE(quick.note(30, Instant::sinceReferenceDate(0.01), true));
    EXPECT_DOUBLE_EQ(quick.travel(), 36);
    // 0.05 s is past the 30 ms limit, so the withheld notch plays: 36 + 0.5 - 24 leaves 12.5.
    EXPECT_TRUE(quick.note(0.5, Instant::sinceReferenceDate(0.05), true));
    EXPECT_DOUBLE_EQ(quick.travel(), 12.5);
}

TEST(SettingsFrameTest, BackAndEscapeLeaveThePageAndEndARecording)
{
    PopoverState state;
    state.page = PopoverPage::settings;
    state.settingsSub = SettingsSection::sound;
    // An empty result means the step stayed inside settings; a page is where to go next. Back
    // leaves for pomodoro, escape below for timers.
    EXPECT_EQ(SettingsNavigation::back(state), std::nullopt);
    EXPECT_EQ(state.settingsSub, std::nullopt);
    EXPECT_EQ(SettingsNavigation::back(state), PopoverPage::pomodoro);

    // Escape steps back one level: About or a sub-page to the main page,
    // the main page out to the timers.
    state.settingsSub = SettingsSection::timers;
    EXPECT_EQ(SettingsNavigation::escape(state), std::nullopt);
    EXPECT_EQ(state.settingsSub, std::nullopt);
    state.showsAbout = true;
    state.updatesDrawerOpen = true;
    EXPECT_EQ(SettingsNavigation::escape(state), std::nullopt);
    EXPECT_FALSE(state.showsAbout);
    EXPECT_FALSE(state.updatesDrawerOpen);
    EXPECT_EQ(SettingsNavigation::escape(state), PopoverPage::timers);

    HotkeyRecording recording { HotkeyAction::toggle, true, 4 };
    int resumed = 0;
    recording.end([&] { ++resumed; });
    EXPECT_EQ(recording.recordingHotkey, std::nullopt);
    EXPECT_FALSE(recording.hotkeyInvalid);
    EXPECT_EQ(recording.hotkeyShake, 0);
    // With no recording left, a second end must not call the resume callback again.
    recording.end([&] { ++resumed; });
    EXPECT_EQ(resumed, 1);
}
