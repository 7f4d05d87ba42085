/*
 * Checks which idle entries SlotPruning::pruneIdle drops and which entry it leaves focused, then
 * the same outcome on real TimerStack rows through pruneIdle and stop. Beside an active entry,
 * idle ones go unless a protecting id names them, and being focused does not protect. Among idle
 * entries alone exactly one survives, and an empty list asks for a fresh one. Plans are plain
 * values, so the tests compare them whole.
 */
#include <gtest/gtest.h>

#include "StackTestRows.h"
#include "core/stack/SlotPruning.h"
#include "core/stack/TimerStack.h"

using namespace bexo;
using namespace bexo::stacktest;
using namespace bexo::stacktest::lettered;

namespace {

// R = 1 (active), idle entries I1..I3 = 11..13, others active.
PruneEntry active(std::uint8_t n)
{
    return { idOf(n), false };
}
// Shares its name with the lettered helper that takes a Uuid and builds a StackTimer; the argument
// type picks the overload.
PruneEntry idle(std::uint8_t n)
{
    return { idOf(n), true };
}

// Zero stands for "not given", so the case table cannot use 0 as a row number.
std::optional<Uuid> opt(std::uint8_t n)
{
    return n ? std::optional<Uuid>(idOf(n)) : std::nullopt;
}

} // namespace

TEST(SlotPruningPrune, PlansByCase)
{
    struct Case {
        const char* name;
        std::vector<PruneEntry> slots;
        // Same order as the trailing arguments of pruneIdle; swapping two columns would still
        // compile.
        std::uint8_t focused, keep, pull, confirm, dictation;
        std::vector<std::uint8_t> drop;
        std::uint8_t expectedFocus;
    } cases[] = {
        { "active, spares go, focus stays", { active(1), idle(11), idle(12) }, 1, 0, 0, 0, 0, { 11, 12 }, 1 },
        { "active, focused idle goes", { active(1), idle(11), idle(12) }, 11, 0, 0, 0, 0, { 11, 12 }, 1 },
        { "active, single focused idle", { active(1), idle(11) }, 11, 0, 0, 0, 0, { 11 }, 1 },
        { "active, protected entries stay", { active(1), idle(11), idle(12), idle(13) }, 0, 12, 13, 0, 11, {}, 1 },
        { "active, confirm protected", { active(1), idle(11), idle(12) }, 0, 0, 0, 12, 0, { 11 }, 1 },
        { "idle only, focused survives", { idle(11), idle(12), idle(13) }, 13, 0, 0, 0, 0, { 11, 12 }, 13 },
        { "idle only, earlier focus beats later keep", { idle(11), idle(12), idle(13) }, 11, 13, 0, 0, 0, { 12, 13 },
            11 },
        { "idle only, earlier keep beats later focus", { idle(11), idle(12), idle(13) }, 13, 12, 0, 0, 0, { 11, 13 },
            12 },
        { "idle only, dictation counts for nothing", { idle(11), idle(12) }, 0, 0, 0, 0, 12, { 12 }, 11 },
        { "idle only, pull is the anchor", { idle(11), idle(12) }, 0, 0, 12, 0, 0, { 11 }, 12 },
        { "idle only, pull ignored when kept given", { idle(11), idle(12), idle(13) }, 0, 13, 12, 0, 0, { 11, 12 },
            13 },
        { "single idle never dropped", { idle(11) }, 0, 0, 0, 0, 0, {}, 11 },
        { "active only, last entry focused", { active(1), active(2), active(3) }, 0, 0, 0, 0, 0, {}, 3 },
        { "unknown focus replaced by last active", { active(1), active(2), idle(11) }, 42, 11, 0, 0, 0, {}, 2 },
    };
    for (const auto& c : cases) {
        PrunePlan plan
            = SlotPruning::pruneIdle(c.slots, opt(c.focused), opt(c.keep), opt(c.pull), opt(c.confirm), opt(c.dictation));
        // Expected drops are listed in slot order.
        std::vector<Uuid> drop;
        for (auto n : c.drop) drop.push_back(idOf(n));
        EXPECT_EQ(plan, PrunePlan(drop, idOf(c.expectedFocus), false)) << c.name;
    }
}

TEST(SlotPruningPrune, EmptyListAsksForAFreshIdleEntry)
{
    // Focus and keep name entries that are not in the list, so the plan has no focus to give and
    // only raises its last flag.
    EXPECT_EQ(SlotPruning::pruneIdle({}, idOf(1), idOf(2)), PrunePlan({}, std::nullopt, true));
}

TEST(TimerStackPrune, EmptyStackGetsOneFocusedFreshIdleRow)
{
    TimerStack stack;
    stack.pruneIdle(std::nullopt);
    ASSERT_EQ(stack.timers.size(), 1u);
    const StackTimer& fresh = stack.timers[0];
    EXPECT_EQ(stack.focusedID, fresh.id);
    // The id is not known beforehand, so it is taken from the row itself and checked separately
    // for not being nil.
    EXPECT_EQ(fresh, StackTimer(fresh.id, "", 300, TimerPhase::idle, std::nullopt, 300.0));
    EXPECT_FALSE(fresh.id.isNil());
}

TEST(TimerStackPrune, RemovesDroppedRowsAndRepairsFocus)
{
    // Rows 11 and 12 both go, although 12 has the focus. A finished row counts as active, so row 2
    // is the last active one.
    TimerStack stack({ idleRow(11), runningRow(1, T + 60), idleRow(12), finishedRow(2) }, idOf(12));
    stack.pruneIdle(std::nullopt);
    ASSERT_EQ(stack.timers.size(), 2u);
    EXPECT_EQ(stack.timers[0].id, idOf(1));
    EXPECT_EQ(stack.timers[1].id, idOf(2));
    EXPECT_EQ(stack.focusedID, idOf(2)); // last active row

    TimerStack kept({ runningRow(1, T + 60), idleRow(11), idleRow(12) }, idOf(1));
    // The argument protects row 12, so only 11 goes and the focus on row 1 is left alone.
    kept.pruneIdle(idOf(12));
    ASSERT_EQ(kept.timers.size(), 2u);
    EXPECT_EQ(kept.timers[1].id, idOf(12));
    EXPECT_EQ(kept.focusedID, idOf(1));
}

TEST(TimerStackPrune, QueuedRowCountsAsActiveAndTakesTheFocusWhenLast)
{
    TimerStack stack(
        { runningRow(1, T + 60), pausedRow(2, 30), finishedRow(3), queuedRow(4, idOf(1), 60) }, std::nullopt);
    TimerStack before = stack;
    stack.pruneIdle(std::nullopt);
    EXPECT_EQ(stack.timers, before.timers);
    EXPECT_EQ(stack.focusedID, idOf(4));
}

TEST(TimerStackPrune, StoppingTheOnlyRunningRowBesideAnIdleOne)
{
    for (bool focusStopped : { true, false }) {
        TimerStack stack({ idleRow(11), runningRow(1, T + 60) }, std::nullopt);
        // Stopping turns row 1 idle, leaving two idle rows. With the focus on it, row 1 survives;
        // without a focus the first in the list does, which is 11.
        if (focusStopped) stack.focusedID = idOf(1);
        stack.stop(idOf(1), T);
        ASSERT_EQ(stack.timers.size(), 1u);
        Uuid survivor = focusStopped ? idOf(1) : idOf(11);
        EXPECT_EQ(stack.timers[0].id, survivor);
        EXPECT_EQ(stack.timers[0].phase, TimerPhase::idle);
        EXPECT_EQ(stack.focusedID, survivor);
    }
}

TEST(SlotPruningPrune, PruneEdges)
{
    // A single idle entry stays, whatever is given.
    EXPECT_EQ(SlotPruning::pruneIdle({ { I1, true } }, X, I2, I3, R, D), PrunePlan({}, I1, false));

    // The stopped row and the idle one: the focused idle one survives.
    TimerStack s({ running(R, T + 60, 600, "run"), idle(I1) }, I1);
    // R stands before I1, so list order alone would have kept R; the focus decides.
    s.stop(R, T);
    EXPECT_EQ(ids(s), (std::vector<Uuid> { I1 }));
    EXPECT_EQ(s.focusedID, I1);
}
