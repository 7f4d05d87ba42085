/*
 * Checks the phone's side of a live run: recognising its own records when they come back, and
 * turning scheduled phase ends into sounds. A returning record is set aside so that it does not
 * count as news, but it can still seed a missing track. Records from elsewhere take the ordinary
 * ingest path.
 */
#include <gtest/gtest.h>

#include "LiveRunFixtures.h"
#include "core/devices/livesync/PhoneEngine.h"

using namespace bexo;
using namespace bexo::fixtures;

TEST(PhoneRead, EchoNeedsAnIdentifierTheOriginAndOnlyOwnEvents)
{
    // The record has no events, so origin and identifier alone decide until an event from another
    // device is added; that event is news, and the record stops being an echo.
    TimerRun own = pomodoroRecord(0, 1, "PHONE");
    EXPECT_TRUE(PhoneRead::isEcho(own, "PHONE"));
    EXPECT_FALSE(PhoneRead::isEcho(own, ""));
    EXPECT_FALSE(PhoneRead::isEcho(own, "MAC"));
    own.events = { RunEvent(RunEventID("MAC", 1), T, RunUserAction::pause()) };
    EXPECT_FALSE(PhoneRead::isEcho(own, "PHONE"));
}

TEST(PhoneRead, AnEchoIsSetAsideUnlessItIsAStop)
{
    const TimerRun own = pomodoroRecord(0, 1, "PHONE");
    // Without a track the echo still builds one, with counter 1 and a running state, though it is
    // not reported as applied.
    const auto seeded = PhoneRead::ingest(std::nullopt, own, T + 10, std::nullopt, "PHONE");
    EXPECT_FALSE(seeded.applied);
    EXPECT_EQ(seeded.track.counter, 1);
    EXPECT_TRUE(seeded.state.running);

    // An existing track must come back unchanged, its counter still 4 and not reset from the older
    // record.
    const MacWriteTrack track(pomodoroPlan(), {}, 4);
    const auto kept = PhoneRead::ingest(track, own, T + 10, std::nullopt, "PHONE");
    EXPECT_FALSE(kept.applied);
    EXPECT_EQ(kept.track, track);

    // A stop is applied even from the phone itself, so the end of a run is not set aside as an
    // echo.
    TimerRun stop = own;
    stop.state = TimerRunState::stopped;
    EXPECT_TRUE(PhoneRead::ingest(std::nullopt, stop, T + 10, std::nullopt, "PHONE").applied);
    // For another device's record the result must equal that of the shared ingest, given the same
    // arguments.
    EXPECT_EQ(PhoneRead::ingest(std::nullopt, pomodoroRecord(0, 1, "MAC"), T + 10, std::nullopt, "PHONE"),
        MacIngest::apply(std::nullopt, pomodoroRecord(0, 1, "MAC"), T + 10, std::nullopt));
}

TEST(PhoneEffects, PulsesAreNumberedFromZeroWithTheirSounds)
{
    const auto schedule = RunEngine::open(pomodoroPlan(), T, macSeen(10, true, T)).effect.schedule;
    // Taking the first three needs a schedule at least that long; four rounds provide it.
    const std::vector<ScheduledPhaseEnd> three(schedule.begin(), schedule.begin() + 3);
    const auto pulses = PhoneEffects::pulses(three);
    ASSERT_EQ(pulses.size(), 3u);
    // The ends add up: 1500 s of work, 300 s of break and 1500 s of work give 1500, 1800 and 3300.
    // The sound names what comes next, so the end of work leads to a break.
    EXPECT_EQ(pulses[0], PhonePulse("bexo.phase.pulse.0", T + 1500, RingSound::pulseToBreak, false));
    EXPECT_EQ(pulses[1], PhonePulse("bexo.phase.pulse.1", T + 1800, RingSound::pulseToFocus, true));
    EXPECT_EQ(pulses[2], PhonePulse("bexo.phase.pulse.2", T + 3300, RingSound::pulseToBreak, true));
    EXPECT_EQ(PhoneEffects::pulses(schedule).back().sound, RingSound::pulseToBreak); // the long break
    EXPECT_TRUE(PhoneEffects::pulses({}).empty());
}

// Both conditions are needed: the sound must be the alarm and the flag must be true. A pulse stays
// out even with the flag set.
TEST(PhoneEffects, OnlyAnAlarmThePhoneRingsForGoesToTheAlarmService)
{
    EXPECT_TRUE(PhoneEffects::schedulesAlarmKit(RingSound::alarm, true));
    EXPECT_FALSE(PhoneEffects::schedulesAlarmKit(RingSound::alarm, false));
    EXPECT_FALSE(PhoneEffects::schedulesAlarmKit(RingSound::pulseToFocus, true));
}
