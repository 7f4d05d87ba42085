// The journal file read record by record: what a damaged record, a repeated
// identity or a broken file does to the rest.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/foundation/Calendar.h"
#include "core/journal/store/JournalFileReader.h"
#include "core/journal/store/JournalFileStore.h"
#include "core/tests/journal/JournalFixtures.h"
#include "platform/AtomicFile.h"
#include "platform/SerialQueue.h"
#include "platform/tests/FileTestSupport.h"

namespace bexo {
namespace {

namespace fs = std::filesystem;

using journaltest::idNumber;
using testing::TempFolder;

// Feeds journal bytes, first as text in memory and then as files on disk, to the tolerant reader,
// and checks how far one fault spreads. A fault in the outer structure costs the whole file, a
// fault inside one record costs that record alone, and records sharing an identity are joined into
// one. Where the strict decoder can read the bytes and no identity repeats, both must give the
// same journal. The last tests go through JournalFileStore, which acts on the reader's verdict: it
// keeps the rejected material beside the journal and writes a good file in its place.
Instant noon()
{
    return Calendar("UTC").date(2025, 3, 5, 12);
}

// The offset moves start and end together, so the length stays 1500 seconds. Two calls with the
// same arguments give equal entries, which lets the tests compare whole records.
JournalEntry entry(std::uint8_t id, double endOffset = 0)
{
    JournalEntry e;
    e.id = idNumber(id);
    e.kind = JournalKind::pomodoro;
    e.plannedSeconds = 1500;
    e.durationSeconds = 1500;
    e.startedAt = noon() - 1500 + endOffset;
    e.endedAt = noon() + endOffset;
    e.dayKey = "2025-03-05";
    return e;
}

JournalDisk everyKind()
{
    JournalDisk disk;
    disk.snapshot.entries = { entry(1, 60), entry(5) };
    disk.snapshot.water.push_back({ "2025-03-05", "A1", 3, 8, noon(), std::nullopt });
    disk.snapshot.achievements.push_back({ JournalAchievementID::firstPomodoro, noon(), JournalDevice::computer });
    disk.snapshot.thoughts.push_back(JournalThought(idNumber(2), "x/y", noon(), "2025-03-05", std::nullopt, std::nullopt,
        std::nullopt, noon() + 1500, JournalDevice::computer));
    disk.pendings.push_back(JournalPending(
        idNumber(3), idNumber(4), JournalKind::timer, "tea", 300, noon() + 0.0005, noon() + 300, false, JournalDevice::companion));
    // The repeat is deliberate: presented names have no identity to join on, so both must come
    // back and neither counts as repeated.
    disk.presented = { "firstPomodoro", "firstPomodoro" };
    return disk;
}

// Gives one record in the compact form the tests splice into hand-made files, with dates in
// milliseconds since 1970 as the journal file has them.
std::string entryText(std::uint8_t id)
{
    return dumpJson(entry(id).toJson(InstantForm::millis1970));
}

std::vector<fs::path> filesStartingWith(const fs::path& folder, std::string_view prefix)
{
    std::vector<fs::path> found;
    for (const auto& item : fs::directory_iterator(folder))
        if (item.path().filename().string().starts_with(prefix)) found.push_back(item.path());
    // Directory order is unspecified, so sorting makes the result repeatable.
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace

TEST(JournalFileReader, ReadsWhatTheStrictDecoderReads)
{
    const JournalDisk disk = everyKind();
    const std::string bytes = *disk.encodeFile();
    const JournalFileRead read = readJournalBytes(bytes);
    ASSERT_EQ(read.status, JournalFileRead::Status::read);
    EXPECT_EQ(read.disk, disk);
    EXPECT_EQ(read.disk, *JournalDisk::decodeFile(bytes));
    EXPECT_FALSE(read.setAside);
    EXPECT_EQ(read.repeatedCount, 0);

    // Spacing, keys in another order, members it does not know and null
    // snapshot lists read as the decoder reads them.
    const std::string loose
        = " {\"extra\": {\"a\": [1, {\"b\": null}]}, \"snapshot\": {\"thoughts\": null, \"entries\": [ " + entryText(1)
        + " ], \"future\": [[]]}, \"presented\": [], \"pendings\": [] } ";
    // Water and achievements are missing here and thoughts is null; inside the snapshot both
    // simply mean an empty list. The outer lists are stricter, as the next test shows.
    const JournalFileRead looseRead = readJournalBytes(loose);
    ASSERT_EQ(looseRead.status, JournalFileRead::Status::read);
    EXPECT_EQ(looseRead.disk.snapshot.entries, std::vector<JournalEntry> { entry(1) });
    EXPECT_EQ(looseRead.disk, *JournalDisk::decodeFile(loose));
}

TEST(JournalFileReader, AFileThatIsNotAJournalAsAWholeIsDamaged)
{
    const std::string whole = "{\"pendings\":[],\"presented\":[],\"snapshot\":{\"entries\":[" + entryText(1) + "]}}";
    for (const std::string& text : {
             // Dropping the closing "]}}" leaves a complete entry in a list that never ends.
             whole.substr(0, whole.size() - 3), // cut short
             std::string("[]"), std::string(""),
             std::string("{\"pendings\":[],\"snapshot\":{}}"), // a required list missing
             std::string("{\"pendings\":null,\"presented\":[],\"snapshot\":{}}"),
             std::string("{\"pendings\":[],\"presented\":[],\"snapshot\":{\"entries\":{}}}"), // not a list
             std::string("{\"pendings\":[],\"presented\":[],\"snapshot\":[]}"),
             whole + "{}", // more after the end
         }) {
        SCOPED_TRACE(text);
        const JournalFileRead read = readJournalBytes(text);
        EXPECT_EQ(read.status, JournalFileRead::Status::damaged);
        // Some of these texts hold a good entry before the fault shows. It must not leak out: a
        // damaged file yields an empty journal, not the part read so far.
        EXPECT_EQ(read.disk, JournalDisk {});
    }
}

TEST(JournalFileReader, ARecordThatDoesNotReadIsSetAsideAloneWithItsBytes)
{
    // A length in words, a length past any double, an unknown kind, a bare
    // number where a record belongs, a non-string among the presented.
    const std::string words = R"({"dayKey":"2025-03-05","device":"mac","durationSeconds":"sixty"})";
    std::string huge = entryText(7);
    // The 22 characters replaced are the quoted key (17), the colon and 1500. The result is still
    // well-formed JSON, so only the number's size makes the record fail.
    huge.replace(huge.find("\"durationSeconds\":1500"), 22, "\"durationSeconds\":1e400");
    const std::string thought = R"({ "id" : "nap" })";
    const std::string text = "{\"pendings\":[],\"presented\":[\"firstPomodoro\",{\"x\":[1]}],\"snapshot\":{"
                             "\"entries\":["
        + entryText(1) + "," + words + "," + huge + "," + entryText(2) + ",42" + "],\"thoughts\":[" + thought + "]}}";

    const JournalFileRead read = readJournalBytes(text);
    ASSERT_EQ(read.status, JournalFileRead::Status::read);
    EXPECT_EQ(read.disk.snapshot.entries, (std::vector<JournalEntry> { entry(1), entry(2) }));
    EXPECT_EQ(read.disk.presented, std::vector<std::string> { "firstPomodoro" });
    EXPECT_TRUE(read.disk.snapshot.thoughts.empty());
    // Three from the entries, one thought and one presented item.
    EXPECT_EQ(read.setAsideCount, 5);
    ASSERT_TRUE(read.setAside);
    // The rejects form a journal-shaped document of their own: each stays in the list it came
    // from, in its order and with its original bytes, down to the odd spaces in the thought. Lists
    // without rejects are written empty.
    EXPECT_EQ(*read.setAside,
        "{\"pendings\":[],\"presented\":[{\"x\":[1]}],\"snapshot\":{\"achievements\":[],\"entries\":[" + words + ","
            + huge + ",42],\"thoughts\":[" + thought + "],\"water\":[]}}\n");
}

TEST(JournalFileReader, ARepeatedIdentityIsTakenOnceAsTheSyncMergeJoinsIt)
{
    JournalDisk disk;
    // Fifty copies of one entry, each with a newer reflection; the earliest
    // start is the base, the newest reflection wins.
    for (int copy = 0; copy < 50; ++copy) {
        // Copy 10 alone starts and ends 30 seconds earlier, so the base must come from the middle
        // of the run, not from the first or last copy.
        JournalEntry e = entry(1, copy == 10 ? -30 : 0);
        e.reflection = "take " + std::to_string(copy);
        e.reflectionUpdatedAt = noon() + copy;
        disk.snapshot.entries.push_back(e);
        disk.snapshot.entries.push_back(entry(2));
    }
    JournalThought older(idNumber(3), "older", noon(), "2025-03-05", std::nullopt, std::nullopt, std::nullopt, noon() + 10,
        JournalDevice::computer);
    JournalThought newer(idNumber(3), "newer", noon(), "2025-03-05", std::nullopt, std::nullopt, std::nullopt, noon() + 20,
        JournalDevice::computer);
    // The newer thought comes first in the file, so a reader that simply let the last one win
    // would fail.
    disk.snapshot.thoughts = { newer, older };
    disk.snapshot.water.push_back({ "2025-03-05", "A1", 3, 8, noon(), std::nullopt });
    // Water has no id; the same day and device make it the same record. The later count of 5
    // replaces the 3, and the two are not added up to 8.
    disk.snapshot.water.push_back({ "2025-03-05", "A1", 5, 8, noon() + 60, std::nullopt });

    const JournalFileRead read = readJournalBytes(*disk.encodeFile());
    ASSERT_EQ(read.status, JournalFileRead::Status::read);
    ASSERT_EQ(read.disk.snapshot.entries.size(), 2u);
    // The join mixes two copies: times from copy 10, reflection from copy 49.
    JournalEntry joined = entry(1, -30);
    joined.reflection = "take 49";
    joined.reflectionUpdatedAt = noon() + 49;
    EXPECT_EQ(read.disk.snapshot.entries[0], joined);
    EXPECT_EQ(read.disk.snapshot.entries[1], entry(2));
    EXPECT_EQ(read.disk.snapshot.thoughts, std::vector<JournalThought> { newer });
    ASSERT_EQ(read.disk.snapshot.water.size(), 1u);
    EXPECT_EQ(read.disk.snapshot.water[0].glasses, 5);
    // The count is of surplus records, not of identities: 50 copies of each entry leave 49 over,
    // and the thought and the water leave one each.
    EXPECT_EQ(read.repeatedCount, 49 + 49 + 1 + 1);
}

TEST(JournalFileReader, AFileReadInChunksReadsAsItsBytesInMemory)
{
    // Records and strings across the file's read chunks, a bad record among them.
    JournalDisk disk;
    for (int i = 0; i < 3000; ++i) {
        JournalEntry e = entry(static_cast<std::uint8_t>(i % 250), i);
        // The numbered ids come round every 250 entries and would be joined, so each entry gets a
        // random one.
        e.id = Uuid::random();
        // The run of letters changes length from entry to entry, which shifts the escaped
        // characters after it to ever different offsets, so a chunk may end inside an escape.
        e.reflection = std::string(static_cast<std::size_t>(i % 97), 'r') + "\\\"/\n";
        disk.snapshot.entries.push_back(std::move(e));
    }
    std::string text = *disk.encodeFile();
    // An entry's first key is dayKey, so this finds the start of a record and the insertion falls
    // cleanly between two of them.
    const std::size_t cut = text.find("{\"dayKey\"", 70000);
    // The number that fails comes after 70000 characters of text, so the reader learns late that
    // the record is bad and must still have its first bytes to set aside.
    const std::string bad = "{\"reflection\":\"" + std::string(70000, 'x') + "\",\"durationSeconds\":1e400},";
    text.insert(cut, bad);
    TempFolder folder;
    ASSERT_TRUE(writeFileAtomically(folder.path() / "journal.json", text).ok);

    const JournalFileRead fromFile = readJournalFile(folder.path() / "journal.json");
    const JournalFileRead inMemory = readJournalBytes(text);
    ASSERT_EQ(fromFile.status, JournalFileRead::Status::read);
    EXPECT_EQ(fromFile.disk, disk);
    EXPECT_EQ(inMemory.disk, disk);
    EXPECT_EQ(fromFile.setAsideCount, 1);
    ASSERT_TRUE(fromFile.setAside);
    EXPECT_EQ(fromFile.setAside, inMemory.setAside);
    // The substring drops the separating comma. The bracket right after the record shows that
    // nothing of its neighbours was taken along.
    EXPECT_NE(fromFile.setAside->find(bad.substr(0, bad.size() - 1) + "]"), std::string::npos);
}

TEST(JournalFileReader, TheStoreKeepsBadRecordsInAFileOfTheirOwnAndWritesTheRest)
{
    TempFolder folder;
    const std::string bad = R"({"durationSeconds":"sixty","id":"nap"})";
    const std::string text = "{\"pendings\":[],\"presented\":[],\"snapshot\":{\"entries\":[" + entryText(1) + "," + bad
        + "," + entryText(2) + "," + entryText(2) + "]}}";
    ASSERT_TRUE(writeFileAtomically(folder.path() / "journal.json", text).ok);

    // Declared outside the block because both stores use it in turn, and it must outlive them.
    SerialQueue queue("test.saves");
    {
        JournalFileStore store(folder.path(), queue);
        const JournalDisk disk = store.load();
        EXPECT_EQ(disk.snapshot.entries, (std::vector<JournalEntry> { entry(1), entry(2) }));
        EXPECT_EQ(store.loadNotice().setAsideCount, 1);
        // Nothing was saved by hand: loading alone has queued the kept file and the rewritten
        // journal, and the files can be checked only after this wait.
        store.flush();
        const auto kept = filesStartingWith(folder.path(), "journal.damaged-");
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(store.loadNotice().copy, kept[0]);
        EXPECT_TRUE(kept[0].filename().string().ends_with(".json"));
        // The kept file has the journal's own structure, so it opens as one even though its record
        // is still unreadable.
        EXPECT_EQ(readJournalFile(kept[0]).status, JournalFileRead::Status::read);
        EXPECT_NE(readWholeFile(kept[0])->find(bad), std::string::npos);
        // The journal now holds what was read, once each.
        EXPECT_EQ(readWholeFile(store.file()), disk.encodeFile());
    }
    // Read again, nothing more is set aside.
    JournalFileStore again(folder.path(), queue);
    EXPECT_EQ(again.load().snapshot.entries.size(), 2u);
    EXPECT_EQ(again.loadNotice().setAsideCount, 0);
    again.flush();
    EXPECT_EQ(filesStartingWith(folder.path(), "journal.damaged-").size(), 1u);
    // This prefix marks a whole file moved aside, which must not happen when only single records
    // are bad.
    EXPECT_TRUE(filesStartingWith(folder.path(), "journal.json.damaged-").empty());
}

TEST(JournalFileReader, AFifoInPlaceOfTheJournalIsKeptAsideWithoutWaitingOnIt)
{
    TempFolder folder;
    ASSERT_EQ(::mkfifo((folder.path() / "journal.json").c_str(), 0600), 0);
    // Opening a FIFO for reading normally blocks until someone opens it for writing, and nobody
    // does here. A reader that opened it plainly would hang the test rather than fail it.
    EXPECT_EQ(readJournalFile(folder.path() / "journal.json").status, JournalFileRead::Status::damaged);

    SerialQueue queue("test.saves");
    JournalFileStore store(folder.path(), queue);
    EXPECT_EQ(store.load(), JournalDisk {});
    // Saving must put a regular file under the journal's name, not write into the FIFO, which
    // would block as well.
    store.save(everyKind());
    store.flush();
    EXPECT_TRUE(fs::is_regular_file(store.file()));
    const auto kept = filesStartingWith(folder.path(), "journal.json.damaged-");
    ASSERT_EQ(kept.size(), 1u);
    // The FIFO itself was moved aside under the new name; it has no contents that could be copied.
    EXPECT_TRUE(fs::is_fifo(kept[0]));
    EXPECT_EQ(store.load(), everyKind());
}

} // namespace bexo
