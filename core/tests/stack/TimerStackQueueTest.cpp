/*
 * Covers queued rows from the time they are appended until they are released, reordered or
 * projected. A queued row names its predecessor in waitsFor and starts from the instant that
 * predecessor ended, even if that lies in the past, so a late release can finish several rows at
 * once. Countdown::beginQueued does the arithmetic for one release, and releaseFollowers carries
 * the result down the chain. Reordering must rewrite the links as well as the order, because
 * release and projection follow the links.
 */
#include <gtest/gtest.h>

#include "StackTestRows.h"
#include "core/stack/Countdown.h"
#include "core/stack/TimerStack.h"

using namespace bexo;
using namespace bexo::stacktest;
using namespace bexo::stacktest::lettered;

// The second argument is the start and the third is now. A 180-second row looked at 60 seconds
// after its start has 120 left. Lengths are held between 1 and 86400, so 0.2 becomes 1 and 100000
// becomes 86400.
TEST(Countdown, ReleaseRuleAtTheGivenTimes)
{
    struct Case {
        double armed;
        double nowOffset;
        std::optional<double> endOffset;
        double remaining;
        bool finished;
        // This offset is set even when the row is already over and has no running end, because a
        // follower needs that instant as its own start.
        double elapsedOffset;
        double length;
    } cases[] = {
        { 180, 60, 180, 120, false, 180, 180 },
        { 180, 180, std::nullopt, 0, true, 180, 180 }, // an end equal to now is over
        { 180, 200, std::nullopt, 0, true, 180, 180 }, { 0.2, 0, 1, 1, false, 1, 1 },
        { 100000, 0, 86400, 86400, false, 86400, 86400 },
        { 60, -30, 60, 90, false, 60, 60 }, // wall clock set back: more time than the length
    };
    for (const auto& c : cases) {
        QueuedStart q = Countdown::beginQueued(c.armed, T, T + c.nowOffset);
        std::optional<Instant> end;
        if (c.endOffset) end = T + *c.endOffset;
        EXPECT_EQ(q, (QueuedStart { c.length, c.length, end, c.remaining, c.finished, T + c.elapsedOffset }))
            << c.armed << " at " << c.nowOffset;
    }
}

// An unknown predecessor or an invalid length adds nothing. 43200.4 is accepted because the limit
// is checked after rounding.
TEST(TimerStackQueue, QueueAppendsBehindAKnownRow)
{
    TimerStack stack({ runningRow(1, T + 600), idleRow(2) }, idOf(2));
    EXPECT_FALSE(stack.queue("x", 60, idOf(9), idOf(3)));
    EXPECT_FALSE(stack.queue("x", 0.4, idOf(1), idOf(3)));
    EXPECT_EQ(stack.timers.size(), 2u);

    EXPECT_EQ(stack.queue("  " + std::string(79, 'n') + " tail", 43200.4, idOf(1), idOf(3)), idOf(3));
    ASSERT_EQ(stack.timers.size(), 3u);
    const StackTimer& row = stack.timers.back();
    EXPECT_EQ(row.id, idOf(3));
    EXPECT_EQ(row.name, std::string(79, 'n')); // cut, then trimmed again
    EXPECT_EQ(row.armed, 43200);
    EXPECT_EQ(row.remaining, 43200);
    EXPECT_EQ(row.phase, TimerPhase::next);
    EXPECT_EQ(row.waitsFor, idOf(1));
    // A queued row has no run identifier until it is started.
    EXPECT_FALSE(row.runID);
    EXPECT_EQ(stack.focusedID, idOf(2)); // no pruning, focus stays
}

TEST(TimerStackQueue, ChainReleasedFromAPastEndCarriesElapsedEnds)
{
    // B follows A with 3 minutes, C follows B; A ended 10 minutes ago.
    const Instant aEnd = T - 600;
    // B ended at T - 420. With 120 seconds C ended at T - 300 and row 4 at T - 240, so all three
    // are finished. With 1200 seconds C ends at T + 780, and the chain stops there with row 4
    // still queued.
    for (double cLength : { 120.0, 1200.0 }) {
        TimerStack stack(
            { finishedRow(1), queuedRow(2, idOf(1), 180), queuedRow(3, idOf(2), cLength), queuedRow(4, idOf(3), 60) },
            idOf(1));
        std::vector<Uuid> finished;
        stack.releaseFollowers(idOf(1), aEnd, T, finished);
        auto b = *stack.timer(idOf(2));
        auto c = *stack.timer(idOf(3));
        EXPECT_EQ(b.phase, TimerPhase::finished);
        EXPECT_TRUE(b.alarming);
        EXPECT_TRUE(b.runID);
        EXPECT_FALSE(b.waitsFor);
        if (cLength == 120) {
            EXPECT_EQ(finished, (std::vector<Uuid> { idOf(2), idOf(3), idOf(4) }));
            EXPECT_EQ(c.phase, TimerPhase::finished);
            EXPECT_TRUE(c.alarming);
        } else {
            EXPECT_EQ(finished, (std::vector<Uuid> { idOf(2) }));
            EXPECT_EQ(c.phase, TimerPhase::running);
            EXPECT_EQ(c.endsAt, aEnd + 180 + 1200); // 23 minutes after A's end
            EXPECT_EQ(c.remaining, 780);
            EXPECT_FALSE(c.alarming);
            EXPECT_EQ(stack.timer(idOf(4))->phase, TimerPhase::next); // waits for C's own end
        }
        EXPECT_EQ(stack.focusedID, idOf(1));
    }
}

// A ended at T - 300, so B ended at T - 240 and D, following B, at T - 210. C has 900 seconds and
// runs until T + 600.
TEST(TimerStackQueue, ReleaseGoesDepthFirstAndSkipsRowsNoLongerQueued)
{
    // B and C both follow A; B is over, C is not; D follows B.
    TimerStack stack({ finishedRow(1), queuedRow(2, idOf(1), 60), queuedRow(3, idOf(1), 900), queuedRow(4, idOf(2), 30),
                        pausedRow(5, 20) },
        std::nullopt);
    // The link alone does not make a row a follower; it must also be in the queued phase, so this
    // paused row is not started.
    stack.timers[4].waitsFor = idOf(1); // waits for A but is not queued
    std::vector<Uuid> finished { idOf(2) }; // already listed: not repeated
    stack.releaseFollowers(idOf(1), T - 300, T, finished);
    EXPECT_EQ(finished, (std::vector<Uuid> { idOf(2), idOf(4) }));
    EXPECT_EQ(stack.timer(idOf(3))->phase, TimerPhase::running);
    EXPECT_EQ(stack.timer(idOf(3))->endsAt, T + 600);
    EXPECT_EQ(stack.timer(idOf(5))->phase, TimerPhase::paused);
    EXPECT_EQ(stack.timer(idOf(5))->remaining, 20);
}

TEST(TimerStackQueue, ReleaseTerminatesOnLoops)
{
    TimerStack stack({ finishedRow(1), queuedRow(2, idOf(3), 10), queuedRow(3, idOf(2), 10), queuedRow(4, idOf(4), 10) },
        std::nullopt);
    // With this link the chain runs 1, 2, 3, and the two rows end at T - 90 and T - 80. Row 4
    // waits only for itself, so no release from row 1 reaches it.
    stack.timers[1].waitsFor = idOf(1);
    std::vector<Uuid> finished;
    stack.releaseFollowers(idOf(1), T - 100, T, finished);
    EXPECT_EQ(finished, (std::vector<Uuid> { idOf(2), idOf(3) }));
    EXPECT_EQ(stack.timer(idOf(4))->phase, TimerPhase::next);
}

namespace {

std::vector<Uuid> order(const TimerStack& stack)
{
    std::vector<Uuid> ids;
    for (const auto& row : stack.timers) ids.push_back(row.id);
    return ids;
}

} // namespace

// Positions count queued rows only, so 0 is X and not R. The destination applies to the list left
// after the moved rows are taken out: moving 0 and 2 to 1 leaves Y alone, and inserting behind it
// gives Y, X, Z. Moved rows keep their relative order.
TEST(TimerStackQueue, MoveQueuedReordersAndRelinks)
{
    // R running; X(2), Y(3), Z(4) queued.
    struct Case {
        std::set<int> from;
        int to;
        std::vector<std::uint8_t> expected;
    } cases[] = {
        { { 0 }, 3, { 3, 4, 2 } }, // Y, Z, X
        { { 2 }, 0, { 4, 2, 3 } },
        { { 0, 2 }, 1, { 3, 2, 4 } },
        { { 0, 7, -1 }, 9, { 3, 4, 2 } }, // out-of-range indices ignored, destination clamped
        { {}, 1, { 2, 3, 4 } },
    };
    for (const auto& c : cases) {
        TimerStack stack(
            { runningRow(1, T + 60), queuedRow(2, idOf(1), 60), queuedRow(3, idOf(2), 60), queuedRow(4, idOf(3), 60) },
            idOf(1));
        stack.moveQueued(c.from, c.to);
        std::vector<Uuid> expected { idOf(1) };
        for (auto n : c.expected) expected.push_back(idOf(n));
        EXPECT_EQ(order(stack), expected) << c.to;
        // Walks the new order and expects each queued row to wait for the one just before it, with
        // the first waiting for R.
        std::optional<Uuid> link = idOf(1);
        for (std::size_t i = 1; i < stack.timers.size(); ++i) {
            EXPECT_EQ(stack.timers[i].waitsFor, link) << c.to << " row " << i;
            link = stack.timers[i].id;
        }
        EXPECT_EQ(stack.focusedID, idOf(1));
    }
}

// Even a move that changes nothing among the queued rows rebuilds the stack, with the others first
// in their old order. The link skips idle row 4, which stands directly before the queued row,
// since an idle row has no end to wait for.
TEST(TimerStackQueue, MoveQueuedPutsQueuedRowsAfterEveryOtherRow)
{
    TimerStack stack(
        { runningRow(1, T + 60), queuedRow(2, idOf(1), 60), runningRow(3, T + 90), idleRow(4) }, std::nullopt);
    stack.moveQueued({ 0 }, 0);
    EXPECT_EQ(order(stack), (std::vector<Uuid> { idOf(1), idOf(3), idOf(4), idOf(2) }));
    EXPECT_EQ(stack.timers.back().waitsFor, idOf(3)); // behind the last running row
}

// With no running or paused row the first queued one gets no link, and the next waits for it. In
// the second stack the paused row counts as a predecessor and is chosen although it stands after
// the queued row. Relinking doesn't reorder.
TEST(TimerStackQueue, RelinkQueueHeads)
{
    TimerStack alone({ idleRow(1), queuedRow(2, idOf(1), 60), queuedRow(3, idOf(1), 60) }, std::nullopt);
    alone.relinkQueue();
    EXPECT_FALSE(alone.timers[1].waitsFor);
    EXPECT_EQ(alone.timers[2].waitsFor, idOf(2));

    TimerStack two({ runningRow(1, T + 60), queuedRow(3, idOf(9), 60), pausedRow(2, 30) }, std::nullopt);
    two.relinkQueue();
    EXPECT_EQ(two.timers[1].waitsFor, idOf(2));
}

// Lengths add up along the links: 600 + 180 gives 780, and a length of 0 counts as 1, giving 781.
// A chain that loops or doesn't lead to a running row has no projected end.
TEST(TimerStackQueue, ProjectedEndFollowsTheChain)
{
    TimerStack stack(
        { runningRow(1, T + 600), queuedRow(2, idOf(1), 180), queuedRow(3, idOf(2), 0), queuedRow(4, idOf(4), 60),
            queuedRow(5, idOf(6), 60), queuedRow(6, idOf(5), 60), queuedRow(7, std::nullopt, 60), idleRow(8) },
        std::nullopt);
    EXPECT_EQ(stack.projectedEnd(idOf(1), T), T + 600);
    EXPECT_EQ(stack.projectedEnd(idOf(2), T), T + 780);
    EXPECT_EQ(stack.projectedEnd(idOf(3), T), T + 781);
    EXPECT_FALSE(stack.projectedEnd(idOf(4), T)); // waits for itself
    EXPECT_FALSE(stack.projectedEnd(idOf(5), T)); // two rows waiting for each other
    EXPECT_FALSE(stack.projectedEnd(idOf(7), T));
    EXPECT_FALSE(stack.projectedEnd(idOf(8), T));
    EXPECT_FALSE(stack.projectedEnd(idOf(99), T));

    // A paused head has no known end, so the rows behind it lose their projections too.
    stack.pause(idOf(1), T);
    EXPECT_FALSE(stack.projectedEnd(idOf(2), T));
    EXPECT_FALSE(stack.projectedEnd(idOf(3), T));
}

// Row 3 is linked to row 1 but already running, and row 4 follows only indirectly, so neither is
// listed.
TEST(TimerStackQueue, FollowerIDsListsOnlyQueuedDirectFollowers)
{
    std::vector<QueueSlot> slots {
        { idOf(1), TimerPhase::running, std::nullopt },
        { idOf(2), TimerPhase::next, idOf(1) },
        { idOf(3), TimerPhase::running, idOf(1) },
        { idOf(4), TimerPhase::next, idOf(2) },
        { idOf(5), TimerPhase::next, idOf(1) },
    };
    EXPECT_EQ(TimerStack::followerIDs(idOf(1), slots), (std::vector<Uuid> { idOf(2), idOf(5) }));
    EXPECT_TRUE(TimerStack::followerIDs(idOf(9), slots).empty());
}

TEST(TimerStackQueue, EarliestRunningIndex)
{
    using Items = std::vector<PlannedItem>;
    // An item whose second value is set waits for the item at that index and is passed over, so 30
    // wins over a waiting 5. On a tie the first item wins.
    struct Case {
        Items items;
        std::optional<std::size_t> expected;
    } cases[] = {
        { { { 300, std::nullopt }, { 120, 0 }, { 120, std::nullopt }, { 60, std::nullopt } }, 3 },
        { { { 60, std::nullopt }, { 60, std::nullopt } }, 0 },
        { { { 10, 1 }, { 20, 0 } }, std::nullopt },
        { {}, std::nullopt },
        { { { 5, 1 }, { 30, std::nullopt } }, 1 },
    };
    for (const auto& c : cases) EXPECT_EQ(TimerStack::earliestRunningIndex(c.items), c.expected);
}

TEST(TimerStackQueue, StackQueueAndReleaseEdges)
{
    // The predecessor may be in any phase.
    TimerStack stack({ idle(A) }, A);
    EXPECT_EQ(stack.queue("", 5, A, X), X);

    TimerStack rows({ running(A, T + 5), queued(B, A, 100000), queued(C, A, 0.2) }, A);
    rows.timers[1].runOrigin = "mac";
    std::vector<Uuid> done;
    // The predecessor's own phase is not checked: A is still running, yet both followers start at
    // the given instant. Neither is over by T, so the list of finished rows stays empty.
    rows.releaseFollowers(A, T, T, done);
    EXPECT_EQ(row(rows, B).armed, 86400);
    EXPECT_EQ(row(rows, B).remaining, 86400);
    EXPECT_FALSE(row(rows, B).runOrigin);
    EXPECT_EQ(row(rows, C).armed, 1);
    EXPECT_EQ(row(rows, C).endsAt, T + 1);
    EXPECT_TRUE(done.empty());

    // A destination below zero is clamped to the front.
    TimerStack moved({ running(R, T + 100), queued(X, R, 10), queued(Y, X, 20), queued(Z, Y, 30) }, R);
    // Position 1 among the queued rows is Y. After the move it waits for R, and X waits for Y.
    moved.moveQueued({ 1 }, -5);
    EXPECT_EQ(ids(moved), (std::vector<Uuid> { R, Y, X, Z }));
    EXPECT_EQ(row(moved, Y).waitsFor, R);
    EXPECT_EQ(row(moved, X).waitsFor, Y);
}

TEST(TimerStackQueue, ProjectedEndEdges)
{
    // No upper cap, unlike the release.
    TimerStack longChain({ running(A, T + 10), queued(B, A, 100000) }, std::nullopt);
    // 10 + 100000 gives 100010, whereas releasing the same row would hold its length to 86400.
    EXPECT_EQ(longChain.projectedEnd(B, T), T + 100010);
    // A running head without an end, or an idle or finished one, makes the end unknown.
    for (auto head : { StackTimer(A, "", 60, TimerPhase::running, std::nullopt, 30.0), idle(A), finished(A) }) {
        TimerStack s({ head, queued(B, A, 5) }, std::nullopt);
        EXPECT_FALSE(s.projectedEnd(B, T)) << toText(head.phase);
    }
    // With B itself in the third argument there is no answer, though the same chain gave an end
    // above.
    EXPECT_FALSE(longChain.projectedEnd(B, T, { B }));
}
