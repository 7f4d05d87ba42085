/*
 * Checks how one timer slot becomes JSON and is read back, how it is taken from a live timer, and
 * how it is restored. `fullSnapshot()` fills the fields so that a round trip cannot lose one
 * unnoticed, and several tests vary or damage a copy of it. Writing leaves out what is unset,
 * reading refuses a slot with any malformed field, and `TimerSnapshot::of` combines a timer, an
 * optional synced row and the moment of writing.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/model/TimerSnapshot.h"
#include "core/foundation/Clock.h"
#include "core/sync/SyncedTimer.h"

using namespace bexo;

namespace {

// One id is given in upper case and the other in lower case, so the written text shows that ids
// are normalized to upper case.
const Uuid kA = *Uuid::fromText("AAAAAAAA-0000-4000-8000-000000000001");
const Uuid kB = *Uuid::fromText("bbbbbbbb-0000-4000-8000-000000000002");

TimerSnapshot fullSnapshot()
{
    TimerSnapshot s;
    s.id = kA;
    s.name = "Tea";
    s.armed = 180;
    // `waitsFor` is written in this phase alone, so with another one the full round trip would
    // come back without it and compare unequal.
    s.phase = TimerPhase::next;
    s.remaining = 170.5;
    // A quarter of a second is exact in binary, so the comparison tests the conversion and not
    // rounding.
    s.endsAt = Instant::sinceReferenceDate(700000000.25);
    s.runLength = 180;
    s.pomodoroActive = false;
    s.pomodoroPhase = PomodoroPhase::shortBreak;
    s.pomodoroRound = 3;
    s.alarming = true;
    s.accentOverride = "cyan";
    s.waitsFor = kB;
    s.createdAt = Instant::sinceReferenceDate(699999000);
    s.updatedAt = Instant::sinceReferenceDate(699999500.5);
    s.origin = "iphone";
    s.runID = kB;
    s.phaseIndex = 4;
    s.phaseStart = Instant::sinceReferenceDate(699999820);
    s.phaseEnd = Instant::sinceReferenceDate(700000000);
    s.revision = Instant::sinceReferenceDate(699999999);
    return s;
}

} // namespace

TEST(TimerSnapshotTest, WritesEveryFieldInOrderWithUpperCaseIdsAndSince2001Dates)
{
    const Json json = fullSnapshot().toJson();
    std::vector<std::string> keys;
    // The expected order is not alphabetical, so this holds only while `Json` keeps keys in the
    // order of insertion.
    for (auto it = json.begin(); it != json.end(); ++it) keys.push_back(it.key());
    const std::vector<std::string> expected { "id", "name", "armed", "phase", "remaining", "endsAt", "runLength",
        "pomodoroActive", "pomodoroPhase", "pomodoroRound", "alarming", "accentOverride", "waitsFor", "createdAt",
        "updatedAt", "origin", "runID", "phaseIndex", "phaseStart", "phaseEnd", "revision" };
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(json["id"], "AAAAAAAA-0000-4000-8000-000000000001");
    EXPECT_EQ(json["waitsFor"], "BBBBBBBB-0000-4000-8000-000000000002");
    EXPECT_EQ(json["phase"], "next");
    EXPECT_EQ(json["pomodoroPhase"], "shortBreak");
    EXPECT_DOUBLE_EQ(json["endsAt"].get<double>(), 700000000.25);
    EXPECT_EQ(json["pomodoroRound"], 3);
    EXPECT_EQ(TimerSnapshot::fromJson(json), fullSnapshot());
}

TEST(TimerSnapshotTest, AbsentFieldsAreLeftOutAndMissingOrNullOnesReadAsAbsent)
{
    TimerSnapshot s;
    s.id = kA;
    s.armed = 300;
    s.remaining = 300;
    const Json json = s.toJson();
    for (const char* key : { "endsAt", "accentOverride", "waitsFor", "createdAt", "updatedAt", "origin", "runID",
             "phaseStart", "phaseEnd", "revision" })
        EXPECT_FALSE(json.contains(key)) << key;
    EXPECT_EQ(json["phaseIndex"], 0);

    Json withNulls = json;
    withNulls["endsAt"] = nullptr;
    withNulls["runID"] = nullptr;
    // `phaseIndex` is written even at 0 but may be missing when read, and then becomes 0 again;
    // that is why the result still equals `s`.
    withNulls.erase("phaseIndex");
    auto read = TimerSnapshot::fromJson(withNulls);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, s);
}

TEST(TimerSnapshotTest, ReadingIsAllOrNothing)
{
    const Json good = fullSnapshot().toJson();
    struct Case {
        const char* what;
        std::function<void(Json&)> damage;
    };
    // Null or missing fails for a required field such as `armed`. An optional field may be absent
    // or null, but once it has a value of the wrong kind it fails the slot as well.
    const Case cases[] = {
        { "unknown phase", [](Json& j) { j["phase"] = "ringing"; } },
        { "upper-case phase", [](Json& j) { j["phase"] = "Running"; } },
        { "unknown pomodoro phase", [](Json& j) { j["pomodoroPhase"] = "nap"; } },
        { "missing name", [](Json& j) { j.erase("name"); } },
        { "missing remaining", [](Json& j) { j.erase("remaining"); } },
        { "null armed", [](Json& j) { j["armed"] = nullptr; } },
        { "text armed", [](Json& j) { j["armed"] = "300"; } },
        { "fractional round", [](Json& j) { j["pomodoroRound"] = 1.5; } },
        { "bad identifier", [](Json& j) { j["id"] = "not-an-id"; } },
        { "bad optional date", [](Json& j) { j["endsAt"] = "tomorrow"; } },
        { "bad optional id", [](Json& j) { j["waitsFor"] = 7; } },
    };
    // If the undamaged slot did not read, each case below would pass for the wrong reason.
    ASSERT_TRUE(TimerSnapshot::fromJson(good));
    for (const auto& c : cases) {
        Json damaged = good;
        c.damage(damaged);
        EXPECT_FALSE(TimerSnapshot::fromJson(damaged)) << c.what;
    }
}

// The phase decides at writing time; the struct keeps its `waitsFor` throughout, which is why it
// reappears once the phase is `next` again.
TEST(TimerSnapshotTest, WaitsForIsWrittenOnlyWhileQueued)
{
    TimerSnapshot s = fullSnapshot();
    for (TimerPhase phase : { TimerPhase::idle, TimerPhase::running, TimerPhase::paused, TimerPhase::finished }) {
        s.phase = phase;
        EXPECT_FALSE(s.toJson().contains("waitsFor")) << toText(phase);
    }
    s.phase = TimerPhase::next;
    EXPECT_TRUE(s.toJson().contains("waitsFor"));
}

TEST(TimerSnapshotTest, TakesTheTimerAtTheMomentOfWritingAndStampsFromTheSyncedRow)
{
    auto clock = std::make_shared<TestClock>(Instant::sinceReferenceDate(1000));
    Timer timer(kA, 600);
    timer.name = "Pasta";
    timer.accentOverride = Accent::violet;
    timer.waitsFor = kB; // a remembered predecessor, not queued
    timer.start(*clock);
    timer.tick(*clock);

    // Only this instant moves, the clock stays at 1000. The timer ends at 1600 and is written as
    // of 1042, which leaves 558 seconds.
    const Instant later = clock->now() + 42;
    TimerSnapshot s = TimerSnapshot::of(timer, nullptr, later);
    EXPECT_EQ(s.phase, TimerPhase::running);
    EXPECT_DOUBLE_EQ(s.remaining, 558); // not the 600 last published
    EXPECT_EQ(s.endsAt, timer.endsAt());
    EXPECT_EQ(s.accentOverride, "violet");
    EXPECT_FALSE(s.waitsFor);
    EXPECT_FALSE(s.createdAt);
    EXPECT_FALSE(s.origin);

    // The creation and update stamps and the origin have no source in the timer itself: they are
    // unset without a row and copied from this one when it is passed.
    SyncedTimer row(kA, "Pasta", 600, TimerPhase::running, std::nullopt, 600, Instant::sinceReferenceDate(10),
        Instant::sinceReferenceDate(20), "iphone", false, std::nullopt, false, std::nullopt, std::nullopt);
    s = TimerSnapshot::of(timer, &row, later);
    EXPECT_EQ(s.createdAt, Instant::sinceReferenceDate(10));
    EXPECT_EQ(s.updatedAt, Instant::sinceReferenceDate(20));
    EXPECT_EQ(s.origin, "iphone");

    Timer queued(kB, 120);
    queued.queue(kA);
    s = TimerSnapshot::of(queued, nullptr, later);
    EXPECT_EQ(s.phase, TimerPhase::next);
    EXPECT_EQ(s.waitsFor, kA);
}

// An unknown accent costs only the accent, unlike an unknown phase, which rejects the slot.
// Matching is case-sensitive, so "Lime" does not restore as `Accent::lime`.
TEST(TimerSnapshotTest, AnAccentTextThatNamesNoAccentRestoresWithNone)
{
    TimerSnapshot s = fullSnapshot();
    EXPECT_EQ(s.restored().accentOverride, Accent::cyan);
    for (const char* text : { "magenta", "Lime", "" }) {
        s.accentOverride = text;
        auto read = TimerSnapshot::fromJson(s.toJson());
        ASSERT_TRUE(read) << text; // still a readable slot
        EXPECT_FALSE(read->restored().accentOverride) << text;
    }
}
