/*
 * Drives the alarm player and the Pomodoro pulse with in-memory preferences, a sound library that
 * records what it makes, and a scheduler advanced by hand, so an hour of ringing takes no real
 * time. The tests cover loops, single chimes, auto-stop, volume and missing sounds. Checks through
 * current() see the last sound made, so a test that needs an earlier one keeps it before starting
 * the next.
 */
#include <gtest/gtest.h>

#include "app/alerts/AlarmSoundPlayer.h"
#include "app/alerts/DoneSound.h"
#include "app/alerts/PomodoroPulse.h"
#include "platform/memory/InMemoryPreferences.h"
#include "platform/memory/ManualScheduler.h"
#include "platform/memory/MemorySoundLibrary.h"

using namespace bexo;

namespace {

struct AlarmSoundPlayerTest : ::testing::Test {
    std::shared_ptr<TestClock> clock = std::make_shared<TestClock>(Instant::sinceReferenceDate(700000000));
    std::shared_ptr<ManualScheduler> scheduler = std::make_shared<ManualScheduler>(clock);
    std::shared_ptr<InMemoryPreferences> prefs = std::make_shared<InMemoryPreferences>();
    std::shared_ptr<MemorySoundLibrary> library = std::make_shared<MemorySoundLibrary>();
    // Declared last because members are initialised in declaration order and the player takes the
    // four objects above. It shares the clock with the scheduler, so advancing also moves the time
    // the player reads.
    AlarmSoundPlayer player { library, prefs, scheduler, clock };

    // Asks the library again on each call, so after a restart it gives the new sound and not the
    // one a test saw before.
    std::shared_ptr<MemorySoundState> current() const { return library->last(); }
};

} // namespace

TEST_F(AlarmSoundPlayerTest, NothingStoredLoopsPulseAtTheDefaultVolumeWithoutAutoStop)
{
    player.startAlarm(false);
    ASSERT_NE(current(), nullptr);
    EXPECT_EQ(current()->name, "Pulse");
    EXPECT_TRUE(current()->loops);
    EXPECT_TRUE(current()->playing);
    EXPECT_DOUBLE_EQ(current()->volume, 0.48);
    EXPECT_TRUE(player.looping());
    EXPECT_FALSE(player.chimeIsPlaying());
    EXPECT_EQ(player.startedAt(), clock->now());
    EXPECT_FALSE(player.autoStopScheduled());
    scheduler->advance(3600);
    EXPECT_TRUE(current()->playing);
}

TEST_F(AlarmSoundPlayerTest, StoredNamesAndVolumesReadAsTheSettingsMeanThem)
{
    const struct {
        const char* stored;
        const char* plays;
    } sounds[] = {
        { "pulse", "Pulse" },
        { "tug", "Tug" },
        { "ring", "Ring" },
        { "settle", "Pulse" },
        { "knot", "Tug" },
        { "pluck", "Ring" },
        { "Ring", "Pulse" },
        { "chime", "Pulse" },
        { "", "Pulse" },
    };
    // "settle", "knot" and "pluck" play as Pulse, Tug and Ring. Names are case-sensitive: "Ring"
    // falls back to Pulse, just as "chime" and the empty text do. The restart is needed because
    // the sound of the previous round is still looping.
    for (const auto& c : sounds) {
        prefs->setText(FinishSounds::storageKey, c.stored);
        player.startAlarm(true);
        ASSERT_NE(current(), nullptr) << c.stored;
        EXPECT_EQ(current()->name, c.plays) << c.stored;
    }

    const struct {
        PreferenceValue stored;
        double volume;
    } volumes[] = { { 0.02, 0.1 }, { 3, 1.0 }, { 0.7, 0.7 }, { 0.1, 0.1 }, { "loud", 0.1 } };
    // 0.02 and 3 are pulled to the ends of the range 0.1 to 1.0. The text "loud" gives 0.1, not
    // the 0.48 used when nothing is stored.
    for (const auto& c : volumes) {
        prefs->set(FinishSounds::volumeKey, c.stored);
        EXPECT_DOUBLE_EQ(player.volume(), c.volume) << c.stored;
        player.startAlarm(true);
        EXPECT_DOUBLE_EQ(current()->volume, c.volume) << c.stored;
    }
    // Writing pulls into range too, and reaches what rings.
    player.setVolume(5);
    EXPECT_DOUBLE_EQ(prefs->number(FinishSounds::volumeKey), 1.0);
    EXPECT_DOUBLE_EQ(current()->volume, 1.0);
}

TEST_F(AlarmSoundPlayerTest, StartingWhileLoopingChangesNothingUnlessRestarted)
{
    prefs->setInteger(AlarmSoundPlayer::autoStopKey, 60);
    player.startAlarm(false);
    const auto first = current();
    scheduler->advance(40);
    player.startAlarm(false);
    // The same sound object with a single play shows that the second start neither replaced the
    // loop nor began it again.
    EXPECT_EQ(current(), first);
    EXPECT_EQ(first->plays, 1);

    // A restart loops afresh and its auto-stop counts from the new start.
    player.startAlarm(true);
    EXPECT_NE(current(), first);
    EXPECT_FALSE(first->playing);
    EXPECT_EQ(player.startedAt(), clock->now());
    // The restart came 40 seconds in, so the stop is due 100 seconds after the first start. Steps
    // of 59 and 1 check both sides of that moment.
    scheduler->advance(59);
    EXPECT_TRUE(current()->playing);
    scheduler->advance(1);
    EXPECT_FALSE(current()->playing);
    EXPECT_TRUE(player.didAutoStop);
}

TEST_F(AlarmSoundPlayerTest, AutoStopHonoursOnlyTheOfferedLengths)
{
    // None of these is an offered length, so each reads as 0, which means no auto-stop. The stored
    // number itself plays no part.
    for (int stored : { 45, -60, 0, 1200 }) {
        prefs->setInteger(AlarmSoundPlayer::autoStopKey, stored);
        player.startAlarm(true);
        EXPECT_FALSE(player.autoStopScheduled()) << stored;
        EXPECT_EQ(AlarmSoundPlayer::storedAutoStop(*prefs), 0) << stored;
    }
    AlarmSoundPlayer::storeAutoStop(*prefs, 300);
    EXPECT_EQ(prefs->integer(AlarmSoundPlayer::autoStopKey), 300);
    // One second off an offered length is stored as 0; it is neither rounded to 300 nor ignored in
    // favour of the earlier value.
    AlarmSoundPlayer::storeAutoStop(*prefs, 301);
    EXPECT_EQ(prefs->integer(AlarmSoundPlayer::autoStopKey), 0);
}

TEST_F(AlarmSoundPlayerTest, PickingAnAutoStopShorterThanTheLoopHasRungStopsItAtOnce)
{
    player.startAlarm(false);
    scheduler->advance(400);
    prefs->setInteger(AlarmSoundPlayer::autoStopKey, 300);
    // The loop has rung for 400 seconds, 100 past the new limit. No time is advanced after this
    // call, so the stop has to happen inside it.
    player.scheduleAutoStop();
    EXPECT_FALSE(current()->playing);
    EXPECT_FALSE(player.looping());
    EXPECT_TRUE(player.didAutoStop);

    // The quiet alarm stays quiet until a new start, a chime or a stop.
    player.startAlarm(false);
    // A plain start is enough here: the auto-stop ended the loop, so there is nothing left that
    // would make the call do nothing.
    EXPECT_TRUE(player.looping());
    EXPECT_FALSE(player.didAutoStop);
}

TEST_F(AlarmSoundPlayerTest, TheChimeEndsNoSoonerThanOneSecondThenResumesOrFallsQuiet)
{
    const struct {
        double length;
        double checkAfter;
    } chimes[] = { { 0.4, 1.0 }, { 3.0, 3.0 } };
    for (const auto& c : chimes) {
        library->bundledSounds["Pulse"] = c.length;
        // The end is checked after the sound's length or one second, whichever is longer: 0.4
        // waits 1.0 and 3.0 waits 3.0. The callback answers that no loop is owed, so the chime
        // falls quiet and, with true as the first argument, leaves the auto-stop mark.
        player.playAlarmOnce(true, [] { return false; });
        EXPECT_TRUE(player.chimeIsPlaying());
        EXPECT_FALSE(player.looping());
        EXPECT_FALSE(current()->loops);
        scheduler->advance(c.checkAfter - 0.01);
        EXPECT_TRUE(player.chimeIsPlaying()) << c.length;
        scheduler->advance(0.01);
        EXPECT_FALSE(player.chimeIsPlaying()) << c.length;
        EXPECT_TRUE(player.didAutoStop) << c.length;
    }

    // A loop that was owed follows the chime.
    library->bundledSounds["Pulse"] = 0.4;
    player.playAlarmOnce(false, [this] { return player.loopOwed; });
    // Set after the chime has started, so the loop can only follow if the callback is asked when
    // the chime ends. Resuming then clears the flag again.
    player.loopOwed = true;
    scheduler->advance(1.0);
    EXPECT_TRUE(player.looping());
    EXPECT_TRUE(current()->loops);
    EXPECT_FALSE(player.loopOwed);

    // Not quiet-if-idle: a chime that ends leaves no auto-stop mark.
    player.playAlarmOnce(false, nullptr);
    scheduler->advance(3.0);
    EXPECT_FALSE(player.chimeIsPlaying());
    EXPECT_FALSE(player.didAutoStop);
}

TEST_F(AlarmSoundPlayerTest, AStaleChimeCheckLeavesANewerSoundAlone)
{
    // The callback would agree to a resume, so a check left over from this chime could replace the
    // newer loop. Five seconds is well past the moment it was due.
    player.playAlarmOnce(true, [] { return true; });
    player.stopAlarm();
    EXPECT_FALSE(player.chimeCheckScheduled());
    player.startAlarm(false);
    const auto loop = current();
    scheduler->advance(5);
    EXPECT_EQ(current(), loop);
    EXPECT_TRUE(loop->playing);
}

TEST_F(AlarmSoundPlayerTest, StopSilencesAndClearsTheMarks)
{
    prefs->setInteger(AlarmSoundPlayer::autoStopKey, 60);
    player.startAlarm(false);
    // Both marks are set by hand, so their being false afterwards is the work of stopAlarm.
    player.loopOwed = true;
    player.didAutoStop = true;
    player.stopAlarm();
    EXPECT_FALSE(current()->playing);
    EXPECT_FALSE(player.looping());
    EXPECT_FALSE(player.loopOwed);
    EXPECT_FALSE(player.didAutoStop);
    EXPECT_EQ(player.startedAt(), std::nullopt);
    // A task left behind could silence an alarm started later, so the auto-stop must leave the
    // scheduler too.
    EXPECT_EQ(scheduler->pendingCount(), 0u);
}

TEST_F(AlarmSoundPlayerTest, OffRingsNothingAnywhere)
{
    DoneSounds::setCurrent(*prefs, FinishSound::off);
    player.startAlarm(true);
    player.playAlarmOnce(true, [] { return true; });
    // No sound object was even made, so off does not mean playing at zero volume.
    EXPECT_TRUE(library->made.empty());
    EXPECT_FALSE(player.looping());
    EXPECT_FALSE(player.chimeIsPlaying());
    EXPECT_EQ(player.startedAt(), std::nullopt);

    PomodoroPulse pulse(library, prefs);
    pulse.play(RingSound::pulseToBreak);
    EXPECT_TRUE(library->made.empty());
}

TEST_F(AlarmSoundPlayerTest, AMissingFileFallsBackToTheDesktopSoundOfThatName)
{
    library->bundledSounds.erase("Tug");
    library->systemSounds["Tug"] = 0.5;
    DoneSounds::setCurrent(*prefs, FinishSound::tug);
    player.startAlarm(false);
    ASSERT_NE(current(), nullptr);
    EXPECT_FALSE(current()->bundled);

    // With neither a bundled nor a desktop sound, the restart ends the old loop and starts
    // nothing, so no start time remains.
    library->systemSounds.clear();
    player.startAlarm(true);
    EXPECT_FALSE(player.looping());
    EXPECT_EQ(player.startedAt(), std::nullopt);
}

TEST_F(AlarmSoundPlayerTest, VolumeReachesAChimeButNotAPulseAlreadyPlaying)
{
    PomodoroPulse pulse(library, prefs);
    pulse.play(RingSound::pulseToFocus);
    const auto pulsing = current();
    EXPECT_FALSE(pulsing->loops);
    player.playAlarmOnce(true, nullptr);
    const auto chime = current();
    player.setVolume(0.9);
    EXPECT_DOUBLE_EQ(chime->volume, 0.9);
    // The pulse keeps the default volume it began with, since PomodoroPulse and not the player
    // holds that sound.
    EXPECT_DOUBLE_EQ(pulsing->volume, 0.48);
}

TEST_F(AlarmSoundPlayerTest, APulseReplacesThePreviousPulseAndLeavesTheAlarmAlone)
{
    PomodoroPulse pulse(library, prefs);
    player.startAlarm(false);
    const auto loop = current();
    pulse.play(RingSound::pulseToBreak);
    const auto first = current();
    pulse.play(RingSound::pulseToFocus);
    EXPECT_FALSE(first->playing);
    EXPECT_TRUE(current()->playing);
    // The pulse and the alarm are held separately, so replacing one pulse with another does not
    // touch the loop.
    EXPECT_TRUE(loop->playing);
    EXPECT_TRUE(player.looping());

    const auto made = library->made.size();
    // RingSound::alarm is no pulse, so play makes no sound for it and the count stays as it was.
    pulse.play(RingSound::alarm);
    EXPECT_EQ(library->made.size(), made);
}
