/*
 * Tests the step from a run's plan and events to what a device should do: the state, the sounds
 * due now, the ends to schedule ahead and the record to share. open begins a run and receive takes
 * in a user action; both return the event list with such an effect. Schedule and sounds also
 * depend on the last sighting of a desktop, which can take over the ringing from the companion.
 * Pomodoro runs get a schedule, single timers don't.
 */
#include <gtest/gtest.h>

#include "LiveRunFixtures.h"
#include "core/devices/livesync/RunEngine.h"

using namespace bexo;
using namespace bexo::fixtures;

TEST(RunEngine, OpenStartsAtIndexZeroWithAVersionOneRecordAndTheFirstWorkEndScheduled)
{
    const auto [events, effect] = RunEngine::open(pomodoroPlan(), T, std::nullopt);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(effect.state.running);
    EXPECT_EQ(effect.state.phaseIndex, 0);
    EXPECT_TRUE(effect.sounds.empty());
    ASSERT_TRUE(effect.record);
    EXPECT_EQ(effect.record->version, 1);
    EXPECT_EQ(effect.record->state, TimerRunState::running);
    EXPECT_EQ(effect.record->round, 1);
    EXPECT_EQ(effect.record->runStartedAt, T);
    ASSERT_FALSE(effect.schedule.empty());
    // An upcoming end holds the time it fires, the phase that ends, its round and the phase that
    // follows.
    EXPECT_EQ(effect.schedule[0].end, (PomodoroUpcomingEnd { T + 1500, PomodoroPhase::work, 1, PomodoroPhase::shortBreak }));
}

TEST(RunEngine, AFourRoundScheduleListsEightEndsEndingWithTheLongBreak)
{
    const auto effect = RunEngine::open(pomodoroPlan(), T, std::nullopt).effect;
    // Running sums of 1500 and 300, closed by the long break: 6900 + 900 = 7800. A break belongs
    // to the round of the work before it, so the rounds come in pairs.
    const double fires[] = { 1500, 1800, 3300, 3600, 5100, 5400, 6900, 7800 };
    const PomodoroPhase ended[] = { PomodoroPhase::work, PomodoroPhase::shortBreak, PomodoroPhase::work,
        PomodoroPhase::shortBreak, PomodoroPhase::work, PomodoroPhase::shortBreak, PomodoroPhase::work,
        PomodoroPhase::longBreak };
    const std::int64_t rounds[] = { 1, 1, 2, 2, 3, 3, 4, 4 };
    ASSERT_EQ(effect.schedule.size(), 8u);
    for (std::size_t k = 0; k < 8; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(effect.schedule[k].end.fire, T + fires[k]);
        EXPECT_EQ(effect.schedule[k].end.ended, ended[k]);
        EXPECT_EQ(effect.schedule[k].end.round, rounds[k]);
    }
    // After the fourth work phase comes the long break, not another short one.
    EXPECT_EQ(effect.schedule[6].end.next, PomodoroPhase::longBreak);
}

TEST(RunEngine, OnlyTheFirstEndIsLeftToADesktopInUseSeenWithinTheWindow)
{
    struct Case {
        const char* what;
        std::optional<DeviceInfo> computer;
        bool firstCompanionRings;
    };
    const Instant now = T;
    // A sighting counts from 180 seconds ago to 30 seconds ahead, both limits included; the part
    // ahead allows for clocks that differ. The in-use flag must be present and true, and the
    // device must be a desktop.
    const Case cases[] = {
        { "seen 60 s ago", computerSeen(60, true, now), false },
        { "seen 180 s ago", computerSeen(180, true, now), false },
        { "seen 181 s ago", computerSeen(181, true, now), true },
        { "seen 30 s ahead", computerSeen(-30, true, now), false },
        { "seen 31 s ahead", computerSeen(-31, true, now), true },
        { "no in-use flag", computerSeen(60, std::nullopt, now), true },
        { "not in use", computerSeen(60, false, now), true },
        { "not a desktop", DeviceInfo("P", "ios", "Phone", "production", now - 60, true), true },
        { "no record", std::nullopt, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto effect = RunEngine::open(pomodoroPlan(), now, c.computer).effect;
        ASSERT_EQ(effect.schedule.size(), 8u);
        EXPECT_EQ(effect.schedule[0].companionRings, c.firstCompanionRings);
        EXPECT_EQ(effect.schedule[0].silent(), !c.firstCompanionRings);
        // The sighting speaks for the first end alone. Later ends ring on the companion whatever
        // the desktop was doing now, and the desktop is marked to ring throughout.
        for (std::size_t k = 1; k < 8; ++k) EXPECT_TRUE(effect.schedule[k].companionRings);
        for (const auto& end : effect.schedule) EXPECT_TRUE(end.computerRings);
    }
}

TEST(RunEngine, ScheduleIsEmptyUnlessAPomodoroRunsOnAndShortAfterTheLongBreak)
{
    const RunPlan plan = pomodoroPlan();
    // In the long break (index 7): one entry, its own end.
    const auto longBreak = RunEngine::schedule(plan, RunDerivation::derive(plan, {}, T + 7000), T + 7000, std::nullopt);
    ASSERT_EQ(longBreak.size(), 1u);
    EXPECT_EQ(longBreak[0].end, (PomodoroUpcomingEnd { T + 7800, PomodoroPhase::longBreak, 4, PomodoroPhase::work }));

    // The next four checks cover a paused, a stopped and a finished run and a single timer. None
    // of them has an upcoming pomodoro end, so the list is empty and not merely silent.
    const RunEvent pause(RunEventID("MAC", 1), T + 10, RunUserAction::pause());
    const RunEvent stop(RunEventID("MAC", 1), T + 10, RunUserAction::stop());
    EXPECT_TRUE(RunEngine::schedule(plan, RunDerivation::derive(plan, { pause }, T + 20), T + 20, std::nullopt).empty());
    EXPECT_TRUE(RunEngine::schedule(plan, RunDerivation::derive(plan, { stop }, T + 20), T + 20, std::nullopt).empty());
    EXPECT_TRUE(RunEngine::schedule(plan, RunDerivation::derive(plan, {}, T + 9000), T + 9000, std::nullopt).empty());
    EXPECT_TRUE(RunEngine::open(singlePlan(), T, std::nullopt).effect.schedule.empty());
}

TEST(RunEngine, TenRoundsDeriveTwentyPhasesWhileTheScheduleClampsToEight)
{
    const RunPlan plan = pomodoroPlan(10);
    EXPECT_EQ(RunEngine::durations(plan).size(), 20u);
    // Seven full rounds of 1800 seconds plus 10 put the clock at 12610, in the work phase of round
    // 8, which is index 14.
    const DerivedRun atRound8 = RunDerivation::derive(plan, {}, T + 7 * 1800 + 10);
    EXPECT_EQ(atRound8.phaseIndex, 14);
    const auto schedule = RunEngine::schedule(plan, atRound8, T, std::nullopt);
    // The schedule treats round 8 as the last one, so two ends remain: this work phase and a long
    // break, although the derived run goes on to round 10.
    ASSERT_EQ(schedule.size(), 2u);
    EXPECT_EQ(schedule[0].end.round, 8);
    EXPECT_EQ(schedule[0].end.next, PomodoroPhase::longBreak);
    EXPECT_EQ(schedule[1].end.ended, PomodoroPhase::longBreak);
}

TEST(RunEngine, SoundsRingAtNominalEndsToTheInstant)
{
    struct Case {
        const char* what;
        RunPlan plan;
        double at;
        std::vector<RingSound> sounds;
    };
    // A sound is due at the exact instant of an end and no longer a second later, so the caller
    // has to ask with the end's own time. sounds takes no events and works from the planned ends,
    // which pauses don't move. The end of the long break gives pulseToBreak, where a short break
    // gives pulseToFocus.
    const Case cases[] = {
        { "first work end", pomodoroPlan(), 1500, { RingSound::pulseToBreak } },
        { "short break end", pomodoroPlan(), 1800, { RingSound::pulseToFocus } },
        { "a second later", pomodoroPlan(), 1801, {} },
        { "last work end", pomodoroPlan(), 6900, { RingSound::pulseToBreak } },
        { "long break end", pomodoroPlan(), 7800, { RingSound::pulseToBreak } },
        { "single timer end", singlePlan(), 300, { RingSound::alarm } },
        { "before any end", singlePlan(), 299, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto sounds = RunEngine::sounds(c.plan, T + c.at, std::nullopt);
        ASSERT_EQ(sounds.size(), c.sounds.size());
        for (std::size_t i = 0; i < sounds.size(); ++i) {
            EXPECT_EQ(sounds[i].kind, c.sounds[i]);
            EXPECT_TRUE(sounds[i].companionRings);
            EXPECT_TRUE(sounds[i].computerRings);
        }
    }
    // At an end that is due now, a desktop in use silences the companion just as it does for the
    // first scheduled end.
    EXPECT_FALSE(RunEngine::sounds(pomodoroPlan(), T + 1800, computerSeen(10, true, T + 1800))[0].companionRings);
}

TEST(RunEngine, NominalEndsAreRunningSumsFromTheStart)
{
    // With two rounds the ends are 1500, 1500 + 300, 1800 + 1500 and 3300 + 900.
    const auto ends = RunEngine::phaseEndDates(pomodoroPlan(2));
    ASSERT_EQ(ends.size(), 4u);
    EXPECT_EQ(ends[0], T + 1500);
    EXPECT_EQ(ends[1], T + 1800);
    EXPECT_EQ(ends[2], T + 3300);
    EXPECT_EQ(ends[3], T + 4200);
}

TEST(RunEngine, ReceiveWithoutAnActionChangesNothingAndWithOneAddsAStampedEvent)
{
    const RunPlan plan = pomodoroPlan();
    // Given out of replay order on purpose: without an action they stay so.
    const std::vector<RunEvent> events { RunEvent(RunEventID("PHONE", 2), T + 50, RunUserAction::resume()),
        RunEvent(RunEventID("PHONE", 1), T + 40, RunUserAction::pause()) };
    const auto idle = RunEngine::receive(plan, events, T + 100, std::nullopt, "MAC", 1, std::nullopt);
    EXPECT_EQ(idle.events, events);
    // With no action there is nothing new to share, so no record is made and the caller's events
    // come back unsorted.
    EXPECT_FALSE(idle.effect.record);

    const auto paused = RunEngine::receive(plan, {}, T + 100, RunUserAction::pause(), "MAC", 1, std::nullopt);
    ASSERT_EQ(paused.events.size(), 1u);
    // The caller supplies device and counter for the new event, and its time is the moment of the
    // call.
    EXPECT_EQ(paused.events[0], RunEvent(RunEventID("MAC", 1), T + 100, RunUserAction::pause()));
    EXPECT_TRUE(paused.effect.state.paused);
    ASSERT_TRUE(paused.effect.record);
    EXPECT_EQ(paused.effect.record->state, TimerRunState::paused);
    // 100 of the 1500 seconds had passed at the pause.
    EXPECT_EQ(paused.effect.record->pausedRemaining, 1400);
    EXPECT_EQ(paused.effect.record->version, 1);

    const auto twice = RunEngine::receive(plan, events, T + 100, RunUserAction::pause(), "MAC", 1, std::nullopt);
    // The version follows the number of events: three here, one in the case above. A run just
    // opened has none and still starts at 1.
    EXPECT_EQ(twice.effect.record->version, 3);
    // Sorting by time puts the pause at 40 before the resume at 50; plain appending would have
    // left counter 2 in front.
    EXPECT_EQ(twice.events[0].id.counter, 1); // replay order
}

TEST(RunEngine, AReusedCounterKeepsTheEarlierOfTheTwoEvents)
{
    // Device and counter identify an event, so a caller that reuses a counter loses its action:
    // the stop at 20 gives way to the pause at 10.
    const RunPlan plan = pomodoroPlan();
    const RunEvent earlier(RunEventID("MAC", 1), T + 10, RunUserAction::pause());
    const auto later = RunEngine::receive(plan, { earlier }, T + 20, RunUserAction::stop(), "MAC", 1, std::nullopt);
    EXPECT_EQ(later.events, std::vector<RunEvent> { earlier });

    // When the times are equal too, the event already held wins over the new one.
    const RunEvent sameMoment(RunEventID("MAC", 1), T + 20, RunUserAction::pause());
    const auto tie = RunEngine::receive(plan, { sameMoment }, T + 20, RunUserAction::stop(), "MAC", 1, std::nullopt);
    EXPECT_EQ(tie.events, std::vector<RunEvent> { sameMoment });
}

TEST(RunEngine, SnapshotOfASingleTimerHasOnePhaseNamedAfterItsLabelAndNoRounds)
{
    const RunPlan plan = singlePlan();
    // The record is copied out because the result of open is a temporary; a reference into it
    // would dangle after this line.
    const auto record = *RunEngine::open(plan, T + 10, std::nullopt).effect.record;
    // The list of phases uses the label "Tea", while the current phase below keeps the fixed name
    // "work".
    EXPECT_EQ(record.phases, (std::vector<TimerRunPhase> { { "Tea", 300 } }));
    EXPECT_EQ(record.phase, TimerRunPhase("work", 300));
    EXPECT_FALSE(record.rounds);
    EXPECT_FALSE(record.round);
    EXPECT_EQ(record.updatedAt, T + 10);
    EXPECT_EQ(record.originDevice, "MAC");
}
