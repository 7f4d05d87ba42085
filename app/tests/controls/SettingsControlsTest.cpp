/*
 * Covers the small value types behind the settings controls: switch looks, the toggle row and the
 * travel that drives a bounce. The switch looks are pure functions of their flags. The toggle test
 * wires a binding to a local variable and installs in-memory preferences with a recording
 * performer, so that both the write and the haptic tick can be seen. BounceTravel keeps the last
 * offset between calls, which makes its checks depend on their order.
 */
#include <gtest/gtest.h>

#include "app/controls/BounceTravel.h"
#include "app/controls/Haptics.h"
#include "app/controls/SwitchLooks.h"
#include "app/controls/ToggleRowValue.h"
#include "app/settings/StoredSettings.h"
#include "core/text/TextLookup.h"
#include "platform/memory/InMemoryPreferences.h"
#include "platform/memory/RecordingHapticPerformer.h"

using namespace bexo;
using S = DesignTokens::Swatches;

TEST(SwitchLooksTest, KitSwitchKnobTravelsSixteenAndDimsWhenDisabled)
{
    // The first argument is the on state and the second is disabled, so the off switch is also the
    // dimmed one.
    const auto on = SwitchLook::of(true, false);
    const auto off = SwitchLook::of(false, true);
    EXPECT_EQ(on.track, S::ink);
    EXPECT_EQ(on.knobFill, S::paper);
    EXPECT_EQ(off.track, S::lineStrong);
    EXPECT_EQ(off.knobFill, S::sticker);
    // The knob moves from x 2 to x 18.
    EXPECT_EQ(on.knobX - off.knobX, 16);
    EXPECT_EQ(off.knobX, 2);
    EXPECT_EQ(on.opacity, 1);
    EXPECT_EQ(off.opacity, 0.4);
}

TEST(SwitchLooksTest, TileSwitchOffTrackByContrastAndScheme)
{
    // The first argument picks the dark scheme, the second higher contrast. With contrast on, both
    // schemes use lineStrong; without it they use different swatches, inkSoft and line.
    EXPECT_EQ(TileSwitchLook::offTrack(false, false), S::inkSoft.light);
    EXPECT_EQ(TileSwitchLook::offTrack(true, false), S::line.dark);
    EXPECT_EQ(TileSwitchLook::offTrack(false, true), S::lineStrong.light);
    EXPECT_EQ(TileSwitchLook::offTrack(true, true), S::lineStrong.dark);
    EXPECT_EQ(TileSwitchLook::knobFill(true), 0x24182Fu);
    EXPECT_EQ(TileSwitchLook::knobFill(false), 0xFFFFFFu);
}

TEST(ToggleRowValueTest, FlipsThenTicksAndSpeaksOnOrOff)
{
    InMemoryPreferences prefs;
    RecordingHapticPerformer haptics;
    Haptics::install(&prefs, &haptics);
    bool isOn = false;
    bool seenBeforeTick = false;
    const Binding<bool> binding { [&] { return isOn; },
        [&](bool v) {
            isOn = v;
            // Records whether the performer was still silent at the time of the write. It becomes
            // true only if the value is stored before the tick plays.
            seenBeforeTick = haptics.played.empty();
        } };
    ToggleRowValue::flip(binding);
    EXPECT_TRUE(isOn);
    EXPECT_TRUE(seenBeforeTick);
    ASSERT_EQ(haptics.played.size(), 1u);
    EXPECT_EQ(haptics.played[0].first, HapticPattern::levelChange);
    // Turning the setting off silences the tick but must not block the flip itself.
    prefs.setBool(SettingsKeys::pullHaptics, false);
    ToggleRowValue::flip(binding);
    EXPECT_FALSE(isOn);
    EXPECT_EQ(haptics.played.size(), 1u);
    // The installed objects are locals of this test, so they are taken out before they go out of
    // scope.
    Haptics::install(nullptr, nullptr);

    // The language is shared by the whole process; the earlier choice is kept here and restored at
    // the end.
    const auto language = TextTables::currentLanguage();
    TextTables::setCurrentLanguage(TextLanguage::english);
    EXPECT_EQ(ToggleRowValue::spoken(true), "On");
    EXPECT_EQ(ToggleRowValue::spoken(false), "Off");
    TextTables::setCurrentLanguage(TextLanguage::spanish);
    EXPECT_EQ(ToggleRowValue::spoken(true), "Activado");
    EXPECT_EQ(ToggleRowValue::spoken(false), "Desactivado");
    TextTables::setCurrentLanguage(language);
}

TEST(BounceTravelTest, ReportsClampedMovesPastAQuarterPoint)
{
    BounceTravel travel;
    EXPECT_EQ(travel.observe(100, 400), std::nullopt); // first look only records
    EXPECT_EQ(travel.observe(130, 400), 30.0);
    EXPECT_EQ(travel.observe(130.2, 400), std::nullopt);
    // The 0.2 move above was too small to report, yet it became the new base: the distance is
    // measured from 130.2, not from 130.
    EXPECT_EQ(travel.observe(120, 400), std::optional(120 - 130.2));
    // Pulled past the top: nothing, but the clamped offset is kept.
    EXPECT_EQ(travel.observe(-12, 400), std::nullopt);
    // The pull to -12 was stored as 0, so this is a move of 0.2 and stays silent. The next one
    // runs from 0.2 to 10 and gives 9.8.
    EXPECT_EQ(travel.observe(0.2, 400), std::nullopt);
    EXPECT_EQ(travel.observe(10, 400), 9.8);
    EXPECT_EQ(travel.observe(400.4, 400), 390.0); // within the slack: clamped to 400
    travel.reset();
    // After a reset the first offset is recorded without being compared to the old one.
    EXPECT_EQ(travel.observe(50, 400), std::nullopt);
}
