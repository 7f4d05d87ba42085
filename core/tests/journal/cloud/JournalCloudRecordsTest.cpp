/*
 * Checks the translation between journal items and cloud records without an engine or a location.
 * R::record builds a record from an item and, when given, the archived system fields of the
 * server's copy; a decoder for each kind turns the record back into an item, or into nothing when
 * something it needs is missing. The tests go from field order and round trips to absent
 * optionals, damaged records, the server's copy inside an error, and finally the file names and
 * bytes a record is stored under.
 */
#include <gtest/gtest.h>

#include "core/journal/cloud/CloudRecord.h"
#include "core/journal/cloud/JournalCloudRecords.h"

using namespace bexo;
using R = JournalCloudRecords;

namespace {

// Falls on 2023-03-16, the day key that the items below carry.
const Instant kAt = Instant::sinceReferenceDate(700653600.0);

// Sets the optional name, reflection and reflection time, which a later test clears one by one.
// The half second in the duration shows that fractions survive the round trip.
JournalEntry fullEntry()
{
    JournalEntry e;
    e.id = *Uuid::fromText("E621E1F8-C36C-495A-93FC-0C247A3E6E5F");
    e.kind = JournalKind::pomodoro;
    e.name = "Write";
    e.plannedSeconds = 1500;
    e.durationSeconds = 1400.5;
    e.endReason = JournalEndReason::stoppedEarly;
    e.startedAt = kAt;
    e.endedAt = kAt + 1400.5;
    e.reflection = "went well";
    e.reflectionUpdatedAt = kAt + 2000;
    e.device = JournalDevice::companion;
    e.dayKey = "2023-03-16";
    return e;
}

// Lists the names in the order the record holds them, so comparing the result checks order as well
// as presence.
std::vector<std::string> keys(const CloudRecord& r)
{
    std::vector<std::string> out;
    for (const auto& [k, v] : r.fields) out.push_back(k);
    return out;
}

// The record as the server confirmed it: version and fields.
std::string confirmed(CloudRecord r, std::string version)
{
    // The record was taken by value, so the caller's own copy keeps its version.
    r.version = std::move(version);
    return r.archiveSystemFields();
}

} // namespace

TEST(JournalCloudRecords, EachItemHasItsTypeNameAndFieldsInTableOrderAndReadsBack)
{
    const JournalEntry entry = fullEntry();
    const CloudRecord er = R::record(entry, std::nullopt);
    EXPECT_EQ(er.type, "JournalEntry");
    EXPECT_EQ(er.name, "E621E1F8-C36C-495A-93FC-0C247A3E6E5F");
    EXPECT_EQ(er.zone, "Journal");
    EXPECT_EQ(keys(er), (std::vector<std::string> { "kind", "name", "planned", "duration", "reason", "startedAt",
                            "endedAt", "reflection", "reflectionAt", "device", "dayKey" }));
    EXPECT_EQ(er.text("kind"), "pomodoro");
    EXPECT_EQ(er.text("reason"), "stoppedEarly");
    // The stored text differs from the enumerator: companion is written as "iphone", and a decoder
    // has to map it back.
    EXPECT_EQ(er.text("device"), "iphone");
    // Planned seconds stay a double even for a whole number such as 1500, while the glasses
    // further down are stored as integers.
    EXPECT_TRUE(std::holds_alternative<double>(*er.get("planned")));
    EXPECT_TRUE(std::holds_alternative<Instant>(*er.get("reflectionAt")));
    // The decoder returns an optional, so this also fails when nothing was decoded.
    EXPECT_EQ(R::entry(er), entry);

    const JournalAchievement achievement { JournalAchievementID::tenInAWeek, kAt, JournalDevice::computer };
    const CloudRecord ar = R::record(achievement, std::nullopt);
    EXPECT_EQ(ar.type, "JournalAchievement");
    EXPECT_EQ(ar.name, "tenInAWeek");
    EXPECT_EQ(keys(ar), (std::vector<std::string> { "earnedAt", "device" }));
    EXPECT_EQ(R::achievement(ar), achievement);

    const JournalWaterShare water { "2023-03-16", "MAC-1", 5, 8, kAt, 1250 };
    const CloudRecord wr = R::record(water, std::nullopt);
    EXPECT_EQ(wr.type, "JournalWater");
    // Day and device together form the name, so two devices counting water on the same day write
    // separate records.
    EXPECT_EQ(wr.name, "2023-03-16|MAC-1");
    EXPECT_EQ(keys(wr),
        (std::vector<std::string> { "dayKey", "deviceID", "glasses", "goal", "updatedAt", "healthMilliliters" }));
    EXPECT_TRUE(std::holds_alternative<std::int64_t>(*wr.get("glasses")));
    EXPECT_EQ(R::water(wr), water);

    const JournalThought thought(*Uuid::fromText("0F7A7C44-6C4C-4E37-A3E8-6B1B3C1F0C11"), "call the bank", kAt,
        "2023-03-16", std::string("Write"), kAt + 5, kAt + 9, kAt + 9, JournalDevice::computer);
    const CloudRecord tr = R::record(thought, std::nullopt);
    EXPECT_EQ(tr.type, "JournalThought");
    // The prefix keeps thoughts apart from entries, whose record name is the bare UUID.
    EXPECT_EQ(tr.name, "thought-0F7A7C44-6C4C-4E37-A3E8-6B1B3C1F0C11");
    EXPECT_EQ(keys(tr), (std::vector<std::string> { "text", "createdAt", "dayKey", "during", "doneAt", "deletedAt",
                            "updatedAt", "device" }));
    EXPECT_EQ(R::thought(tr), thought);

    // And through the bytes that sit at the location.
    for (const CloudRecord& r : { er, ar, wr, tr }) EXPECT_EQ(CloudRecord::decode(r.encode()), r) << r.name;
}

TEST(JournalCloudRecords, AbsentOptionalsRemoveFieldsExceptHealthWhichKeepsTheServersValue)
{
    JournalEntry bare = fullEntry();
    bare.name.reset();
    bare.reflection.reset();
    bare.reflectionUpdatedAt.reset();
    const CloudRecord fresh = R::record(bare, std::nullopt);
    EXPECT_FALSE(fresh.get("name"));
    EXPECT_FALSE(fresh.get("reflection"));
    EXPECT_FALSE(fresh.get("reflectionAt"));
    const auto decoded = R::entry(fresh);
    ASSERT_TRUE(decoded);
    EXPECT_FALSE(decoded->name);

    // Over the server's record that had a name, the name goes.
    const std::string server = confirmed(R::record(fullEntry(), std::nullopt), "v7");
    // The archive brings the old fields along, so an absent optional has to be removed actively or
    // the earlier name would survive.
    const CloudRecord over = R::record(bare, server);
    EXPECT_EQ(over.version, "v7");
    EXPECT_FALSE(over.get("name"));
    EXPECT_FALSE(over.get("reflection"));

    JournalWaterShare water { "2023-03-16", "MAC-1", 5, 8, kAt, 1250 };
    const std::string saved = confirmed(R::record(water, std::nullopt), "v2");
    water.healthMilliliters.reset();
    water.glasses = 6;
    // Without an archive there is no earlier value to keep, so the field is simply absent.
    EXPECT_FALSE(R::record(water, std::nullopt).get("healthMilliliters"));
    // Only the health value is held back: glasses still goes from 5 to 6 over the same archive.
    const CloudRecord kept = R::record(water, saved);
    EXPECT_EQ(kept.integer("healthMilliliters"), 1250) << "the earlier value stays on the server record";
    EXPECT_EQ(kept.integer("glasses"), 6);

    // System fields that do not open, or belong to another name, are ignored.
    EXPECT_FALSE(R::record(bare, std::string("not an archive")).version);
    // The archive belongs to an entry named by a UUID, which does not match 2023-03-16|MAC-1, so
    // its v3 must not be taken over.
    EXPECT_FALSE(R::record(water, confirmed(R::record(fullEntry(), std::nullopt), "v3")).version);
}

TEST(JournalCloudRecords, DecodersSkipRecordsMissingWhatTheyNeed)
{
    struct Case {
        const char* what;
        std::function<void(CloudRecord&)> damage;
        bool decodes;
    };
    // Device, kind and end time are required, so damage there loses the whole entry. A missing
    // name or a reflection of the wrong type costs only that optional. An integer 1500 is accepted
    // where a double is usual, and the UUID may be in lower case.
    const std::vector<Case> entryCases {
        { "device missing", [](CloudRecord& r) { r.remove("device"); }, false },
        { "device of another text", [](CloudRecord& r) { r.set("device", std::string("ipad")); }, false },
        { "kind of another type", [](CloudRecord& r) { r.set("kind", 3.0); }, false },
        { "endedAt as text", [](CloudRecord& r) { r.set("endedAt", std::string("today")); }, false },
        { "planned as a whole integer", [](CloudRecord& r) { r.set("planned", std::int64_t { 1500 }); }, true },
        { "name missing", [](CloudRecord& r) { r.remove("name"); }, true },
        { "reflection of another type", [](CloudRecord& r) { r.set("reflection", 2.0); }, true },
        { "name not a UUID", [](CloudRecord& r) { r.name = "entry-1"; }, false },
        { "lower-case UUID name", [](CloudRecord& r) { r.name = "e621e1f8-c36c-495a-93fc-0c247a3e6e5f"; }, true },
    };
    for (const auto& c : entryCases) {
        // Each case starts from a fresh record, so damage does not add up.
        CloudRecord r = R::record(fullEntry(), std::nullopt);
        c.damage(r);
        const auto decoded = R::entry(r);
        EXPECT_EQ(decoded.has_value(), c.decodes) << c.what;
        if (decoded) {
            EXPECT_EQ(decoded->id, fullEntry().id) << c.what;
        }
    }

    const JournalThought thought(Uuid::random(), "idea", kAt, "2023-03-16", std::nullopt, std::nullopt, std::nullopt,
        kAt, JournalDevice::computer);
    CloudRecord unprefixed = R::record(thought, std::nullopt);
    // The UUID itself is still valid; only the prefix is gone, and that alone is enough to refuse
    // the record.
    unprefixed.name = thought.id.text();
    EXPECT_FALSE(R::thought(unprefixed));

    CloudRecord unknown = R::record(JournalAchievement { JournalAchievementID::fullWeek, kAt, JournalDevice::computer }, {});
    unknown.name = "fullMonth";
    EXPECT_FALSE(R::achievement(unknown));

    CloudRecord water = R::record(JournalWaterShare { "2023-03-16", "MAC-1", 5, 8, kAt, std::nullopt }, {});
    // A double is accepted for an integer field only when it is whole: 5.5 is refused, while 5.0
    // below reads as 5.
    water.set("glasses", 5.5);
    EXPECT_FALSE(R::water(water)) << "not exactly an integer";
    water.set("glasses", 5.0);
    EXPECT_EQ(R::water(water)->glasses, 5);
}

TEST(JournalCloudRecords, TheServersCopyIsFoundInTheErrorOrItsFirstPartialErrorThatHasOne)
{
    CloudError plain;
    plain.code = CloudError::serverRecordChanged;
    // The code alone is not enough; the error has to carry a record.
    EXPECT_FALSE(R::serverRecord(plain));

    CloudRecord first("JournalEntry", "A");
    CloudRecord second("JournalEntry", "B");
    CloudError partial;
    partial.code = 2;
    // Slot 0 stays without a record and is passed over, so slot 1 with "A" wins over slot 2 with
    // "B".
    partial.partial.resize(3);
    partial.partial[1].serverRecord = first;
    partial.partial[2].serverRecord = second;
    EXPECT_EQ(R::serverRecord(partial)->name, "A");

    plain.serverRecord = second;
    EXPECT_EQ(R::serverRecord(plain)->name, "B");
}

TEST(CloudRecordFiles, FileNamesComeFromTheRecordNameOnlyAndForeignNamesAreNotOurs)
{
    // The bar becomes %7C and the slash %2F, so a name holding "../" stays a single file name
    // inside the folder. A dot is escaped only at the front, where it would make the file hidden.
    const std::vector<std::pair<std::string, std::string>> names {
        { "E621E1F8-C36C-495A-93FC-0C247A3E6E5F", "E621E1F8-C36C-495A-93FC-0C247A3E6E5F.json" },
        { "2023-03-16|MAC-1", "2023-03-16%7CMAC-1.json" },
        { "2023-03-16|../../etc", "2023-03-16%7C..%2F..%2Fetc.json" },
        { ".hidden", "%2Ehidden.json" },
    };
    for (const auto& [record, file] : names) {
        EXPECT_EQ(CloudRecord::fileName(record), file);
        EXPECT_EQ(CloudRecord::recordName(file), record);
    }
    // Only what fileName itself could have written is accepted. Lower-case %7c is refused although
    // it is valid hex, since otherwise two files could stand for one record; a bare ".json" has no
    // name left.
    for (const char* foreign : { "notes.txt", ".bexo-lock", "a%zz.json", "a%7c.json", ".json", "x y.json" })
        EXPECT_FALSE(CloudRecord::recordName(foreign)) << foreign;

    // Valid JSON, but without a record name there is nothing to file it under.
    EXPECT_FALSE(CloudRecord::decode("{\"recordType\":\"JournalEntry\"}"));
    EXPECT_FALSE(CloudRecord::decode("not json"));
    // A field of an unknown type is left out; the record stays.
    auto odd = CloudRecord::decode(
        R"({"recordType":"T","recordName":"n","fields":{"a":{"type":"blob","value":1},"b":{"type":"int64","value":2}}})");
    ASSERT_TRUE(odd);
    // The blob field "a" is dropped and the integer "b" stays.
    EXPECT_EQ(odd->fields.size(), 1u);
}
