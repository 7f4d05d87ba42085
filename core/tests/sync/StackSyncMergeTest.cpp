/*
 * Checks how StackSyncMerge combines a local and a remote stack, and how it turns a desk record
 * into a payload. Rows are matched by identifier and judged by their own updatedAt, with local
 * winning a tie; focus and origin come from the payload with the later stamp, with remote winning
 * a tie. The two decisions are independent, so one merge can take a row from one side and the
 * focus from the other. Deleted rows stay in the merge result as tombstones and drop out in
 * visible.
 */
#include <gtest/gtest.h>

#include <vector>

#include "SyncTestValues.h"
#include "core/stack/StackTimer.h"
#include "core/sync/StackSyncMerge.h"
#include "core/sync/SyncedDesk.h"

using namespace bexo;
using namespace bexo::synctest;

namespace {

Instant s1970(double seconds)
{
    return Instant::fromSecondsSince1970(seconds);
}

// Rows of one identifier share the default created time, so a test varies just the stamp, the
// tombstone flag and the name.
SyncedTimer row(
    const Uuid& id, double updated, bool removed = false, std::string name = "Tea", double created = 100)
{
    return SyncedTimer(id, std::move(name), 300, TimerPhase::idle, std::nullopt, 300, s1970(created),
        s1970(updated), "mac", removed, std::nullopt, false, std::nullopt, std::nullopt);
}

} // namespace

TEST(StackSyncMerge, RowsTieKeepLocalAndNewerWins)
{
    const Uuid a = Uuid::random();
    struct Case {
        const char* what;
        SyncedTimer local;
        SyncedTimer remote;
        bool remoteWins;
    } cases[] = {
        { "tie, remote tombstone", row(a, 200), row(a, 200, true, "Gone"), false },
        { "tie, live rows", row(a, 200, false, "Local"), row(a, 200, false, "Remote"), false },
        { "remote tombstone 1 ms newer", row(a, 200), row(a, 200.001, true), true },
        { "remote live 1 ms older than local tombstone", row(a, 200, true), row(a, 199.999), false },
        { "remote newer live", row(a, 200, false, "Old"), row(a, 201, false, "New"), true },
    };
    for (const auto& c : cases) {
        auto merged = StackSyncMerge::merge(std::vector { c.local }, std::vector { c.remote });
        ASSERT_EQ(merged.size(), 1u) << c.what;
        EXPECT_EQ(merged[0], c.remoteWins ? c.remote : c.local) << c.what;
    }
}

TEST(StackSyncMerge, RowsFromOneSideAreKeptInRowOrder)
{
    // Created times are 300, 100, 200 and 50, so the expected order is remoteTomb, remoteOnly,
    // localTomb, localOnly, whatever side a row came from.
    auto localOnly = row(Uuid::random(), 150, false, "L", 300);
    auto remoteOnly = row(Uuid::random(), 150, false, "R", 100);
    auto localTomb = row(Uuid::random(), 150, true, "LT", 200);
    auto remoteTomb = row(Uuid::random(), 150, true, "RT", 50);
    auto merged
        = StackSyncMerge::merge(std::vector { localOnly, localTomb }, std::vector { remoteOnly, remoteTomb });
    // Tombstones count here: without them in the result, a side that still holds the live row
    // could bring it back at the next merge.
    ASSERT_EQ(merged.size(), 4u);
    EXPECT_EQ(merged[0], remoteTomb);
    EXPECT_EQ(merged[1], remoteOnly);
    EXPECT_EQ(merged[2], localTomb);
    EXPECT_EQ(merged[3], localOnly);

    // Among remote rows of one identifier the first of the latest wins; a
    // later local duplicate replaces an earlier one.
    const Uuid a = Uuid::random();
    auto first = row(a, 300, false, "first");
    auto second = row(a, 300, false, "second");
    EXPECT_EQ(StackSyncMerge::merge({}, { row(a, 100), first, second })[0].name, "first");
    EXPECT_EQ(StackSyncMerge::merge({ first, second }, {})[0].name, "second");
}

TEST(StackSyncMerge, PayloadsTakeFocusFromTheNewerAndTheLatestStamp)
{
    const Uuid localFocus = Uuid::random();
    const Uuid remoteFocus = Uuid::random();
    // The constructor rounds both stamps to 10.000 s, so the raw values are put back afterwards.
    // Local is then later by 0.2 ms; comparing rounded stamps would see a tie and give the focus
    // to remote.
    StackSync local({}, localFocus, s1970(10.0004), "mac");
    StackSync remote({}, remoteFocus, s1970(10.0002), "iphone");
    local.updatedAt = s1970(10.0004); // decoded payloads may hold any date
    remote.updatedAt = s1970(10.0002);
    auto merged = StackSyncMerge::merge(local, remote);
    EXPECT_TRUE(merged.timers.empty());
    EXPECT_EQ(merged.updatedAt, s1970(10.0));
    EXPECT_EQ(merged.focusedID, localFocus);
    EXPECT_EQ(merged.origin, "mac");

    // On a tie remote wins even when it has no focus, which clears the local one. This is the
    // reverse of the tie rule for rows.
    StackSync equalRemote({}, std::nullopt, s1970(10.0004), "iphone");
    equalRemote.updatedAt = local.updatedAt;
    auto tie = StackSyncMerge::merge(local, equalRemote);
    EXPECT_EQ(tie.focusedID, std::nullopt);
    EXPECT_EQ(tie.origin, "iphone");

    // A later local payload with older rows keeps its focus while its row loses.
    const Uuid a = Uuid::random();
    // The row stamped 60 beats the one stamped 50, while the payload stamped 500 beats the one
    // stamped 60.
    StackSync newerLocal({ row(a, 50, false, "old") }, localFocus, s1970(500), "mac");
    StackSync olderRemote({ row(a, 60, false, "new") }, remoteFocus, s1970(60), "iphone");
    auto mixed = StackSyncMerge::merge(newerLocal, olderRemote);
    EXPECT_EQ(mixed.timers[0].name, "new");
    EXPECT_EQ(mixed.focusedID, localFocus);
    EXPECT_EQ(mixed.origin, "mac");
    EXPECT_EQ(mixed.updatedAt, s1970(500));

    // A row newer than both payloads sets the stamp.
    StackSync stale({ row(a, 900) }, std::nullopt, s1970(1), "iphone");
    // The largest of 0, 1 and 900 is taken; with payload stamps alone the result would be older
    // than a row it holds.
    EXPECT_EQ(StackSyncMerge::merge(StackSync::empty("mac"), stale).updatedAt, s1970(900));
}

TEST(StackSyncMerge, VisibleDropsTombstonesOnly)
{
    auto live = row(Uuid::random(), 1);
    auto gone = row(Uuid::random(), 1, true);
    EXPECT_TRUE(StackSyncMerge::visible({ gone, gone }).empty());
    EXPECT_TRUE(StackSyncMerge::visible({}).empty());
    auto shown = StackSyncMerge::visible({ gone, live });
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], live);
}

TEST(StackSyncMerge, MigratesADeskRecord)
{
    const Uuid b = *Uuid::fromText("BBBBBBBB-0000-4000-8000-000000000000");
    const Uuid a = *Uuid::fromText("AAAAAAAA-0000-4000-8000-000000000000");
    const Uuid p = *Uuid::fromText("CCCCCCCC-0000-4000-8000-000000000000");
    const Uuid q = *Uuid::fromText("DDDDDDDD-0000-4000-8000-000000000000");
    const Instant end = s1970(2000.25);
    // The rows carry data that migration must drop: a run identifier, end dates on timers that are
    // not running, and a waitsFor on an idle one.
    SyncedDesk desk(
        { StackTimer(b, "Run", 600, TimerPhase::running, end, 120.0, std::nullopt, false, Uuid::random(), "iphone"),
            StackTimer(a, "Paused", 300, TimerPhase::paused, end, 42.0004),
            StackTimer(p, "Queued", 60, TimerPhase::next, std::nullopt, 60.0, b),
            StackTimer(q, "Idle", 90, TimerPhase::idle, end, 10.0, b) },
        b, 25, 5, 15, 4, true, "iphone");
    // The stamp is rounded, 5000.0006 to 5000.001, and becomes the created and updated time of
    // each row. With equal created times the identifier text alone decides the order.
    auto payload = StackSyncMerge::migrated(desk, s1970(5000.0006));
    EXPECT_EQ(payload.version, 2);
    EXPECT_EQ(payload.updatedAt, s1970(5000.001));
    EXPECT_EQ(payload.focusedID, b);
    EXPECT_EQ(payload.origin, "iphone");
    ASSERT_EQ(payload.timers.size(), 4u);
    // Order of identifier text, not the desk's.
    EXPECT_EQ(payload.timers[0].id, a);
    EXPECT_EQ(payload.timers[1].id, b);

    const auto& paused = payload.timers[0];
    EXPECT_EQ(paused.remaining, 42.0);
    EXPECT_FALSE(paused.endDate);
    const auto& running = payload.timers[1];
    // A running timer gets its full duration, 600 rather than the desk's 120, and keeps its end
    // date; the paused one above keeps its remaining time and loses its end date.
    EXPECT_EQ(running.remaining, 600);
    EXPECT_EQ(running.endDate, end);
    EXPECT_FALSE(running.runID);
    EXPECT_FALSE(running.runOrigin);
    EXPECT_EQ(running.origin, "iphone");
    EXPECT_EQ(running.createdAt, payload.updatedAt);
    EXPECT_FALSE(running.removed);
    // waitsFor survives on the row in the next phase; the idle row also named b and loses it.
    EXPECT_EQ(payload.timers[2].waitsFor, b);
    EXPECT_FALSE(payload.timers[3].waitsFor);
    EXPECT_FALSE(payload.timers[3].endDate);

    auto none = StackSyncMerge::migrated(SyncedDesk({}, b, 25, 5, 15, 4, false, "mac"), s1970(7));
    EXPECT_TRUE(none.timers.empty());
    // The focus is copied without checking that such a row exists.
    EXPECT_EQ(none.focusedID, b);
    EXPECT_EQ(none.updatedAt, s1970(7));
}

TEST(StackSyncMerge, MigrationFromDesk)
{
    const Uuid kC = id("C0000000-0000-0000-0000-000000000000");
    const Uuid kD = id("D0000000-0000-0000-0000-000000000000");
    const Instant end = at(1'700'000'000.0004);
    std::vector<StackTimer> timers {
        StackTimer(kD, "Run", 600, TimerPhase::running, end, 120, std::nullopt, false, kZero, std::string("mac")),
        StackTimer(kB, "Pause", 300.0004, TimerPhase::paused, end, 42.0004, kA, true),
        StackTimer(kA, "Wait", 60, TimerPhase::next, end, 10, kD),
        StackTimer(kC, "Idle", 90, TimerPhase::running, std::nullopt, 30),
    };
    SyncedDesk desk(timers, kB, 25, 5, 15, 4, true, "iphone");
    const Instant stamp = at(500.0006);
    auto payload = StackSyncMerge::migrated(desk, stamp);
    EXPECT_EQ(payload.version, 2);
    EXPECT_EQ(payload.focusedID, kB);
    EXPECT_EQ(payload.origin, "iphone");
    EXPECT_EQ(payload.updatedAt, at(500.001));

    const Instant s = at(500.001);
    // Remaining comes from the duration except on the paused row: 10 becomes 60, 30 becomes 90 and
    // 120 becomes 600, while 42.0004 becomes 42. The paused row also loses its waitsFor but keeps
    // its alarm. The row named Idle has the running phase and no end date, and keeps both.
    const std::vector<SyncedTimer> expected {
        SyncedTimer(kA, "Wait", 60, TimerPhase::next, std::nullopt, 60, s, s, "iphone", false, kD, false,
            std::nullopt, std::nullopt),
        SyncedTimer(kB, "Pause", 300, TimerPhase::paused, std::nullopt, 42, s, s, "iphone", false, std::nullopt,
            true, std::nullopt, std::nullopt),
        SyncedTimer(kC, "Idle", 90, TimerPhase::running, std::nullopt, 90, s, s, "iphone", false, std::nullopt,
            false, std::nullopt, std::nullopt),
        SyncedTimer(kD, "Run", 600, TimerPhase::running, at(1'700'000'000), 600, s, s, "iphone", false,
            std::nullopt, false, std::nullopt, std::nullopt),
    };
    ASSERT_EQ(payload.timers.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(payload.timers[i], expected[i]) << i;
}
