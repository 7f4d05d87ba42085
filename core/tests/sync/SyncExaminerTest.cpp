// Examiner's checks of the sync records, their merges and the sync state,
// taken case by case from the documented behaviour.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/foundation/Instant.h"
#include "core/foundation/Json.h"
#include "core/foundation/Uuid.h"
#include "core/livesync/LiveRecordGate.h"
#include "core/livesync/SyncTrace.h"
#include "core/presets/TimerPreset.h"
#include "core/stack/BexoStackTimer.h"
#include "core/sync/BexoPresetSnapshot.h"
#include "core/sync/BexoSessionSnapshot.h"
#include "core/sync/BexoStackSync.h"
#include "core/sync/BexoStackSyncMerge.h"
#include "core/sync/BexoStackSyncRow.h"
#include "core/sync/BexoStackSyncState.h"
#include "core/sync/BexoSyncRecord.h"
#include "core/sync/BexoSyncedDesk.h"
#include "core/sync/BexoSyncedTimer.h"
#include "core/timer/BexoTimer.h"

namespace bexo {
namespace {

Instant at(double secondsSince1970)
{
    return Instant::fromSecondsSince1970(secondsSince1970);
}

// Meant for literals known to parse: the optional is dereferenced without a check, so malformed
// text has no defined result.
Uuid id(const char* text)
{
    return *Uuid::fromText(text);
}

// kA sorts before kB, which the migration test relies on for its expected row order.
const Uuid kA = id("A0000000-0000-0000-0000-000000000000");
const Uuid kB = id("B0000000-0000-0000-0000-000000000000");
// Not all zeros, whatever the name suggests: the last digit is F. It serves as a third identifier,
// distinct from kA and kB.
const Uuid kZero = id("00000000-0000-0000-0000-00000000000F");

// Returns the keys in the order the object iterates them, so a test can check the written order
// and not just which keys exist.
std::vector<std::string> keysOf(const Json& object)
{
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it) keys.push_back(it.key());
    return keys;
}

// ---- Preset and session snapshots ----------------------------------------------

TEST(SyncExaminerTest, PresetAccentsWrittenUpperCaseReadInEitherCase)
{
    // Accent keys are identifiers in text form. They are written in upper case, but a document
    // with lower-case keys must still load.
    BexoPresetSnapshot value;
    value.presets.push_back(TimerPreset { kA, "P", 300, PresetKind::builtin });
    value.accents[kA.text()] = "lime";
    Json json = value.toJson();
    EXPECT_EQ(json["accents"].begin().key(), "A0000000-0000-0000-0000-000000000000");
    // Replaces the whole accents object, so the lower-case key is the only one the reader sees.
    // Success of the read is what is checked, not the accent it yields.
    json["accents"] = Json { { "a0000000-0000-0000-0000-000000000000", "coral" } };
    EXPECT_TRUE(BexoPresetSnapshot::fromJson(json));
}

// Fills the optional fields so that their keys are written, then compares the full key list in
// order. The second half checks that an unknown phase makes the whole record unreadable and is not
// replaced by a default.
TEST(SyncExaminerTest, SessionKeyOrderAndUnknownPhaseText)
{
    BexoSessionSnapshot full;
    full.phase = TimerPhase::running;
    full.presetSeconds = 1500;
    full.pomodoroActive = true;
    full.pomodoroPhase = PomodoroPhase::shortBreak;
    full.pomodoroRound = 2;
    full.endsAt = at(1'700'000'000.25);
    full.remaining = 100;
    full.runID = kA;
    full.intention = "write";
    full.runOrigin = "iphone";
    full.phaseIndex = 3;
    full.phaseStart = at(1'700'000'000);
    full.phaseEnd = at(1'700'000'000.25);
    full.updatedAt = at(1'699'999'999);
    full.lengths = PomodoroLengths(1500, 300, 900, 4);
    Json json = full.toJson();
    // The order is not alphabetical, so it holds only if the JSON object keeps insertion order.
    // alarming and clearsPomodoro were not set above and must be written all the same.
    EXPECT_EQ(keysOf(json),
        (std::vector<std::string> { "phase", "presetSeconds", "pomodoroActive", "pomodoroPhase", "pomodoroRound",
            "endsAt", "remaining", "alarming", "clearsPomodoro", "runID", "intention", "runOrigin", "phaseIndex",
            "phaseStart", "phaseEnd", "updatedAt", "lengths" }));
    EXPECT_EQ(json["phase"], "running");
    EXPECT_EQ(json["pomodoroPhase"], "shortBreak");

    // Wrong case, an unknown word and empty text are all refused. Each round starts from a copy of
    // the valid record, so the phase is the one thing that can cause the failure.
    for (const char* text : { "Running", "stopped", "" }) {
        Json bad = json;
        bad["phase"] = text;
        EXPECT_FALSE(BexoSessionSnapshot::fromJson(bad)) << text;
    }
}

// Remaining is 42 while the armed length is 300, so a test can tell which of the two a snapshot
// reported. The timer's end and phase end are left unset for the caller to fill in.
BexoTimer::Restored restored(TimerPhase phase)
{
    BexoTimer::Restored r;
    r.id = kA;
    r.name = "Tea";
    r.armed = 300;
    r.phase = phase;
    r.remaining = 42;
    r.runLength = 300;
    r.runID = kB;
    r.runOrigin = "iphone";
    r.journalIntention = "steep";
    r.phaseIndex = 2;
    r.phaseStart = at(1000);
    return r;
}

// Checks how a timer's phase decides the remaining time reported: the armed length when idle, the
// time up to the end when running, the stored value when paused and zero when finished.
TEST(SyncExaminerTest, SessionFromTimerByPhase)
{
    const Instant now = at(2000);
    struct Case {
        TimerPhase phase;
        std::optional<Instant> endsAt;
        bool alarming;
        std::optional<Instant> wantEnds;
        double wantRemaining;
        bool wantAlarming;
    };
    // In the running case the end is 2100 and now is 2000, so 100 seconds are expected although
    // the timer was restored with 42. The finished case must report 0 despite the same 42.
    const Case cases[] = {
        { TimerPhase::idle, std::nullopt, false, std::nullopt, 300, false },
        { TimerPhase::running, now + 100, false, now + 100, 100, false },
        { TimerPhase::paused, std::nullopt, false, std::nullopt, 42, false },
        { TimerPhase::finished, std::nullopt, true, std::nullopt, 0, true },
    };
    for (const auto& c : cases) {
        auto r = restored(c.phase);
        r.endsAt = c.endsAt;
        r.alarming = c.alarming;
        if (c.phase == TimerPhase::idle) r.remaining = 200; // idle reports its armed length
        BexoTimer timer(r);
        auto snap = BexoSessionSnapshot::fromTimer(timer, now);
        // A snapshot can be absent, so this has to stop the test before the fields are read
        // through it.
        ASSERT_TRUE(snap) << toText(c.phase);
        EXPECT_EQ(snap->phase, c.phase);
        EXPECT_EQ(snap->endsAt, c.wantEnds) << toText(c.phase);
        EXPECT_DOUBLE_EQ(snap->remaining, c.wantRemaining) << toText(c.phase);
        EXPECT_EQ(snap->alarming, c.wantAlarming) << toText(c.phase);
        // Without a phase end of its own the snapshot's end stands in.
        EXPECT_EQ(snap->phaseEnd, c.wantEnds) << toText(c.phase);
        EXPECT_DOUBLE_EQ(snap->presetSeconds, 300);
        EXPECT_FALSE(snap->clearsPomodoro);
        EXPECT_EQ(snap->runID, kB);
        EXPECT_EQ(snap->runOrigin, "iphone");
        EXPECT_EQ(snap->intention, "steep");
        EXPECT_EQ(snap->phaseIndex, 2);
        EXPECT_EQ(snap->phaseStart, at(1000));
        EXPECT_EQ(snap->updatedAt, now);
        EXPECT_FALSE(snap->lengths);
    }
    // A phase end of its own is kept, even while paused.
    auto paused = restored(TimerPhase::paused);
    paused.phaseEnd = at(3000);
    EXPECT_EQ(BexoSessionSnapshot::fromTimer(BexoTimer(paused), now)->phaseEnd, at(3000));

    // A timer queued behind another has no session to report, so the result is empty and not an
    // idle snapshot.
    auto queued = restored(TimerPhase::next);
    queued.waitsFor = kZero;
    EXPECT_FALSE(BexoSessionSnapshot::fromTimer(BexoTimer(queued), now));
}

// Stopping is expected to give an idle record that also tells the receiver to clear its pomodoro.
// The run, the intention, the round and the phase bounds stay, so the record still says which
// session was stopped.
TEST(SyncExaminerTest, StopSessionOfRunningPomodoro)
{
    BexoSessionSnapshot s;
    s.phase = TimerPhase::running;
    s.presetSeconds = 1500;
    s.pomodoroActive = true;
    s.pomodoroPhase = PomodoroPhase::longBreak;
    s.pomodoroRound = 3;
    s.endsAt = at(5000);
    s.remaining = 77;
    s.alarming = true;
    s.runID = kA;
    s.intention = "focus";
    s.runOrigin = "mac";
    s.phaseIndex = 5;
    s.phaseStart = at(4000);
    s.phaseEnd = at(5000);
    s.updatedAt = at(4100);
    s.lengths = PomodoroLengths(1500, 300, 900, 4);

    // Starting from a copy means all fields not listed here must come through unchanged. Remaining
    // goes from 77 back to the full 1500, and the update time is the moment of the stop, 4200, not
    // the session's own 4100.
    BexoSessionSnapshot want = s;
    want.phase = TimerPhase::idle;
    want.pomodoroActive = false;
    want.endsAt.reset();
    want.remaining = 1500;
    want.alarming = false;
    want.clearsPomodoro = true;
    want.updatedAt = at(4200);
    EXPECT_EQ(BexoSessionSnapshot::stopSession(s, at(4200)), want);
}

// ---- Stack records ---------------------------------------------------------------

BexoSyncedTimer row(const Uuid& rowID, double createdAt, double updatedAt, bool removed = false,
    const std::string& name = "T")
{
    // Agrees with liveRow() for the same identifier and name, so an adopted row and its live
    // counterpart count as unchanged.
    return BexoSyncedTimer(rowID, name, 300, TimerPhase::idle, std::nullopt, 300, at(createdAt), at(updatedAt), "mac",
        removed, std::nullopt, false, std::nullopt, std::nullopt);
}

// Sorts the keys into required and optional by erasing one at a time, then tries wrong types and
// an unknown key. A row is refused as a whole as soon as one required field is missing or
// malformed.
TEST(SyncExaminerTest, RowDecodingIsStrict)
{
    // All four optional fields are set, so their keys exist and erasing them below really changes
    // the document.
    const Json good = BexoSyncedTimer(kA, "n", 60, TimerPhase::next, at(99), 60, at(10), at(20), "iphone", true, kB,
        true, kZero, std::string("mac"))
                          .toJson();
    for (const char* key :
        { "id", "name", "duration", "phase", "remaining", "createdAt", "updatedAt", "origin", "removed", "alarming" }) {
        Json j = good;
        j.erase(key);
        EXPECT_FALSE(BexoSyncedTimer::fromJson(j)) << key;
    }
    // These four may be absent because a row can lack an end, a wait or a run.
    for (const char* key : { "endDate", "waitsFor", "runID", "runOrigin" }) {
        Json j = good;
        j.erase(key);
        EXPECT_TRUE(BexoSyncedTimer::fromJson(j)) << key;
    }
    // Values are not converted: the text "false" is no boolean, the text "60" no number and the
    // number 3 no name.
    const std::pair<const char*, Json> wrong[] = {
        { "phase", "stopped" },
        { "removed", "false" },
        { "name", 3 },
        { "duration", "60" },
        { "id", "not-an-id" },
    };
    for (const auto& [key, value] : wrong) {
        Json j = good;
        j[key] = value;
        EXPECT_FALSE(BexoSyncedTimer::fromJson(j)) << key;
    }
    Json extra = good;
    // Unknown keys are ignored, so a row with additional fields can still be read.
    extra["color"] = "red";
    EXPECT_TRUE(BexoSyncedTimer::fromJson(extra));
}

// Turns the older desk record into a version 2 payload. The rows all get the same creation and
// update time, taken from the stamp and not from the desk, and the desk supplies the focus and the
// origin.
TEST(SyncExaminerTest, MigrationFromDesk)
{
    const Uuid kC = id("C0000000-0000-0000-0000-000000000000");
    const Uuid kD = id("D0000000-0000-0000-0000-000000000000");
    const Instant end = at(1'700'000'000.0004);
    // Listed as D, B, A, C so that the order expected below can't come from the input. The rows
    // also carry values migration should drop, such as an end on a paused timer and a wait on one
    // that isn't queued.
    std::vector<BexoStackTimer> timers {
        BexoStackTimer(kD, "Run", 600, TimerPhase::running, end, 120, std::nullopt, false, kZero, std::string("mac")),
        BexoStackTimer(kB, "Pause", 300.0004, TimerPhase::paused, end, 42.0004, kA, true),
        BexoStackTimer(kA, "Wait", 60, TimerPhase::next, end, 10, kD),
        BexoStackTimer(kC, "Idle", 90, TimerPhase::running, std::nullopt, 30),
    };
    BexoSyncedDesk desk(timers, kB, 25, 5, 15, 4, true, "iphone");
    // Rounds up to 500.001, which then appears in the payload and in each row.
    const Instant stamp = at(500.0006);
    auto payload = BexoStackSyncMerge::migrated(desk, stamp);
    EXPECT_EQ(payload.version, 2);
    EXPECT_EQ(payload.focusedID, kB);
    EXPECT_EQ(payload.origin, "iphone");
    EXPECT_EQ(payload.updatedAt, at(500.001));

    const Instant s = at(500.001);
    // With equal creation times the rows come out by identifier. Only the paused row keeps its own
    // remaining time, 42.0004 rounded to 42; the others get their duration, so 120 becomes 600 and
    // 10 becomes 60. The run identifier and its origin are not carried over.
    const std::vector<BexoSyncedTimer> expected {
        BexoSyncedTimer(kA, "Wait", 60, TimerPhase::next, std::nullopt, 60, s, s, "iphone", false, kD, false,
            std::nullopt, std::nullopt),
        BexoSyncedTimer(kB, "Pause", 300, TimerPhase::paused, std::nullopt, 42, s, s, "iphone", false, std::nullopt,
            true, std::nullopt, std::nullopt),
        BexoSyncedTimer(kC, "Idle", 90, TimerPhase::running, std::nullopt, 90, s, s, "iphone", false, std::nullopt,
            false, std::nullopt, std::nullopt),
        BexoSyncedTimer(kD, "Run", 600, TimerPhase::running, at(1'700'000'000), 600, s, s, "iphone", false,
            std::nullopt, false, std::nullopt, std::nullopt),
    };
    // The sizes must match before the loop indexes both lists; with a shorter payload it would
    // read past the end.
    ASSERT_EQ(payload.timers.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(payload.timers[i], expected[i]) << i;

}

// ---- Stack sync state ------------------------------------------------------------

BexoStackSyncRow liveRow(const Uuid& rowID, const std::string& name = "T", TimerPhase phase = TimerPhase::idle)
{
    BexoStackSyncRow r;
    r.id = rowID;
    r.name = name;
    r.duration = 300;
    r.phase = phase;
    r.remaining = 300;
    return r;
}

// Decides which local differences are worth a new stamp. A false "changed" would make this
// device's copy look newer than it is, and a false "kept" would leave an edit under an old time.
TEST(SyncExaminerTest, StateSamenessTable)
{
    auto priorOf = [](TimerPhase phase) {
        BexoSyncedTimer prior(kA, "T", 300, phase, std::nullopt, 30, at(10), at(20), "iphone", false, std::nullopt,
            false, kB, std::string("iphone"));
        if (phase == TimerPhase::running) prior.endDate = at(500);
        if (phase == TimerPhase::next) prior.waitsFor = kZero;
        return prior;
    };
    // Builds the local row to match the prior one, except that it names no run origin. That gap
    // must not count as a change, while a different origin such as "mac" must.
    auto current = [](TimerPhase phase) {
        BexoStackSyncRow r = liveRow(kA, "T", phase);
        r.remaining = 30;
        r.runID = kB;
        if (phase == TimerPhase::running) r.endDate = at(500);
        if (phase == TimerPhase::next) r.waitsFor = kZero;
        return r;
    };
    struct Case {
        const char* what;
        TimerPhase phase;
        // Takes only lambdas without captures, so each case has to be written in terms of
        // constants.
        void (*change)(BexoStackSyncRow&);
        bool kept;
    };
    // Remaining time matters for finished and paused timers but not for idle or queued ones. A
    // duration of 300.0004 equals the stored 300 once rounded, while 301 doesn't.
    const Case cases[] = {
        { "nothing changed", TimerPhase::paused, [](BexoStackSyncRow&) {}, true },
        { "finished remaining", TimerPhase::finished, [](BexoStackSyncRow& r) { r.remaining = 29; }, false },
        { "idle remaining ignored", TimerPhase::idle, [](BexoStackSyncRow& r) { r.remaining = 1; }, true },
        { "next waits for another", TimerPhase::next, [](BexoStackSyncRow& r) { r.waitsFor = kA; }, false },
        { "next remaining ignored", TimerPhase::next, [](BexoStackSyncRow& r) { r.remaining = 1; }, true },
        { "renamed", TimerPhase::paused, [](BexoStackSyncRow& r) { r.name = "U"; }, false },
        { "duration within rounding", TimerPhase::paused, [](BexoStackSyncRow& r) { r.duration = 300.0004; }, true },
        { "duration changed", TimerPhase::paused, [](BexoStackSyncRow& r) { r.duration = 301; }, false },
        { "phase changed", TimerPhase::paused, [](BexoStackSyncRow& r) { r.phase = TimerPhase::finished; }, false },
        { "alarming changed", TimerPhase::paused, [](BexoStackSyncRow& r) { r.alarming = true; }, false },
        { "run identifier dropped", TimerPhase::paused, [](BexoStackSyncRow& r) { r.runID.reset(); }, false },
        { "run identifier changed", TimerPhase::paused, [](BexoStackSyncRow& r) { r.runID = kZero; }, false },
        { "run origin missing here", TimerPhase::paused, [](BexoStackSyncRow&) {}, true },
        { "run origin differs", TimerPhase::paused, [](BexoStackSyncRow& r) { r.runOrigin = "mac"; }, false },
        { "run origin equal", TimerPhase::paused, [](BexoStackSyncRow& r) { r.runOrigin = "iphone"; }, true },
    };
    for (const auto& c : cases) {
        BexoStackSyncState state;
        const BexoSyncedTimer prior = priorOf(c.phase);
        // The prior row enters as another device's work, created at 10 and updated at 20. Those
        // values make it plain afterwards whether it was kept.
        state.adopt(BexoStackSync({ prior }, std::nullopt, at(20), "iphone"));
        BexoStackSyncRow r = current(c.phase);
        c.change(r);
        auto payload = state.snapshot({ r }, std::nullopt, "mac", at(1000));
        // Stops here if the count is off, since the next line reads the first element by index.
        ASSERT_EQ(payload.timers.size(), 1u) << c.what;
        const auto& out = payload.timers[0];
        if (c.kept) {
            EXPECT_EQ(out, prior) << c.what;
        } else {
            EXPECT_EQ(out.updatedAt, at(1000)) << c.what;
            // The life is kept: creation and origin stay the other device's.
            EXPECT_EQ(out.createdAt, at(10)) << c.what;
            EXPECT_EQ(out.origin, "iphone") << c.what;
        }
    }

    // An idle prior row that still holds an end is stamped anew.
    BexoStackSyncState state;
    BexoSyncedTimer idleWithEnd = priorOf(TimerPhase::idle);
    // Stored and local row differ only in this end. The comparison has to look at it in the idle
    // phase too, or the leftover would stay in the payload for good.
    idleWithEnd.endDate = at(500);
    state.adopt(BexoStackSync({ idleWithEnd }, std::nullopt, at(20), "iphone"));
    EXPECT_EQ(state.snapshot({ current(TimerPhase::idle) }, std::nullopt, "mac", at(1000)).timers[0].updatedAt,
        at(1000));
}

// The phase decides which optional fields a new row may carry: an end only while running, a wait
// only while queued.
TEST(SyncExaminerTest, StateNewlyStampedRowFields)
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
        BexoStackSyncState state;
        BexoStackSyncRow r = liveRow(kA, "T", c.phase);
        r.duration = 299.9996;
        r.remaining = 12.3456;
        // Set for all phases, including those that must drop it, so that an empty result proves
        // the field was removed and not merely never given.
        r.endDate = at(900.0004);
        r.waitsFor = kB;
        r.alarming = true;
        auto out = state.snapshot({ r }, std::nullopt, "mac", at(50.0006)).timers.at(0);
        const Instant stamp = at(50.001);
        EXPECT_EQ(out.duration, 300.0);
        EXPECT_EQ(out.remaining, 12.346) << toText(c.phase);
        // Wrapping the value in std::optional gives both branches of the conditional a common type
        // with std::nullopt.
        EXPECT_EQ(out.endDate, c.keepsEnd ? std::optional(at(900)) : std::nullopt) << toText(c.phase);
        EXPECT_EQ(out.waitsFor, c.keepsWaits ? std::optional(kB) : std::nullopt) << toText(c.phase);
        EXPECT_TRUE(out.alarming);
        EXPECT_EQ(out.createdAt, stamp);
        EXPECT_EQ(out.updatedAt, stamp);
        EXPECT_EQ(out.origin, "mac");
        EXPECT_FALSE(out.runOrigin); // no run, no run origin
    }
}

// For a row that is restamped, the origin of its run comes from the first source that applies: the
// prior row with the same run, the local row, and last the name passed to snapshot().
TEST(SyncExaminerTest, StateRunOriginOfStampedRow)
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
    // In the second case "watch" loses to the stored "iphone", because the run is the same. With
    // another run "watch" is taken, and with no run at all it is discarded.
    const Case cases[] = {
        { "same run keeps prior origin", kR, "iphone", kR, std::nullopt, "iphone" },
        { "same run, prior origin wins over row's", kR, "iphone", kR, "watch", "iphone" },
        { "other run takes given origin", kR, "iphone", kZero, std::nullopt, "mac" },
        { "other run takes row's origin", kR, "iphone", kZero, "watch", "watch" },
        { "prior without origin", kR, std::nullopt, kR, std::nullopt, "mac" },
        { "no run, no origin", kR, "iphone", std::nullopt, "watch", std::nullopt },
    };
    for (const auto& c : cases) {
        BexoStackSyncState state;
        BexoSyncedTimer prior(kA, "Tea", 300, TimerPhase::idle, std::nullopt, 300, at(10), at(20), "iphone", false,
            std::nullopt, false, c.priorRun, c.priorOrigin);
        state.adopt(BexoStackSync({ prior }, std::nullopt, at(20), "iphone"));
        // Renamed from "Tea" so that the row counts as changed and its run origin is worked out
        // anew.
        BexoStackSyncRow r = liveRow(kA, "Renamed");
        r.runID = c.rowRun;
        r.runOrigin = c.rowOrigin;
        auto out = state.snapshot({ r }, std::nullopt, "mac", at(1000)).timers.at(0);
        EXPECT_EQ(out.runOrigin, c.expected) << c.what;
    }
    // A new life ignores the tombstone's run origin.
    BexoStackSyncState state;
    BexoSyncedTimer tomb(kA, "Tea", 300, TimerPhase::idle, std::nullopt, 300, at(10), at(20), "iphone", true,
        std::nullopt, false, kR, std::string("iphone"));
    state.adopt(BexoStackSync({ tomb }, std::nullopt, at(20), "iphone"));
    // Name, length and run equal those of the tombstone. The row must still be treated as new,
    // which shows in the origin "mac".
    BexoStackSyncRow r = liveRow(kA, "Tea");
    r.runID = kR;
    EXPECT_EQ(state.snapshot({ r }, std::nullopt, "mac", at(1000)).timers.at(0).runOrigin, "mac");
}

// Removal is meant to touch three fields and no others: the removed flag, the ringing flag and the
// update time.
TEST(SyncExaminerTest, StateTombstoneKeepsEveryOtherField)
{
    BexoStackSyncState state;
    BexoSyncedTimer ringing(kA, "Tea", 300, TimerPhase::running, at(400), 300, at(10), at(20), "iphone", false,
        std::nullopt, true, kZero, std::string("iphone"));
    state.adopt(BexoStackSync({ ringing, row(kB, 5, 20) }, std::nullopt, at(20), "iphone"));

    // kB's live row equals the adopted one, so it stays as it was, and the missing kA is the only
    // change in this snapshot.
    auto removed = state.snapshot({ liveRow(kB) }, std::nullopt, "mac", at(1000.0004));
    ASSERT_EQ(removed.timers.size(), 2u);
    // kB was created at 5 and kA at 10, so the tombstone comes second. Being removed doesn't move
    // a row in the order.
    BexoSyncedTimer tomb = removed.timers[1];
    EXPECT_EQ(tomb.id, kA);
    BexoSyncedTimer want = ringing;
    want.removed = true;
    want.alarming = false;
    want.updatedAt = at(1000);
    EXPECT_EQ(tomb, want);
    EXPECT_TRUE(state.contains(kA));
    EXPECT_EQ(removed.updatedAt, at(1000));

    // A repeat of the same list must give the same payload, or an idle device would keep producing
    // newer ones.
    auto later = state.snapshot({ liveRow(kB) }, std::nullopt, "mac", at(2000));
    EXPECT_EQ(later, removed);
    // An empty list removes the remaining timer as well, yet both rows stay in the payload. The
    // first tombstone keeps 1000 and doesn't take 3000.
    auto evenLater = state.snapshot({}, std::nullopt, "mac", at(3000));
    ASSERT_EQ(evenLater.timers.size(), 2u);
    EXPECT_EQ(evenLater.timers[1], want); // tombstone unchanged, time of removal kept
}

// Two properties of a state filled by adopt(): its row stamps set a lower limit for the payload's
// time, and the next adopt() discards them.
TEST(SyncExaminerTest, StateRefocusAfterClockSetBackAndAdoptForgets)
{
    // Rows stamped later than now: a change of focus keeps the latest row stamp.
    BexoStackSyncState refocus;
    // The adopted payload is focused on kA and its row is stamped 500. Asking for kB at time 100
    // changes the focus alone, and the later of 100 and 500 is expected.
    refocus.adopt(BexoStackSync({ row(kA, 1, 500) }, kA, at(500), "iphone"));
    EXPECT_EQ(refocus.snapshot({ liveRow(kA) }, kB, "mac", at(100)).updatedAt, at(500));

    // After an empty payload the identifier must be unknown again. contains() answers true for
    // tombstones, so a false here also rules out that one was left behind.
    refocus.adopt(BexoStackSync::empty("mac"));
    EXPECT_FALSE(refocus.contains(kA));
}


} // namespace
} // namespace bexo
