/*
 * Covers the records that carry a synced stack: rounding to whole milliseconds, the JSON of
 * SyncedTimer and StackSync in both date forms, row order, and strict decoding. Constructors round
 * the times they are given, so a record built here equals itself after a trip through JSON.
 * Decoding refuses a record when a required key is missing or a value has the wrong type, while
 * optional keys may be absent and unknown keys are ignored. A bad row refuses its whole payload.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "SyncTestValues.h"

#include "core/sync/StackSync.h"
#include "core/sync/StackSyncMerge.h"
#include "core/sync/SyncedTimer.h"

using namespace bexo;
using namespace bexo::synctest;

namespace {

Instant s1970(double seconds)
{
    return Instant::fromSecondsSince1970(seconds);
}

SyncedTimer row(const Uuid& rowID, Instant createdAt, std::optional<Instant> endDate = std::nullopt)
{
    return SyncedTimer(rowID, "Tea", 300, TimerPhase::idle, endDate, 300, createdAt, createdAt, "mac", false,
        std::nullopt, false, std::nullopt, std::nullopt);
}

} // namespace

TEST(StackSyncRecords, MillisRoundsHalvesAwayFromZero)
{
    // The value is scaled by 1000, rounded and scaled back: 12.3456 becomes 12345.6, then 12346,
    // then 12.346. For -0.0005 the scaled -0.5 goes to -1, not 0.
    struct Case {
        double seconds;
        double expected;
    } cases[]
        = { { 12.3456, 12.346 }, { 0.0005, 0.001 }, { -0.0005, -0.001 }, { 12.345, 12.345 }, { 299.9996, 300.0 } };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(StackSyncMerge::millis(c.seconds), c.expected) << c.seconds;
    // Too large to scale: kept, never turned into an infinity that JSON cannot hold.
    EXPECT_EQ(StackSyncMerge::millis(1e306), 1e306);
    // A date goes through its seconds since 1970, not since 2001.
    EXPECT_EQ(StackSyncMerge::millis(s1970(1700000000.0004)), s1970(1700000000.0));
    // An empty payload carries this same 0 as its updatedAt, so a payload stamped after 1970
    // counts as newer.
    EXPECT_EQ(StackSyncMerge::unstamped().secondsSince1970(), 0);
}

TEST(StackSyncRecords, ConstructorsRoundEveryTime)
{
    // Each time argument has a part below a millisecond, and both directions occur: 50.0006 goes
    // up to 50.001, 10.00049 goes down to 10.
    SyncedTimer r(Uuid::random(), "", 299.9996, TimerPhase::running, s1970(50.0006), 10.00049,
        s1970(1700000000.0004), s1970(1700000000.0006), "mac", false, std::nullopt, false, std::nullopt, std::nullopt);
    EXPECT_EQ(r.duration, 300.0);
    EXPECT_EQ(r.remaining, 10.0);
    EXPECT_EQ(*r.endDate, s1970(50.001));
    EXPECT_EQ(r.createdAt, s1970(1700000000.0));
    EXPECT_EQ(r.updatedAt, s1970(1700000000.001));
    StackSync payload({ r }, std::nullopt, s1970(10.0004), "mac");
    EXPECT_EQ(payload.version, 2);
    EXPECT_EQ(payload.updatedAt, s1970(10.0));
}

TEST(StackSyncRecords, EmptyPayloadWritesFourKeys)
{
    Json json = StackSync::empty("mac").toJson(InstantForm::millis1970);
    // Comparing the text fixes the key order too, and shows that a missing focus is left out
    // instead of being written as null.
    EXPECT_EQ(dumpJson(json), R"({"version":2,"timers":[],"updatedAt":0,"origin":"mac"})");
    Json standard = StackSync::empty("mac").toJson(InstantForm::since2001);
    // 978307200 s lie between the start of 1970 and the start of 2001, so time 0 since 1970 is
    // negative in this form.
    EXPECT_EQ(standard["updatedAt"], -978307200);
}

TEST(StackSyncRecords, RowWithoutOptionalsWritesTenKeysAndReadsBack)
{
    SyncedTimer r = row(Uuid::random(), s1970(1700000000.123));
    for (InstantForm form : { InstantForm::since2001, InstantForm::millis1970 }) {
        Json json = r.toJson(form);
        // Four of the fourteen keys are optional, so a bare row has 10; writing null for them
        // would make it 14.
        EXPECT_EQ(json.size(), 10u);
        for (const char* absent : { "endDate", "waitsFor", "runID", "runOrigin" }) EXPECT_FALSE(json.contains(absent));
        auto back = SyncedTimer::fromJson(json, form);
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, r);
    }
    SyncedTimer full(Uuid::random(), "Pasta", 660, TimerPhase::next, s1970(1700000100.5), 660, s1970(1700000000),
        s1970(1700000001), "iphone", true, Uuid::random(), true, Uuid::random(), "iphone");
    auto back = SyncedTimer::fromJson(full.toJson(InstantForm::millis1970), InstantForm::millis1970);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, full);
    EXPECT_EQ(full.toJson(InstantForm::millis1970)["endDate"], 1700000100500);
}

TEST(StackSyncRecords, RowOrderIsCreationThenIdentifierText)
{
    // The highest identifier has the earliest time and still comes first; between the two at 200
    // s, 0 sorts before A in the text.
    auto early = row(id("FFFFFFFF-0000-4000-8000-000000000000"), s1970(100));
    auto zero = row(id("0AAAAAAA-0000-4000-8000-000000000000"), s1970(200));
    auto letter = row(id("AAAAAAAA-0000-4000-8000-000000000000"), s1970(200));
    std::vector<SyncedTimer> rows { letter, zero, early };
    std::stable_sort(rows.begin(), rows.end(), SyncedTimer::inRowOrder);
    EXPECT_EQ(rows[0].id, early.id);
    EXPECT_EQ(rows[1].id, zero.id);
    EXPECT_EQ(rows[2].id, letter.id);

    // Equality looks at row order, so the same rows listed differently make unequal payloads; sort
    // before comparing.
    StackSync a({ zero, letter }, std::nullopt, s1970(1), "mac");
    StackSync b({ letter, zero }, std::nullopt, s1970(1), "mac");
    EXPECT_NE(a, b);
}

TEST(StackSyncRecords, DecodingIsStrictAndKeepsTheVersion)
{
    StackSync payload(
        { row(Uuid::random(), s1970(1)), row(Uuid::random(), s1970(2)) }, Uuid::random(), s1970(3), "mac");
    Json good = payload.toJson(InstantForm::millis1970);
    ASSERT_EQ(StackSync::fromJson(good, InstantForm::millis1970), payload);

    Json lacksRemoved = good;
    lacksRemoved["timers"][1].erase("removed");
    EXPECT_FALSE(StackSync::fromJson(lacksRemoved, InstantForm::millis1970));

    Json badPhase = good;
    // Phase names are matched with their case, so the capital letter alone refuses the payload.
    badPhase["timers"][0]["phase"] = "Running";
    EXPECT_FALSE(StackSync::fromJson(badPhase, InstantForm::millis1970));

    Json nullOptional = good;
    nullOptional["timers"][0]["runID"] = nullptr;
    nullOptional["extra"] = 1;
    EXPECT_TRUE(StackSync::fromJson(nullOptional, InstantForm::millis1970));

    Json seven = good;
    // An unfamiliar version is passed through for the caller to judge, unlike StackArchive, which
    // refuses envelopes of version 1 and 3.
    seven["version"] = 7;
    auto decoded = StackSync::fromJson(seven, InstantForm::millis1970);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->version, 7);

    for (const char* key : { "version", "timers", "updatedAt", "origin" }) {
        Json lacking = good;
        lacking.erase(key);
        EXPECT_FALSE(StackSync::fromJson(lacking, InstantForm::millis1970)) << key;
    }
}

TEST(StackSyncRecords, OutsideNumbersAreRefused)
{
    Json good = row(Uuid::random(), s1970(1)).toJson(InstantForm::millis1970);
    struct Case {
        const char* key;
        // The first three are proper numbers but too far out for a date: 1e20 ms is about 3
        // billion years. A bad endDate refuses the row even though the key is optional.
        Json value;
    } cases[] = { { "createdAt", 1e300 }, { "updatedAt", -1e300 }, { "endDate", 1e20 }, { "createdAt", "1" } };
    for (const auto& c : cases) {
        Json bad = good;
        bad[c.key] = c.value;
        EXPECT_FALSE(SyncedTimer::fromJson(bad, InstantForm::millis1970)) << c.key;
    }
}

TEST(StackSyncRecords, RowDecodingIsStrict)
{
    const Json good = SyncedTimer(
        kA, "n", 60, TimerPhase::next, at(99), 60, at(10), at(20), "iphone", true, kB, true, kZero, std::string("mac"))
                          .toJson(InstantForm::since2001);
    for (const char* key :
        { "id", "name", "duration", "phase", "remaining", "createdAt", "updatedAt", "origin", "removed", "alarming" }) {
        Json j = good;
        j.erase(key);
        EXPECT_FALSE(SyncedTimer::fromJson(j, InstantForm::since2001)) << key;
    }
    for (const char* key : { "endDate", "waitsFor", "runID", "runOrigin" }) {
        Json j = good;
        j.erase(key);
        EXPECT_TRUE(SyncedTimer::fromJson(j, InstantForm::since2001)) << key;
    }
    // Nothing is converted: text is not taken for a number or a flag, nor a number for a name.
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
        EXPECT_FALSE(SyncedTimer::fromJson(j, InstantForm::since2001)) << key;
    }
    Json extra = good;
    extra["color"] = "red";
    EXPECT_TRUE(SyncedTimer::fromJson(extra, InstantForm::since2001));
}
