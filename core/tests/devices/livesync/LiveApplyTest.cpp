/*
 * Checks what happens when a copy of a timer run arrives while this device may hold one of its
 * own. The decide call either applies a record or ignores it with a reason, target chooses between
 * the active run and adopting another, localView builds the local copy to compare with, and
 * resolved picks one of two stored copies. The calls take all their state as arguments, so cases
 * share nothing but the fixture records.
 */
#include <gtest/gtest.h>

#include "LiveRunFixtures.h"
#include "core/devices/livesync/LiveApply.h"

using namespace bexo;
using namespace bexo::fixtures;

namespace {

// Folds both outcomes into one string, so a table row can name either a reason or "apply". A
// decision without a reason counts as applied.
std::string reasonOf(const LiveApplyDecision& decision)
{
    return decision.reason() ? *decision.reason() : "apply";
}

TimerRun withState(TimerRun run, TimerRunState state)
{
    run.state = state;
    return run;
}

TimerRun withKind(TimerRun run, TimerRunKind kind)
{
    run.kind = kind;
    return run;
}

} // namespace

TEST(LiveApply, EchoComesFirstAndNeedsAllEventsFromThisDevice)
{
    TimerRun mine = pomodoroRecord(0, 2, "PHONE");
    mine.events = { RunEvent(RunEventID("PHONE", 1), T, RunEventAction::pause()) };
    // With no local copy a record is normally applied, so getting "echo" here shows that the echo
    // test runs before that case.
    EXPECT_EQ(LiveApply::decide(std::nullopt, mine, "PHONE"), LiveApplyDecision::ignore("echo"));
    EXPECT_EQ(LiveApply::decide(pomodoroRecord(), mine, "PHONE"), LiveApplyDecision::ignore("echo"));
    // An empty device name turns the echo test off: the same record with the same event is now
    // applied.
    EXPECT_EQ(LiveApply::decide(std::nullopt, mine, ""), LiveApplyDecision::apply(mine));

    TimerRun mixed = mine;
    // One event from another device is enough to make the record news, even though the rest came
    // from PHONE.
    mixed.events.push_back(RunEvent(RunEventID("MAC", 1), T + 1, RunEventAction::resume()));
    EXPECT_EQ(LiveApply::decide(std::nullopt, mixed, "PHONE"), LiveApplyDecision::apply(mixed));
}

TEST(LiveApply, DecideReasonsTable)
{
    struct Case {
        const char* what;
        std::optional<TimerRun> local;
        TimerRun remote;
        std::string expected;
    };
    TimerRun otherRun = pomodoroRecord(3);
    otherRun.runID = runB();
    // Version and phase equal the local copy's; a later time and a new label alone must not win,
    // so the row expects "older than local".
    TimerRun sameButLater = pomodoroRecord(3, 2);
    sameButLater.updatedAt = T + 60;
    sameButLater.label = "Renamed";
    TimerRun newerEnd = pomodoroRecord(3, 3);
    newerEnd.phaseEnd = T + 999;
    // The local phase index is 3 in most rows. A running copy may move it to 4, but 5 would skip a
    // phase and 2 would go back, and version 5 against 2 does not help either. A stopped copy at 6
    // passes, since a stop must get through from any phase. An ended local copy refuses a running
    // one even at a higher version.
    const Case cases[] = {
        { "no local copy", std::nullopt, pomodoroRecord(3, 1, "PHONE"), "apply" },
        { "different run", pomodoroRecord(3), otherRun, "different run" },
        { "single and stack", withKind(singleRecord(1), TimerRunKind::stack), singleRecord(2), "apply" },
        { "single and pomodoro", singleRecord(), pomodoroRecord(), "kind changed" },
        { "equal copies", pomodoroRecord(3), pomodoroRecord(3), "already applied" },
        { "finished stays final", withState(pomodoroRecord(3), TimerRunState::finished), pomodoroRecord(3, 5),
            "finished stays final" },
        { "stopped stays final", withState(pomodoroRecord(3), TimerRunState::stopped), pomodoroRecord(4, 5),
            "stopped stays final" },
        { "backward", pomodoroRecord(3, 2), pomodoroRecord(2, 5), "phase would go backward" },
        { "skips a break", pomodoroRecord(3, 2), pomodoroRecord(5, 5), "would skip a break" },
        { "next phase", pomodoroRecord(3, 2), pomodoroRecord(4, 5), "apply" },
        { "a stop far ahead skips both tests", pomodoroRecord(3, 2),
            withState(pomodoroRecord(6, 5), TimerRunState::stopped), "apply" },
        { "same standing, later and renamed", pomodoroRecord(3, 2), sameButLater, "older than local" },
        { "the merge keeps the local copy", pomodoroRecord(3, 4), pomodoroRecord(3, 2), "older than local" },
        { "higher version, other end", pomodoroRecord(3, 2), newerEnd, "apply" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto decision = LiveApply::decide(c.local, c.remote, "DESK");
        EXPECT_EQ(reasonOf(decision), c.expected);
        // The applied record is compared whole only when neither side carries events; the other
        // rows check the reason alone. The test for a missing local copy must stand before the
        // access to its events.
        if (c.expected == "apply" && (!c.local || c.local->events.empty()) && c.remote.events.empty()) {
            EXPECT_EQ(*decision.record(), c.remote);
        }
    }
}

TEST(LiveApply, AStoppedLocalCopyAndAFinishedIncomingOneGoToTheMerge)
{
    // A final state blocks a running copy, but not another ended one: here the versions decide,
    // and 5 beats 2.
    const TimerRun local = withState(pomodoroRecord(3, 2), TimerRunState::stopped);
    const TimerRun remote = withState(pomodoroRecord(3, 5), TimerRunState::finished);
    EXPECT_EQ(LiveApply::decide(local, remote, "DESK"), LiveApplyDecision::apply(remote));
}

TEST(LiveApply, LocalViewOnlyMovesTheStoredRunForward)
{
    const TimerRun stored = [] {
        TimerRun run = pomodoroRecord(1);
        run.pausedRemaining = 100;
        return run;
    }();
    const TimerRun remote = pomodoroRecord(1, 9, "PHONE");

    // The second argument is the run as shown on screen. When it has ended, its state is taken
    // over and the paused remainder is dropped, since an ended run has nothing left to resume.
    const auto ended = LiveApply::localView(stored, withState(pomodoroRecord(1), TimerRunState::finished), remote);
    TimerRun expected = stored;
    expected.state = TimerRunState::finished;
    expected.pausedRemaining.reset();
    EXPECT_EQ(ended, expected);

    // Phase 3 on screen is ahead of the stored 1, so index, phase, start and end move together.
    TimerRun ahead = pomodoroRecord(3);
    ahead.phaseStart = T + 3300;
    ahead.phaseEnd = T + 3600;
    const auto moved = LiveApply::localView(stored, ahead, remote);
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->phaseIndex, 3);
    EXPECT_EQ(moved->phase, ahead.phase);
    EXPECT_EQ(moved->phaseStart, T + 3300);
    EXPECT_EQ(moved->phaseEnd, T + 3600);
    EXPECT_EQ(moved->pausedRemaining, 100); // nothing else is taken

    EXPECT_EQ(LiveApply::localView(stored, pomodoroRecord(0), remote), stored); // never back
    EXPECT_EQ(LiveApply::localView(stored, std::nullopt, remote), stored);

    // With nothing stored, the screen copy can stand in, but only for the run that the remote
    // record is about.
    TimerRun otherScreen = pomodoroRecord(0);
    otherScreen.runID = runB();
    EXPECT_EQ(LiveApply::localView(std::nullopt, otherScreen, remote), std::nullopt);
    // The screen copy says single while the remote is a Pomodoro; the result takes the remote's
    // kind and keeps the screen's phase index 2.
    const auto fromScreen = LiveApply::localView(std::nullopt, withKind(pomodoroRecord(2), TimerRunKind::single), remote);
    EXPECT_EQ(fromScreen, pomodoroRecord(2));
}

TEST(LiveApply, TargetTable)
{
    struct Case {
        const char* what;
        TimerRun remote;
        std::optional<Uuid> active;
        bool live;
        std::optional<Instant> changedAt;
        LiveApply::Target expected;
    };
    TimerRun other = pomodoroRecord();
    other.runID = runB();
    other.updatedAt = T;
    // The other run was updated at T. It is adopted when the active run changed at T - 1 and
    // refused at T, so a tie keeps the running one. A missing change time or a run that is not
    // live gives way, while a missing active run with a later change time does not. An ended copy
    // of another run is refused before times matter: T - 10 would otherwise let it in.
    const Case cases[] = {
        { "the active run", withState(pomodoroRecord(), TimerRunState::stopped), runA(), true, T + 10,
            LiveApply::Target::same() },
        { "an ended copy of another run", withState(other, TimerRunState::finished), runA(), true, T - 10,
            LiveApply::Target::ignore("stop for another run") },
        { "active run not live", other, runA(), false, T + 10, LiveApply::Target::adopt() },
        { "changed at the same time", other, runA(), true, T, LiveApply::Target::ignore("older than the running run") },
        { "changed a second before", other, runA(), true, T - 1, LiveApply::Target::adopt() },
        { "no change time", other, runA(), true, std::nullopt, LiveApply::Target::adopt() },
        { "no active run", other, std::nullopt, true, T + 10, LiveApply::Target::ignore("older than the running run") },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LiveApply::target(c.remote, c.active, c.live, c.changedAt), c.expected);
    }
}

TEST(LiveApply, ResolvedAndItsConflictLine)
{
    const TimerRun cloud = withState(pomodoroRecord(2, 4), TimerRunState::paused);
    const TimerRun kvs = pomodoroRecord(3, 3);
    // Version outranks phase: v4 at phase 2 beats v3 at phase 3. Swapping the arguments gives the
    // same winner, so the order in which the stores are read does not matter.
    EXPECT_EQ(LiveApply::resolved(cloud, kvs), cloud);
    EXPECT_EQ(LiveApply::resolved(kvs, cloud), cloud);
    // At equal versions, 3 and 3, the stopped copy beats the running one.
    const TimerRun stopped = withState(pomodoroRecord(3, 3), TimerRunState::stopped);
    EXPECT_EQ(LiveApply::resolved(kvs, stopped), stopped);

    EXPECT_EQ(LiveApply::conflictLine(cloud, kvs),
        "livesync conflict runID=AAAAAAAA-0000-0000-0000-000000000001 cloud=v4 paused phaseIndex=2 "
        "kvs=v3 running phaseIndex=3 winner=v4 paused phaseIndex=2");
    // Copies of one run that differ in version alone, 3 and 9, make no conflict line, and neither
    // do copies of two different runs.
    EXPECT_EQ(LiveApply::conflictLine(pomodoroRecord(3, 3), pomodoroRecord(3, 9)), std::nullopt);
    TimerRun other = kvs;
    other.runID = runB();
    EXPECT_EQ(LiveApply::conflictLine(cloud, other), std::nullopt);
}

TEST(LiveApply, NothingIsSavedBackAfterADecision)
{
    // Neither outcome yields a record to save, so taking in a copy cannot start a round of writes
    // between devices.
    EXPECT_EQ(LiveApply::saveAfterApply(LiveApplyDecision::apply(pomodoroRecord())), std::nullopt);
    EXPECT_EQ(LiveApply::saveAfterApply(LiveApplyDecision::ignore("echo")), std::nullopt);
}
