/*
 * Checks both directions of the computer's sync: own actions become events and a record to send,
 * and received records are merged into the local track. A track holds the plan, the events so far
 * and the counter for the next own event, and each call returns a new track that must be passed to
 * the next call. Results are compared with the engine and the derivation, so the adapter may add
 * numbering and slot but no rules of its own.
 */
#include <gtest/gtest.h>

#include "LiveRunFixtures.h"
#include "core/devices/livesync/ComputerWriteAdapter.h"

using namespace bexo;
using namespace bexo::fixtures;

TEST(ComputerWriteAdapter, BeginStartsATrackAtCounterOneAndStampsTheSlot)
{
    const auto stamped = ComputerWriteAdapter::begin(pomodoroPlan(), T, "MAC", runB());
    // The counter is the number the next own event will get, so a track without events stands at
    // 1.
    EXPECT_EQ(stamped.track, ComputerWriteTrack(pomodoroPlan(), {}, 1));
    ASSERT_TRUE(stamped.record);
    EXPECT_EQ(stamped.record->slotID, runB());

    const auto plain = ComputerWriteAdapter::begin(pomodoroPlan(), T, "MAC", std::nullopt);
    // Without a slot the record is exactly the engine's.
    EXPECT_EQ(plain.record, RunEngine::open(pomodoroPlan(), T, std::nullopt).effect.record);
}

TEST(ComputerWriteAdapter, PerformCountsOwnEventsAndMatchesTheEngine)
{
    const auto begun = ComputerWriteAdapter::begin(pomodoroPlan(), T, "MAC", std::nullopt);
    const auto paused = ComputerWriteAdapter::perform(RunUserAction::pause(), begun.track, T + 10, "MAC", std::nullopt);
    // Continues from paused.track; starting again from begun.track would give the resume the
    // number 1 as well and lose the pause.
    const auto resumed = ComputerWriteAdapter::perform(RunUserAction::resume(), paused.track, T + 20, "MAC", std::nullopt);
    ASSERT_EQ(resumed.track.events.size(), 2u);
    EXPECT_EQ(resumed.track.events[0].id, RunEventID("MAC", 1));
    EXPECT_EQ(resumed.track.events[1].id, RunEventID("MAC", 2));
    EXPECT_EQ(resumed.track.counter, 3);
    // The engine is given the events before the resume and the number 2, which is what the adapter
    // had to work out from the track.
    const auto engine = RunEngine::receive(pomodoroPlan(), paused.track.events, T + 20, RunUserAction::resume(), "MAC",
        2, std::nullopt);
    EXPECT_EQ(resumed.record, engine.effect.record);

    ComputerWriteTrack reused = resumed.track;
    // The stop would be numbered MAC 1, which the pause already holds, so the event list must come
    // back unchanged.
    reused.counter = 1; // an identity already in the track drops
    EXPECT_EQ(ComputerWriteAdapter::perform(RunUserAction::stop(), reused, T + 30, "MAC", std::nullopt).track.events,
        resumed.track.events);
}

TEST(ComputerWriteAdapter, RestartSkipsTheKeptPhasesAtNow)
{
    const Instant now = T + 5000;
    // Restarting at index 3 moves the plan's start to now and skips phases 0, 1 and 2 at that same
    // instant. The three events take the numbers 1 to 3, which leaves the counter at 4.
    const auto again = ComputerWriteAdapter::restart(3, pomodoroPlan(), now, "MAC", std::nullopt);
    EXPECT_EQ(again.track.plan.startedAt, now);
    EXPECT_EQ(again.track.counter, 4);
    ASSERT_EQ(again.track.events.size(), 3u);
    for (std::int64_t i = 0; i < 3; ++i) {
        EXPECT_EQ(again.track.events[i].action, RunUserAction::skip(i));
        EXPECT_EQ(again.track.events[i].at, now);
        EXPECT_EQ(again.track.events[i].id.counter, i + 1);
    }
    EXPECT_EQ(again.record->phaseIndex, 3);

    RunPlan restarted = pomodoroPlan();
    restarted.startedAt = now;
    // Index 0 needs no skips, so a restart there equals a plain begin with the plan's start moved.
    EXPECT_EQ(ComputerWriteAdapter::restart(0, pomodoroPlan(), now, "MAC", runB()),
        ComputerWriteAdapter::begin(restarted, now, "MAC", runB()));
}

TEST(ComputerIngest, WithoutATrackAnyRecordIsAdopted)
{
    const TimerRun stopped = [] {
        TimerRun run = pomodoroRecord(2, 3, "PHONE");
        run.state = TimerRunState::stopped;
        return run;
    }();
    // Even a stopped record is adopted when there is no track to compare it with, and numbering
    // starts at 1.
    const auto result = ComputerIngest::apply(std::nullopt, stopped, T + 4000, std::nullopt);
    EXPECT_TRUE(result.applied);
    EXPECT_TRUE(result.state.stopped);
    EXPECT_EQ(result.track.counter, 1);
}

TEST(ComputerIngest, ARecordOfAnotherRunKeepsTheTrack)
{
    const ComputerWriteTrack track(pomodoroPlan(), {}, 5);
    TimerRun other = pomodoroRecord(0, 1, "PHONE");
    // Only the run id rules this record out. The state returned is then derived from the local
    // plan alone.
    other.runID = runB();
    const auto result = ComputerIngest::apply(track, other, T + 100, std::nullopt);
    EXPECT_FALSE(result.applied);
    EXPECT_EQ(result.track, track);
    EXPECT_EQ(result.state, RunDerivation::derive(track.plan, {}, T + 100));
}

TEST(ComputerIngest, EventsAreJoinedIntoTheTrackWhosePlanAndCounterStay)
{
    // Pause at T + 10 here and resume at T + 20 on the phone: only with both events joined is the
    // run going at T + 30.
    const ComputerWriteTrack track(pomodoroPlan(), { RunEvent(RunEventID("MAC", 1), T + 10, RunUserAction::pause()) }, 2);
    TimerRun remote = pomodoroRecord(0, 2, "PHONE");
    remote.label = "Other label";
    remote.events = { RunEvent(RunEventID("PHONE", 1), T + 20, RunUserAction::resume()) };
    const auto result = ComputerIngest::apply(track, remote, T + 30, std::nullopt);
    EXPECT_TRUE(result.applied);
    EXPECT_EQ(result.track.plan, track.plan);
    // Events of another device have numbers of their own and do not use up local ones.
    EXPECT_EQ(result.track.counter, 2);
    EXPECT_EQ(result.track.events.size(), 2u);
    EXPECT_TRUE(result.state.running);
}

TEST(ComputerIngest, AStaleRecordWithoutEventsIsSetAsideAndOneAheadIsCaughtUp)
{
    const ComputerWriteTrack track(pomodoroPlan(), {}, 3);
    const Instant now = T + 100;
    TimerRun stale = pomodoroRecord(0, 1, "PHONE");
    // Updated at T + 50, before the T + 60 passed as last argument, and with no events to add:
    // nothing in it is news.
    stale.updatedAt = T + 50;
    const auto setAside = ComputerIngest::apply(track, stale, now, T + 60);
    EXPECT_FALSE(setAside.applied);
    EXPECT_EQ(setAside.track, track);

    // Just as old as the stale record, but in phase 1, while the local plan is in its first phase
    // until T + 1500. Being ahead outweighs the age.
    TimerRun ahead = pomodoroRecord(1, 1, "PHONE");
    ahead.updatedAt = T + 50;
    ahead.phaseStart = T + 90;
    ahead.phaseEnd = T + 390;
    const auto adopted = ComputerIngest::apply(track, ahead, now, T + 60);
    EXPECT_TRUE(adopted.applied);
    // The state comes from the record, the numbering still from the local track.
    EXPECT_EQ(adopted.track.counter, 3);
    EXPECT_EQ(adopted.state.phaseIndex, 1);
    EXPECT_EQ(adopted.state.phase, DerivedPhase::shortBreak);
    EXPECT_TRUE(adopted.state.running);
}

TEST(ComputerIngest, CaughtUpActsOnlyOnARunningRecordAhead)
{
    const RunPlan plan = pomodoroPlan();
    const DerivedRun derived = RunDerivation::derive(plan, {}, T + 100);
    TimerRun ahead = pomodoroRecord(2, 1, "PHONE");
    ahead.phaseStart = T;
    // With the end 50 seconds past, the time left stops at 0 instead of going negative, and the
    // run still counts as running in phase 2.
    ahead.phaseEnd = T + 50; // already passed
    const DerivedRun caught = ComputerIngest::caughtUp(ahead, derived, T + 100);
    EXPECT_EQ(caught.phaseIndex, 2);
    EXPECT_EQ(caught.remaining, 0);
    EXPECT_TRUE(caught.running);
    EXPECT_EQ(caught.phaseEnd, T + 50);

    TimerRun paused = ahead;
    paused.state = TimerRunState::paused;
    // A paused record changes nothing, although its index is ahead.
    EXPECT_EQ(ComputerIngest::caughtUp(paused, derived, T + 100), derived);

    TimerRun noEnd = ahead;
    // With neither start nor end recorded, the phase is taken to begin now: T + 100 plus 1500
    // gives T + 1600.
    noEnd.phaseEnd.reset();
    noEnd.phaseStart.reset();
    const DerivedRun fromNow = ComputerIngest::caughtUp(noEnd, derived, T + 100);
    EXPECT_EQ(fromNow.phaseStart, T + 100);
    EXPECT_EQ(fromNow.remaining, 1500);
    EXPECT_EQ(fromNow.phaseEnd, T + 1600);
}
