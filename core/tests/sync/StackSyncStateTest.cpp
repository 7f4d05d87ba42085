/*
 * Checks how StackSyncState turns the timers held on a device into a sync payload. Tests feed
 * snapshot() a list of rows, a focused identifier, an origin and a time, and check the payload it
 * returns; where a row must look as if another device wrote it, adopt() loads that payload first.
 * The state remembers rows between calls, so call order and the times passed matter: an unchanged
 * row keeps its old stamps, a changed one takes the new time, and a missing one becomes a
 * tombstone. Times and lengths are expected to be rounded to milliseconds, which is why some
 * inputs end in 0.0004.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "SyncTestValues.h"
#include "core/sync/StackSync.h"
#include "core/sync/StackSyncState.h"

using namespace bexo;
using namespace bexo::synctest;

namespace {

Instant s1970(double seconds)
{
    return Instant::fromSecondsSince1970(seconds);
}

// A timer with nothing elapsed: remaining equals duration and no end, wait or run is set. Tests
// change fields from this base, so a new stamp can be traced to the field they touched.
StackSyncRow idleRow(const Uuid& id, std::string name = "Tea")
{
    StackSyncRow row;
    row.id = id;
    row.name = std::move(name);
    row.duration = 300;
    row.phase = TimerPhase::idle;
    row.remaining = 300;
    return row;
}

// The duration stays 300, so a remaining of 30 stands for a timer stopped 270 seconds in.
StackSyncRow pausedRow(const Uuid& id, double remaining)
{
    StackSyncRow row = idleRow(id);
    row.phase = TimerPhase::paused;
    row.remaining = remaining;
    return row;
}

// Returns null when no row matches. The pointer refers into the payload's own vector, so the
// payload must outlive it: find(state.snapshot(...), a)->updatedAt works because the temporary
// lives to the end of that expression, but a pointer kept from it would dangle.
const SyncedTimer* find(const StackSync& payload, const Uuid& id)
{
    for (const auto& row : payload.timers)
        if (row.id == id) return &row;
    return nullptr;
}

// A row another device wrote, created and stamped at the given seconds.
SyncedTimer row(
    const Uuid& rowID, double createdAt, double updatedAt, bool removed = false, const std::string& name = "T")
{
    // The values agree with liveRow() for the same identifier and name. A test can therefore adopt
    // this row, pass the live one to snapshot() and expect it to count as unchanged.
    return SyncedTimer(rowID, name, 300, TimerPhase::idle, std::nullopt, 300, at(createdAt), at(updatedAt), "mac",
        removed, std::nullopt, false, std::nullopt, std::nullopt);
}

// The local counterpart of row(): 300 seconds, idle, all of it remaining, no run. Change a default
// in one helper and the other must follow, or tests that expect an untouched row will see a new
// stamp.
StackSyncRow liveRow(const Uuid& rowID, const std::string& name = "T", TimerPhase phase = TimerPhase::idle)
{
    StackSyncRow r;
    r.id = rowID;
    r.name = name;
    r.duration = 300;
    r.phase = phase;
    r.remaining = 300;
    return r;
}

} // namespace

// Covers the first stamp and what leaves it alone. The time 100.0004 rounds to 100.000, and that
// one value must serve as the payload's update time and as both creation and update time of each
// row.
TEST(StackSyncState, FreshSnapshotStampsAndRepeatsItself)
{
    const Uuid a = Uuid::random(), b = Uuid::random();
    StackSyncState state;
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

    // The same rows in reverse order, 60 seconds later, must give an equal payload. That includes
    // its time, still 100, so neither input order nor the passing of time counts as a change.
    auto again = state.snapshot({ idleRow(b), idleRow(a) }, a, "mac", s1970(160));
    EXPECT_EQ(again, first);

    // Moving the focus restamps the payload alone: its time becomes 220 while the rows keep 100.
    auto refocused = state.snapshot({ idleRow(a), idleRow(b) }, b, "mac", s1970(220));
    EXPECT_EQ(refocused.timers, first.timers);
    EXPECT_EQ(refocused.updatedAt, s1970(220));
    // Dropping the focus altogether is a change as well, so an empty focus must be compared like
    // any other value.
    auto unfocused = state.snapshot({ idleRow(a), idleRow(b) }, std::nullopt, "mac", s1970(230));
    EXPECT_EQ(unfocused.updatedAt, s1970(230));
}

// Separates real edits from values that merely drift. A running timer is judged by its end and a
// paused one by its remaining time, each after rounding to milliseconds.
TEST(StackSyncState, WhatCountsAsAChange)
{
    const Uuid a = Uuid::random();
    StackSyncRow running = idleRow(a);
    running.phase = TimerPhase::running;
    running.endDate = s1970(500);
    running.remaining = 300;

    StackSyncState state;
    auto first = state.snapshot({ running }, std::nullopt, "mac", s1970(100));
    running.remaining = 250; // time left of a running timer does not count
    EXPECT_EQ(state.snapshot({ running }, std::nullopt, "mac", s1970(150)), first);
    running.endDate = s1970(500.0004); // rounds to the same end
    EXPECT_EQ(state.snapshot({ running }, std::nullopt, "mac", s1970(160)), first);
    // One second is well beyond rounding, so this time the row takes the stamp 170.
    running.endDate = s1970(501);
    EXPECT_EQ(find(state.snapshot({ running }, std::nullopt, "mac", s1970(170)), a)->updatedAt, s1970(170));

    StackSyncState pausedState;
    pausedState.snapshot({ pausedRow(a, 30) }, std::nullopt, "mac", s1970(100));
    // 30.0004 rounds to 30.000, the value already stored, so the stamp of 100 stays.
    auto kept = pausedState.snapshot({ pausedRow(a, 30.0004) }, std::nullopt, "mac", s1970(200));
    EXPECT_EQ(find(kept, a)->updatedAt, s1970(100));
    // A single millisecond less is enough to count. The update time moves to 300, while the
    // creation time stays at 100 because the row is still the same life.
    auto changed = pausedState.snapshot({ pausedRow(a, 29.999) }, std::nullopt, "mac", s1970(300));
    EXPECT_EQ(find(changed, a)->updatedAt, s1970(300));
    EXPECT_EQ(find(changed, a)->createdAt, s1970(100));
    EXPECT_EQ(find(changed, a)->remaining, 29.999);
}

// An edit made here to a row that came from elsewhere changes its name and update time, but not
// where or when it was created. The run origin follows the run identifier instead: the same run
// keeps it, another run replaces it, and no run clears it.
TEST(StackSyncState, RenameKeepsTheLifeOfARowFromAnotherDevice)
{
    const Uuid a = Uuid::random();
    const Uuid run = Uuid::random();
    SyncedTimer fromCompanion(a, "Tea", 300, TimerPhase::idle, std::nullopt, 300, s1970(10), s1970(20), "iphone", false,
        std::nullopt, false, run, "iphone");
    StackSyncState state;
    // Adopting first gives the state a prior row to compare with. Without it the snapshot would
    // treat the timer as new and stamp creation 50 and origin "mac".
    state.adopt(StackSync({ fromCompanion }, std::nullopt, s1970(20), "iphone"));

    StackSyncRow renamed = idleRow(a, "Green tea");
    renamed.runID = run; // no run origin of its own
    auto payload = state.snapshot({ renamed }, std::nullopt, "mac", s1970(50));
    const auto* row = find(payload, a);
    EXPECT_EQ(row->name, "Green tea");
    EXPECT_EQ(row->updatedAt, s1970(50));
    EXPECT_EQ(row->createdAt, s1970(10));
    EXPECT_EQ(row->origin, "iphone");
    EXPECT_EQ(row->runOrigin, "iphone");

    renamed.name = "Black tea";
    // A run the prior row doesn't know can't inherit "iphone". The row names no origin either, so
    // the one passed to snapshot() is used.
    renamed.runID = Uuid::random();
    auto otherRun = state.snapshot({ renamed }, std::nullopt, "mac", s1970(60));
    EXPECT_EQ(find(otherRun, a)->runOrigin, "mac");
    renamed.runID.reset();
    renamed.name = "No run";
    EXPECT_FALSE(find(state.snapshot({ renamed }, std::nullopt, "mac", s1970(70)), a)->runOrigin);
}

// Follows one identifier through live, removed and live again. Removal must leave a record in the
// payload, so that the timer's absence can be told from a timer never seen.
TEST(StackSyncState, RemovedTimersBecomeLastingTombstones)
{
    const Uuid a = Uuid::random(), b = Uuid::random();
    StackSyncRow ringing = idleRow(b);
    ringing.phase = TimerPhase::running;
    ringing.endDate = s1970(900);
    ringing.alarming = true;

    StackSyncState state;
    state.snapshot({ idleRow(a), ringing }, std::nullopt, "mac", s1970(100));
    // Leaving b out of the list is how a removal is reported. The tombstone takes 200 as its
    // update time and stops ringing, but keeps creation time 100, the running phase and the end at
    // 900.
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

    // Renaming a produces a new payload, yet b's tombstone must come through equal in every field.
    // If it were restamped at each snapshot, the time of removal would be lost.
    auto later = state.snapshot({ idleRow(a, "Renamed") }, std::nullopt, "mac", s1970(300));
    EXPECT_EQ(*find(later, b), *tomb);

    // The identifier comes back: a new life.
    auto back = state.snapshot({ idleRow(a, "Renamed"), idleRow(b) }, std::nullopt, "mac", s1970(400));
    // Reviving restamps creation as well as update time, unlike an edit: b was first created at
    // 100 and now reads 400.
    const auto* reborn = find(back, b);
    EXPECT_FALSE(reborn->removed);
    EXPECT_EQ(reborn->createdAt, s1970(400));
    EXPECT_EQ(reborn->updatedAt, s1970(400));
    EXPECT_EQ(reborn->origin, "mac");
    // Row order: the older row first.
    EXPECT_EQ(back.timers.front().id, a);
}

// Collects the unusual inputs: no rows at all, a repeated identifier, a payload handed over from
// another state, fields that don't fit the phase, and a clock that runs backwards.
TEST(StackSyncState, EdgesOfTheSnapshot)
{
    StackSyncState empty;
    // With no rows there is no row stamp to go by, so the payload takes the time passed in.
    auto nothing = empty.snapshot({}, std::nullopt, "mac", s1970(42.5));
    EXPECT_TRUE(nothing.timers.empty());
    EXPECT_EQ(nothing.updatedAt, s1970(42.5));

    // A repeated identifier is read with its first occurrence.
    const Uuid a = Uuid::random();
    StackSyncState state;
    auto payload = state.snapshot({ idleRow(a, "first"), idleRow(a, "second") }, std::nullopt, "mac", s1970(1));
    ASSERT_EQ(payload.timers.size(), 1u);
    EXPECT_EQ(payload.timers[0].name, "first");

    // Adopting a payload an earlier snapshot made, then the same rows: that payload.
    StackSyncState other;
    other.adopt(payload);
    // Nothing differs from the adopted payload, so the result carries its time of 1 and not 99.
    EXPECT_EQ(other.snapshot({ idleRow(a, "first") }, std::nullopt, "mac", s1970(99)), payload);

    // Rows stamped here carry endDate only when running, waitsFor only when next.
    StackSyncRow paused = pausedRow(Uuid::random(), 10);
    // Both rows are given an end and a wait on purpose, so each of the four checks below shows
    // whether the phase decides what is kept.
    paused.endDate = s1970(5);
    paused.waitsFor = a;
    StackSyncRow queued = idleRow(Uuid::random());
    queued.phase = TimerPhase::next;
    queued.waitsFor = a;
    queued.endDate = s1970(5);
    auto stamped = StackSyncState().snapshot({ paused, queued }, std::nullopt, "mac", s1970(1));
    EXPECT_FALSE(find(stamped, paused.id)->endDate);
    EXPECT_FALSE(find(stamped, paused.id)->waitsFor);
    EXPECT_FALSE(find(stamped, queued.id)->endDate);
    EXPECT_EQ(find(stamped, queued.id)->waitsFor, a);

    // A clock set back: the payload keeps the latest row stamp.
    StackSyncState backwards;
    backwards.snapshot({ idleRow(a) }, std::nullopt, "mac", s1970(1000));
    // The new row arrives at time 10, but the first row is already stamped 1000. The payload takes
    // the later of the two, so its time is never older than a row it holds.
    auto setBack = backwards.snapshot({ idleRow(a), idleRow(Uuid::random()) }, std::nullopt, "mac", s1970(10));
    EXPECT_EQ(setBack.updatedAt, s1970(1000));
}

// Each case adopts a prior row, applies one change to a matching local row and checks whether the
// snapshot keeps the prior row or restamps it. Expected times show which happened: 20 means kept,
// 1000 means restamped.
TEST(StackSyncState, SamenessTable)
{
    auto priorOf = [](TimerPhase phase) {
        // Remaining is 30 and not the full 300, so cases that change it start from a value that
        // could matter. The end and the wait are added below only for the phases that carry them.
        SyncedTimer prior(kA, "T", 300, phase, std::nullopt, 30, at(10), at(20), "iphone", false, std::nullopt,
            false, kB, std::string("iphone"));
        if (phase == TimerPhase::running) prior.endDate = at(500);
        if (phase == TimerPhase::next) prior.waitsFor = kZero;
        return prior;
    };
    // Must agree with priorOf() in all compared fields except the run origin, which is left empty.
    // An unknown origin on the local side is expected to count as no difference.
    auto current = [](TimerPhase phase) {
        StackSyncRow r = liveRow(kA, "T", phase);
        r.remaining = 30;
        r.runID = kB;
        if (phase == TimerPhase::running) r.endDate = at(500);
        if (phase == TimerPhase::next) r.waitsFor = kZero;
        return r;
    };
    struct Case {
        const char* what;
        TimerPhase phase;
        // A plain function pointer: the lambdas in the table convert to it only while they capture
        // nothing.
        void (*change)(StackSyncRow&);
        bool kept;
    };
    const Case cases[] = {
        { "nothing changed", TimerPhase::paused, [](StackSyncRow&) {}, true },
        { "finished remaining", TimerPhase::finished, [](StackSyncRow& r) { r.remaining = 29; }, false },
        { "idle remaining ignored", TimerPhase::idle, [](StackSyncRow& r) { r.remaining = 1; }, true },
        { "next waits for another", TimerPhase::next, [](StackSyncRow& r) { r.waitsFor = kA; }, false },
        { "next remaining ignored", TimerPhase::next, [](StackSyncRow& r) { r.remaining = 1; }, true },
        { "renamed", TimerPhase::paused, [](StackSyncRow& r) { r.name = "U"; }, false },
        { "duration within rounding", TimerPhase::paused, [](StackSyncRow& r) { r.duration = 300.0004; }, true },
        { "duration changed", TimerPhase::paused, [](StackSyncRow& r) { r.duration = 301; }, false },
        { "phase changed", TimerPhase::paused, [](StackSyncRow& r) { r.phase = TimerPhase::finished; }, false },
        { "alarming changed", TimerPhase::paused, [](StackSyncRow& r) { r.alarming = true; }, false },
        { "run identifier dropped", TimerPhase::paused, [](StackSyncRow& r) { r.runID.reset(); }, false },
        { "run identifier changed", TimerPhase::paused, [](StackSyncRow& r) { r.runID = kZero; }, false },
        { "run origin missing here", TimerPhase::paused, [](StackSyncRow&) {}, true },
        { "run origin differs", TimerPhase::paused, [](StackSyncRow& r) { r.runOrigin = "mac"; }, false },
        { "run origin equal", TimerPhase::paused, [](StackSyncRow& r) { r.runOrigin = "iphone"; }, true },
    };
    for (const auto& c : cases) {
        // A fresh state for each case, so no stamp or tombstone from an earlier one can affect the
        // result.
        StackSyncState state;
        const SyncedTimer prior = priorOf(c.phase);
        state.adopt(StackSync({ prior }, std::nullopt, at(20), "iphone"));
        StackSyncRow r = current(c.phase);
        c.change(r);
        auto payload = state.snapshot({ r }, std::nullopt, "mac", at(1000));
        ASSERT_EQ(payload.timers.size(), 1u) << c.what;
        const auto& out = payload.timers[0];
        if (c.kept) {
            // Full equality, so the origin, run origin and both times must survive along with the
            // visible fields.
            EXPECT_EQ(out, prior) << c.what;
        } else {
            EXPECT_EQ(out.updatedAt, at(1000)) << c.what;
            // The life is kept: creation and origin stay the other device's.
            EXPECT_EQ(out.createdAt, at(10)) << c.what;
            EXPECT_EQ(out.origin, "iphone") << c.what;
        }
    }

    // An idle prior row that still holds an end is stamped anew.
    StackSyncState state;
    SyncedTimer idleWithEnd = priorOf(TimerPhase::idle);
    // The local idle row has no end, so the stored 500 is a difference even though idle rows
    // aren't stamped with one. The row's time must move from 20 to 1000.
    idleWithEnd.endDate = at(500);
    state.adopt(StackSync({ idleWithEnd }, std::nullopt, at(20), "iphone"));
    EXPECT_EQ(
        state.snapshot({ current(TimerPhase::idle) }, std::nullopt, "mac", at(1000)).timers[0].updatedAt, at(1000));
}

// Gives a new row in each phase both an end and a wait, then checks which of them the stamped row
// retains. Duration, remaining time and ringing are carried in all five phases.
TEST(StackSyncState, NewlyStampedRowFields)
{
    struct Case {
        TimerPhase phase;
        bool keepsEnd, keepsWaits;
    };
    const Case cases[] = {
        { TimerPhase::idle, false, false },
        { TimerPhase::running, true, false },
        { TimerPhase::paused, false, false },
        { TimerPhase::finished, false, false },
        { TimerPhase::next, false, true },
    };
    for (const auto& c : cases) {
        StackSyncState state;
        StackSyncRow r = liveRow(kA, "T", c.phase);
        // These round to the nearest millisecond, up as well as down: 299.9996 becomes 300,
        // 12.3456 becomes 12.346 and 900.0004 becomes 900.
        r.duration = 299.9996;
        r.remaining = 12.3456;
        r.endDate = at(900.0004);
        r.waitsFor = kB;
        r.alarming = true;
        // The element is copied out by value, so it stays valid after the temporary payload is
        // gone. The time 50.0006 rounds up to 50.001.
        auto out = state.snapshot({ r }, std::nullopt, "mac", at(50.0006)).timers.at(0);
        const Instant stamp = at(50.001);
        EXPECT_EQ(out.duration, 300.0);
        EXPECT_EQ(out.remaining, 12.346) << toText(c.phase);
        EXPECT_EQ(out.endDate, c.keepsEnd ? std::optional(at(900)) : std::nullopt) << toText(c.phase);
        EXPECT_EQ(out.waitsFor, c.keepsWaits ? std::optional(kB) : std::nullopt) << toText(c.phase);
        EXPECT_TRUE(out.alarming);
        EXPECT_EQ(out.createdAt, stamp);
        EXPECT_EQ(out.updatedAt, stamp);
        EXPECT_EQ(out.origin, "mac");
        EXPECT_FALSE(out.runOrigin); // no run, no run origin
    }
}

// Fixes the order in which a run origin is chosen: the prior row's if the run is the same, then
// the local row's own, then the origin passed to snapshot(). A row without a run gets none.
TEST(StackSyncState, RunOriginOfStampedRow)
{
    const Uuid kR = kB;
    struct Case {
        const char* what;
        std::optional<Uuid> priorRun;
        std::optional<std::string> priorOrigin;
        std::optional<Uuid> rowRun;
        std::optional<std::string> rowOrigin;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        { "same run keeps prior origin", kR, "iphone", kR, std::nullopt, "iphone" },
        { "same run, prior origin wins over row's", kR, "iphone", kR, "watch", "iphone" },
        { "other run takes given origin", kR, "iphone", kZero, std::nullopt, "mac" },
        { "other run takes row's origin", kR, "iphone", kZero, "watch", "watch" },
        { "prior without origin", kR, std::nullopt, kR, std::nullopt, "mac" },
        { "no run, no origin", kR, "iphone", std::nullopt, "watch", std::nullopt },
    };
    for (const auto& c : cases) {
        StackSyncState state;
        SyncedTimer prior(kA, "Tea", 300, TimerPhase::idle, std::nullopt, 300, at(10), at(20), "iphone", false,
            std::nullopt, false, c.priorRun, c.priorOrigin);
        state.adopt(StackSync({ prior }, std::nullopt, at(20), "iphone"));
        // The new name forces a restamp. With an unchanged row the prior one could be returned as
        // it is, and the choice of origin would not be exercised.
        StackSyncRow r = liveRow(kA, "Renamed");
        r.runID = c.rowRun;
        r.runOrigin = c.rowOrigin;
        auto out = state.snapshot({ r }, std::nullopt, "mac", at(1000)).timers.at(0);
        EXPECT_EQ(out.runOrigin, c.expected) << c.what;
    }
    // A new life ignores the tombstone's run origin.
    StackSyncState state;
    SyncedTimer tomb(kA, "Tea", 300, TimerPhase::idle, std::nullopt, 300, at(10), at(20), "iphone", true,
        std::nullopt, false, kR, std::string("iphone"));
    state.adopt(StackSync({ tomb }, std::nullopt, at(20), "iphone"));
    StackSyncRow r = liveRow(kA, "Tea");
    r.runID = kR;
    // The tombstone has the same run and the origin "iphone", yet the result is "mac": a removed
    // row is no source for the run origin of the life that follows.
    EXPECT_EQ(state.snapshot({ r }, std::nullopt, "mac", at(1000)).timers.at(0).runOrigin, "mac");
}

// Compares the whole tombstone with the original row, so a field lost or altered on removal shows
// up even if nobody thought to check it by name.
TEST(StackSyncState, TombstoneKeepsEveryOtherField)
{
    StackSyncState state;
    SyncedTimer ringing(kA, "Tea", 300, TimerPhase::running, at(400), 300, at(10), at(20), "iphone", false,
        std::nullopt, true, kZero, std::string("iphone"));
    // The second row was created at 5 and the ringing one at 10. Rows are ordered by creation, so
    // the tombstone is expected at index 1.
    state.adopt(StackSync({ ringing, row(kB, 5, 20) }, std::nullopt, at(20), "iphone"));

    auto removed = state.snapshot({ liveRow(kB) }, std::nullopt, "mac", at(1000.0004));
    ASSERT_EQ(removed.timers.size(), 2u);
    SyncedTimer tomb = removed.timers[1];
    EXPECT_EQ(tomb.id, kA);
    // Starts from the original and changes the three fields removal may touch. The time 1000.0004
    // is expected as 1000.
    SyncedTimer want = ringing;
    want.removed = true;
    want.alarming = false;
    want.updatedAt = at(1000);
    EXPECT_EQ(tomb, want);
    EXPECT_TRUE(state.contains(kA));
    EXPECT_EQ(removed.updatedAt, at(1000));

    // The timer is still missing at 2000, but that is no new removal, so even the payload's time
    // stays at 1000.
    auto later = state.snapshot({ liveRow(kB) }, std::nullopt, "mac", at(2000));
    EXPECT_EQ(later, removed);
    // Now the other row disappears too. The earlier tombstone must not pick up the time 3000 from
    // this second removal.
    auto evenLater = state.snapshot({}, std::nullopt, "mac", at(3000));
    ASSERT_EQ(evenLater.timers.size(), 2u);
    EXPECT_EQ(evenLater.timers[1], want); // tombstone unchanged, time of removal kept
}

TEST(StackSyncState, RefocusAfterClockSetBackAndAdoptForgets)
{
    // Rows stamped later than now: a change of focus keeps the latest row stamp.
    StackSyncState refocus;
    // The local clock reads 100 while the adopted row says 500. The focus moves from kA to kB, and
    // the payload's time must not fall below 500.
    refocus.adopt(StackSync({ row(kA, 1, 500) }, kA, at(500), "iphone"));
    EXPECT_EQ(refocus.snapshot({ liveRow(kA) }, kB, "mac", at(100)).updatedAt, at(500));

    // Adopting replaces what the state knew and doesn't merge with it. A timer absent from the
    // adopted payload is forgotten outright, not turned into a tombstone.
    refocus.adopt(StackSync::empty("mac"));
    EXPECT_FALSE(refocus.contains(kA));
}
