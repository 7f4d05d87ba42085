/*
 * Checks the stored document that holds the timer slots, the focused id and the tombstones of
 * removed timers. It is built from live timers and their sync rows, encoded to bytes in the
 * preferences, and read back as a whole or not at all. From a loaded document come the focus to
 * restore and a sync stack, whose rows are the plain slots followed by tombstones that name no
 * timer already listed. Small builders supply numbered ids, slots and tombstones, so the
 * expectations can name rows by number.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "app/model/TimerCollectionSnapshot.h"
#include "core/foundation/Clock.h"
#include "core/sync/StackSyncMerge.h"
#include "platform/memory/InMemoryPreferences.h"

using namespace bexo;

namespace {

// Gives a fixed, well-formed id per number, padded to twelve digits; the 36 characters and the
// terminator fit the buffer. The result is dereferenced unchecked, so n must stay non-negative.
Uuid id(int n)
{
    char text[40];
    std::snprintf(text, sizeof text, "00000000-0000-4000-8000-%012d", n);
    return *Uuid::fromText(text);
}

// The defaults describe an untouched 300-second timer, which the sync checks rely on; no stamps
// are set.
TimerSnapshot slot(int n, std::string name = "", double armed = 300, TimerPhase phase = TimerPhase::idle)
{
    TimerSnapshot s;
    s.id = id(n);
    s.name = std::move(name);
    s.armed = armed;
    s.remaining = armed;
    s.phase = phase;
    return s;
}

// The creation stamp is fixed at 1 so that the update stamp is what varies. Passing false for the
// last argument makes a row that sits among the tombstones without being one.
SyncedTimer tomb(int n, double updated, bool removed = true)
{
    return SyncedTimer(id(n), "gone", 60, TimerPhase::idle, std::nullopt, 60, Instant::sinceReferenceDate(1),
        Instant::sinceReferenceDate(updated), "iphone", removed, std::nullopt, false, std::nullopt, std::nullopt);
}

} // namespace

TEST(TimerCollectionSnapshotTest, RoundTripsThroughItsStoredForm)
{
    TimerCollectionSnapshot doc;
    doc.slots = { slot(1, "Tea", 180, TimerPhase::paused), slot(2) };
    doc.slots[1].pomodoroActive = true;
    doc.focusedID = id(2);
    doc.tombstones = { tomb(9, 500) };

    const Json json = doc.toJson();
    std::vector<std::string> keys;
    for (auto it = json.begin(); it != json.end(); ++it) keys.push_back(it.key());
    // The keys come out in the order they were written, not sorted, and that order is part of the
    // stored form.
    EXPECT_EQ(keys, (std::vector<std::string> { "slots", "focusedID", "tombstones" }));
    EXPECT_EQ(json["focusedID"], "00000000-0000-4000-8000-000000000002");
    EXPECT_EQ(dumpJson(json).find('\n'), std::string::npos);

    InMemoryPreferences prefs;
    prefs.setData("vesk.timers", *doc.encoded());
    // Compares whole documents, so a field dropped on either the writing or the reading side shows
    // up here.
    EXPECT_EQ(TimerCollectionSnapshot::load(prefs), doc);
}

TEST(TimerCollectionSnapshotTest, TheStoredTextIsTheTextOfItsJsonAndRefusesNumbersThatAreNotFinite)
{
    // Every member present, every optional one absent, and text that needs
    // escaping or replacing: peers and older files read this text.
    TimerSnapshot full = slot(1, "Caf\xc3\xa9 \"tea\" \xf0\x9f\x8d\xb5\t\xff", 1499.75, TimerPhase::next);
    full.remaining = 1234.5678901234;
    full.endsAt = Instant::sinceReferenceDate(700653600.123456);
    full.runLength = 1499.75;
    full.pomodoroActive = true;
    full.pomodoroPhase = PomodoroPhase::longBreak;
    full.pomodoroRound = 4;
    full.alarming = true;
    full.accentOverride = "lime";
    full.waitsFor = id(2);
    // Negative zero has its own text form, so both writers must treat its sign alike.
    full.createdAt = Instant::sinceReferenceDate(-0.0);
    full.updatedAt = Instant::sinceReferenceDate(1e10 + 0.5);
    full.origin = "iphone";
    full.runID = id(3);
    // One past 2 to the power 53 in size, so passing this integer through a double would change
    // its last digit.
    full.phaseIndex = -9007199254740993;
    // A third has no exact decimal form, so both writers must settle on the same digits.
    full.phaseStart = Instant::sinceReferenceDate(1.0 / 3.0);
    full.phaseEnd = Instant::sinceReferenceDate(9007199254740994.0);
    full.revision = Instant::sinceReferenceDate(5e-7);
    TimerSnapshot bare = slot(4, "", 0.001, TimerPhase::running);
    bare.waitsFor = id(5); // written only while the phase is next

    // Covers no slots at all, then a full, a sparse and a default slot side by side.
    for (const auto& slots : { std::vector<TimerSnapshot> {}, std::vector<TimerSnapshot> { full, bare, slot(6) } }) {
        TimerCollectionSnapshot doc;
        doc.slots = slots;
        doc.focusedID = id(4);
        doc.tombstones = { tomb(9, 500), tomb(10, 600.25) };
        const auto stored = doc.encoded();
        ASSERT_TRUE(stored);
        // Encoding and dumping the JSON are two routes to the same text, and they must agree byte
        // for byte.
        EXPECT_EQ(textOf(*stored), dumpJson(doc.toJson()));
    }

    // JSON has no way to write these values, so encoding gives nothing instead of a document that
    // could not be read back.
    for (const double bad : { std::nan(""), double(INFINITY) }) {
        TimerCollectionSnapshot doc;
        doc.slots = { slot(1), slot(2) };
        doc.slots[1].remaining = bad;
        EXPECT_FALSE(doc.encoded());
        // Back to a finite number, so the next refusal can come from the tombstone alone.
        doc.slots[1].remaining = 1;
        doc.tombstones = { tomb(9, bad) };
        EXPECT_FALSE(doc.encoded());
    }
}

TEST(TimerCollectionSnapshotTest, TombstonesAreOptionalWhenReadAndAlwaysWritten)
{
    TimerCollectionSnapshot doc;
    doc.slots = { slot(1) };
    doc.focusedID = id(1);
    const Json json = doc.toJson();
    ASSERT_TRUE(json.contains("tombstones"));
    EXPECT_TRUE(json["tombstones"].is_array());
    // An empty list is still written as an array, not left out.
    EXPECT_TRUE(json["tombstones"].empty());

    // Stands for a document written without tombstones, which must load with an empty list.
    Json older = json;
    older.erase("tombstones");
    auto read = TimerCollectionSnapshot::fromJson(older);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->tombstones.empty());
}

TEST(TimerCollectionSnapshotTest, OneUnreadableSlotOrTombstoneFailsTheWholeDocument)
{
    TimerCollectionSnapshot doc;
    doc.slots = { slot(1), slot(2) };
    doc.focusedID = id(1);
    doc.tombstones = { tomb(9, 5) };
    Json badSlot = doc.toJson();
    // An unknown phase in the second slot rejects the document, although the first slot is fine.
    badSlot["slots"][1]["phase"] = "ringing";
    EXPECT_FALSE(TimerCollectionSnapshot::fromJson(badSlot));
    Json badTomb = doc.toJson();
    // The removed mark has no default when read, unlike the tombstone list itself.
    badTomb["tombstones"][0].erase("removed");
    EXPECT_FALSE(TimerCollectionSnapshot::fromJson(badTomb));
    Json noFocus = doc.toJson();
    noFocus.erase("focusedID");
    EXPECT_FALSE(TimerCollectionSnapshot::fromJson(noFocus));

    InMemoryPreferences prefs;
    EXPECT_FALSE(TimerCollectionSnapshot::load(prefs));
    // Text cut off in the middle must fail quietly, just as a missing entry does.
    prefs.setData("vesk.timers", bytesOf("{\"slots\": ["));
    EXPECT_FALSE(TimerCollectionSnapshot::load(prefs));
}

TEST(TimerCollectionSnapshotTest, BuildsFromTimersWithTheirRowsAndTheRemovedRowsAsTombstones)
{
    auto first = std::make_shared<Timer>(id(1), 60);
    auto second = std::make_shared<Timer>(id(2), 90);
    const std::vector<std::shared_ptr<Timer>> timers { first, second };
    // A row that is not removed: it lends its creation stamp and origin to the slot with the same
    // id and must not end up among the tombstones.
    const SyncedTimer live(id(2), "", 90, TimerPhase::idle, std::nullopt, 90, Instant::sinceReferenceDate(3),
        Instant::sinceReferenceDate(4), "mac", false, std::nullopt, false, std::nullopt, std::nullopt);
    const std::vector<SyncedTimer> stack { tomb(8, 10), live, tomb(7, 11) };

    auto doc = TimerCollectionSnapshot::of(timers, id(2), stack, Instant::sinceReferenceDate(100));
    ASSERT_EQ(doc.slots.size(), 2u);
    EXPECT_EQ(doc.slots[0].id, id(1));
    // The first timer has no row in the stack, so its slot stays without a stamp.
    EXPECT_FALSE(doc.slots[0].createdAt);
    EXPECT_EQ(doc.slots[1].createdAt, Instant::sinceReferenceDate(3));
    EXPECT_EQ(doc.slots[1].origin, "mac");
    EXPECT_EQ(doc.focusedID, id(2));
    ASSERT_EQ(doc.tombstones.size(), 2u);
    // Tombstones keep the order of the stack, here 8 before 7, and are not sorted by id.
    EXPECT_EQ(doc.tombstones[0].id, id(8));
    EXPECT_EQ(doc.tombstones[1].id, id(7));
}

TEST(TimerCollectionSnapshotTest, RestoredSyncSkipsTheUntouchedDefaultTimerOnly)
{
    struct Case {
        const char* what;
        TimerSnapshot only;
        std::size_t rows;
    };
    TimerSnapshot named = slot(1, "Tea");
    // 0.4 s away from 300 still counts as the default length, while 301 is a full second off and
    // gets a row.
    TimerSnapshot nearly = slot(1, "", 300.4);
    TimerSnapshot longer = slot(1, "", 301);
    TimerSnapshot running = slot(1, "", 300, TimerPhase::running);
    // Same name, length and phase as the untouched timer; the stamps alone earn it a row.
    TimerSnapshot stamped = slot(1);
    stamped.createdAt = Instant::sinceReferenceDate(5);
    stamped.updatedAt = Instant::sinceReferenceDate(5);
    const Case cases[] = {
        { "untouched", slot(1), 0 },
        { "within half a second", nearly, 0 },
        { "named", named, 1 },
        { "other length", longer, 1 },
        { "running", running, 1 },
        { "stamped", stamped, 1 },
    };
    for (const auto& c : cases) {
        TimerCollectionSnapshot doc;
        doc.slots = { c.only };
        doc.focusedID = id(1);
        EXPECT_EQ(doc.restoredSync().timers.size(), c.rows) << c.what;
    }
}

TEST(TimerCollectionSnapshotTest, RestoredSyncRowsFromPlainSlotsThenNewTombstones)
{
    TimerSnapshot queued = slot(1, "Pasta", 660, TimerPhase::next);
    queued.waitsFor = id(2);
    queued.endsAt = Instant::sinceReferenceDate(9999); // not running: no end date in the row
    TimerSnapshot running = slot(2, "Tea", 180, TimerPhase::running);
    running.endsAt = Instant::sinceReferenceDate(1234.5);
    running.remaining = 100;
    running.createdAt = Instant::sinceReferenceDate(50);
    running.updatedAt = Instant::sinceReferenceDate(60.0004);
    running.origin = "iphone";
    running.runID = id(77);
    running.alarming = true;
    // A slot with an active pomodoro gets no row in the restored stack.
    TimerSnapshot pomodoro = slot(3, "", 1500, TimerPhase::running);
    pomodoro.pomodoroActive = true;
    TimerSnapshot paused = slot(4, "", 300, TimerPhase::paused);
    paused.waitsFor = id(2); // remembered but not queued

    TimerCollectionSnapshot doc;
    doc.slots = { queued, running, pomodoro, paused };
    doc.focusedID = id(2);
    // One of the four survives: 2 already has a live row, 10 is not marked removed, and the second
    // 9 repeats an id already taken.
    doc.tombstones = { tomb(2, 900), tomb(9, 70), tomb(10, 80, /*removed=*/false), tomb(9, 90) };

    const StackSync sync = doc.restoredSync();
    EXPECT_EQ(sync.version, 2);
    EXPECT_EQ(sync.origin, "mac");
    // Checked as a hard stop because the rows are read by index below.
    ASSERT_EQ(sync.timers.size(), 4u); // three plain slots, then tombstone 9 once
    const auto& q = sync.timers[0];
    EXPECT_EQ(q.id, id(1));
    EXPECT_EQ(q.duration, 660);
    EXPECT_EQ(q.waitsFor, id(2));
    EXPECT_FALSE(q.endDate);
    // A slot without stamps gets the fixed unstamped value rather than the current time, so
    // restoring does not make it look freshly edited.
    EXPECT_EQ(q.createdAt, StackSyncMerge::unstamped());
    EXPECT_EQ(q.updatedAt, StackSyncMerge::unstamped());
    EXPECT_EQ(q.origin, "mac");
    EXPECT_FALSE(q.removed);
    EXPECT_FALSE(q.runOrigin);
    const auto& r = sync.timers[1];
    EXPECT_EQ(r.endDate, Instant::sinceReferenceDate(1234.5));
    EXPECT_EQ(r.remaining, 100);
    EXPECT_EQ(r.origin, "iphone");
    EXPECT_EQ(r.runID, id(77));
    EXPECT_TRUE(r.alarming);
    // Index 2 is slot 4, as the pomodoro in between was left out.
    EXPECT_EQ(sync.timers[2].id, id(4));
    // The wait is passed on for a queued timer, not for a paused one that merely remembers it.
    EXPECT_FALSE(sync.timers[2].waitsFor);
    EXPECT_EQ(sync.timers[3].id, id(9));
    EXPECT_TRUE(sync.timers[3].removed);
    // Latest stamp of all rows (the tombstone at 70 is later than 60.0004).
    EXPECT_EQ(sync.updatedAt, Instant::sinceReferenceDate(70));
    EXPECT_EQ(sync.focusedID, id(2));
}

TEST(TimerCollectionSnapshotTest, RestoredSyncFocusAndStampWithoutRows)
{
    TimerCollectionSnapshot doc;
    // An untouched default, so it adds no row and the tombstone is the only one.
    doc.slots = { slot(1) };
    doc.focusedID = id(5);
    doc.tombstones = { tomb(5, 40) };
    StackSync sync = doc.restoredSync();
    ASSERT_EQ(sync.timers.size(), 1u);
    EXPECT_FALSE(sync.focusedID); // only a tombstone names it
    EXPECT_EQ(sync.updatedAt, Instant::sinceReferenceDate(40));

    doc.tombstones.clear();
    sync = doc.restoredSync();
    EXPECT_TRUE(sync.timers.empty());
    // With no rows there is no latest stamp to take, so the unstamped value stands in.
    EXPECT_EQ(sync.updatedAt, StackSyncMerge::unstamped());
}

TEST(TimerCollectionSnapshotTest, AFocusThatNamesNoSlotGivesTheFirstSlot)
{
    TimerCollectionSnapshot doc;
    // Without slots there is nothing to fall back on, so the result is empty.
    EXPECT_FALSE(doc.restoredFocus());
    doc.slots = { slot(1), slot(2) };
    doc.focusedID = id(2);
    EXPECT_EQ(doc.restoredFocus(), id(2));
    // Names no slot, so the first one is taken and the restored focus still points to an existing
    // timer.
    doc.focusedID = id(3);
    EXPECT_EQ(doc.restoredFocus(), id(1));
}
