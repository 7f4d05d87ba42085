/*
 * Checks how a record that describes only the current phase is turned back into a full plan and,
 * when paused or stopped, one event. The start of the run is found by going back from the phase
 * through the phases before it. Most cases then run the rebuilt plan through RunDerivation and
 * expect the phase and time left that the record stated, which is the property any change here has
 * to keep.
 */
#include <gtest/gtest.h>

#include "core/devices/livesync/LegacyRunSnapshot.h"
#include "core/devices/livesync/RunDerivation.h"

using namespace bexo;

namespace {

const Instant T = Instant::sinceReferenceDate(50000);

// Leaves all start and end times unset, so each test sets only those that lead to the path it
// checks.
TimerRun singleRecord()
{
    TimerRun run;
    run.kind = TimerRunKind::single;
    run.label = "Tea";
    run.phases = { { "Tea", 300 } };
    run.phase = { "work", 300 };
    run.state = TimerRunState::running;
    run.originDevice = "PHONE";
    run.updatedAt = T;
    return run;
}

TimerRun pomodoroRecord(std::int64_t index)
{
    TimerRun run = singleRecord();
    run.kind = TimerRunKind::pomodoro;
    run.phases = { { "work", 1500 }, { "shortBreak", 300 }, { "longBreak", 900 } };
    // Odd indexes are short breaks, even ones focus. The closing long break does not fit this and
    // is set by hand where needed.
    run.phase = { index % 2 ? "shortBreak" : "work", index % 2 ? 300.0 : 1500.0 };
    run.phaseIndex = index;
    run.rounds = 4;
    return run;
}

} // namespace

TEST(LegacyRunSnapshot, RunningRecordsDateBackFromTheirEnd)
{
    TimerRun single = singleRecord();
    single.phaseEnd = T + 100;
    const auto rebuilt = LegacyRunSnapshot::plannedRun(single);
    // An end at T + 100 with a length of 300 means a start 200 seconds before T.
    EXPECT_EQ(rebuilt.plan.startedAt, T + 100 - 300);
    EXPECT_TRUE(rebuilt.events.empty());
    EXPECT_EQ(rebuilt.plan.origin, "PHONE");
    EXPECT_EQ(rebuilt.plan.rounds, 1);

    TimerRun second = pomodoroRecord(2);
    second.phaseEnd = T + 1000;
    const auto pomodoro = LegacyRunSnapshot::plannedRun(second);
    // The end less its own 1500 gives the phase start, and the focus and break before it take off
    // another 1800: the run began at T - 2300.
    EXPECT_EQ(pomodoro.plan.startedAt, T + 1000 - 1500 - (1500 + 300));
    EXPECT_EQ(RunDerivation::derive(pomodoro.plan, pomodoro.events, second.updatedAt).phaseIndex, 2);

    TimerRun started = second;
    // A recorded start is used as it is, even where it disagrees with the end.
    started.runStartedAt = T - 12345;
    EXPECT_EQ(LegacyRunSnapshot::plannedRun(started).plan.startedAt, T - 12345);
}

TEST(LegacyRunSnapshot, HalfSecondRuleOnTheEnd)
{
    struct Case {
        double end;
        // The phase is 1500 long and recorded as starting at T. An end at 1499.4 is 0.6 seconds
        // early, so the recorded start is kept. At 1499.6 it is only 0.4 early, and the start is
        // computed from the end as T - 0.4. An end at 1600 moves the start to T + 100.
        double began;
    } cases[] = { { 1499.4, 0 }, { 1499.6, 1499.6 - 1500 }, { 1600, 100 } };
    for (const auto& c : cases) {
        TimerRun run = pomodoroRecord(0);
        run.phaseStart = T;
        run.phaseEnd = T + c.end;
        EXPECT_EQ(LegacyRunSnapshot::phaseBegan(run, 1500), T + c.began) << c.end;
    }
}

TEST(LegacyRunSnapshot, PausedAndStoppedRecordsGetOneEvent)
{
    TimerRun paused = pomodoroRecord(0);
    paused.state = TimerRunState::paused;
    paused.phaseStart = T;
    paused.pausedRemaining = 600;
    auto rebuilt = LegacyRunSnapshot::plannedRun(paused);
    ASSERT_EQ(rebuilt.events.size(), 1u);
    EXPECT_EQ(rebuilt.events[0].action, RunEventAction::pause());
    // 600 of 1500 seconds were left, so the pause is placed 900 seconds into the phase.
    EXPECT_EQ(rebuilt.events[0].at, T + 900);
    EXPECT_EQ(rebuilt.events[0].id, RunEventID("PHONE", 1));
    // Asked much later, at T + 5000, the time left is still 600, since the pause holds it.
    const auto derived = RunDerivation::derive(rebuilt.plan, rebuilt.events, T + 5000);
    EXPECT_TRUE(derived.paused);
    EXPECT_DOUBLE_EQ(derived.remaining, 600);

    struct Case {
        std::optional<double> pausedRemaining;
        // The time left is kept between 0 and the phase length: 2000 counts as 1500 and pauses at
        // the start, -5 counts as 0 and pauses at the end. A missing value is taken as the full
        // length.
        double pauseAt;
    } lefts[] = { { std::nullopt, 0 }, { 2000, 0 }, { -5, 1500 } };
    for (const auto& c : lefts) {
        paused.pausedRemaining = c.pausedRemaining;
        EXPECT_EQ(LegacyRunSnapshot::plannedRun(paused).events[0].at, T + c.pauseAt);
    }

    TimerRun stopped = pomodoroRecord(2);
    stopped.state = TimerRunState::stopped;
    stopped.phaseEnd = T + 1500;
    rebuilt = LegacyRunSnapshot::plannedRun(stopped);
    ASSERT_EQ(rebuilt.events.size(), 1u);
    EXPECT_EQ(rebuilt.events[0].action, RunEventAction::stop());
    // The stop is placed at the start of the phase, T + 1500 less 1500, so the derived run stays
    // in phase 2 with its whole length left.
    EXPECT_EQ(rebuilt.events[0].at, T);
    const auto stoppedRun = RunDerivation::derive(rebuilt.plan, rebuilt.events, T + 9000);
    EXPECT_TRUE(stoppedRun.stopped);
    EXPECT_EQ(stoppedRun.phaseIndex, 2);
    EXPECT_DOUBLE_EQ(stoppedRun.remaining, 1500);
}

TEST(LegacyRunSnapshot, RoundsIndexAndLengths)
{
    // The rounds grow to hold the recorded index: index 9 of a four-round
    // record is the long break of a fifth round, not the fourth one's.
    TimerRun nine = pomodoroRecord(9);
    nine.phase = { "longBreak", 900 };
    nine.phaseEnd = T + 900;
    // A round has two phases and indexes count from 0, so 9 / 2 + 1 = 5 rounds are needed, one
    // more than recorded.
    EXPECT_EQ(LegacyRunSnapshot::runRounds(nine), 5);
    const auto rebuilt = LegacyRunSnapshot::plannedRun(nine);
    EXPECT_EQ(rebuilt.plan.rounds, 5);
    EXPECT_EQ(RunDerivation::derive(rebuilt.plan, rebuilt.events, T).phaseIndex, 9);

    TimerRun fixedRounds = pomodoroRecord(0);
    fixedRounds.phaseIndex = 5;
    fixedRounds.rounds = 2;
    // Index 5 needs 5 / 2 + 1 = 3 rounds, which overrides the recorded 2.
    EXPECT_EQ(LegacyRunSnapshot::runRounds(fixedRounds), 3);

    TimerRun negative = pomodoroRecord(0);
    // Treated as index 0: nothing is taken off for earlier phases, and the start is the end less
    // 1500.
    negative.phaseIndex = -1;
    negative.phaseEnd = T + 1500;
    EXPECT_EQ(LegacyRunSnapshot::plannedRun(negative).plan.startedAt, T);

    TimerRun noShort = pomodoroRecord(0);
    noShort.phases = { { "work", 1500 }, { "longBreak", 900 } };
    // A phase kind missing from the record gets length 0 rather than a default.
    EXPECT_EQ(LegacyRunSnapshot::runLengths(noShort), RunLengths(1500, 0, 900));

    TimerRun roundOnly = pomodoroRecord(0);
    roundOnly.rounds.reset();
    // Without a total, the current round serves as the smallest possible one.
    roundOnly.round = 3;
    EXPECT_EQ(LegacyRunSnapshot::runRounds(roundOnly), 3);
    EXPECT_EQ(LegacyRunSnapshot::runRounds(singleRecord()), 1);
}

TEST(LegacyRunSnapshot, IndexPastTheScheduleIsClamped)
{
    // Eight phases of four rounds: an index of 9 would be 7 if the rounds
    // did not grow with it; with a stored rounds of 4 and index 7, the long
    // break is the current phase.
    TimerRun last = pomodoroRecord(7);
    last.phase = { "longBreak", 900 };
    last.phaseEnd = T + 900;
    const auto rebuilt = LegacyRunSnapshot::plannedRun(last);
    // Index 7 fits into four rounds, so none are added. Four focus phases and three short breaks,
    // 6900 seconds, lie before the long break that begins at T.
    EXPECT_EQ(rebuilt.plan.startedAt, T - (4 * 1500 + 3 * 300));
    // T is the exact border between two phases and belongs to the one that begins there.
    EXPECT_EQ(RunDerivation::derive(rebuilt.plan, rebuilt.events, T).phase, DerivedPhase::longBreak);
}
