/*
 * Pins down which bytes StackArchive reads and writes, and how SyncedDesk and StackUndo behave
 * beside it. Decoding accepts a version 2 envelope, a bare stack, or a legacy session, bare or in
 * its sync record; the other inputs tried here give an empty result. The stack and its sync rows
 * are read by separate calls on the same bytes, so the tests check the two answers side by side.
 * Helpers build rows with fixed identifiers, which lets a decoded value be compared with a freshly
 * built one.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "stack/StackTestRows.h"

#include "core/foundation/Json.h"
#include "core/stack/archive/StackArchive.h"
#include "core/stack/archive/StackUndo.h"
#include "core/sync/SyncRecord.h"
#include "core/sync/SyncedDesk.h"

using namespace bexo;
using namespace bexo::stacktest;
using namespace bexo::stacktest::lettered;

namespace {

Instant s1970(double seconds)
{
    return Instant::fromSecondsSince1970(seconds);
}

// With an end date the first timer is running, without one it is idle. The identifiers are
// constant, so two calls give equal stacks.
TimerStack sampleStack(std::optional<Instant> end = std::nullopt)
{
    StackTimer tea(*Uuid::fromText("AAAAAAAA-0000-4000-8000-000000000001"), "Tea", 180,
        end ? TimerPhase::running : TimerPhase::idle, end);
    StackTimer pasta(*Uuid::fromText("AAAAAAAA-0000-4000-8000-000000000002"), "Pasta", 660, TimerPhase::idle);
    return TimerStack({ tea, pasta }, tea.id);
}

SyncedTimer syncRow()
{
    return SyncedTimer(*Uuid::fromText("AAAAAAAA-0000-4000-8000-000000000001"), "Tea", 180, TimerPhase::idle,
        std::nullopt, 180, s1970(1700000000), s1970(1700000001.5), "mac", false, std::nullopt, false, std::nullopt,
        std::nullopt);
}

// Both arguments are pasted in as raw JSON: version is unquoted, and syncPart must bring its own
// leading comma or be empty.
std::string envelopeText(const std::string& version, const std::string& syncPart)
{
    return R"({"version":)" + version + R"(,"stack":)" + dumpJson(sampleStack().toJson()) + syncPart + "}";
}

// Chosen to hit the conversions: a waiting phase, a length of 0 and a runID, none of which survive
// as they are. It holds no date, so the date form used to read it makes no difference.
const char* kLegacySession
    = R"({"phase":"next","presetSeconds":0,"pomodoroActive":false,"pomodoroPhase":"work","pomodoroRound":1,"remaining":30,"runID":"11111111-2222-4333-8444-555555555555","alarming":true})";

} // namespace

TEST(StackArchive, EnvelopeVersionAndTheThreeSyncAnswers)
{
    struct Case {
        const char* what;
        std::string bytes;
        bool stack;
        // No value means that decodeSync yields nothing, which differs from 0, an empty list of
        // rows.
        std::optional<std::size_t> syncRows;
    } cases[] = {
        { "no sync key", envelopeText("2", ""), true, std::nullopt },
        { "empty sync", envelopeText("2", R"(,"sync":[])"), true, 0 },
        { "null sync", envelopeText("2", R"(,"sync":null)"), true, std::nullopt },
        { "one row", envelopeText("2", R"(,"sync":[)" + dumpJson(syncRow().toJson(InstantForm::millis1970)) + "]"),
            true, 1 },
        { "version 1", envelopeText("1", R"(,"sync":[])"), false, std::nullopt },
        { "version 3", envelopeText("3", R"(,"sync":[])"), false, std::nullopt },
        { "bad sync row fails the envelope", envelopeText("2", R"(,"sync":[{"id":"x"}])"), false, std::nullopt },
        { "stack without timers", R"({"version":2,"stack":{"focusedID":null}})", false, std::nullopt },
        { "empty object", "{}", false, std::nullopt },
        { "only focus", R"({"focusedID":"AAAAAAAA-0000-4000-8000-000000000001"})", false, std::nullopt },
        { "not JSON", "{\"version\":2,", false, std::nullopt },
    };
    // Both calls get the same bytes, because a fault in the sync part must refuse the stack as
    // well: the case whose sync row holds only an id has a sound stack and still gives neither.
    for (const auto& c : cases) {
        auto stack = StackArchive::decode(c.bytes);
        EXPECT_EQ(stack.has_value(), c.stack) << c.what;
        if (stack) {
            EXPECT_EQ(*stack, sampleStack()) << c.what;
        }
        auto sync = StackArchive::decodeSync(c.bytes);
        EXPECT_EQ(sync.has_value(), c.syncRows.has_value()) << c.what;
        if (sync && c.syncRows) {
            EXPECT_EQ(sync->size(), *c.syncRows) << c.what;
        }
    }
}

TEST(StackArchive, WritesMillisecondDatesAndReadsThemBack)
{
    auto bytes = StackArchive::encode(sampleStack(), std::nullopt);
    ASSERT_TRUE(bytes);
    auto json = *parseJson(*bytes);
    EXPECT_FALSE(json.contains("sync"));
    EXPECT_EQ(json["version"], 2);
    EXPECT_EQ(StackArchive::decode(*bytes), sampleStack());
    EXPECT_FALSE(StackArchive::decodeSync(*bytes));

    // Dates are written as milliseconds since 1970: 1.5 s becomes 1500, and 1700000001.5 s becomes
    // 1700000001500.
    const TimerStack ending = sampleStack(s1970(1.5));
    auto withEnd = StackArchive::encode(ending, std::vector<SyncedTimer> { syncRow() });
    ASSERT_TRUE(withEnd);
    auto endJson = *parseJson(*withEnd);
    EXPECT_EQ(endJson["stack"]["timers"][0]["endsAt"], 1500);
    EXPECT_EQ(endJson["sync"][0]["updatedAt"], 1700000001500);
    EXPECT_EQ(StackArchive::decode(*withEnd), ending);
    EXPECT_EQ(StackArchive::decodeSync(*withEnd), std::vector<SyncedTimer> { syncRow() });

    TimerStack broken = sampleStack();
    // JSON has no infinity, so encode returns nothing instead of writing a value that could not be
    // read back.
    broken.timers[0].armed = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(StackArchive::encode(broken, std::nullopt));
}

TEST(StackArchive, ReadsTheOlderForms)
{
    // A stack without an envelope has no place for sync rows, so decodeSync gives nothing even
    // though the stack reads.
    const std::string bare = dumpJson(sampleStack().toJson());
    EXPECT_EQ(StackArchive::decode(bare), sampleStack());
    EXPECT_FALSE(StackArchive::decodeSync(bare));

    auto first = StackArchive::decode(kLegacySession);
    ASSERT_TRUE(first);
    ASSERT_EQ(first->timers.size(), 1u);
    const auto& row = first->timers[0];
    EXPECT_EQ(first->focusedID, row.id);
    EXPECT_EQ(row.name, "");
    // The session's next phase becomes idle, and its length of 0 is raised to 1 while the
    // remaining 30 s stay, so remaining can exceed armed.
    EXPECT_EQ(row.phase, TimerPhase::idle);
    EXPECT_EQ(row.armed, 1);
    EXPECT_EQ(row.remaining, 30);
    EXPECT_TRUE(row.alarming);
    EXPECT_FALSE(row.runID || row.runOrigin || row.waitsFor);
    EXPECT_FALSE(StackArchive::decodeSync(kLegacySession));

    // A legacy session brings no row identifier, so each decode makes a new one, and two decodes
    // of the same bytes do not compare equal.
    auto second = StackArchive::decode(kLegacySession);
    EXPECT_NE(second->timers[0].id, row.id);

    // The same session inside its sync envelope, with a millisecond date.
    auto session = *SessionSnapshot::fromJson(*parseJson(kLegacySession), InstantForm::since2001);
    session.phase = TimerPhase::running;
    session.endsAt = s1970(2.25);
    const std::string record = SyncRecord<SessionSnapshot>(s1970(1), "PHONE", session).encode();
    auto wrapped = StackArchive::decode(record);
    ASSERT_TRUE(wrapped);
    EXPECT_EQ(wrapped->timers[0].phase, TimerPhase::running);
    EXPECT_EQ(wrapped->timers[0].endsAt, s1970(2.25));

    // A Pomodoro session is never a stack, bare or wrapped.
    session.pomodoroActive = true;
    EXPECT_FALSE(StackArchive::decode(dumpJson(session.toJson(InstantForm::millis1970))));
    EXPECT_FALSE(StackArchive::decode(SyncRecord<SessionSnapshot>(s1970(1), "PHONE", session).encode()));
}

TEST(SyncedDesk, RequiredKeysAndOptionalFocus)
{
    SyncedDesk desk(sampleStack(s1970(1.5)).timers, std::nullopt, 25, 5, 15, 4, true, "mac");
    Json json = desk.toJson();
    EXPECT_FALSE(json.contains("focusedID"));
    EXPECT_EQ(json["timers"][0]["endsAt"], 1500);
    EXPECT_EQ(SyncedDesk::fromJson(json), desk);
    EXPECT_EQ(desk.stack(), TimerStack(desk.timers, std::nullopt));

    Json lacksPlatform = json;
    lacksPlatform.erase("platform");
    EXPECT_FALSE(SyncedDesk::fromJson(lacksPlatform));
    Json textRounds = json;
    textRounds["rounds"] = "4";
    EXPECT_FALSE(SyncedDesk::fromJson(textRounds));
    Json hugeRounds = json;
    // 1e12 does not fit a 32-bit integer, whose top is about 2.1e9; it is refused, not clamped or
    // wrapped.
    hugeRounds["rounds"] = 1e12;
    EXPECT_FALSE(SyncedDesk::fromJson(hugeRounds));
    Json badRow = json;
    // One unreadable row refuses the whole desk, so a timer cannot vanish silently on reading.
    badRow["timers"][1].erase("phase");
    EXPECT_FALSE(SyncedDesk::fromJson(badRow));
    Json nullFocus = json;
    // Reading treats null like a missing focus, though writing leaves the key out.
    nullFocus["focusedID"] = nullptr;
    EXPECT_EQ(SyncedDesk::fromJson(nullFocus)->focusedID, std::nullopt);

    // In its sync envelope the desk keeps every field.
    SyncRecord<SyncedDesk> record(s1970(3), "MAC", desk);
    EXPECT_EQ(SyncRecord<SyncedDesk>::decode(record.encode()), record);
}

TEST(StackUndo, RestoresStrictlyBeforeItExpires)
{
    // The undo expires at 1000 + 5 = 1005 s and the comparison is strict: 1004.999 s still
    // restores, 1005 s does not.
    const Instant made = s1970(1000);
    StackUndo undo(sampleStack(), "Removed Tea", made, 5);
    EXPECT_EQ(undo.expires, made + 5);
    EXPECT_EQ(undo.restored(made), sampleStack());
    EXPECT_EQ(undo.restored(made + 4.999), sampleStack());
    EXPECT_FALSE(undo.restored(made + 5));
    EXPECT_EQ(undo.restored(made + 1), sampleStack()); // asking again changes nothing
    // A lifetime of 0 expires at the very moment it was made, and -3 expires 3 s earlier, so
    // neither can be restored.
    EXPECT_FALSE(StackUndo(sampleStack(), "", made, 0).restored(made));
    EXPECT_FALSE(StackUndo(sampleStack(), "", made, -3).restored(made));
}

TEST(StackArchive, ArchiveBytes)
{
    const TimerStack plain({ idle(A, 60), running(B, Instant::fromMillisecondsSince1970(1500), 120, "b") }, B);
    auto bytes = StackArchive::encode(plain, std::nullopt);
    ASSERT_TRUE(bytes);
    // This search covers names as well, so the rows used here must have names without spaces.
    EXPECT_EQ(bytes->find_first_of(" \n"), std::string::npos); // compact
    EXPECT_NE(bytes->find(R"("endsAt":1500)"), std::string::npos);

    // An empty list is written and read back as an empty list, while passing no list leaves the
    // key out.
    auto emptySync = StackArchive::encode(plain, std::vector<SyncedTimer> {});
    ASSERT_TRUE(emptySync);
    EXPECT_NE(emptySync->find(R"("sync":[])"), std::string::npos);
    EXPECT_EQ(StackArchive::decodeSync(*emptySync), std::vector<SyncedTimer> {});

    // A fraction of a millisecond is kept, not rounded.
    const TimerStack fine({ running(A, Instant::fromMillisecondsSince1970(1500.25)) }, A);
    auto fineBytes = StackArchive::encode(fine, std::nullopt);
    ASSERT_TRUE(fineBytes);
    EXPECT_NE(fineBytes->find(R"("endsAt":1500.25)"), std::string::npos);
    EXPECT_EQ(StackArchive::decode(*fineBytes), fine);

    EXPECT_FALSE(
        StackArchive::encode(TimerStack({ idle(A, std::numeric_limits<double>::quiet_NaN()) }, A), std::nullopt));
}

TEST(StackArchive, ArchiveRefusesOtherTopLevels)
{
    // The last two resemble a bare stack, but one has a row with a number for its identifier and
    // the other an object where the list belongs.
    for (const char* text : { "[]", "null", "", "2", R"({"timers":[{"id":1}]})", R"({"timers":{}})" })
        EXPECT_FALSE(StackArchive::decode(text)) << text;

    // A legacy session's length has a floor of 1 second and no ceiling.
    SessionSnapshot snap;
    // Unlike next, paused is carried over as it is, and 50000.5 s passes without being capped or
    // rounded.
    snap.phase = TimerPhase::paused;
    snap.presetSeconds = 50000.5;
    snap.remaining = 12;
    auto one = StackArchive::stack(snap);
    ASSERT_EQ(one.timers.size(), 1u);
    EXPECT_EQ(one.timers[0].armed, 50000.5);
    EXPECT_EQ(one.timers[0].phase, TimerPhase::paused);
    EXPECT_EQ(one.focusedID, one.timers[0].id);
}

TEST(SyncedDesk, SyncedDeskKeysAndRanges)
{
    SyncedDesk desk({ StackTimer(A, "a", 60, TimerPhase::idle) }, A, 25, 5, 15, 4, true, "mac");
    const Json json = desk.toJson();
    std::vector<std::string> keys;
    // Order matters in this comparison, so it fixes the order in which toJson writes the keys as
    // well as the set of them.
    for (const auto& [k, v] : json.items()) keys.push_back(k);
    EXPECT_EQ(keys,
        (std::vector<std::string> { "timers", "focusedID", "workMinutes", "breakMinutes", "longBreakMinutes", "rounds",
            "autoStart", "platform" }));
    EXPECT_EQ(SyncedDesk::fromJson(json), desk);
    EXPECT_EQ(desk.stack(), TimerStack(desk.timers, A));

    // focusedID is not listed because a desk without it still reads.
    for (const char* key : { "timers", "workMinutes", "breakMinutes", "longBreakMinutes", "rounds", "autoStart" }) {
        Json j = json;
        j.erase(key);
        EXPECT_FALSE(SyncedDesk::fromJson(j)) << key;
    }
    Json badFlag = json;
    badFlag["autoStart"] = 1;
    EXPECT_FALSE(SyncedDesk::fromJson(badFlag));

    // Numbers outside the app's ranges are kept as given.
    Json wild = json;
    wild["workMinutes"] = 500;
    wild["rounds"] = -3;
    auto read = SyncedDesk::fromJson(wild);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->workMinutes, 500);
    EXPECT_EQ(read->rounds, -3);
}
