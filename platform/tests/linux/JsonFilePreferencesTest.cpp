/*
 * Exercises the preferences store against real files, mostly by writing through one
 * `JsonFilePreferences` and opening a second one on the same path to see what reached the disk.
 * Given only a path, the store writes each change at once; given a poster it gathers changes until
 * the next turn, and given a scheduler as well it retries failed writes. The tests cover round
 * trips, damaged, oversized and unreadable files, the nesting limit, and when a write happens.
 * Inode numbers tell a rewritten file from an untouched one, and `LogCapture` counts the lines
 * logged.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>
#include <utime.h>

#include "FileTestSupport.h"
#include "platform/tests/SmallDisk.h"
#include "platform/AtomicFile.h"
#include "platform/SaveHealth.h"
#include "platform/linux/JsonFilePreferences.h"
#include "platform/memory/ManualScheduler.h"

using namespace bexo;
using bexo::testing::LogCapture;
using bexo::testing::SmallDisk;
using bexo::testing::TempFolder;
namespace fs = std::filesystem;

namespace {

// Builds JSON text by hand, so that it can be deeper than the store accepts. `nested(2, '[', ']')`
// gives `[[]]` and `nested(2, '{', '}')` gives `{"k":{"k":1}}`: a dictionary needs a value after
// its key, so an empty `inner` becomes 1 there.
std::string nested(int depth, char open, char close, const std::string& inner = "")
{
    std::string text;
    for (int i = 0; i < depth; ++i) text += open == '{' ? "{\"k\":" : std::string(1, open);
    text += inner.empty() ? (open == '{' ? "1" : "") : inner;
    text.append(static_cast<std::size_t>(depth), close);
    return text;
}

// `value` is raw JSON and goes in unescaped; a string has to bring its own quotes.
std::string fileHolding(const std::string& value)
{
    return "{\"version\":1,\"values\":{\"vesk.a\":" + value + "}}";
}

// The same nesting as a value in memory: depth 2 around the default gives `[[1]]`.
PreferenceValue nestedValue(int depth, PreferenceValue inner = 1)
{
    PreferenceValue value = std::move(inner);
    for (int i = 0; i < depth; ++i) value = PreferenceValue::array({ std::move(value) });
    return value;
}

} // namespace

TEST(JsonFilePreferences, SurvivesReloadWithEveryType)
{
    TempFolder folder;
    // Nothing here creates the `nested` folder; the store has to do it.
    fs::path file = folder.path() / "nested" / "preferences.json";
    {
        JsonFilePreferences prefs(file);
        prefs.setBool("b", true);
        prefs.setInteger("i", -4);
        prefs.setNumber("d", 0.25);
        prefs.setText("t", "té");
        prefs.setData("data", bytesOf("{\"x\":1}"));
        prefs.set("list", PreferenceValue::array({ 1, "two" }));
        prefs.set("dict", PreferenceValue { { "id", "lime" } });
        prefs.remove("i");
    }
    struct stat info { };
    ASSERT_EQ(stat(file.c_str(), &info), 0);
    // The mask drops the file type bits that `st_mode` also carries. Preferences are readable and
    // writable by their owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    JsonFilePreferences again(file);
    EXPECT_TRUE(again.boolean("b"));
    // Set and then removed in the first store, so the removal must have reached the file too.
    EXPECT_FALSE(again.hasStoredValue("i"));
    EXPECT_EQ(again.number("d"), 0.25);
    EXPECT_EQ(again.text("t"), "té");
    ASSERT_TRUE(again.data("data"));
    EXPECT_EQ(textOf(*again.data("data")), "{\"x\":1}");
    EXPECT_EQ(*again.list("list"), PreferenceValue::array({ 1, "two" }));
    EXPECT_EQ((*again.dictionary("dict"))["id"], "lime");
    EXPECT_FALSE(again.damagedCopy());
}

TEST(JsonFilePreferences, DamagedFileIsKeptAsideAndDefaultsServed)
{
    TempFolder folder;
    fs::path file = folder.path() / "preferences.json";
    // Valid JSON up to the point where it breaks off, as after an interrupted write.
    ASSERT_TRUE(writeFileAtomically(file, "{\"version\":1,\"values\":{\"vesk.a\":").ok);

    JsonFilePreferences prefs(file);
    prefs.registerDefaults({ { "vesk.a", 25 } });
    EXPECT_EQ(prefs.integer("vesk.a"), 25);
    ASSERT_TRUE(prefs.damagedCopy());
    EXPECT_EQ(readWholeFile(*prefs.damagedCopy()), "{\"version\":1,\"values\":{\"vesk.a\":");

    // The first change after the damage starts a new file at the original path, and the copy keeps
    // its bytes.
    prefs.setInteger("vesk.a", 30);
    EXPECT_EQ(readWholeFile(*prefs.damagedCopy()), "{\"version\":1,\"values\":{\"vesk.a\":");
    EXPECT_EQ(JsonFilePreferences(file).integer("vesk.a"), 30);

    // A second damaged file never replaces the first copy.
    ASSERT_TRUE(writeFileAtomically(file, "garbage").ok);
    JsonFilePreferences third(file);
    ASSERT_TRUE(third.damagedCopy());
    EXPECT_NE(*third.damagedCopy(), *prefs.damagedCopy());
    EXPECT_EQ(readWholeFile(*third.damagedCopy()), "garbage");
}

TEST(JsonFilePreferences, DamagedFilesOfEveryKindAreKeptAsideWithOneLine)
{
    // Levels are counted from the value, without the two dictionaries `fileHolding` puts around
    // it. Bytes are stored as a `$data` dictionary, which is a level of its own: 64 lists around
    // one make 65, one more than allowed.
    struct Case {
        const char* name;
        std::string text;
    } cases[] = {
        { "30,000 nested lists", nested(30000, '[', ']') },
        { "20,000 nested dictionaries", fileHolding(nested(20000, '{', '}')) },
        { "a value 65 levels deep", fileHolding(nested(65, '[', ']', "1")) },
        { "bytes 65 levels deep", fileHolding(nested(64, '[', ']', "{\"$data\":\"AA==\"}")) },
        { "damaged bytes", fileHolding("{\"$data\":\"not base64!\"}") },
        { "values not a dictionary", "{\"version\":1,\"values\":[]}" },
        { "not JSON", "garbage" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const fs::path file = folder.path() / "preferences.json";
        ASSERT_TRUE(writeFileAtomically(file, c.text).ok);

        LogCapture log;
        const auto started = std::chrono::steady_clock::now();
        JsonFilePreferences prefs(file);
        const auto took = std::chrono::steady_clock::now() - started;
        // Covers the constructor alone, which reads the file. The bound catches a load whose cost
        // climbs steeply with depth, as the first two cases would provoke.
        EXPECT_LT(took, std::chrono::milliseconds(50));
        prefs.registerDefaults({ { "vesk.a", 25 } });
        EXPECT_EQ(prefs.integer("vesk.a"), 25);
        ASSERT_TRUE(prefs.damagedCopy());
        EXPECT_EQ(readWholeFile(*prefs.damagedCopy()), c.text);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("damaged preferences kept aside"), std::string::npos) << log.lines[0];

        prefs.setInteger("vesk.a", 30);
        EXPECT_EQ(JsonFilePreferences(file).integer("vesk.a"), 30);
        EXPECT_EQ(readWholeFile(*prefs.damagedCopy()), c.text);
        // Neither the later write nor the reopened store may report the same damage again.
        EXPECT_EQ(log.lines.size(), 1u);
    }
}

TEST(JsonFilePreferences, AFileOver16MiBIsKeptAsideUnread)
{
    TempFolder folder;
    const fs::path file = folder.path() / "preferences.json";
    // The wrapping and the quotes add 36 characters to the 16,777,216, so the file is 36 bytes
    // over the bound.
    const std::string text = fileHolding("\"" + std::string(16 * 1024 * 1024, 'x') + "\"");
    ASSERT_TRUE(writeFileAtomically(file, text).ok);

    LogCapture log;
    JsonFilePreferences prefs(file);
    EXPECT_FALSE(prefs.hasStoredValue("vesk.a"));
    ASSERT_TRUE(prefs.damagedCopy());
    EXPECT_EQ(fs::file_size(*prefs.damagedCopy()), text.size());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("larger than 16 MiB"), std::string::npos) << log.lines[0];

    // Just under the bound still reads.
    const std::string fits = fileHolding("\"" + std::string(16 * 1024 * 1024 - 64, 'x') + "\"");
    // 64 characters fewer plus the same 36 leave this file 28 bytes under 16 MiB. The path is free
    // again, as the large file was moved aside.
    ASSERT_TRUE(writeFileAtomically(file, fits).ok);
    EXPECT_EQ(JsonFilePreferences(file).text("vesk.a")->size(), 16u * 1024 * 1024 - 64);

    // A change that would make the file too large to read back is not written.
    JsonFilePreferences small(folder.path() / "small.json");
    small.setInteger("vesk.b", 1);
    small.setText("vesk.c", std::string(16 * 1024 * 1024, 'y'));
    // The refusal shows in `lastWriteError()`, and the file keeps its last good content, with
    // `vesk.b` still in it.
    EXPECT_FALSE(small.lastWriteError().empty());
    EXPECT_EQ(JsonFilePreferences(folder.path() / "small.json").integer("vesk.b"), 1);
}

TEST(JsonFilePreferences, AFifoInPlaceOfTheFileIsKeptAsideWithoutWaitingOnIt)
{
    // Opened for reading, a FIFO with no writer would hold the start for ever.
    TempFolder folder;
    const fs::path file = folder.path() / "preferences.json";
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);

    LogCapture log;
    JsonFilePreferences prefs(file);
    prefs.registerDefaults({ { "vesk.a", 25 } });
    EXPECT_EQ(prefs.integer("vesk.a"), 25);
    ASSERT_TRUE(prefs.damagedCopy());
    // Still a FIFO, so it was moved as it stood rather than read and copied.
    EXPECT_TRUE(fs::is_fifo(*prefs.damagedCopy()));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("not a regular file"), std::string::npos) << log.lines[0];

    // Changes are stored in a real file again.
    prefs.setInteger("vesk.a", 30);
    EXPECT_TRUE(fs::is_regular_file(file));
    EXPECT_EQ(JsonFilePreferences(file).integer("vesk.a"), 30);
}

TEST(JsonFilePreferences, ValuesNestUpTo64Levels)
{
    TempFolder folder;
    const fs::path file = folder.path() / "preferences.json";
    LogCapture log;
    {
        JsonFilePreferences prefs(file);
        // Three ways to reach exactly 64 levels: 64 lists, 63 lists around bytes, and a dictionary
        // around 63 lists.
        prefs.set("lists", nestedValue(64));
        prefs.set("bytes", nestedValue(63, PreferenceValue::binary({ 1, 2 })));
        prefs.set("dictionaries", PreferenceValue { { "a", nestedValue(63) } });
        // One level more would not read back, which would cost every setting.
        prefs.set("deeper", nestedValue(65));
        prefs.set("deeper bytes", nestedValue(64, PreferenceValue::binary({ 1 })));
        EXPECT_FALSE(prefs.hasStoredValue("deeper"));
        EXPECT_FALSE(prefs.hasStoredValue("deeper bytes"));
    }
    // One line for each of the two refused values, and none for the three accepted ones.
    EXPECT_EQ(log.lines.size(), 2u);
    JsonFilePreferences again(file);
    EXPECT_FALSE(again.damagedCopy());
    // The keys come back in alphabetical order, not in the order they were set.
    EXPECT_EQ(again.storedKeys(), (std::vector<std::string> { "bytes", "dictionaries", "lists" }));
    EXPECT_EQ(*again.storedValue("lists"), nestedValue(64));
    EXPECT_EQ(*again.storedValue("bytes"), nestedValue(63, PreferenceValue::binary({ 1, 2 })));
}

TEST(JsonFilePreferences, AFileThatCannotBeReadIsNeverReplaced)
{
    const std::string text = fileHolding("\"the user's own\"");
    struct Case {
        const char* name;
        bool folderInPlace;
    } cases[] = { { "no permission", false }, { "a folder in its place", true } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const fs::path file = folder.path() / "preferences.json";
        if (c.folderInPlace)
            fs::create_directory(file);
        else
            ASSERT_TRUE(writeFileAtomically(file, text, 0000).ok);

        // Root reads a file whatever its mode, so the case with mode 0000 means something only
        // without root's rights.
        bexo::testing::runWithoutRootRights(folder.path(), [&] {
            LogCapture log;
            {
                JsonFilePreferences prefs(file);
                prefs.registerDefaults({ { "vesk.a", 25 } });
                EXPECT_TRUE(prefs.fileUnreadable());
                EXPECT_EQ(prefs.integer("vesk.a"), 25);
                prefs.setInteger("vesk.a", 30); // served for this session, not written
                EXPECT_EQ(prefs.integer("vesk.a"), 30);
                prefs.remove("vesk.b");
            }
            // Checked after the store is gone, so the set, the remove and the destructor are all
            // covered by the one line logged.
            ASSERT_EQ(log.lines.size(), 1u);
            EXPECT_NE(log.lines[0].find("cannot be read"), std::string::npos) << log.lines[0];
        });
        // Nothing beside it either: no copy, no temporary.
        EXPECT_EQ(folder.names(), std::vector<std::string> { "preferences.json" });
        // Mode 0000 has to be lifted before the test itself can compare the content.
        if (!c.folderInPlace) {
            fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
            EXPECT_EQ(readWholeFile(file), text);
        }

        // Once the file is gone, changes are saved again.
        fs::remove_all(file);
        JsonFilePreferences prefs(file);
        EXPECT_FALSE(prefs.fileUnreadable());
        prefs.setInteger("vesk.a", 31);
        EXPECT_EQ(JsonFilePreferences(file).integer("vesk.a"), 31);
    }
}

TEST(JsonFilePreferences, OpeningRemovesStaleTemporariesOfItsFile)
{
    TempFolder folder;
    const fs::path file = folder.path() / "preferences.json";
    // An hour back, set below as both access and modification time, so that the files count as
    // abandoned.
    const std::time_t old = std::time(nullptr) - 3600;
    for (const char* name : { ".preferences.json.abc123", ".preferences.json.XYZ789", ".group.json.abc123" }) {
        std::ofstream(folder.path() / name) << "{";
        utimbuf times { old, old };
        ::utime((folder.path() / name).c_str(), &times);
    }
    JsonFilePreferences prefs(file);
    // The third file is just as old but belongs to another file's writes, so it stays. Opening the
    // store does not create `preferences.json` either.
    EXPECT_EQ(folder.names(), std::vector<std::string> { ".group.json.abc123" });
}

namespace {

// The file's identity: an atomic replace gives it a new inode.
ino_t inodeOf(const fs::path& file)
{
    struct stat info { };
    // 0 stands for a file that cannot be looked up.
    return stat(file.c_str(), &info) == 0 ? info.st_ino : 0;
}

// A main queue the test turns by hand.
struct ManualTurns {
    std::vector<std::function<void()>> queued;
    JsonFilePreferences::LaterTurn poster()
    {
        // The poster holds a pointer to this object, so the `ManualTurns` has to outlive any store
        // that may still post to it.
        return [this](std::function<void()> work) { queued.push_back(std::move(work)); };
    }
    void turn()
    {
        // The queue is emptied before its work runs: work that posts again waits for the next turn
        // and cannot disturb the loop over `now`.
        auto now = std::move(queued);
        queued.clear();
        for (auto& work : now) work();
    }
};

} // namespace

TEST(JsonFilePreferences, TheSameValueAgainLeavesTheFileAlone)
{
    TempFolder folder;
    fs::path file = folder.path() / "preferences.json";
    {
        JsonFilePreferences prefs(file);
        prefs.setBool("welcome", true);
        prefs.setInteger("minutes", 25);
        prefs.set("list", PreferenceValue::array({ 1, "two" }));
    }
    // Reopened on purpose: the comparisons below are with values parsed from the file, not with
    // those just set.
    JsonFilePreferences prefs(file);
    const ino_t before = inodeOf(file);
    int heard = 0;
    Subscription listening = prefs.changed.connect([&](const std::string&) { ++heard; });

    // 25 reads back from the file as an unsigned number: still the same.
    prefs.setBool("welcome", true);
    prefs.setInteger("minutes", 25);
    prefs.set("list", PreferenceValue::array({ 1, "two" }));
    prefs.remove("never-stored");
    EXPECT_EQ(inodeOf(file), before);
    // Three sets and the removal of a key that was never stored make four.
    EXPECT_EQ(heard, 4) << "observers still hear every set";

    // A whole number turned fractional is a change.
    prefs.setNumber("minutes", 25.0);
    // 25 and 25.0 are equal as numbers, so the comparison must look at the kind of number as well.
    EXPECT_NE(inodeOf(file), before);
    EXPECT_TRUE(JsonFilePreferences(file).storedValue("minutes")->is_number_float());
}

TEST(JsonFilePreferences, ABurstInOneTurnIsOneWrite)
{
    TempFolder folder;
    fs::path file = folder.path() / "preferences.json";
    ManualTurns turns;
    JsonFilePreferences prefs(file, turns.poster());
    // A hundred changes to seven keys. `vesk.n6` is last set at i = 97 (13 × 7 + 6), the value
    // expected below.
    for (int i = 0; i < 100; ++i) prefs.setInteger("vesk.n" + std::to_string(i % 7), i);
    prefs.remove("vesk.n0");

    EXPECT_FALSE(fs::exists(file)) << "nothing written before the turn";
    EXPECT_EQ(turns.queued.size(), 1u);
    EXPECT_TRUE(prefs.hasPendingWrite());
    turns.turn();
    EXPECT_FALSE(prefs.hasPendingWrite());
    ASSERT_TRUE(fs::exists(file));
    JsonFilePreferences read(file);
    EXPECT_EQ(read.integer("vesk.n6"), 97);
    EXPECT_FALSE(read.hasStoredValue("vesk.n0"));

    // The next change waits for a turn of its own.
    prefs.setInteger("vesk.n1", -1);
    // The first turn emptied the queue, so the one entry is the new change's.
    EXPECT_EQ(turns.queued.size(), 1u);
}

TEST(JsonFilePreferences, FlushAndTheEndWriteWhatWaits)
{
    TempFolder folder;
    fs::path file = folder.path() / "preferences.json";
    ManualTurns turns;
    {
        JsonFilePreferences prefs(file, turns.poster());
        prefs.setInteger("vesk.a", 1);
        prefs.flush(); // as at quit, termination or sleep
        EXPECT_EQ(JsonFilePreferences(file).integer("vesk.a"), 1);
        const ino_t flushed = inodeOf(file);
        // The work posted by the set is still queued after the flush; an unchanged inode shows
        // that it wrote nothing.
        turns.turn(); // the queued write finds nothing left to do
        EXPECT_EQ(inodeOf(file), flushed);

        prefs.setInteger("vesk.a", 2);
    }
    EXPECT_EQ(JsonFilePreferences(file).integer("vesk.a"), 2) << "the store writes what waits when it goes";
    // The queue outlived the store, so this work runs after the destructor and must not touch the
    // object.
    turns.turn(); // a write queued by a store that is gone does nothing
    EXPECT_EQ(JsonFilePreferences(file).integer("vesk.a"), 2);
}

TEST(JsonFilePreferences, AWriteThatFindsTheDiskFullIsKeptAndTriedAgainOnTheBackOff)
{
    SmallDisk disk;
    BEXO_REQUIRE_SMALL_DISK(disk);
    const fs::path file = disk.path() / "bexo" / "preferences.json";
    // The scheduler runs on this clock, so the waits below are exact and take no real time.
    auto clock = std::make_shared<TestClock>(Instant::sinceReferenceDate(0));
    auto scheduler = std::make_shared<ManualScheduler>(clock);
    ManualTurns turns;
    LogCapture log;
    JsonFilePreferences prefs(file, turns.poster(), scheduler);
    prefs.setInteger("vesk.kept", 1);
    turns.turn();
    ASSERT_EQ(JsonFilePreferences(file).integer("vesk.kept"), 1);
    EXPECT_EQ(scheduler->pendingCount(), 0u) << "nothing is tried while nothing fails";

    disk.fill();
    prefs.setText("vesk.added", std::string(8192, 'x'));
    turns.turn();
    EXPECT_TRUE(prefs.hasPendingWrite()) << "the change waits for room";
    EXPECT_NE(prefs.lastWriteError().find("No space left on device"), std::string::npos) << prefs.lastWriteError();
    // `SaveHealth` is shared by the whole process and keyed by file path, so the failure has to be
    // cleared again once the write lands.
    EXPECT_TRUE(SaveHealth::shared().failing(file.string()));
    EXPECT_FALSE(prefs.flush()) << "a flush (quit) tries again and says it failed";

    // Each try that fails waits longer, up to a minute.
    std::vector<double> waits;
    for (int i = 0; i < 7; ++i) {
        const Instant before = clock->now();
        ASSERT_EQ(scheduler->pendingCount(), 1u);
        // Moves the clock exactly to the next try. Each failure doubles the wait: the turn's gave
        // 2 s, the flush's 4 s, then 8, 16 and 32, and the 64 that would follow is held at 60.
        scheduler->advance(*scheduler->nextDue() - before);
        waits.push_back(clock->now() - before);
    }
    EXPECT_EQ(waits, (std::vector<double> { 4, 8, 16, 32, 60, 60, 60 })) << "after the first try (2 s) and the flush";
    // The failed tries left the earlier file whole, without the new key.
    EXPECT_FALSE(JsonFilePreferences(file).hasStoredValue("vesk.added"));

    // Room again: the next try writes it, with no change asking for it.
    disk.makeRoom();
    // 60 s is the longest wait, so the pending try is sure to fall due.
    scheduler->advance(60);
    EXPECT_FALSE(prefs.hasPendingWrite());
    EXPECT_EQ(JsonFilePreferences(file).text("vesk.added")->size(), 8192u);
    EXPECT_FALSE(SaveHealth::shared().failing(file.string()));
    EXPECT_EQ(scheduler->pendingCount(), 0u) << "nothing more is tried once it landed";
    const auto failures = std::count_if(log.lines.begin(), log.lines.end(),
        [](const std::string& line) { return line.find("preferences write failed") != std::string::npos; });
    // Nine tries failed in all: the turn's, the flush's and the seven in the loop.
    EXPECT_EQ(failures, 1) << "one log line for the run of failures";
}

TEST(JsonFilePreferences, AChangeOnAFullDiskIsWrittenAtTheNextChangeOnceThereIsRoom)
{
    SmallDisk disk;
    BEXO_REQUIRE_SMALL_DISK(disk);
    const fs::path file = disk.path() / "preferences.json";
    disk.fill();
    {
        JsonFilePreferences prefs(file); // each change written at once, no back-off
        prefs.setText("vesk.first", std::string(8192, 'x'));
        EXPECT_TRUE(prefs.hasPendingWrite());
        disk.makeRoom();
        prefs.setInteger("vesk.second", 2);
        // Checked while the store still lives, so the second change did the write and not the
        // destructor.
        EXPECT_FALSE(prefs.hasPendingWrite());
    }
    JsonFilePreferences read(file);
    EXPECT_EQ(read.text("vesk.first")->size(), 8192u) << "the change that failed came along";
    EXPECT_EQ(read.integer("vesk.second"), 2);
}
