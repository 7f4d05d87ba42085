/*
 * Drives a Pomodoro through work and break phases on simulated clocks and checks the phase, round,
 * index and times it reaches. A tick ends an overdue phase and reports the scheduled end to the
 * host, which may advance the timer from its callback; advanceOnFinish sets up a host that does,
 * and without it the phase stays finished until the test moves it on. Ticks with such a host,
 * catch-ups and dismissals start the next phase at the scheduled end of the last one, while a skip
 * starts it at the present. Run lengths are fixed when a session starts, so later changes of the
 * host's settings do not reach it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "timer/TimerTestSupport.h"

using namespace bexo;
using namespace bexo::testing_support;

namespace {

// The same 10:00 that the tests below pass to their rigs or write out as at(10, 0).
const Instant kNow = at(10, 0);

// What one phase looked like while it ran. It has to be copied before the tick that ends the
// phase, because the host's advance replaces these values during that tick.
struct PhaseSeen {
    PomodoroPhase phase;
    int round;
    std::int64_t index;
    double length;
};

// Runs each phase to its end and lets the host advance, as the app does.
std::vector<PhaseSeen> runWholeSession(TimerRig& rig, int workMinutes)
{
    std::vector<PhaseSeen> seen;
    Timer& t = *rig.timer;
    // Without this the first phase would stay finished with the Pomodoro still active, and the
    // loop would run on to its limit.
    rig.advanceOnFinish();
    t.startPomodoro(workMinutes, *rig.clock);
    // The limit turns a cycle that never ends into a failed size check instead of a hang. A
    // started set has at most 8 rounds, or 16 phases, so 40 is never reached by a correct run.
    while (t.pomodoroActive && seen.size() < 40) {
        seen.push_back({ t.pomodoroPhase, t.pomodoroRound, t.phaseIndex(), t.runLength() });
        // Moves exactly to the end of the phase, so each tick falls on the boundary and no
        // lateness builds up over the session.
        rig.advance(t.remaining);
        t.tick(*rig.clock);
    }
    return seen;
}

} // namespace

TEST(TimerPomodoro, FullCycleRunsEightPhasesInOneRunThenRestsArmed)
{
    TimerRig rig;
    const Instant begin = rig.clock->now();
    // Given a value so that the check for an empty name at the end shows that finishing the
    // session clears it.
    rig.timer->name = "Essay";
    const auto seen = runWholeSession(rig, 25);
    const std::vector<std::tuple<PomodoroPhase, int, double>> expected = {
        { PomodoroPhase::work, 1, 1500 },
        { PomodoroPhase::shortBreak, 1, 300 },
        { PomodoroPhase::work, 2, 1500 },
        { PomodoroPhase::shortBreak, 2, 300 },
        { PomodoroPhase::work, 3, 1500 },
        { PomodoroPhase::shortBreak, 3, 300 },
        { PomodoroPhase::work, 4, 1500 },
        { PomodoroPhase::longBreak, 4, 900 },
    };
    // Stops the test on a mismatch, since the loop below indexes both lists by the same position.
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].phase, std::get<0>(expected[i])) << i;
        EXPECT_EQ(seen[i].round, std::get<1>(expected[i])) << i;
        EXPECT_EQ(seen[i].length, std::get<2>(expected[i])) << i;
        EXPECT_EQ(seen[i].index, static_cast<std::int64_t>(i));
    }
    Timer& t = *rig.timer;
    ASSERT_EQ(rig.host->calls.size(), 8u);
    // Each end was reported on the schedule from the start.
    double offset = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        // Running total of the lengths: the first end is due after 1500 seconds, the second after
        // 1800 and the eighth after 7800. A phase started from a late tick would shift the ends
        // that follow it.
        offset += std::get<2>(expected[i]);
        EXPECT_EQ(rig.host->calls[i].endedAt, begin + offset) << i;
    }

    EXPECT_EQ(t.phase, TimerPhase::idle);
    EXPECT_FALSE(t.pomodoroActive);
    EXPECT_EQ(t.pomodoroPhase, PomodoroPhase::work);
    EXPECT_EQ(t.pomodoroRound, 1);
    EXPECT_EQ(t.armed, 1500);
    EXPECT_EQ(t.remaining, 1500);
    EXPECT_EQ(t.name.get(), "");
    // Ending the session does not count as another phase, so the index stays at that of the long
    // break.
    EXPECT_EQ(t.phaseIndex(), 7);
    EXPECT_FALSE(t.runLengths() || t.endsAt() || t.phaseEnd() || t.phaseStart());
    EXPECT_EQ(t.runLength(), 0);
    // The end of the session is stamped like any other change.
    EXPECT_EQ(*t.revision(), rig.clock->now());
}

TEST(TimerPomodoro, RunIdentifierHoldsAcrossTheSession)
{
    TimerRig rig;
    rig.advanceOnFinish();
    Timer& t = *rig.timer;
    t.startPomodoro(25, *rig.clock);
    const Uuid run = *t.runID;
    std::vector<Uuid> entries;
    while (t.pomodoroActive) {
        EXPECT_EQ(*t.runID, run);
        // The entry is read before the tick, while it still belongs to the running phase. The
        // first phase uses the run identifier itself as its entry.
        entries.push_back(*t.journalEntryID());
        rig.advance(t.remaining);
        t.tick(*rig.clock);
    }
    EXPECT_EQ(*t.runID, run);
    ASSERT_EQ(entries.size(), 8u);
    EXPECT_EQ(entries[0], run);
    // Compares neighbours only: each phase has to leave the entry of the phase before it.
    for (std::size_t i = 1; i < entries.size(); ++i) EXPECT_NE(entries[i], entries[i - 1]);
}

TEST(TimerPomodoro, OneRoundGoesFromWorkToTheLongBreak)
{
    TimerRig rig;
    // Round 1 is then also the last of the set, so work leads straight to the long break and no
    // short break occurs.
    rig.host->rounds = 1;
    const auto seen = runWholeSession(rig, 25);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].phase, PomodoroPhase::work);
    EXPECT_EQ(seen[1].phase, PomodoroPhase::longBreak);
    EXPECT_FALSE(rig.timer->pomodoroActive);
}

TEST(TimerPomodoro, StartTakesTheRunLengthsFromTheHostOnce)
{
    TimerRig rig;
    rig.host->shortBreak = 0;
    rig.host->longBreak = 20;
    rig.host->rounds = 12;
    Timer& t = *rig.timer;
    // Values out of range are corrected once, at the start: 0 minutes of work and of short break
    // become 60 seconds each, 20 minutes become 1200 seconds, and 12 rounds become 8.
    t.startPomodoro(0, *rig.clock);
    EXPECT_EQ(t.phase, TimerPhase::running);
    EXPECT_EQ(t.runLength(), 60);
    EXPECT_EQ(t.phaseIndex(), 0);
    ASSERT_TRUE(t.runLengths());
    EXPECT_EQ(*t.runLengths(), PomodoroLengths(60, 60, 1200, 8));

    // Later changes of the settings wait for the next run.
    rig.host->shortBreak = 10;
    // The break lasts the 60 seconds fixed at the start and not the 600 that the host would give
    // now.
    t.skipPhase(*rig.clock);
    EXPECT_EQ(t.pomodoroPhase, PomodoroPhase::shortBreak);
    EXPECT_EQ(t.runLength(), 60);

    // A paused plain timer is not resumed: the Pomodoro is a new run.
    TimerRig paused(120);
    paused.timer->start(*paused.clock);
    const Uuid plainRun = *paused.timer->runID;
    // Leaves 90 of the 120 seconds, so a resumed timer could not be mistaken for the full 1500
    // seconds expected below.
    paused.advance(30);
    paused.timer->pause(*paused.clock);
    paused.timer->startPomodoro(25, *paused.clock);
    EXPECT_EQ(paused.timer->phase, TimerPhase::running);
    EXPECT_NE(*paused.timer->runID, plainRun);
    EXPECT_EQ(paused.timer->remaining, 1500);
    EXPECT_EQ(*paused.timer->endsAt(), paused.clock->now() + 1500);
    EXPECT_EQ(paused.timer->phaseIndex(), 0);
}

TEST(TimerPomodoro, ALateTickStartsTheBreakAtTheScheduledEnd)
{
    TimerRig rig(300, at(10, 0));
    rig.advanceOnFinish();
    Timer& t = *rig.timer;
    t.startPomodoro(25, *rig.clock);
    // The tick comes 0.3 seconds late. The break still starts at 10:25 and ends at 10:30, so the
    // lateness is taken from the break and 299.7 seconds are left on the deadline.
    rig.advance(25 * 60 + 0.3);
    t.tick(*rig.clock);
    ASSERT_EQ(rig.host->calls.size(), 1u);
    EXPECT_EQ(rig.host->calls[0].endedAt, at(10, 25));
    EXPECT_EQ(t.pomodoroPhase, PomodoroPhase::shortBreak);
    EXPECT_EQ(*t.phaseStart(), at(10, 25));
    EXPECT_EQ(*t.endsAt(), at(10, 30));
    EXPECT_EQ(t.phaseIndex(), 1);
    // Compared with a tolerance because 0.3 has no exact binary form.
    EXPECT_NEAR(TimerInspector::deadline(t)->seconds, rig.monotonic->seconds + 299.7, 1e-6);
}

TEST(TimerPomodoro, PhasesMissedWhileAwayEndOnePerTick)
{
    TimerRig rig(300, at(10, 0));
    rig.advanceOnFinish();
    Timer& t = *rig.timer;
    t.startPomodoro(25, *rig.clock);
    // Two ends have passed by 10:33, at 10:25 and 10:30. One tick handles one end, so two ticks
    // are needed before the second work phase, due until 10:55, is the current one.
    rig.advance(33 * 60);
    t.tick(*rig.clock);
    t.tick(*rig.clock);
    ASSERT_EQ(rig.host->calls.size(), 2u);
    EXPECT_EQ(rig.host->calls[0].endedAt, at(10, 25));
    EXPECT_EQ(rig.host->calls[1].endedAt, at(10, 30));
    EXPECT_EQ(t.pomodoroPhase, PomodoroPhase::work);
    EXPECT_EQ(t.pomodoroRound, 2);
}

TEST(TimerPomodoro, CatchUpBringsTheCycleToThePresentWithoutTheHost)
{
    TimerRig rig(300, at(10, 0));
    Timer& t = *rig.timer;
    t.startPomodoro(25, *rig.clock);
    const Uuid run = *t.runID;
    // Work until 10:25 and the break until 10:30 are both over, which makes two advances and
    // leaves 25 - 3 = 22 minutes of the next work phase.
    rig.clock->date = at(10, 33);
    EXPECT_EQ(t.catchUpPomodoro(*rig.clock), 2);
    EXPECT_TRUE(rig.host->calls.empty());
    EXPECT_EQ(t.phase, TimerPhase::running);
    EXPECT_EQ(t.pomodoroPhase, PomodoroPhase::work);
    EXPECT_EQ(t.pomodoroRound, 2);
    EXPECT_EQ(*t.phaseStart(), at(10, 30));
    EXPECT_EQ(t.remainingAt(rig.clock->now()), 22 * 60);
    EXPECT_EQ(t.phaseIndex(), 2);
    EXPECT_EQ(*t.runID, run);

    // Nothing due: nothing changes.
    EXPECT_EQ(t.catchUpPomodoro(*rig.clock), 0);
    EXPECT_EQ(*t.phaseStart(), at(10, 30));

    // Past the whole session: it completes and the loop stops there.
    rig.clock->date = at(15, 0);
    // From index 2, five advances reach the long break at index 7 and a sixth ends the session.
    // That end fell at 12:10, so 15:00 is past all of it.
    EXPECT_EQ(t.catchUpPomodoro(*rig.clock), 6);
    EXPECT_FALSE(t.pomodoroActive);
    EXPECT_EQ(t.phase, TimerPhase::idle);
    EXPECT_EQ(t.armed, 1500);
    EXPECT_TRUE(rig.host->calls.empty());

    // A plain timer, even one long overdue, is not caught up.
    TimerRig plain(60);
    plain.timer->start(*plain.clock);
    plain.advance(600);
    EXPECT_EQ(plain.timer->catchUpPomodoro(*plain.clock), 0);
    // Catching up does not finish the timer either; it stays running, overdue, until something
    // else ends it.
    EXPECT_EQ(plain.timer->phase, TimerPhase::running);
}

TEST(TimerPomodoro, CatchUpOnAFinishedPhaseStartsFromItsEnd)
{
    TimerRig rig(300, at(10, 0));
    Timer& t = *rig.timer;
    t.startPomodoro(25, *rig.clock);
    rig.clock->date = at(10, 26);
    t.tick(*rig.clock); // the host does not advance here
    ASSERT_EQ(t.phase, TimerPhase::finished);
    // The phase is finished rather than running, and the catch-up still counts from 10:25 and not
    // from the tick at 10:26. It also silences the alarm that the tick started.
    EXPECT_EQ(t.catchUpPomodoro(*rig.clock), 1);
    EXPECT_EQ(t.pomodoroPhase, PomodoroPhase::shortBreak);
    EXPECT_EQ(*t.phaseStart(), at(10, 25));
    EXPECT_FALSE(t.alarming);

    // A paused phase is not caught up.
    t.pause(*rig.clock);
    rig.clock->date = at(12, 0);
    EXPECT_EQ(t.catchUpPomodoro(*rig.clock), 0);
}

TEST(TimerPomodoro, SkipStartsTheNextPhaseNow)
{
    TimerRig rig(300, at(10, 0));
    Timer& t = *rig.timer;
    t.startPomodoro(25, *rig.clock);
    t.skipPhase(*rig.clock); // short break 1
    t.skipPhase(*rig.clock); // work 2
    ASSERT_EQ(t.pomodoroRound, 2);
    rig.clock->date = at(10, 7);
    // Skips work 2 seven minutes in: the break starts at 10:07 and runs its full 5 minutes. The
    // round stays 2 because a break belongs to the work before it.
    t.skipPhase(*rig.clock);
    EXPECT_EQ(t.pomodoroPhase, PomodoroPhase::shortBreak);
    EXPECT_EQ(t.pomodoroRound, 2);
    EXPECT_EQ(*t.phaseStart(), at(10, 7));
    EXPECT_EQ(*t.endsAt(), at(10, 12));
    EXPECT_EQ(t.phaseIndex(), 3);

    while (t.pomodoroPhase != PomodoroPhase::longBreak) t.skipPhase(*rig.clock);
    EXPECT_EQ(t.pomodoroRound, 4);
    // Nothing follows the long break, so skipping it ends the session and leaves the timer idle
    // with one work length armed.
    t.skipPhase(*rig.clock);
    EXPECT_FALSE(t.pomodoroActive);
    EXPECT_EQ(t.phase, TimerPhase::idle);
    EXPECT_EQ(t.armed, 1500);

    // Kept to show that the skip below does not even stamp the timer; the clock is moved first so
    // that a new stamp would differ.
    const std::optional<Instant> revision = t.revision();
    rig.clock->date = at(11, 0);
    t.skipPhase(*rig.clock); // a plain timer: nothing
    EXPECT_EQ(t.phase, TimerPhase::idle);
    EXPECT_EQ(t.revision(), revision);
}

TEST(TimerPomodoro, SkipIgnoresAPendingPhaseBoundary)
{
    TimerRig rig(300, at(10, 0));
    Timer& t = *rig.timer;
    t.startPomodoro(25, *rig.clock);
    rig.clock->date = at(10, 27);
    t.tick(*rig.clock); // finished at 10:25, host does not advance
    t.skipPhase(*rig.clock);
    // Catching up or dismissing would start the break at 10:25. A skip is a choice made now, so
    // the two minutes since then are not taken from the break.
    EXPECT_EQ(*t.phaseStart(), at(10, 27));
    EXPECT_FALSE(t.alarming);
}

TEST(TimerPomodoro, DismissingAFinishedPhaseStartsTheNextAtItsEnd)
{
    TimerRig rig(300, at(10, 0));
    rig.host->rounds = 4;
    Timer& t = *rig.timer;
    t.startPomodoro(25, *rig.clock);
    while (t.pomodoroRound < 4) t.skipPhase(*rig.clock);
    ASSERT_EQ(t.pomodoroPhase, PomodoroPhase::work);
    // Read while the phase still runs, as the reference for the start of the long break.
    const Instant end = *t.endsAt();
    rig.clock->date = end + 1;
    t.tick(*rig.clock);
    ASSERT_EQ(t.phase, TimerPhase::finished);
    rig.clock->date = end + 120;
    // Returns the phase that was dismissed, not the one that begins. The long break counts from
    // the end of work two minutes earlier, so 15 - 2 = 13 minutes are left.
    EXPECT_EQ(t.dismissFinished(*rig.clock), PomodoroPhase::work);
    EXPECT_EQ(t.pomodoroPhase, PomodoroPhase::longBreak);
    EXPECT_EQ(*t.phaseStart(), end);
    EXPECT_EQ(t.remainingAt(rig.clock->now()), 13 * 60);
    EXPECT_FALSE(t.alarming);
}

TEST(TimerPomodoro, FollowingPhasePreviewsTheNextPhase)
{
    TimerRig rig;
    Timer& t = *rig.timer;
    EXPECT_FALSE(t.followingPhase());
    t.startPomodoro(25, *rig.clock);
    EXPECT_EQ(t.followingPhase(), (FollowingPhase { PomodoroPhase::shortBreak, 300 }));
    t.skipPhase(*rig.clock);
    EXPECT_EQ(t.followingPhase(), (FollowingPhase { PomodoroPhase::work, 1500 }));
    while (t.pomodoroRound < 4) t.skipPhase(*rig.clock);
    EXPECT_EQ(t.followingPhase(), (FollowingPhase { PomodoroPhase::longBreak, 900 }));
    // Enters the long break, the last phase of the set, so there is nothing left to preview.
    t.skipPhase(*rig.clock);
    EXPECT_FALSE(t.followingPhase());
}

TEST(TimerPomodoro, RestartRunsTheCurrentPhaseAgainFromItsFullLength)
{
    TimerRig rig(300, at(10, 0));
    Timer& t = *rig.timer;
    t.startPomodoro(25, *rig.clock);
    t.skipPhase(*rig.clock);
    rig.clock->date = at(10, 3);
    // The break began at 10:00 and now runs 5 minutes from 10:03. Round and index stay as they are
    // because it is still the same phase.
    t.restart(*rig.clock);
    EXPECT_EQ(t.pomodoroPhase, PomodoroPhase::shortBreak);
    EXPECT_EQ(t.pomodoroRound, 1);
    EXPECT_EQ(t.phaseIndex(), 1);
    EXPECT_EQ(*t.endsAt(), at(10, 8));
}

TEST(TimerPomodoro, HostOfZeroMinutesGivesOneMinutePhases)
{
    TimerRig rig;
    rig.host->shortBreak = 0;
    // A negative number of minutes is raised to one minute just as zero is.
    rig.host->longBreak = -4;
    rig.host->work = 0;
    Timer& t = *rig.timer;
    t.startPomodoro(25, *rig.clock);
    t.skipPhase(*rig.clock);
    EXPECT_EQ(t.runLength(), 60);

    // A restored session without run lengths reads the host at each change.
    Timer restored(Timer::Restored { .armed = 1500,
        .phase = TimerPhase::running,
        .remaining = 10,
        .endsAt = at(10, 0, 10),
        .pomodoroActive = true,
        .pomodoroPhase = PomodoroPhase::shortBreak,
        .runID = Uuid::random() });
    restored.owner = rig.host;
    // The record carries no run lengths, so the next work phase takes its length from the host and
    // not from the 1500 seconds armed.
    restored.skipPhase(*rig.clock);
    EXPECT_EQ(restored.pomodoroPhase, PomodoroPhase::work);
    EXPECT_EQ(restored.runLength(), 60); // the host's work minutes, raised to 1
}

TEST(TimerPomodoro, CatchUpStopsAfter64AdvancesOfALongSet)
{
    // 100 stored rounds are 200 phases: more than one catch-up runs.
    TimerRig rig;
    Timer& t = *rig.timer;
    t.applyLiveSession(runningPomodoro(0, decodedLengths(100, 60)), *rig.clock);
    // 100000 seconds would hold 1666 one-minute phases, far more than the 64 that a single call
    // works through.
    rig.advance(100000);
    EXPECT_EQ(t.catchUpPomodoro(*rig.clock), 64);
    EXPECT_EQ(t.phaseIndex(), 64);
    EXPECT_EQ(t.pomodoroPhase, PomodoroPhase::work);
    EXPECT_EQ(t.pomodoroRound, 33);
    EXPECT_EQ(t.phaseStart(), kNow + 64 * 60);
    EXPECT_TRUE(rig.host->calls.empty());
}

TEST(TimerPomodoro, PhaseIndexFromAnotherDeviceNeverOverflows)
{
    TimerRig rig;
    Timer& t = *rig.timer;
    t.applyLiveSession(
        runningPomodoro(std::numeric_limits<std::int64_t>::max(), PomodoroLengths(1500, 300, 900, 4)), *rig.clock);
    // The index was already at the top of its range when it was adopted, so the skip changes the
    // phase but not the index.
    t.skipPhase(*rig.clock);
    EXPECT_EQ(t.phaseIndex(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(t.pomodoroPhase, PomodoroPhase::shortBreak);
}

TEST(TimerPomodoro, RoundsBeyondTheSetDoNotGrow)
{
    struct Case {
        PomodoroPhase from;
        int round;
        PomodoroPhase to;
        int roundAfter;
    } cases[] = {
        { PomodoroPhase::shortBreak, 4, PomodoroPhase::work, 4 },
        { PomodoroPhase::shortBreak, 3, PomodoroPhase::work, 4 },
        { PomodoroPhase::work, 6, PomodoroPhase::longBreak, 6 },
        { PomodoroPhase::work, 3, PomodoroPhase::shortBreak, 3 },
    };
    TimerRig rig;
    for (const auto& c : cases) {
        auto s = stored(TimerPhase::running);
        // Each phase is due exactly now, so the advance has a scheduled end to continue from.
        s.endsAt = kNow;
        s.pomodoroActive = true;
        s.pomodoroPhase = c.from;
        s.pomodoroRound = c.round;
        auto t = onRig(rig, s);
        t->advancePomodoro(*rig.clock, "advance");
        EXPECT_EQ(t->pomodoroPhase, c.to) << c.round;
        EXPECT_EQ(t->pomodoroRound, c.roundAfter) << c.round;
        EXPECT_EQ(t->phaseIndex(), 1);
    }
}

TEST(TimerPomodoro, PhaseLengthsClampToADay)
{
    TimerRig rig;
    rig.host->longBreak = 2000;
    rig.host->rounds = 1;
    Timer& t = *rig.timer;
    t.startPomodoro(2000, *rig.clock);
    EXPECT_EQ(t.armed, 86400);
    EXPECT_EQ(t.endsAt(), kNow + 86400);
    EXPECT_EQ(t.followingPhase(), (FollowingPhase { PomodoroPhase::longBreak, 86400 }));
    t.advancePomodoro(*rig.clock, "advance");
    EXPECT_EQ(t.runLength(), 86400);
    // The long break was the last phase of the one-round set, so this call ends the session.
    t.advancePomodoro(*rig.clock, "advance"); // the session ends on one work length
    EXPECT_EQ(t.armed, 86400);
    EXPECT_EQ(t.remaining, 86400);
}

TEST(TimerPomodoro, CaughtUpPhaseHasLessLeftOnBothClocks)
{
    TimerRig rig;
    rig.timer->startPomodoro(25, *rig.clock);
    rig.clock->date = at(10, 33);
    ASSERT_EQ(rig.timer->catchUpPomodoro(*rig.clock), 2);
    // The deadline must match the 22 minutes left by the wall clock, while the run length still
    // holds the whole 25 minutes.
    EXPECT_EQ(deadlineLeft(rig, *rig.timer), 22 * 60);
    EXPECT_EQ(rig.timer->runLength(), 1500);
    EXPECT_EQ(rig.timer->revision(), at(10, 33));
}

TEST(TimerPomodoro, APhaseThatWaitsAtItsStartRunsItsWholeLengthFromTheResume)
{
    TimerRig rig(300, at(10, 0));
    Timer& t = *rig.timer;
    rig.host->onFinish = [&](Timer& done, Instant) {
        // The order matters: the advance makes the break current, already 0.3 seconds old, and
        // waitAtStart then pauses it and gives back its full 300 seconds. Called first, it would
        // act on the finished work phase.
        done.advancePomodoro(*rig.clock, "advance");
        done.waitAtStart(*rig.clock);
    };
    t.startPomodoro(25, *rig.clock);
    rig.advance(25 * 60 + 0.3); // a late tick
    t.tick(*rig.clock);
    EXPECT_EQ(t.pomodoroPhase, PomodoroPhase::shortBreak);
    EXPECT_EQ(t.phase, TimerPhase::paused);
    EXPECT_EQ(t.remaining, 300.0); // not 299.7
    EXPECT_TRUE(t.waitsAtStart());
    EXPECT_FALSE(t.endsAt());

    rig.advance(120); // the user comes back two minutes later
    // A tick on a waiting phase takes nothing off, however long the wait.
    t.tick(*rig.clock);
    EXPECT_EQ(t.remaining, 300.0);
    // The phase begins anew at the resume: 10:25:00.3 plus 120 seconds is 10:27:00.3, and the end
    // lies a full 5 minutes after that.
    t.resume(*rig.clock);
    EXPECT_FALSE(t.waitsAtStart());
    EXPECT_EQ(t.phase, TimerPhase::running);
    EXPECT_EQ(*t.phaseStart(), at(10, 27, 0.3));
    EXPECT_EQ(*t.endsAt(), at(10, 32, 0.3));

    rig.advance(60);
    t.pause(*rig.clock);
    EXPECT_FALSE(t.waitsAtStart()); // a pause part-way is an ordinary pause

    Timer plain(Uuid::random(), 60);
    plain.start(*rig.clock);
    // Without an active Pomodoro the call leaves the countdown running.
    plain.waitAtStart(*rig.clock); // only a Pomodoro phase waits
    EXPECT_EQ(plain.phase, TimerPhase::running);
}
