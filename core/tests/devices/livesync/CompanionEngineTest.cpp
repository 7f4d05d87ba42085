/*
 * Checks how the companion reads a run record and which pulses and alarms it derives from a run. A
 * record that is its own echo is set aside, and the rest goes through the same ingest as on the
 * computer.
 */
#include <gtest/gtest.h>

#include "LiveRunFixtures.h"
#include "core/devices/livesync/CompanionEngine.h"

using namespace bexo;
using namespace bexo::fixtures;

TEST(CompanionRead, EchoNeedsAnIdentifierTheOriginAndOnlyOwnEvents)
{
    TimerRun own = pomodoroRecord(0, 1, "PHONE");
    EXPECT_TRUE(CompanionRead::isEcho(own, "PHONE"));
    EXPECT_FALSE(CompanionRead::isEcho(own, ""));
    EXPECT_FALSE(CompanionRead::isEcho(own, "MAC"));
    // One event from another device ends the echo, even though the origin is still PHONE.
    own.events = { RunEvent(RunEventID("MAC", 1), T, RunUserAction::pause()) };
    EXPECT_FALSE(CompanionRead::isEcho(own, "PHONE"));
}

TEST(CompanionRead, AnEchoIsSetAsideUnlessItIsAStop)
{
    const TimerRun own = pomodoroRecord(0, 1, "PHONE");
    // Without a track an echo still seeds one, starting at counter 1, but is reported as not
    // applied.
    const auto seeded = CompanionRead::ingest(std::nullopt, own, T + 10, std::nullopt, "PHONE");
    EXPECT_FALSE(seeded.applied);
    EXPECT_EQ(seeded.track.counter, 1);
    EXPECT_TRUE(seeded.state.running);

    // Counter 4 tells a kept track from a reseeded one, which would start at 1.
    const ComputerWriteTrack track(pomodoroPlan(), {}, 4);
    const auto kept = CompanionRead::ingest(track, own, T + 10, std::nullopt, "PHONE");
    EXPECT_FALSE(kept.applied);
    EXPECT_EQ(kept.track, track);

    TimerRun stop = own;
    // A stop gets through even from the own device.
    stop.state = TimerRunState::stopped;
    EXPECT_TRUE(CompanionRead::ingest(std::nullopt, stop, T + 10, std::nullopt, "PHONE").applied);
    EXPECT_EQ(CompanionRead::ingest(std::nullopt, pomodoroRecord(0, 1, "MAC"), T + 10, std::nullopt, "PHONE"),
        ComputerIngest::apply(std::nullopt, pomodoroRecord(0, 1, "MAC"), T + 10, std::nullopt));
}

TEST(CompanionEffects, PulsesAreNumberedFromZeroWithTheirSounds)
{
    const auto schedule = RunEngine::open(pomodoroPlan(), T, computerSeen(10, true, T)).effect.schedule;
    const std::vector<ScheduledPhaseEnd> three(schedule.begin(), schedule.begin() + 3);
    const auto pulses = CompanionEffects::pulses(three);
    ASSERT_EQ(pulses.size(), 3u);
    // The number is the position in the list. The times add up the phases: 1500, then 300 more,
    // then another 1500.
    EXPECT_EQ(pulses[0], CompanionPulse("bexo.phase.pulse.0", T + 1500, RingSound::pulseToBreak, false));
    EXPECT_EQ(pulses[1], CompanionPulse("bexo.phase.pulse.1", T + 1800, RingSound::pulseToFocus, true));
    EXPECT_EQ(pulses[2], CompanionPulse("bexo.phase.pulse.2", T + 3300, RingSound::pulseToBreak, true));
    // The long break shares its sound with the short one.
    EXPECT_EQ(CompanionEffects::pulses(schedule).back().sound, RingSound::pulseToBreak); // the long break
    EXPECT_TRUE(CompanionEffects::pulses({}).empty());
}

TEST(CompanionEffects, OnlyAnAlarmTheCompanionRingsForGoesToTheAlarmService)
{
    EXPECT_TRUE(CompanionEffects::schedulesAlarmKit(RingSound::alarm, true));
    // Both conditions are needed: the alarm sound and the flag.
    EXPECT_FALSE(CompanionEffects::schedulesAlarmKit(RingSound::alarm, false));
    EXPECT_FALSE(CompanionEffects::schedulesAlarmKit(RingSound::pulseToFocus, true));
}
