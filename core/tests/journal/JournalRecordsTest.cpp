/*
 * Checks how journal records are read from JSON and written back, and how day keys are made and
 * parsed. Reading is strict: a missing required key, a wrong type or an unknown word makes the
 * whole read return nothing, and the caller can ask for the path of the field that failed.
 * Optional keys may be missing or null and are left out when written. Dates travel in one of two
 * number forms, so writer and reader must be given the same one.
 */
#include <gtest/gtest.h>

#include "JournalFixtures.h"
#include "core/journal/JournalAchievement.h"
#include "core/journal/JournalDay.h"
#include "core/journal/JournalEntry.h"
#include "core/journal/JournalPending.h"
#include "core/journal/JournalSnapshot.h"

using namespace bexo;

namespace {

// Upper case, while the JSON below holds the same id in lower case. Ids are thus read in either
// case and written in capitals.
const char* kEntryID = "E621E1F8-C36C-495A-93FC-0C247A3E6E5F";

// Holds the required keys and none of the optional ones. The dates are milliseconds since 1970,
// 1,500,000 apart to match the 1500 seconds, so it has to be read with millis1970. Each call
// parses a fresh object that a test may alter freely.
Json minimalEntry()
{
    return *parseJson(R"({"id":"e621e1f8-c36c-495a-93fc-0c247a3e6e5f","kind":"pomodoro","plannedSeconds":1500,
        "durationSeconds":1500,"endReason":"finished","startedAt":1741000000000,"endedAt":1741001500000,
        "device":"mac","dayKey":"2025-03-03"})");
}

} // namespace

TEST(JournalRecords, EnumerationsReadExactRawTextOnly)
{
    EXPECT_EQ(fromText<JournalEndReason>("stoppedEarly"), JournalEndReason::stoppedEarly);
    EXPECT_EQ(fromText<JournalDevice>("iphone"), JournalDevice::companion);
    // No trimming and no case folding: a leading space or one wrong capital is enough to be
    // refused.
    for (const char* bad : { "FirstPomodoro", "firstpomodoro", " firstPomodoro", "" })
        EXPECT_FALSE(fromText<JournalAchievementID>(bad)) << bad;
    EXPECT_FALSE(fromText<JournalDevice>("Mac"));
    EXPECT_EQ(kJournalAchievementIDs.size(), 6u);
    // Positions count from zero, so index 3 is the fourth identifier. Other code sorts by this
    // order, so moving an item changes results.
    EXPECT_EQ(kJournalAchievementIDs[3], JournalAchievementID::fullWaterDay);
    EXPECT_EQ(achievementIdentity(JournalAchievementID::tenInAWeek), "tenInAWeek");
}

TEST(JournalRecords, EntryOptionalKeysAreLeftOutAndReadAsAbsent)
{
    Json missing = minimalEntry();
    Json nulls = minimalEntry();
    nulls["name"] = nullptr;
    nulls["reflection"] = nullptr;
    nulls["reflectionUpdatedAt"] = nullptr;
    for (const Json& json : { missing, nulls }) {
        auto entry = JournalEntry::fromJson(json, InstantForm::millis1970);
        // An assertion, because the lines after it dereference the result.
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->id.text(), kEntryID);
        EXPECT_FALSE(entry->name);
        EXPECT_FALSE(entry->reflection);
        EXPECT_FALSE(entry->reflectionUpdatedAt);
        EXPECT_EQ(entry->startedAt, Instant::fromMillisecondsSince1970(1741000000000));
        // Writing drops the three keys altogether, even for the input that had them as null, so
        // null doesn't survive a round trip.
        Json written = entry->toJson(InstantForm::millis1970);
        EXPECT_FALSE(written.contains("name"));
        EXPECT_FALSE(written.contains("reflection"));
        EXPECT_FALSE(written.contains("reflectionUpdatedAt"));
        EXPECT_EQ(written["startedAt"], 1741000000000);
        EXPECT_EQ(written["plannedSeconds"], 1500);
    }
}

TEST(JournalRecords, EntryRoundTripsEveryField)
{
    Calendar utc("UTC");
    // The half second here and the quarter second below check that fractions are kept. Both are
    // exact in binary, so plain equality is enough.
    JournalEntry e = journaltest::pomodoroEndingAt(utc.date(2025, 3, 3, 9), utc, JournalEndReason::stoppedEarly, 62.5);
    e.name = "Write";
    e.reflection = "went well";
    e.reflectionUpdatedAt = utc.date(2025, 3, 3, 10, 0, 0.25);
    e.device = JournalDevice::companion;
    for (InstantForm form : { InstantForm::since2001, InstantForm::millis1970 }) {
        auto back = JournalEntry::fromJson(e.toJson(form), form);
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, e);
    }
    // Guards the equality operator itself: if it skipped this field, the round trips above could
    // pass while losing it.
    JournalEntry other = e;
    other.reflectionUpdatedAt.reset();
    EXPECT_NE(other, e);

    // Milliseconds since 1970 keep a sub-millisecond fraction both ways.
    e.endedAt = Instant::fromMillisecondsSince1970(1741000000000.5);
    Json written = e.toJson(InstantForm::millis1970);
    // Read back as a double, since an integer would cut off the half millisecond being tested.
    EXPECT_EQ(written["endedAt"].get<double>(), 1741000000000.5);
    EXPECT_EQ(JournalEntry::fromJson(written, InstantForm::millis1970)->endedAt, e.endedAt);
}

// Each case spoils a single key of a valid entry, so the reported name can only come from that
// key. The number as text, "25", isn't converted, and even the optional name fails when it has the
// wrong type: optional means absent or null, not anything at all.
TEST(JournalRecords, MissingOrBadFieldFailsAndNamesTheKey)
{
    struct Case {
        const char* key;
        Json value; // null erases the key
    } cases[] = {
        { "device", "ipad" },
        { "device", "Mac" },
        { "kind", "Pomodoro" },
        { "endReason", "stopped" },
        { "dayKey", nullptr },
        { "plannedSeconds", "25" },
        { "id", "not-a-uuid" },
        { "startedAt", nullptr },
        { "name", 5 },
    };
    for (const auto& c : cases) {
        Json json = minimalEntry();
        if (c.value.is_null())
            json.erase(c.key);
        else
            json[c.key] = c.value;
        // Fresh for each case, so a name left by the previous one can't make the check pass.
        std::string failed;
        EXPECT_FALSE(JournalEntry::fromJson(json, InstantForm::millis1970, &failed)) << c.key;
        EXPECT_EQ(failed, c.key);
    }
}

TEST(JournalRecords, OneBadElementFailsTheWholeSnapshot)
{
    Json snapshot = Json::object();
    Json good = minimalEntry();
    Json bad = minimalEntry();
    bad["device"] = "ipad";
    snapshot["entries"] = Json::array({ good, bad });
    std::string failed;
    EXPECT_FALSE(JournalSnapshot::fromJson(snapshot, InstantForm::millis1970, &failed));
    // The path holds the list, the zero-based index and the key within the element. The good entry
    // at index 0 doesn't save the snapshot, as nothing is returned in part.
    EXPECT_EQ(failed, "entries[1].device");

    Json achievements = Json::object();
    // The date of 0 is a valid number, so what fails here is the capital F in the id.
    achievements["achievements"] = *parseJson(R"([{"id":"FirstPomodoro","earnedAt":0,"device":"mac"}])");
    EXPECT_FALSE(JournalSnapshot::fromJson(achievements));

    Json thoughtWithoutUpdate = Json::object();
    thoughtWithoutUpdate["thoughts"] = *parseJson(
        R"([{"id":"E621E1F8-C36C-495A-93FC-0C247A3E6E5F","text":"x","createdAt":0,"dayKey":"2025-03-01","device":"mac"}])");
    // The update time is required, since merging uses it to choose between two versions of a
    // thought.
    EXPECT_FALSE(JournalSnapshot::fromJson(thoughtWithoutUpdate));

    Json notAList = Json::object();
    notAList["water"] = Json::object();
    // An object where a list belongs is an error, while null or a missing key counts as an empty
    // list.
    EXPECT_FALSE(JournalSnapshot::fromJson(notAList));
    EXPECT_FALSE(JournalSnapshot::fromJson(Json::array()));
}

TEST(JournalRecords, EmptyObjectIsAnEmptySnapshotAndEmptyListsAreWritten)
{
    auto empty = JournalSnapshot::fromJson(*parseJson("{}"));
    ASSERT_TRUE(empty);
    EXPECT_EQ(*empty, JournalSnapshot {});
    auto nulls = JournalSnapshot::fromJson(*parseJson(R"({"entries":null,"thoughts":[]})"));
    ASSERT_TRUE(nulls);
    EXPECT_TRUE(nulls->entries.empty());
    // Unlike optional fields, empty lists are written out, and in this fixed order, as the text is
    // compared exactly.
    EXPECT_EQ(dumpJson(JournalSnapshot {}.toJson()), R"({"entries":[],"water":[],"achievements":[],"thoughts":[]})");
}

TEST(JournalRecords, SnapshotRoundTripsAllFourLists)
{
    Calendar utc("UTC");
    JournalSnapshot s;
    s.entries.push_back(journaltest::pomodoroEndingAt(utc.date(2025, 3, 3, 9), utc));
    s.water.push_back(journaltest::share("2025-03-03", "A1", 3, 8, utc.date(2025, 3, 3, 12)));
    s.water.back().healthMilliliters = 750;
    s.achievements.push_back({ JournalAchievementID::fullWeek, utc.date(2025, 3, 3), JournalDevice::companion });
    s.thoughts.push_back(journaltest::thought(
        journaltest::idNumber(1), "call mum", utc.date(2025, 3, 3, 9), utc.date(2025, 3, 3, 9, 5)));
    auto back = JournalSnapshot::fromJson(s.toJson(InstantForm::millis1970), InstantForm::millis1970);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, s);

    Json water = s.water[0].toJson();
    // Written only when set: once the value is reset below, the key disappears.
    EXPECT_EQ(water["healthMilliliters"], 750);
    s.water[0].healthMilliliters.reset();
    EXPECT_FALSE(s.water[0].toJson().contains("healthMilliliters"));
    EXPECT_EQ(journaltest::share("2025-03-09", "A1", 0, 8, {}).id(), "2025-03-09|A1");
    Json fractional = water;
    fractional["glasses"] = 2.5;
    // 2.5 glasses is refused, not rounded or cut to 2.
    EXPECT_FALSE(JournalWaterShare::fromJson(fractional));
}

TEST(JournalRecords, PendingClipsItsNameOnConstructionButNotOnDecoding)
{
    const std::string seventy(70, 'a');
    // Builds a timer whose name is the only thing that varies. The two ids differ so that a mix-up
    // of the record's own id and the timer's would show in the JSON.
    auto pending = [](std::optional<std::string> name) {
        return JournalPending(journaltest::idNumber(1), journaltest::idNumber(2), JournalKind::timer, std::move(name),
            300, Instant::sinceReferenceDate(0), Instant::sinceReferenceDate(300), true, JournalDevice::computer);
    };
    EXPECT_FALSE(pending("   ").name);
    EXPECT_FALSE(pending(std::nullopt).name);
    EXPECT_EQ(pending(" Tea \n").name, "Tea");
    // The constructor trims, cuts to 60 characters and turns a blank into an absent name.
    EXPECT_EQ(pending(seventy).name, std::string(60, 'a'));

    Json json = pending("Tea").toJson();
    EXPECT_EQ(json["paused"], true);
    EXPECT_EQ(json["timerID"], journaltest::idNumber(2).text());
    json["name"] = seventy;
    auto decoded = JournalPending::fromJson(json);
    ASSERT_TRUE(decoded);
    // Decoding keeps all 70 characters, so code that reads a stored record can't assume the limit
    // of 60.
    EXPECT_EQ(decoded->name, seventy);

    json.erase("name");
    decoded = JournalPending::fromJson(json);
    ASSERT_TRUE(decoded);
    EXPECT_FALSE(decoded->name);
    // The name may be missing, but the paused flag may not: without it the read fails and no
    // default is taken.
    json.erase("paused");
    EXPECT_FALSE(JournalPending::fromJson(json));
}

TEST(JournalDays, KeysFollowTheCalendarsZone)
{
    Calendar utc("UTC");
    EXPECT_EQ(JournalDay::key(utc.date(2025, 1, 5, 12), utc), "2025-01-05");
    Calendar berlin("Europe/Berlin"); // UTC+1 in March
    Calendar athens("Europe/Athens"); // UTC+2 in March: two hours ahead of UTC, one of Berlin
    Calendar london("Europe/London");
    // 23:30 in London is 23:30 UTC on this date, which is 00:30 in Berlin and 01:30 in Athens. One
    // instant thus has two day keys, depending on the calendar.
    Instant lateEvening = london.date(2025, 3, 1, 23, 30);
    EXPECT_EQ(JournalDay::key(lateEvening, london), "2025-03-01");
    EXPECT_EQ(JournalDay::key(lateEvening, athens), "2025-03-02");
    EXPECT_EQ(JournalDay::key(lateEvening, berlin), "2025-03-02");
    // Years are padded to at least four digits and never cut, so 33 becomes 0033 and 12345 keeps
    // its five.
    EXPECT_EQ(JournalDay::key(Calendar("UTC").date(12345, 6, 7), utc), "12345-06-07");
    EXPECT_EQ(JournalDay::key(Calendar("UTC").date(33, 6, 7), utc), "0033-06-07");
}

// The key is split at hyphens and empty pieces are dropped, so doubled, leading or trailing
// hyphens do no harm. Exactly three whole numbers must remain, and a plus sign before digits is
// accepted. A trailing space, a lone plus, a fourth part or a year too large to hold gives no
// date.
TEST(JournalDays, KeysReadLeniently)
{
    Calendar madrid("Europe/Madrid");
    Instant fifth = madrid.date(2025, 1, 5);
    for (const char* key : { "2025-01-05", "2025-1-5", "2025--01-05", "-2025-01-05-", "+2025-01-05" }) {
        auto date = JournalDay::date(key, madrid);
        ASSERT_TRUE(date) << key;
        EXPECT_EQ(*date, fifth) << key;
    }
    for (const char* key :
        { "2025-01", "2025-01-05-1", "abcd-01-05", "2025-01-x", "", "2025-01-05 ", "2025-+-05", "99999999999-01-01" })
        EXPECT_FALSE(JournalDay::date(key, madrid)) << key;
    // Out-of-range parts roll over, as the calendar does.
    EXPECT_EQ(JournalDay::date("2025-02-30", madrid), madrid.date(2025, 3, 2));
    // The date is midnight in the calendar passed in, so the same key names different instants in
    // Tokyo and Madrid.
    EXPECT_EQ(JournalDay::date("2025-01-05", Calendar("Asia/Tokyo")), Calendar("Asia/Tokyo").date(2025, 1, 5));
}
