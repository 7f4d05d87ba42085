/*
 * Exercises TimerStack by building a small stack, calling an operation with a fixed instant T and
 * comparing the resulting rows. Time reaches the operations as an argument, so an expected end is
 * plain arithmetic on T. Many operations touch more than the row they name: starting or stopping
 * one may prune idle rows, move the focus or release queued followers, and the tests check those
 * effects too. Refusals and calls without effect are mostly checked by comparing the whole stack
 * with an earlier copy, which also catches a stray change to focus or order.
 */
#include <gtest/gtest.h>

#include "StackTestRows.h"
#include "core/stack/TimerStack.h"

using namespace bexo;
using namespace bexo::stacktest;
using namespace bexo::stacktest::lettered;

TEST(TimerStackStart, StartNewAppliesLengthRuleAndRuns)
{
    struct Case {
        double seconds;
        std::optional<double> armed;
    } cases[] = { { 0.4, std::nullopt }, { 0.5, 1 }, { 43201, std::nullopt }, { 90.2, 90 } };
    for (const auto& c : cases) {
        TimerStack stack;
        auto started = stack.startNew(" " + std::string(79, 'a') + " b", c.seconds, T, idOf(1));
        if (!c.armed) {
            EXPECT_FALSE(started) << c.seconds;
            EXPECT_TRUE(stack.isEmpty());
            continue;
        }
        EXPECT_EQ(started, idOf(1));
        // ASSERT rather than EXPECT, because the test must stop here before it indexes an empty
        // vector.
        ASSERT_EQ(stack.timers.size(), 1u);
        const StackTimer& row = stack.timers[0];
        EXPECT_EQ(row.name, std::string(79, 'a')); // never ends in whitespace
        EXPECT_EQ(row.armed, *c.armed);
        EXPECT_EQ(row.remaining, *c.armed);
        EXPECT_EQ(row.endsAt, T + *c.armed);
        EXPECT_EQ(row.phase, TimerPhase::running);
        EXPECT_TRUE(row.runID);
        EXPECT_EQ(stack.focusedID, idOf(1));
    }
}

// A running current row is left alone and a second row is appended. When the current row is reused
// it keeps its own identifier, so the one passed in goes unused and the return value tells the
// caller which row was taken.
TEST(TimerStackStart, AddReusesOnlyAnIdleOrPausedCurrentRow)
{
    TimerStack running({ runningRow(1, T + 60) }, idOf(1));
    EXPECT_EQ(running.add("b", 120, true, T, idOf(2)), idOf(2));
    ASSERT_EQ(running.timers.size(), 2u);
    EXPECT_EQ(running.timers[1].phase, TimerPhase::running);
    EXPECT_EQ(running.focusedID, idOf(2));

    StackTimer paused = pausedRow(1, 40);
    // An origin is set first so that the later check shows it being cleared: reusing the row
    // begins a new run, with a new run identifier and no origin.
    paused.runOrigin = "mac";
    TimerStack reuse({ paused }, idOf(1));
    EXPECT_EQ(reuse.add("  soup ", 500, true, T, idOf(2)), idOf(1));
    ASSERT_EQ(reuse.timers.size(), 1u);
    const StackTimer& row = reuse.timers[0];
    EXPECT_EQ(row.name, "soup");
    EXPECT_EQ(row.armed, 500);
    EXPECT_EQ(row.endsAt, T + 500);
    EXPECT_NE(row.runID, paused.runID);
    EXPECT_FALSE(row.runOrigin);

    TimerStack idle({ idleRow(1) }, idOf(1));
    // With false as the third argument the idle current row is not reused. A new row takes the
    // focus instead, and the old idle one goes.
    EXPECT_EQ(idle.add("tea", 180, false, T, idOf(2)), idOf(2));
    ASSERT_EQ(idle.timers.size(), 1u); // the idle row is pruned
    EXPECT_EQ(idle.timers[0].id, idOf(2));
    EXPECT_EQ(idle.focusedID, idOf(2));

    // 0.2 rounds to 0 and is refused before anything changes; even the idle row that a successful
    // call would take over or prune is still there.
    TimerStack refused({ idleRow(1) }, idOf(1));
    EXPECT_FALSE(refused.add("tea", 0.2, true, T, idOf(2)));
    EXPECT_EQ(refused, TimerStack({ idleRow(1) }, idOf(1)));
}

// Whether a length is passed decides between the two paths for a paused row. Without one, the 40
// seconds left continue under the same run identifier; with 90, the same row starts over under a
// new one.
TEST(TimerStackStart, StartFocusedResumesOrStartsAfresh)
{
    StackTimer paused = pausedRow(1, 40);
    TimerStack resume({ paused }, idOf(1));
    EXPECT_TRUE(resume.startFocused(T));
    EXPECT_EQ(resume.timers[0].endsAt, T + 40);
    EXPECT_EQ(resume.timers[0].runID, paused.runID);

    TimerStack fresh({ paused }, idOf(1));
    EXPECT_TRUE(fresh.startFocused(T, 90.0));
    EXPECT_EQ(fresh.timers[0].endsAt, T + 90);
    EXPECT_NE(fresh.timers[0].runID, paused.runID);

    TimerStack refused({ idleRow(1) }, idOf(1));
    // The name is applied before the length is judged, so a refused start can still rename the
    // row. Callers can't read false as "nothing changed".
    EXPECT_FALSE(refused.startFocused(T, 0.1, std::string(" pasta ")));
    EXPECT_EQ(refused.timers[0].name, "pasta"); // the name stays
    EXPECT_EQ(refused.timers[0].phase, TimerPhase::idle);

    // False is also the answer when the current row already runs and when the stack has no rows at
    // all.
    TimerStack busy({ runningRow(1, T + 60) }, idOf(1));
    EXPECT_FALSE(busy.startFocused(T));
    EXPECT_FALSE(TimerStack().startFocused(T));
}

// Starts a row by identifier while others keep running. A paused row continues its run, with the
// 0.3 seconds left raised to 1, and a queued row starts without waiting for its predecessor.
TEST(TimerStackStart, BeginRunsIdlePausedAndQueuedRows)
{
    StackTimer paused = pausedRow(2, 0.3);
    TimerStack stack({ runningRow(1, T + 600), paused, queuedRow(3, idOf(1), 120), finishedRow(4) }, idOf(1));
    stack.begin(idOf(2), T);
    EXPECT_EQ(stack.timer(idOf(2))->endsAt, T + 1); // at least one second
    EXPECT_EQ(stack.timer(idOf(2))->runID, paused.runID);
    EXPECT_EQ(stack.focusedID, idOf(2));

    stack.begin(idOf(3), T);
    // Dereferencing into auto copies the row, so these checks read a snapshot taken right after
    // the call.
    auto queued = *stack.timer(idOf(3));
    EXPECT_EQ(queued.phase, TimerPhase::running);
    EXPECT_EQ(queued.endsAt, T + 120);
    // The link is dropped on starting, so the row no longer counts as a follower of row 1, which
    // is still running.
    EXPECT_FALSE(queued.waitsFor);
    EXPECT_TRUE(queued.runID);
    EXPECT_EQ(stack.timer(idOf(1))->phase, TimerPhase::running);

    // Finished rows and unknown identifiers are ignored, and the focus stays where it was.
    TimerStack before = stack;
    stack.begin(idOf(4), T);
    stack.begin(idOf(99), T);
    EXPECT_EQ(stack, before);
}

// Changing the length is refused for a running row, for an invalid length and for an unknown
// identifier. On a paused row it also resets the time left, here from 40 to 120, without resuming
// it.
TEST(TimerStackEdit, SetLengthRenameAndRestart)
{
    TimerStack stack({ runningRow(1, T + 300, 300), pausedRow(2, 40), idleRow(3) }, idOf(1));
    TimerStack before = stack;
    EXPECT_FALSE(stack.setLength(idOf(1), 120));
    EXPECT_FALSE(stack.setLength(idOf(2), 0.3));
    EXPECT_FALSE(stack.setLength(idOf(99), 120));
    EXPECT_EQ(stack, before);

    EXPECT_TRUE(stack.setLength(idOf(2), 120.4));
    EXPECT_EQ(stack.timer(idOf(2))->armed, 120);
    EXPECT_EQ(stack.timer(idOf(2))->remaining, 120);
    EXPECT_EQ(stack.timer(idOf(2))->phase, TimerPhase::paused);

    stack.rename(idOf(1), "  eggs ");
    EXPECT_EQ(stack.timer(idOf(1))->name, "eggs");
    stack.rename(idOf(1), " \n");
    EXPECT_EQ(stack.timer(idOf(1))->name, "");

    auto oldRun = stack.timer(idOf(1))->runID;
    // Zero is not a valid length, so the restart falls back on the row's own 300 seconds: T + 10 +
    // 300 gives T + 310.
    stack.restart(idOf(1), T + 10, 0.0);
    auto restarted = *stack.timer(idOf(1));
    EXPECT_EQ(restarted.armed, 300);
    EXPECT_EQ(restarted.endsAt, T + 310);
    EXPECT_NE(restarted.runID, oldRun);

    stack.restart(idOf(2), T, 60.0);
    EXPECT_EQ(stack.timer(idOf(2))->phase, TimerPhase::running);
    EXPECT_EQ(stack.timer(idOf(2))->endsAt, T + 60);

    // An idle row is not restarted, even with a valid length.
    stack.restart(idOf(3), T, 60.0);
    EXPECT_EQ(stack.timer(idOf(3))->phase, TimerPhase::idle);
}

// Ten seconds overdue would leave -10, which pausing clamps to 0. Resuming then sets the end to T
// + 0, and because an end equal to now counts as due, the next catch-up finishes the row instead
// of losing it.
TEST(TimerStackPause, OverduePauseResumesToAnEndAtNowThatCatchUpFinishes)
{
    TimerStack stack({ runningRow(1, T - 10) }, idOf(1));
    auto run = stack.timers[0].runID;
    stack.pause(T);
    EXPECT_EQ(stack.timers[0].phase, TimerPhase::paused);
    EXPECT_EQ(stack.timers[0].remaining, 0);
    EXPECT_FALSE(stack.timers[0].endsAt);
    stack.resume(T);
    EXPECT_EQ(stack.timers[0].endsAt, T);
    EXPECT_EQ(stack.timers[0].runID, run);
    EXPECT_EQ(stack.catchUp(T), std::vector<Uuid> { idOf(1) });
}

// Starting at T with 200 seconds and pausing at T + 50 leaves 150. Resuming at T + 100 therefore
// ends at T + 250, so the 50 paused seconds are not counted.
TEST(TimerStackToggle, ActsByPhaseOfCurrent)
{
    TimerStack stack({ idleRow(1, 200) }, idOf(1));
    stack.toggle(T);
    EXPECT_EQ(stack.timers[0].phase, TimerPhase::running);
    EXPECT_EQ(stack.timers[0].endsAt, T + 200);
    stack.toggle(T + 50);
    EXPECT_EQ(stack.timers[0].phase, TimerPhase::paused);
    EXPECT_EQ(stack.timers[0].remaining, 150);
    stack.toggle(T + 100);
    EXPECT_EQ(stack.timers[0].endsAt, T + 250);

    // A queued current row does not react, even though the row it waits for is already finished.
    TimerStack queued({ finishedRow(1), queuedRow(2, idOf(1), 60) }, idOf(2));
    TimerStack before = queued;
    queued.toggle(T);
    EXPECT_EQ(queued, before);

    // Toggling a finished current row removes it from the stack.
    TimerStack finished({ runningRow(1, T + 60), finishedRow(2) }, idOf(2));
    finished.toggle(T);
    ASSERT_EQ(finished.timers.size(), 1u);
    EXPECT_EQ(finished.timers[0].id, idOf(1));
}

// Stopping a row releases its followers as if it had ended now. Row 2 starts with its full 300
// seconds, while row 3 waits for row 2 and stays queued. That queued row still counts as active
// when the focus is moved.
TEST(TimerStackStop, StopLeavesAnIdleUnnamedRowAndStartsItsFollowers)
{
    StackTimer named = runningRow(1, T + 600, 600);
    named.name = "focus";
    TimerStack stack({ named, queuedRow(2, idOf(1), 300), queuedRow(3, idOf(2), 60) }, idOf(1));
    stack.stop(idOf(1), T);
    // Another row is active, so the stopped row is pruned.
    ASSERT_EQ(stack.timers.size(), 2u);
    EXPECT_FALSE(stack.timer(idOf(1)));
    EXPECT_EQ(stack.timer(idOf(2))->phase, TimerPhase::running);
    EXPECT_EQ(stack.timer(idOf(2))->endsAt, T + 300);
    EXPECT_EQ(stack.timer(idOf(3))->phase, TimerPhase::next);
    EXPECT_EQ(stack.focusedID, idOf(3)); // last active row

    // With no other active row the stopped one survives as the idle row. Its name is cleared and
    // its time left returns to the full length, but the run identifier is kept.
    TimerStack alone({ named }, idOf(1));
    alone.stop(idOf(1), T);
    ASSERT_EQ(alone.timers.size(), 1u);
    const StackTimer& row = alone.timers[0];
    EXPECT_EQ(row.phase, TimerPhase::idle);
    EXPECT_EQ(row.name, "");
    EXPECT_EQ(row.remaining, 600);
    EXPECT_FALSE(row.endsAt);
    EXPECT_EQ(row.runID, named.runID);

    TimerStack finished({ finishedRow(1) }, idOf(1));
    finished.remove(idOf(1), T);
    ASSERT_EQ(finished.timers.size(), 1u); // emptied, then one fresh idle row
    EXPECT_NE(finished.timers[0].id, idOf(1));
    EXPECT_EQ(finished.timers[0].armed, 300);
}

// The focus names no row and two idle rows are present, so any tidying would show in the
// comparison.
TEST(TimerStackStop, UnknownIdentifierChangesNothingNotEvenPruning)
{
    TimerStack stack({ runningRow(1, T + 60), idleRow(2), idleRow(3) }, idOf(9));
    TimerStack before = stack;
    stack.stop(idOf(42), T);
    EXPECT_EQ(stack, before);
    stack.clear();
    EXPECT_TRUE(stack.isEmpty());
    EXPECT_FALSE(stack.focusedID);
}

TEST(TimerStackCatchUp, FinishesOverdueRowsAndTheirChains)
{
    // A ended 5 minutes ago after 10 minutes; B follows A, C follows B.
    const Instant aEnd = T - 300;
    // An absent bEnd means that B has finished, and the alarm check relies on this. With 180
    // seconds B ended at T - 120, and C, starting from there, ends at T + 480. With 1800 seconds B
    // runs until T + 1500 and C stays queued without an end.
    struct Case {
        double bLength;
        std::vector<Uuid> finished;
        std::optional<Instant> bEnd;
        std::optional<Instant> cEnd;
    } cases[] = {
        { 180, { idOf(1), idOf(2) }, std::nullopt, aEnd + 180 + 600 },
        { 1800, { idOf(1) }, aEnd + 1800, std::nullopt },
    };
    for (const auto& c : cases) {
        TimerStack stack(
            { runningRow(1, aEnd, 600), queuedRow(2, idOf(1), c.bLength), queuedRow(3, idOf(2), 600) }, idOf(1));
        EXPECT_EQ(stack.catchUp(T), c.finished) << c.bLength;
        auto a = *stack.timer(idOf(1));
        EXPECT_EQ(a.phase, TimerPhase::finished);
        EXPECT_TRUE(a.alarming);
        EXPECT_EQ(a.remaining, 0);
        auto b = *stack.timer(idOf(2));
        EXPECT_EQ(b.endsAt, c.bEnd);
        EXPECT_EQ(b.alarming, !c.bEnd);
        EXPECT_EQ(stack.timer(idOf(3))->endsAt, c.cEnd);
    }
}

// Row 3 ended at T - 50, so its 10-second follower ended at T - 40 and is finished in the same
// call, listed right after it.
TEST(TimerStackCatchUp, OrderAcrossRowsAndBoundaries)
{
    TimerStack stack({ runningRow(1, T), runningRow(2, T + 1), runningRow(3, T - 50, 100), queuedRow(4, idOf(3), 10),
                        StackTimer(idOf(5), "", 60, TimerPhase::running) },
        std::nullopt);
    // Rows in stack order, each followed by what its end finished; an end
    // equal to now is due; a running row without an end never is.
    EXPECT_EQ(stack.catchUp(T), (std::vector<Uuid> { idOf(1), idOf(3), idOf(4) }));
    EXPECT_EQ(stack.timer(idOf(2))->phase, TimerPhase::running);
    EXPECT_EQ(stack.timer(idOf(5))->phase, TimerPhase::running);

    // A second call at the same instant finds nothing due, so no row is reported twice.
    TimerStack before = stack;
    EXPECT_TRUE(stack.catchUp(T).empty());
    EXPECT_EQ(stack, before);
}

// Finishing goes by identifier and reaches the first match, so without a limit on passes this
// stack would loop forever. The result may then hold the same identifier several times.
TEST(TimerStackCatchUp, StopsAtThePassLimitWhenRowsStayDue)
{
    // Two rows share an identifier: only the first is ever finished, so the
    // second stays due on every pass. The limit is max(4, twice the rows).
    StackTimer twin = runningRow(1, T - 5);
    TimerStack stack({ runningRow(1, T - 10), twin }, std::nullopt);
    EXPECT_EQ(stack.catchUp(T), std::vector<Uuid>(5, idOf(1))); // two, then one on each of three passes
    EXPECT_EQ(stack.timers[0].phase, TimerPhase::finished);
    EXPECT_EQ(stack.timers[1], twin);

    // A stack of one or two rows still gets four passes.
    const std::pair<std::size_t, std::size_t> limits[] = { { 0, 4 }, { 1, 4 }, { 2, 4 }, { 3, 6 }, { 10, 20 } };
    for (const auto& [rows, limit] : limits) EXPECT_EQ(TimerStack::catchUpPassLimit(rows), limit) << rows;

    // Three rows, two of them twins: one more finish on each of six passes.
    TimerStack three({ runningRow(1, T - 10), twin, runningRow(2, T + 60) }, std::nullopt);
    // The row that isn't due still counts towards the limit, which is 6 here. The first pass lists
    // two finishes and the other five passes one each, making 7.
    EXPECT_EQ(three.catchUp(T), std::vector<Uuid>(7, idOf(1)));
}

// With true as the third argument the idle current row is taken over, so I1 is returned and the
// offered identifier B appears nowhere.
TEST(TimerStackStart, AddReusesAnIdleCurrentRow)
{
    TimerStack stack({ idle(I1) }, I1);
    EXPECT_EQ(stack.add(" b ", 60, true, T, B), I1);
    ASSERT_EQ(ids(stack), (std::vector<Uuid> { I1 }));
    EXPECT_EQ(stack.timers[0].name, "b");
    EXPECT_EQ(stack.timers[0].armed, 60);
    EXPECT_EQ(stack.timers[0].endsAt, T + 60);
    EXPECT_TRUE(stack.timers[0].runID);
}

TEST(TimerStackStart, StartFocusedEdges)
{
    {
        // A resume keeps the origin and clears the alarm and the link.
        TimerStack stack({ paused(A, 42, 600) }, A);
        stack.timers[0].waitsFor = X;
        stack.timers[0].alarming = true;
        EXPECT_TRUE(stack.startFocused(T));
        EXPECT_EQ(stack.timers[0].runOrigin, "iphone");
        EXPECT_FALSE(stack.timers[0].alarming);
        EXPECT_FALSE(stack.timers[0].waitsFor);
    }
    {
        // The fallback current row is started, focused and pruned around.
        TimerStack stack({ idle(A), idle(B) }, std::nullopt);
        EXPECT_TRUE(stack.startFocused(T));
        EXPECT_EQ(ids(stack), (std::vector<Uuid> { A }));
        EXPECT_EQ(stack.focusedID, A);
    }
    // Finished and queued rows refuse even a valid length, and the name "z" is not applied either,
    // unlike the refused start of an idle row.
    for (auto r : { finished(A), queued(A, B, 5) }) {
        TimerStack stack({ r }, A);
        const TimerStack before = stack;
        EXPECT_FALSE(stack.startFocused(T, 60.0, std::string("z")));
        EXPECT_EQ(stack, before) << toText(r.phase);
    }
}

// The one-second minimum applies to the run, not to the stored length: time left becomes 1 while
// armed stays 0.2. The idle row I1 survives although the focus moves away from it.
TEST(TimerStackStart, BeginKeepsArmedAndDoesNotPrune)
{
    TimerStack stack({ idle(A, 0.2), idle(I1) }, I1);
    stack.begin(A, T);
    const auto& r = stack.timers[0];
    EXPECT_EQ(r.remaining, 1);
    EXPECT_EQ(r.endsAt, T + 1);
    EXPECT_EQ(r.armed, 0.2);
    EXPECT_FALSE(r.runOrigin);
    EXPECT_EQ(ids(stack), (std::vector<Uuid> { A, I1 }));
    EXPECT_EQ(stack.focusedID, A);
}

// Idle, paused and queued rows accept a new length, with 119.6 rounded to 120, while a finished
// row refuses a valid one. Changing the length of a queued row does not start it.
TEST(TimerStackEdit, SetLengthAndRenameByPhase)
{
    TimerStack stack(
        { finished(X), idle(B), StackTimer(C, "", 600, TimerPhase::paused, T + 9, 30.0), queued(D, A, 10) },
        std::nullopt);
    EXPECT_FALSE(stack.setLength(X, 120));
    for (const Uuid& rowID : { B, C, D }) {
        EXPECT_TRUE(stack.setLength(rowID, 119.6));
        EXPECT_EQ(row(stack, rowID).armed, 120);
        EXPECT_EQ(row(stack, rowID).remaining, 120);
    }
    EXPECT_FALSE(row(stack, C).endsAt); // a paused row loses its end
    EXPECT_EQ(row(stack, D).phase, TimerPhase::next);

    stack.rename(X, "  done  "); // any phase
    EXPECT_EQ(row(stack, X).name, "done");
    // Trimming comes before the cut at 80 characters, which here falls just after the space. That
    // space stays, whereas startNew and queue remove it.
    stack.rename(B, repeat("r", 79) + " tail"); // the cut is not trimmed again
    EXPECT_EQ(row(stack, B).name, repeat("r", 79) + " ");
    const TimerStack renamed = stack;
    stack.rename(Z, "nobody");
    EXPECT_EQ(stack, renamed);
}

// A usable length replaces the stored one and an unusable one is passed over. With no length
// given, the stored 0.3 is raised to 1. Finished and queued rows are left as they are.
TEST(TimerStackEdit, RestartLengths)
{
    struct Case {
        StackTimer r;
        std::optional<double> seconds;
        std::optional<double> armed; // absent: unchanged
    };
    const std::vector<Case> cases {
        { running(A, T + 10, 300), 120.4, 120 },
        { running(A, T + 10, 300), 50000.0, 300 }, // refused: its own length
        { running(A, T + 10, 0.3), std::nullopt, 1 },
        { finished(A), 60.0, {} },
        { queued(A, B, 60), 60.0, {} },
    };
    for (const auto& c : cases) {
        TimerStack stack({ c.r, idle(I1) }, I1);
        const TimerStack before = stack;
        stack.restart(A, T, c.seconds);
        if (!c.armed) {
            EXPECT_EQ(stack, before);
            continue;
        }
        const auto& r = stack.timers[0];
        EXPECT_EQ(r.armed, *c.armed);
        EXPECT_EQ(r.endsAt, T + *c.armed);
        EXPECT_NE(r.runID, before.timers[0].runID);
        EXPECT_FALSE(r.runOrigin);
        EXPECT_EQ(stack.focusedID, I1); // focus stays, no pruning
        EXPECT_EQ(stack.timers.size(), 2u);
    }
    // Without an identifier the restart acts on the current row, here the second in the stack: T +
    // 3 + 300 gives T + 303.
    TimerStack cur({ idle(I1), running(A, T + 10, 300) }, A);
    cur.restart(T + 3);
    EXPECT_EQ(row(cur, A).endsAt, T + 303);
}

// Pausing leaves the alarm flag alone and resuming clears it. Neither touches the link, whereas
// startFocused drops it when it resumes a paused row.
TEST(TimerStackPause, PauseAndResumeKeepWhatTheyShould)
{
    TimerStack stack({ running(A, T + 50, 600) }, A);
    stack.timers[0].alarming = true;
    stack.timers[0].waitsFor = X;
    stack.pause(A, T);
    EXPECT_TRUE(stack.timers[0].alarming);
    EXPECT_EQ(stack.timers[0].runOrigin, "mac");
    stack.resume(A, T);
    EXPECT_FALSE(stack.timers[0].alarming);
    EXPECT_EQ(stack.timers[0].waitsFor, X);

    // With no end to measure from, pausing keeps the stored 25 seconds.
    TimerStack noEnd({ StackTimer(A, "", 60, TimerPhase::running, std::nullopt, 25.0) }, A);
    noEnd.pause(T);
    EXPECT_EQ(noEnd.timers[0].remaining, 25);

    // A negative time left counts as 0, so the resumed row ends at T rather than before it.
    TimerStack negative({ StackTimer(A, "", 60, TimerPhase::paused, std::nullopt, -4.0) }, A);
    negative.resume(T);
    EXPECT_EQ(negative.timers[0].remaining, 0);
    EXPECT_EQ(negative.timers[0].endsAt, T);

    for (auto other : { idle(A), finished(A), queued(A, B, 5) }) {
        TimerStack s({ other }, A);
        const TimerStack before = s;
        s.resume(A, T);
        s.pause(A, T);
        EXPECT_EQ(s, before) << toText(other.phase);
    }
}

// Compares whole rows, so a field that should survive a stop or a finish is checked as well as
// those that change.
TEST(TimerStackStop, StopAndMarkFinishedFields)
{
    {
        TimerStack stack({ running(A, T + 100, 600, "walk") }, A);
        stack.timers[0].waitsFor = X;
        stack.timers[0].alarming = true;
        const auto run = stack.timers[0].runID;
        stack.stop(A, T);
        ASSERT_EQ(stack.timers.size(), 1u);
        // The positional arguments are identifier, name, length, phase, end, time left, link,
        // alarm, run identifier and origin.
        EXPECT_EQ(stack.timers[0],
            StackTimer(A, "", 600, TimerPhase::idle, std::nullopt, 600.0, std::nullopt, false, run, "mac"));
    }
    {
        // A stopped queued row goes idle and its own followers start now.
        TimerStack stack({ running(R, T + 5), queued(B, R, 10), queued(C, B, 10) }, R);
        // Only the stopped row's follower is released: C starts at T with its 10 seconds, B turns
        // idle and is pruned, and R runs on with the focus.
        stack.stop(B, T);
        EXPECT_EQ(ids(stack), (std::vector<Uuid> { R, C }));
        EXPECT_EQ(row(stack, C).endsAt, T + 10);
        EXPECT_EQ(stack.focusedID, R);
    }
    TimerStack done({ StackTimer(A, "n", 60, TimerPhase::running, T + 5, 5.0, B, false, C, "mac") }, A);
    // Finishing clears the end and the link, sets the time left to 0 and raises the alarm. Name,
    // length, run identifier and origin remain.
    done.markFinished(A);
    EXPECT_EQ(done.timers[0],
        StackTimer(A, "n", 60, TimerPhase::finished, std::nullopt, 0.0, std::nullopt, true, C, "mac"));
    const TimerStack before = done;
    done.markFinished(X);
    EXPECT_EQ(done, before);
}
