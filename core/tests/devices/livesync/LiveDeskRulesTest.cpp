/*
 * Checks how the rows of a desk reach the local timers. A Pomodoro row becomes a snapshot for the
 * one Timer, plain rows are added to, updated in and removed from a TimerStack, and an address
 * rule picks the identifier an action is sent to. The caller owns the set of adopted identifiers
 * and must pass the same one to each apply, since it records which stack timers came from a desk.
 * The clock stands still at kNow, so ends can be compared exactly.
 */
#include <gtest/gtest.h>

#include "core/devices/livesync/LiveDeskRules.h"

using namespace bexo;

namespace {

const Instant kNow = Instant::fromSecondsSince1970(1798675200);
const std::string kTimerID = "ABCDEF11-2222-3333-4444-555555555555";

LiveDeskTimer row(std::string id, std::string kind, std::string state)
{
    LiveDeskTimer r;
    r.id = std::move(id);
    r.kind = std::move(kind);
    r.state = std::move(state);
    r.phase = "work";
    r.workSeconds = 1500;
    r.shortBreakSeconds = 300;
    r.longBreakSeconds = 900;
    r.rounds = 4;
    r.origin = "PHONE";
    r.startedOn = "iPhone";
    return r;
}

// A row stores its end in whole seconds, so the cast cuts off any fraction; the cases here use
// whole offsets.
LiveDeskTimer endingIn(LiveDeskTimer r, double seconds)
{
    r.phaseEnd = static_cast<std::int64_t>(kNow.secondsSince1970() + seconds);
    return r;
}

} // namespace

TEST(LiveDeskRow, AFinishedPomodoroRowStillReachesTheTimer)
{
    TestClock clock(kNow);
    Timer timer(*Uuid::fromText(kTimerID), 1500);
    // The running plain row comes first on purpose: adopting must pass over it and take the
    // Pomodoro row, although that one has finished.
    LiveDeskState desk(3, "D", { row("A", "timer", "running"), endingIn(row(kTimerID, "pomodoro", "finished"), -5) });
    const auto snapshot = LiveDeskRow::snapshot(desk.timers[1], timer, clock);
    EXPECT_EQ(snapshot.phase, TimerPhase::finished);
    EXPECT_TRUE(snapshot.alarming);
    // The row's end lies 5 s in the past; a finished snapshot carries none, so nothing counts down
    // from it.
    EXPECT_FALSE(snapshot.endsAt);
    ComputerDesk::adopt(desk, timer, clock);
    EXPECT_EQ(timer.phase.get(), TimerPhase::finished);
}

TEST(LiveDeskRow, TheLocalEndStaysWithinTwoSecondsForTheSameRunAndPhase)
{
    TestClock clock(kNow);
    Timer timer(*Uuid::fromText(kTimerID), 1500);
    timer.start(clock);
    ASSERT_EQ(timer.endsAt(), kNow + 1500);
    std::string lowerID = kTimerID;
    // The cast to unsigned char is needed because tolower is undefined for negative values.
    for (char& c : lowerID) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    struct Case {
        const char* what;
        std::string id;
        double remoteIn;
        std::int64_t phaseIndex;
        double expectedEnd;
    };
    // The local end is kNow + 1500. A remote end of 1501 differs by less than 2 s and is ignored,
    // which keeps the countdown from jumping; 1502 reaches the limit and is taken. Run and phase
    // index must match as well, and the run is compared as text, so case matters.
    const Case cases[] = {
        { "1 s apart keeps the local end", kTimerID, 1501, 0, 1500 },
        { "2 s apart takes the remote end", kTimerID, 1502, 0, 1502 },
        { "another phase index", kTimerID, 1501, 1, 1501 },
        { "a lower-case id never matches", lowerID, 1501, 0, 1501 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LiveDeskTimer r = endingIn(row(c.id, "pomodoro", "running"), c.remoteIn);
        r.phaseIndex = c.phaseIndex;
        EXPECT_EQ(LiveDeskRow::snapshot(r, timer, clock).endsAt, kNow + c.expectedEnd);
    }
}

TEST(LiveDeskRow, SnapshotClampsRoundsRoundPresetAndRemainder)
{
    TestClock clock(kNow);
    Timer timer(Uuid::random(), 60);
    // Each field is out of range and is brought back: 12 rounds to 8, round 0 to 1, a preset of 0
    // to 1. The identifier is no UUID, so the snapshot falls back on the run the timer already
    // has.
    LiveDeskTimer r = row("not-a-uuid", "pomodoro", "paused");
    r.rounds = 12;
    r.round = 0;
    r.workSeconds = 0;
    r.pausedRemaining = -30;
    const auto snapshot = LiveDeskRow::snapshot(r, timer, clock);
    EXPECT_EQ(snapshot.lengths->rounds, 8);
    EXPECT_EQ(snapshot.pomodoroRound, 1);
    EXPECT_EQ(snapshot.presetSeconds, 1);
    EXPECT_EQ(snapshot.remaining, 0); // never below 0
    EXPECT_EQ(snapshot.runID, timer.runID);
    EXPECT_TRUE(snapshot.pomodoroActive);
    EXPECT_EQ(snapshot.updatedAt, kNow);

    const auto stopped = LiveDeskRow::snapshot(row(kTimerID, "pomodoro", "stopped"), timer, clock);
    EXPECT_EQ(stopped.phase, TimerPhase::idle);
    EXPECT_TRUE(stopped.clearsPomodoro);
    EXPECT_EQ(stopped.runID, Uuid::fromText(kTimerID));

    // A ready row may replace an idle timer but not a running one, while a stopped row ends a
    // running timer.
    EXPECT_TRUE(LiveDeskRow::overwrites("ready", TimerPhase::idle));
    EXPECT_FALSE(LiveDeskRow::overwrites("ready", TimerPhase::running));
    EXPECT_TRUE(LiveDeskRow::overwrites("stopped", TimerPhase::running));
}

TEST(LiveDeskList, AddsUpdatesAndRemovesPlainRows)
{
    TestClock clock(kNow);
    TimerStack stack;
    std::set<std::string> adopted;
    const std::string a = "AAAAAAAA-0000-0000-0000-000000000001";
    const std::string b = "BBBBBBBB-0000-0000-0000-000000000002";
    const std::string c = "CCCCCCCC-0000-0000-0000-000000000003";
    const std::string d = "DDDDDDDD-0000-0000-0000-000000000004";
    LiveDeskTimer paused = row(a, "timer", "paused");
    paused.label = "  Tea  ";
    paused.pausedRemaining = 120;
    LiveDeskTimer ready = row(b, "timer", "ready");
    // The longest accepted length is 43200 s, which is 12 hours; one second more and the row is
    // skipped.
    LiveDeskTimer tooLong = row(c, "timer", "running");
    tooLong.workSeconds = 43201;
    LiveDeskTimer longest = row(d, "timer", "running");
    longest.workSeconds = 43200;
    // Five rows give two timers: the ready one is not added, the one of 43201 s is too long, and
    // the Pomodoro belongs to the Timer, not the stack. The adopted set holds just the two that
    // were added.
    LiveDeskList::apply(LiveDeskState(1, "D", { paused, ready, tooLong, longest, row(kTimerID, "pomodoro", "running") }),
        stack, clock, adopted);

    ASSERT_EQ(stack.timers.size(), 2u);
    const auto tea = *stack.timer(*Uuid::fromText(a));
    EXPECT_EQ(tea.phase, TimerPhase::paused);
    EXPECT_EQ(tea.remaining, 120);
    EXPECT_FALSE(tea.endsAt);
    EXPECT_EQ(tea.runID, Uuid::fromText(a));
    EXPECT_EQ(tea.name, "  Tea  "); // the update that follows the add keeps the label as sent
    EXPECT_TRUE(stack.timer(*Uuid::fromText(d)));
    EXPECT_EQ(adopted, (std::set<std::string> { a, d }));

    // Row a leaves the desk: its timer goes, and so does its identifier.
    LiveDeskList::apply(LiveDeskState(2, "D", { longest }), stack, clock, adopted);
    EXPECT_FALSE(stack.timer(*Uuid::fromText(a)));
    EXPECT_EQ(adopted, std::set<std::string> { d });
}

TEST(LiveDeskList, ALocallyRunningTimerIsNotChangedByAReadyRow)
{
    TestClock clock(kNow);
    const Uuid id = *Uuid::fromText(kTimerID);
    TimerStack stack({ StackTimer(id, "Mine", 300, TimerPhase::running, kNow + 300) }, id);
    std::set<std::string> adopted;
    // The ready row leaves the running timer as it is, yet its identifier is still noted as
    // adopted.
    LiveDeskList::apply(LiveDeskState(1, "D", { row(kTimerID, "timer", "ready") }), stack, clock, adopted);
    EXPECT_EQ(stack.timers[0].phase, TimerPhase::running);
    EXPECT_EQ(adopted, std::set<std::string> { kTimerID });

    // Once the timer is idle the same row gets through, and its 1500 s replace the armed length.
    stack.timers[0].phase = TimerPhase::idle;
    LiveDeskList::apply(LiveDeskState(2, "D", { row(kTimerID, "timer", "ready") }), stack, clock, adopted);
    EXPECT_EQ(stack.timers[0].armed, 1500);

    // A lower-case identifier that leaves removes nothing.
    TimerStack other({ StackTimer(id, "Mine", 300, TimerPhase::running, kNow + 300) }, id);
    std::set<std::string> lower { "abcdef11-2222-3333-4444-555555555555" };
    LiveDeskList::apply(LiveDeskState(3, "D", {}), other, clock, lower);
    EXPECT_EQ(other.timers.size(), 1u);
}

TEST(LiveDeskAddress, PicksTheRunThenTheOnlyAdoptedThenTheLocal)
{
    // A run counts only if it is among the adopted: "R" is, "Q" is not. Failing that, a single
    // adopted identifier is used, and with two or none the choice would be a guess, so the local
    // one stands.
    EXPECT_EQ(LiveDeskAddress::id("L", std::string("R"), { "R", "X" }), "R");
    EXPECT_EQ(LiveDeskAddress::id("L", std::nullopt, { "R", "X" }), "L");
    EXPECT_EQ(LiveDeskAddress::id("L", std::string("Q"), { "X" }), "X");
    EXPECT_EQ(LiveDeskAddress::id("L", std::nullopt, {}), "L");
}
