#include <gtest/gtest.h>

#include "core/sync/BexoStackSyncState.h"

using namespace bexo;

namespace {

Instant s1970(double seconds)
{
    return Instant::fromSecondsSince1970(seconds);
}

BexoStackSyncRow idleRow(const Uuid& id, std::string name = "Tea")
{
    BexoStackSyncRow row;
    row.id = id;
    row.name = std::move(name);
    row.duration = 300;
    row.phase = TimerPhase::idle;
    row.remaining = 300;
    return row;
}

BexoStackSyncRow pausedRow(const Uuid& id, double remaining)
{
    BexoStackSyncRow row = idleRow(id);
    row.phase = TimerPhase::paused;
    row.remaining = remaining;
    return row;
}

const BexoSyncedTimer* find(const BexoStackSync& payload, const Uuid& id)
{
    for (const auto& row : payload.timers)
        if (row.id == id) return &row;
    return nullptr;
}

} // namespace

TEST(StackSyncState, FreshSnapshotStampsAndRepeatsItself)
{
    const Uuid a = Uuid::random(), b = Uuid::random();
    BexoStackSyncState state;
    EXPECT_FALSE(state.didSnapshot());
    EXPECT_FALSE(state.contains(a));

    auto first = state.snapshot({ idleRow(a), idleRow(b) }, a, "mac", s1970(100.0004));
    EXPECT_TRUE(state.didSnapshot());
    EXPECT_EQ(first.version, 2);
    EXPECT_EQ(first.updatedAt, s1970(100.0));
    EXPECT_EQ(first.focusedID, a);
    ASSERT_EQ(first.timers.size(), 2u);
    for (const auto& row : first.timers) {
        EXPECT_EQ(row.createdAt, s1970(100.0));
        EXPECT_EQ(row.updatedAt, s1970(100.0));
        EXPECT_EQ(row.origin, "mac");
        EXPECT_FALSE(row.removed);
    }

    auto again = state.snapshot({ idleRow(b), idleRow(a) }, a, "mac", s1970(160));
    EXPECT_EQ(again, first);

    auto refocused = state.snapshot({ idleRow(a), idleRow(b) }, b, "mac", s1970(220));
    EXPECT_EQ(refocused.timers, first.timers);
    EXPECT_EQ(refocused.updatedAt, s1970(220));
    auto unfocused = state.snapshot({ idleRow(a), idleRow(b) }, std::nullopt, "mac", s1970(230));
    EXPECT_EQ(unfocused.updatedAt, s1970(230));
}

TEST(StackSyncState, WhatCountsAsAChange)
{
    const Uuid a = Uuid::random();
    BexoStackSyncRow running = idleRow(a);
    running.phase = TimerPhase::running;
    running.endDate = s1970(500);
    running.remaining = 300;

    BexoStackSyncState state;
    auto first = state.snapshot({ running }, std::nullopt, "mac", s1970(100));
    running.remaining = 250; // time left of a running timer does not count
    EXPECT_EQ(state.snapshot({ running }, std::nullopt, "mac", s1970(150)), first);
    running.endDate = s1970(500.0004); // rounds to the same end
    EXPECT_EQ(state.snapshot({ running }, std::nullopt, "mac", s1970(160)), first);
    running.endDate = s1970(501);
    EXPECT_EQ(find(state.snapshot({ running }, std::nullopt, "mac", s1970(170)), a)->updatedAt, s1970(170));

    BexoStackSyncState pausedState;
    pausedState.snapshot({ pausedRow(a, 30) }, std::nullopt, "mac", s1970(100));
    auto kept = pausedState.snapshot({ pausedRow(a, 30.0004) }, std::nullopt, "mac", s1970(200));
    EXPECT_EQ(find(kept, a)->updatedAt, s1970(100));
    auto changed = pausedState.snapshot({ pausedRow(a, 29.999) }, std::nullopt, "mac", s1970(300));
    EXPECT_EQ(find(changed, a)->updatedAt, s1970(300));
    EXPECT_EQ(find(changed, a)->createdAt, s1970(100));
    EXPECT_EQ(find(changed, a)->remaining, 29.999);
}

TEST(StackSyncState, RenameKeepsTheLifeOfARowFromAnotherDevice)
{
    const Uuid a = Uuid::random();
    const Uuid run = Uuid::random();
    BexoSyncedTimer fromPhone(a, "Tea", 300, TimerPhase::idle, std::nullopt, 300, s1970(10), s1970(20), "iphone", false,
        std::nullopt, false, run, "iphone");
    BexoStackSyncState state;
    state.adopt(BexoStackSync({ fromPhone }, std::nullopt, s1970(20), "iphone"));

    BexoStackSyncRow renamed = idleRow(a, "Green tea");
    renamed.runID = run; // no run origin of its own
    auto payload = state.snapshot({ renamed }, std::nullopt, "mac", s1970(50));
    const auto* row = find(payload, a);
    EXPECT_EQ(row->name, "Green tea");
    EXPECT_EQ(row->updatedAt, s1970(50));
    EXPECT_EQ(row->createdAt, s1970(10));
    EXPECT_EQ(row->origin, "iphone");
    EXPECT_EQ(row->runOrigin, "iphone");

    renamed.name = "Black tea";
    renamed.runID = Uuid::random();
    auto otherRun = state.snapshot({ renamed }, std::nullopt, "mac", s1970(60));
    EXPECT_EQ(find(otherRun, a)->runOrigin, "mac");
    renamed.runID.reset();
    renamed.name = "No run";
    EXPECT_FALSE(find(state.snapshot({ renamed }, std::nullopt, "mac", s1970(70)), a)->runOrigin);
}

TEST(StackSyncState, RemovedTimersBecomeLastingTombstones)
{
    const Uuid a = Uuid::random(), b = Uuid::random();
    BexoStackSyncRow ringing = idleRow(b);
    ringing.phase = TimerPhase::running;
    ringing.endDate = s1970(900);
    ringing.alarming = true;

    BexoStackSyncState state;
    state.snapshot({ idleRow(a), ringing }, std::nullopt, "mac", s1970(100));
    auto removed = state.snapshot({ idleRow(a) }, std::nullopt, "mac", s1970(200));
    const auto* tomb = find(removed, b);
    ASSERT_TRUE(tomb);
    EXPECT_TRUE(tomb->removed);
    EXPECT_FALSE(tomb->alarming);
    EXPECT_EQ(tomb->updatedAt, s1970(200));
    EXPECT_EQ(tomb->createdAt, s1970(100));
    EXPECT_EQ(tomb->phase, TimerPhase::running);
    EXPECT_EQ(tomb->endDate, s1970(900));
    EXPECT_EQ(removed.updatedAt, s1970(200));
    EXPECT_TRUE(state.contains(b));

    auto later = state.snapshot({ idleRow(a, "Renamed") }, std::nullopt, "mac", s1970(300));
    EXPECT_EQ(*find(later, b), *tomb);

    // The identifier comes back: a new life.
    auto back = state.snapshot({ idleRow(a, "Renamed"), idleRow(b) }, std::nullopt, "mac", s1970(400));
    const auto* reborn = find(back, b);
    EXPECT_FALSE(reborn->removed);
    EXPECT_EQ(reborn->createdAt, s1970(400));
    EXPECT_EQ(reborn->updatedAt, s1970(400));
    EXPECT_EQ(reborn->origin, "mac");
    // Row order: the older row first.
    EXPECT_EQ(back.timers.front().id, a);
}

TEST(StackSyncState, EdgesOfTheSnapshot)
{
    BexoStackSyncState empty;
    auto nothing = empty.snapshot({}, std::nullopt, "mac", s1970(42.5));
    EXPECT_TRUE(nothing.timers.empty());
    EXPECT_EQ(nothing.updatedAt, s1970(42.5));

    // A repeated identifier is read with its first occurrence.
    const Uuid a = Uuid::random();
    BexoStackSyncState state;
    auto payload = state.snapshot({ idleRow(a, "first"), idleRow(a, "second") }, std::nullopt, "mac", s1970(1));
    ASSERT_EQ(payload.timers.size(), 1u);
    EXPECT_EQ(payload.timers[0].name, "first");

    // Adopting a payload an earlier snapshot made, then the same rows: that payload.
    BexoStackSyncState other;
    other.adopt(payload);
    EXPECT_EQ(other.snapshot({ idleRow(a, "first") }, std::nullopt, "mac", s1970(99)), payload);

    // Rows stamped here carry endDate only when running, waitsFor only when next.
    BexoStackSyncRow paused = pausedRow(Uuid::random(), 10);
    paused.endDate = s1970(5);
    paused.waitsFor = a;
    BexoStackSyncRow queued = idleRow(Uuid::random());
    queued.phase = TimerPhase::next;
    queued.waitsFor = a;
    queued.endDate = s1970(5);
    auto stamped = BexoStackSyncState().snapshot({ paused, queued }, std::nullopt, "mac", s1970(1));
    EXPECT_FALSE(find(stamped, paused.id)->endDate);
    EXPECT_FALSE(find(stamped, paused.id)->waitsFor);
    EXPECT_FALSE(find(stamped, queued.id)->endDate);
    EXPECT_EQ(find(stamped, queued.id)->waitsFor, a);

    // A clock set back: the payload keeps the latest row stamp.
    BexoStackSyncState backwards;
    backwards.snapshot({ idleRow(a) }, std::nullopt, "mac", s1970(1000));
    auto setBack = backwards.snapshot({ idleRow(a), idleRow(Uuid::random()) }, std::nullopt, "mac", s1970(10));
    EXPECT_EQ(setBack.updatedAt, s1970(1000));
}
