/*
 * Checks the records that carry a timer session or a preset list between devices. A snapshot of
 * the state is wrapped in an envelope with a time and a device identifier, written as JSON and
 * read back, and a merge rule picks between a local and a remote envelope. The tests cover that
 * rule, the strictness of the envelope and value readers, and snapshots taken from timers in
 * different phases. Refusal tests start from a good document and damage one thing in a copy, so a
 * refusal can be put down to that change.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "SyncTestValues.h"

#include "core/presets/TimerPreset.h"
#include "core/sync/PresetSnapshot.h"
#include "core/sync/SessionSnapshot.h"
#include "core/sync/SyncRecord.h"
#include "timer/TimerTestSupport.h"

using namespace bexo;
using namespace bexo::testing_support;
using namespace bexo::synctest;

namespace {

Instant s1970(double seconds)
{
    return Instant::fromSecondsSince1970(seconds);
}

using SessionRecord = SyncRecord<SessionSnapshot>;

// Sets only three fields. The optional ones stay empty, which the nine-key test relies on;
// remaining differs from presetSeconds so that a test can tell which of the two was used.
SessionSnapshot plainSession()
{
    SessionSnapshot s;
    s.phase = TimerPhase::running;
    s.presetSeconds = 300;
    s.remaining = 120;
    return s;
}

// A stored timer with telling values: 42 seconds remaining against an armed length of 300 shows
// which number a snapshot took. endsAt, phaseEnd and alarming are left for the caller to set as
// the phase requires.
Timer::Restored restored(TimerPhase phase)
{
    Timer::Restored r;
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

} // namespace

// The remote record wins only when another device wrote it and it is strictly newer than the local
// one, or there is no local one. With a local time of 5, a remote time of 6 wins while 5 and 4
// lose. A remote record with this device's own identifier is ignored even when it is newer or
// nothing is local.
TEST(SyncMerge, DecideTable)
{
    const std::string me = "ME";
    // preset marks the side, 1 for local and 2 for remote, so a comparison shows which record came
    // back.
    auto record = [](double ms, std::string device, double preset) {
        SessionSnapshot s = plainSession();
        s.presetSeconds = preset;
        return std::optional<SessionRecord>(SessionRecord(Instant::fromMillisecondsSince1970(ms), device, s));
    };
    const std::optional<SessionRecord> none;
    struct Case {
        const char* what;
        std::optional<SessionRecord> local;
        std::optional<SessionRecord> remote;
        std::optional<SessionRecord> expected;
    } cases[] = {
        { "no remote keeps local", record(5, "ME", 1), none, record(5, "ME", 1) },
        { "nothing at all", none, none, none },
        { "no local takes remote", none, record(5, "PHONE", 2), record(5, "PHONE", 2) },
        { "own write ignored", none, record(9, "ME", 2), none },
        { "own newer write ignored", record(5, "ME", 1), record(9, "ME", 2), record(5, "ME", 1) },
        { "equal time keeps local", record(5, "ME", 1), record(5, "PHONE", 2), record(5, "ME", 1) },
        { "one ms later wins", record(5, "ME", 1), record(6, "PHONE", 2), record(6, "PHONE", 2) },
        { "older remote loses", record(5, "ME", 1), record(4, "PHONE", 2), record(5, "ME", 1) },
    };
    for (const auto& c : cases) EXPECT_EQ(SyncMerge::decide(c.local, c.remote, me), c.expected) << c.what;
}

// Dates go out as milliseconds since 1970: 1700000000 seconds becomes 1700000000000, and the half
// millisecond of 1500.5 is kept.
TEST(SyncRecord, EnvelopeDatesAreMillisecondsWithFraction)
{
    SessionSnapshot s = plainSession();
    s.endsAt = s1970(1700000000.1235);
    s.updatedAt = s1970(1700000000);
    SessionRecord record(Instant::fromMillisecondsSince1970(1500.5), "DEVICE", s);
    Json json = record.toJson();
    EXPECT_EQ(json["lastModified"], 1500.5);
    EXPECT_EQ(json["value"]["updatedAt"], 1700000000000);
    // A double near 1.7e9 seconds moves in steps of about 2.4e-7 seconds, or 2.4e-4 milliseconds,
    // so this date is compared with a tolerance, not for equality.
    EXPECT_NEAR(json["value"]["endsAt"].get<double>(), 1700000000123.5, 1e-3);
    auto back = SessionRecord::decode(record.encode());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->lastModified, record.lastModified);
    EXPECT_EQ(back->value.updatedAt, s.updatedAt);
    EXPECT_NEAR(back->value.endsAt->secondsSince1970(), 1700000000.1235, 1e-6);
}

TEST(SyncRecord, EnvelopeNeedsEveryKeyAndAReadableValue)
{
    Json good = SessionRecord(s1970(1), "D", plainSession()).toJson();
    ASSERT_TRUE(SessionRecord::fromJson(good));
    for (const char* key : { "lastModified", "deviceID", "value" }) {
        Json lacking = good;
        lacking.erase(key);
        EXPECT_FALSE(SessionRecord::fromJson(lacking)) << key;
    }
    // A value that cannot be read makes the whole record fail; there is no envelope with an empty
    // value.
    Json badValue = good;
    badValue["value"].erase("presetSeconds");
    EXPECT_FALSE(SessionRecord::fromJson(badValue));
    Json wrongType = good;
    wrongType["deviceID"] = 7;
    EXPECT_FALSE(SessionRecord::fromJson(wrongType));
    // 1e300 is a valid JSON number but far outside what a date may be, so the reader must check
    // the range and not just the type.
    Json hugeDate = good;
    hugeDate["lastModified"] = 1e300;
    EXPECT_FALSE(SessionRecord::fromJson(hugeDate));
    // Unknown keys are tolerated, so a record with additional fields still reads.
    Json extra = good;
    extra["other"] = true;
    EXPECT_TRUE(SessionRecord::fromJson(extra));
    EXPECT_FALSE(SessionRecord::decode("{\"lastModified\":"));
}

TEST(PresetSnapshot, RoundTripsAndNeedsBothKeys)
{
    PresetSnapshot snapshot;
    TimerPreset tea { Uuid::random(), "Tea", 180, PresetKind::builtin };
    snapshot.presets = { tea };
    snapshot.accents[tea.id.text()] = "coral";
    SyncRecord<PresetSnapshot> record(s1970(2), "D", snapshot);
    auto back = SyncRecord<PresetSnapshot>::decode(record.encode());
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, record);

    Json json = snapshot.toJson();
    for (const char* key : { "presets", "accents" }) {
        Json lacking = json;
        lacking.erase(key);
        EXPECT_FALSE(PresetSnapshot::fromJson(lacking)) << key;
    }
    // One accent that is not a string refuses the whole snapshot; the entry is not skipped.
    Json badAccent = json;
    badAccent["accents"][tea.id.text()] = 3;
    EXPECT_FALSE(PresetSnapshot::fromJson(badAccent));
}

TEST(SessionSnapshot, WritesNineKeysWithoutOptionalsAndReadsDefaults)
{
    SessionSnapshot s = plainSession();
    Json json = s.toJson(InstantForm::since2001);
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items()) keys.push_back(key);
    // The vectors compare in order, so this fixes the order of writing as well as the set of keys.
    // Optional fields without a value are left out, not written as null.
    EXPECT_EQ(keys,
        (std::vector<std::string> { "phase", "presetSeconds", "pomodoroActive", "pomodoroPhase", "pomodoroRound",
            "remaining", "alarming", "clearsPomodoro", "phaseIndex" }));

    // Holds just the six required keys; alarming, clearsPomodoro and phaseIndex then read as
    // false, false and 0.
    Json minimal = *parseJson(
        R"({"phase":"paused","presetSeconds":60,"pomodoroActive":true,"pomodoroPhase":"longBreak","pomodoroRound":3,"remaining":12.5})");
    auto read = SessionSnapshot::fromJson(minimal, InstantForm::since2001);
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->alarming);
    EXPECT_FALSE(read->clearsPomodoro);
    EXPECT_EQ(read->phaseIndex, 0);
    EXPECT_EQ(read->pomodoroPhase, PomodoroPhase::longBreak);
    EXPECT_FALSE(read->endsAt || read->runID || read->lengths || read->updatedAt);

    for (const char* key :
        { "phase", "presetSeconds", "pomodoroActive", "pomodoroPhase", "pomodoroRound", "remaining" }) {
        Json lacking = minimal;
        lacking.erase(key);
        EXPECT_FALSE(SessionSnapshot::fromJson(lacking, InstantForm::since2001)) << key;
    }
    Json badPhase = minimal;
    badPhase["pomodoroPhase"] = "lunch";
    EXPECT_FALSE(SessionSnapshot::fromJson(badPhase, InstantForm::since2001));
}

TEST(SessionSnapshot, FullSnapshotRoundTripsAndOutsideNumbersAreBounded)
{
    SessionSnapshot s = plainSession();
    s.pomodoroActive = true;
    s.endsAt = s1970(2000);
    s.runID = Uuid::random();
    s.intention = "write";
    s.runOrigin = "iphone";
    s.phaseIndex = 5;
    s.phaseStart = s1970(1000);
    s.phaseEnd = s1970(2000);
    s.updatedAt = s1970(1500);
    s.lengths = PomodoroLengths(1500, 300, 900, 4);
    // Writer and reader are given the same form, as the caller has to name the one the dates were
    // written in; both forms must give back an equal snapshot.
    for (InstantForm form : { InstantForm::since2001, InstantForm::millis1970 })
        EXPECT_EQ(SessionSnapshot::fromJson(s.toJson(form), form), s);

    Json json = s.toJson(InstantForm::since2001);
    // The same number goes into two fields of different width: 9007199254740992 is too large for
    // an int, so pomodoroRound is held at the largest int, while phaseIndex keeps it exactly.
    json["pomodoroRound"] = 9007199254740992LL;
    json["phaseIndex"] = 9007199254740992LL;
    auto saturated = SessionSnapshot::fromJson(json, InstantForm::since2001);
    ASSERT_TRUE(saturated);
    EXPECT_EQ(saturated->pomodoroRound, std::numeric_limits<int>::max());
    EXPECT_EQ(saturated->phaseIndex, 9007199254740992LL);

    // Saturation has a limit: 1e30 is refused for the same pomodoroRound that accepts
    // 9007199254740992. A fraction such as 2.5 is no index, and a number inside a string is not
    // converted.
    struct Case {
        const char* key;
        Json value;
    } refused[] = { { "phaseIndex", 1e300 }, { "phaseIndex", 2.5 }, { "pomodoroRound", 1e30 }, { "endsAt", 1e300 },
        { "updatedAt", -1e300 }, { "remaining", "12" } };
    for (const auto& c : refused) {
        Json bad = s.toJson(InstantForm::since2001);
        bad[c.key] = c.value;
        EXPECT_FALSE(SessionSnapshot::fromJson(bad, InstantForm::since2001)) << c.key;
    }
}

// Stopping ends the countdown but keeps what identifies the run: the run identifier, phase index,
// phase end and lengths stay as they were, and so do the round and the kind of break.
TEST(SessionSnapshot, StopSessionKeepsTheRunAndClearsThePomodoro)
{
    SessionSnapshot s = plainSession();
    s.pomodoroActive = true;
    s.pomodoroPhase = PomodoroPhase::shortBreak;
    s.pomodoroRound = 3;
    s.endsAt = s1970(2000);
    s.alarming = true;
    s.runID = Uuid::random();
    s.phaseIndex = 4;
    s.phaseEnd = s1970(2000);
    s.lengths = PomodoroLengths(1500, 300, 900, 4);
    auto stopped = SessionSnapshot::stopSession(s, s1970(1800));
    EXPECT_EQ(stopped.phase, TimerPhase::idle);
    EXPECT_FALSE(stopped.pomodoroActive);
    EXPECT_FALSE(stopped.endsAt);
    // Goes back to presetSeconds, 300, and not to the 120 seconds that were left.
    EXPECT_EQ(stopped.remaining, 300);
    EXPECT_FALSE(stopped.alarming);
    EXPECT_TRUE(stopped.clearsPomodoro);
    EXPECT_EQ(stopped.updatedAt, s1970(1800));
    EXPECT_EQ(stopped.pomodoroPhase, PomodoroPhase::shortBreak);
    EXPECT_EQ(stopped.pomodoroRound, 3);
    EXPECT_EQ(stopped.runID, s.runID);
    EXPECT_EQ(stopped.phaseIndex, 4);
    EXPECT_EQ(stopped.phaseEnd, s.phaseEnd);
    EXPECT_EQ(stopped.lengths, s.lengths);
}

// Takes one timer through idle, running, paused and finished. These steps build on the clock and
// state left by the one before, so their order matters.
TEST(SessionSnapshot, FromLiveTimerByPhase)
{
    TimerRig rig(300);
    Timer& t = *rig.timer;
    auto idle = SessionSnapshot::fromTimer(t, rig.clock->now());
    ASSERT_TRUE(idle);
    EXPECT_EQ(idle->phase, TimerPhase::idle);
    EXPECT_EQ(idle->remaining, 300);
    EXPECT_FALSE(idle->endsAt || idle->phaseEnd || idle->lengths);
    EXPECT_EQ(idle->updatedAt, rig.clock->now());

    t.start(*rig.clock);
    rig.advance(100);
    auto running = SessionSnapshot::fromTimer(t, rig.clock->now());
    ASSERT_TRUE(running);
    EXPECT_EQ(running->phase, TimerPhase::running);
    EXPECT_EQ(running->endsAt, t.endsAt());
    EXPECT_EQ(running->remaining, 200);
    EXPECT_EQ(running->presetSeconds, 300);
    EXPECT_EQ(running->runID, t.runID);
    EXPECT_FALSE(running->clearsPomodoro);

    // A running timer that keeps no phase end falls back to its wall end.
    Timer::Restored stored;
    stored.id = Uuid::random();
    stored.armed = 300;
    stored.phase = TimerPhase::running;
    stored.endsAt = rig.clock->now() + 50;
    Timer restored(stored);
    EXPECT_EQ(SessionSnapshot::fromTimer(restored, rig.clock->now())->phaseEnd, stored.endsAt);

    t.pause(*rig.clock);
    // The snapshot is asked for 40 seconds later, yet 200 seconds remain: a paused timer's
    // remainder does not depend on the time passed in.
    auto paused = SessionSnapshot::fromTimer(t, rig.clock->now() + 40);
    EXPECT_EQ(paused->remaining, 200);
    EXPECT_FALSE(paused->endsAt);
    EXPECT_FALSE(paused->phaseEnd);

    t.resume(*rig.clock);
    // Uses up exactly the 200 seconds left, so the tick finds the run at its end.
    rig.advance(200);
    t.tick(*rig.clock);
    auto finished = SessionSnapshot::fromTimer(t, rig.clock->now());
    EXPECT_EQ(finished->phase, TimerPhase::finished);
    EXPECT_EQ(finished->remaining, 0);
    EXPECT_TRUE(finished->alarming);

    TimerRig pomodoro(300);
    pomodoro.timer->startPomodoro(25, *pomodoro.clock);
    auto focus = SessionSnapshot::fromTimer(*pomodoro.timer, pomodoro.clock->now());
    EXPECT_TRUE(focus->pomodoroActive);
    EXPECT_EQ(focus->lengths, pomodoro.timer->runLengths());
    EXPECT_EQ(focus->phaseStart, pomodoro.timer->phaseStart());

    TimerRig queued(300);
    // A timer that is only queued yields no snapshot at all, so callers must check the result
    // before use.
    queued.timer->queue(Uuid::random());
    EXPECT_FALSE(SessionSnapshot::fromTimer(*queued.timer, queued.clock->now()));
}

TEST(PresetSnapshot, AccentsWrittenUpperCaseReadInEitherCase)
{
    PresetSnapshot value;
    value.presets.push_back(TimerPreset { kA, "P", 300, PresetKind::builtin });
    value.accents[kA.text()] = "lime";
    Json json = value.toJson();
    EXPECT_EQ(json["accents"].begin().key(), "A0000000-0000-0000-0000-000000000000");
    // Replaces the written key with a lower-case one, as the reader must accept a spelling that
    // the writer does not produce.
    json["accents"] = Json { { "a0000000-0000-0000-0000-000000000000", "coral" } };
    EXPECT_TRUE(PresetSnapshot::fromJson(json));
}

TEST(SessionSnapshot, KeyOrderAndUnknownPhaseText)
{
    SessionSnapshot full;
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
    Json json = full.toJson(InstantForm::since2001);
    // Optional keys take fixed places among the required ones, for instance endsAt between
    // pomodoroRound and remaining, and are not appended at the end.
    EXPECT_EQ(keysOf(json),
        (std::vector<std::string> { "phase", "presetSeconds", "pomodoroActive", "pomodoroPhase", "pomodoroRound",
            "endsAt", "remaining", "alarming", "clearsPomodoro", "runID", "intention", "runOrigin", "phaseIndex",
            "phaseStart", "phaseEnd", "updatedAt", "lengths" }));
    EXPECT_EQ(json["phase"], "running");
    EXPECT_EQ(json["pomodoroPhase"], "shortBreak");

    // Phase names match exactly: a capital letter, an unknown word and empty text all refuse the
    // snapshot.
    for (const char* text : { "Running", "stopped", "" }) {
        Json bad = json;
        bad["phase"] = text;
        EXPECT_FALSE(SessionSnapshot::fromJson(bad, InstantForm::since2001)) << text;
    }
}

TEST(SessionSnapshot, FromRestoredTimerByPhase)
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
    // The remaining time has a different source in each phase: the armed 300 when idle, endsAt
    // minus now when running (100, not the stored 42), the stored 42 when paused and 0 when
    // finished.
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
        Timer timer(r);
        auto snap = SessionSnapshot::fromTimer(timer, now);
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
    EXPECT_EQ(SessionSnapshot::fromTimer(Timer(paused), now)->phaseEnd, at(3000));

    auto queued = restored(TimerPhase::next);
    // kZero ends in 0F, so it is a distinct identifier and not the all-zero one.
    queued.waitsFor = kZero;
    EXPECT_FALSE(SessionSnapshot::fromTimer(Timer(queued), now));
}

TEST(SessionSnapshot, StopSessionOfRunningPomodoro)
{
    SessionSnapshot s;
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

    // Copies the input and changes just the seven fields that stopping may touch, so comparing
    // whole snapshots also shows a change to a field that should stay. remaining becomes the full
    // 1500, not the 77 seconds left.
    SessionSnapshot want = s;
    want.phase = TimerPhase::idle;
    want.pomodoroActive = false;
    want.endsAt.reset();
    want.remaining = 1500;
    want.alarming = false;
    want.clearsPomodoro = true;
    want.updatedAt = at(4200);
    EXPECT_EQ(SessionSnapshot::stopSession(s, at(4200)), want);
}
