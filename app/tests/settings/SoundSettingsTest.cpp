/*
 * Checks the sound page's rules: volume figures and slider geometry, the alarm's stop time, and
 * the focus sound with its permission caption. Stop times and volumes go through SoundSettings,
 * which corrects the value, stores it in the preferences and passes it on to the sound player; the
 * rig keeps all of these in memory, where a test can look at them. Texts depend on the current
 * language, so the tests that compare them set it first and go back to English after trying
 * Spanish.
 */
#include <gtest/gtest.h>

#include "app/services/memory/MemorySoundPlayer.h"
#include "app/settings/SettingsFrame.h"
#include "app/settings/SoundSettings.h"
#include "core/text/TextLookup.h"
#include "platform/memory/InMemoryPreferences.h"
#include "platform/memory/ManualScheduler.h"

using namespace bexo;

namespace {

// Haptics are on throughout and each tap adds one to taps. Clock, scheduler and haptics must keep
// this order, as each initialiser uses the one before. The lambda holds this, so a rig must not be
// copied or moved.
struct SoundRig {
    std::shared_ptr<TestClock> clock = std::make_shared<TestClock>(Instant::sinceReferenceDate(0));
    std::shared_ptr<ManualScheduler> scheduler = std::make_shared<ManualScheduler>(clock);
    InMemoryPreferences prefs;
    MemorySoundPlayer sound;
    int taps = 0;
    SettingsHaptics haptics { [] { return true; }, scheduler, [this](HapticPattern) { ++taps; } };
};

} // namespace

TEST(SoundSettingsTest, VolumeFigureSpokenValueAndBucket)
{
    TextTables::setCurrentLanguage(TextLanguage::english);
    EXPECT_EQ(VolumeSlider::figure(0.48), "48%");
    EXPECT_EQ(VolumeSlider::spoken(0.48), "48 percent");
    // A bucket is a tenth of the volume, rounded down: 0.48 falls in 4.
    EXPECT_EQ(VolumeSlider::bucket(0.48), 4);
    EXPECT_EQ(VolumeSlider::bucket(0.1), 1);
    EXPECT_EQ(VolumeSlider::bucket(1.0), 10);
    TextTables::setCurrentLanguage(TextLanguage::spanish);
    EXPECT_EQ(VolumeSlider::spoken(0.48), "48 por ciento");
    TextTables::setCurrentLanguage(TextLanguage::english);
}

TEST(SoundSettingsTest, SliderMathsAndItsTaps)
{
    // A click left of the track gives the floor; the right end gives all.
    EXPECT_DOUBLE_EQ(VolumeSlider::volumeAt(-5, 200), 0.1);
    EXPECT_DOUBLE_EQ(VolumeSlider::volumeAt(200, 200), 1.0);
    EXPECT_DOUBLE_EQ(VolumeSlider::volumeAt(400, 200), 1.0);
    // The track spans 0.1 to 1, not 0 to 1, so halfway is 0.1 + 0.9 * 0.5 = 0.55.
    EXPECT_DOUBLE_EQ(VolumeSlider::volumeAt(100, 200), 0.55);
    EXPECT_DOUBLE_EQ(VolumeSlider::knobOffset(200, 0.1), 0);
    // The knob takes 16 points, so its offset ends at 200 - 16 = 184. At the floor the fill is
    // still 8 wide, half a knob.
    EXPECT_DOUBLE_EQ(VolumeSlider::knobOffset(200, 1.0), 184);
    EXPECT_DOUBLE_EQ(VolumeSlider::fillWidth(200, 0.1), 8);
    EXPECT_DOUBLE_EQ(VolumeSlider::knobOffset(10, 1.0), 1); // a slider narrower than its knob

    // From 48 % a drag to the right end plays six taps; to 45 % none.
    VolumeSteps right(0.48);
    // From bucket 4 to bucket 10 is six steps in one report; 0.45 is still in bucket 4, so the
    // second drag counts none.
    EXPECT_EQ(right.noteVolumeStep(VolumeSlider::volumeAt(200, 200)), 6);
    VolumeSteps near(0.48);
    EXPECT_EQ(near.noteVolumeStep(0.45), 0);
    EXPECT_EQ(near.volumeBucket(), 4);
}

TEST(SoundSettingsTest, StopAfterTitlesAndChoice)
{
    TextTables::setCurrentLanguage(TextLanguage::english);
    struct Case {
        int seconds;
        const char* title;
    };
    // 60, 300 and 900 have titles of their own; 120 and -1 read as never, like 0.
    const Case cases[] = { { 60, "1 minute" }, { 300, "5 minutes" }, { 900, "15 minutes" }, { 0, "Never" },
        { 120, "Never" }, { -1, "Never" } };
    for (const Case& c : cases) EXPECT_EQ(SoundSettings::autoStopTitle(c.seconds), c.title) << c.seconds;
    EXPECT_EQ(SoundSettings::stopChoiceTitle(300), "5 min");
    EXPECT_EQ(SoundSettings::stopChoiceTitle(0), "Never");

    SoundRig rig;
    // On the page a repeat pick does nothing.
    EXPECT_EQ(SoundSettings::chooseStopAfter(0, 0, false, rig.prefs, &rig.sound, rig.haptics), 0);
    EXPECT_FALSE(rig.prefs.hasStoredValue("vesk.alarmAutoStop"));
    EXPECT_EQ(rig.sound.autoStopSchedules, 0);
    EXPECT_EQ(SoundSettings::chooseStopAfter(300, 0, false, rig.prefs, &rig.sound, rig.haptics), 300);
    EXPECT_EQ(rig.prefs.integer("vesk.alarmAutoStop"), 300);
    EXPECT_EQ(rig.sound.autoStopSchedules, 1);
    EXPECT_EQ(rig.taps, 1);
    // From the menu a repeat pick stores and plans again, without a tap.
    EXPECT_EQ(SoundSettings::chooseStopAfter(300, 300, true, rig.prefs, &rig.sound, rig.haptics), 300);
    EXPECT_EQ(rig.sound.autoStopSchedules, 2);
    EXPECT_EQ(rig.taps, 1);
    // An unknown value is stored as never.
    SoundSettings::chooseStopAfter(120, 300, true, rig.prefs, &rig.sound, rig.haptics);
    EXPECT_EQ(rig.prefs.integer("vesk.alarmAutoStop"), 0);
    // Written straight to the preferences, past chooseStopAfter: reading must turn an unknown 45
    // into 0 as well.
    rig.prefs.setInteger("vesk.alarmAutoStop", 45);
    EXPECT_EQ(SoundSettings::storedAutoStop(rig.prefs), 0);
    rig.prefs.setInteger("vesk.alarmAutoStop", 900);
    EXPECT_EQ(SoundSettings::storedAutoStop(rig.prefs), 900);
}

TEST(SoundSettingsTest, VolumeIsStoredWhenTheDragEndsAndGoesToTheLoop)
{
    SoundRig rig;
    // 0.05 is below the floor, so 0.1 is both returned and stored.
    EXPECT_DOUBLE_EQ(SoundSettings::commitVolume(0.05, &rig.sound, rig.prefs), 0.1);
    EXPECT_DOUBLE_EQ(rig.prefs.number("vesk.alarmVolume"), 0.1);
    EXPECT_DOUBLE_EQ(SoundSettings::commitVolume(0.7, &rig.sound, rig.prefs), 0.7);
    EXPECT_DOUBLE_EQ(rig.sound.volume(), 0.7);
}

TEST(SoundSettingsTest, FocusCaptionAndAnswer)
{
    TextTables::setCurrentLanguage(TextLanguage::english);
    // The flag passed in says whether there are settings to open. In these cases the caption's
    // last field is true just for the undetermined permission, whose link reads Allow.
    EXPECT_EQ(SoundSettings::focusStatusCaption(FocusPermission::notDetermined, true),
        (FocusCaption { "Bexo can't see Do Not Disturb yet. ", "Allow", true }));
    EXPECT_EQ(SoundSettings::focusStatusCaption(FocusPermission::denied, true),
        (FocusCaption { "Bexo can't read Do Not Disturb here. ", "Open settings", false }));
    // Nothing to open: the caption says where to look and has no link.
    EXPECT_EQ(SoundSettings::focusStatusCaption(FocusPermission::denied, false),
        (FocusCaption { "Bexo can't read Do Not Disturb here. It is in your desktop’s notification settings.", "",
            false }));
    EXPECT_EQ(SoundSettings::focusStatusCaption(FocusPermission::authorized, true), std::nullopt);
    // The links read in the app's language.
    TextTables::setCurrentLanguage(TextLanguage::spanish);
    EXPECT_EQ(SoundSettings::focusStatusCaption(FocusPermission::notDetermined, true)->link, "Permitir");
    EXPECT_EQ(SoundSettings::focusStatusCaption(FocusPermission::denied, true)->link, "Abrir ajustes");
    TextTables::setCurrentLanguage(TextLanguage::english);

    InMemoryPreferences prefs;
    // An undetermined permission or a missing answer does not count as asked; a refusal does.
    SoundSettings::noteFocusAnswer(FocusPermission::notDetermined, prefs);
    SoundSettings::noteFocusAnswer(std::nullopt, prefs);
    EXPECT_FALSE(prefs.hasStoredValue("vesk.focusAsked"));
    SoundSettings::noteFocusAnswer(FocusPermission::denied, prefs);
    EXPECT_TRUE(prefs.boolean("vesk.focusAsked"));

    SoundRig rig;
    FocusSound chosen = FocusSound::playOnce;
    const auto set = [&](FocusSound s) { chosen = s; };
    // Picking the current sound again gives no tap. A different one goes through set and taps at
    // once, without the scheduler being advanced.
    SoundSettings::chooseFocusSound(FocusSound::playOnce, chosen, set, rig.haptics);
    EXPECT_EQ(rig.taps, 0);
    SoundSettings::chooseFocusSound(FocusSound::silent, chosen, set, rig.haptics);
    EXPECT_EQ(chosen, FocusSound::silent);
    EXPECT_EQ(rig.taps, 1);
}
