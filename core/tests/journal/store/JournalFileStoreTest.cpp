/*
 * Exercises the journal's storage against real files: the bytes JournalDisk encodes and decodes,
 * the way JournalFileStore writes them, and the folder JournalFiles picks. A save hands the store
 * an image that is written later on a serial queue, so tests flush before they look at the file,
 * the write count or the log. Some tests block that queue or the write itself with a promise,
 * which turns the overlap of saves and writes into a fixed order. Damage, failed writes, leftover
 * temporaries and a killed writer are staged by hand in temporary folders that are removed
 * afterwards.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <future>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <utime.h>
#include <vector>

#include "core/foundation/Log.h"
#include "core/journal/store/JournalDisk.h"
#include "core/journal/store/JournalFileStore.h"
#include "core/journal/store/JournalFiles.h"
#include "platform/AtomicFile.h"
#include "platform/SerialQueue.h"
#include "platform/memory/InMemoryPreferences.h"
#include "platform/tests/FileTestSupport.h"

using namespace bexo;
namespace fs = std::filesystem;

namespace {

// Gives each test its own root and queue. The journal folder below the root is named but not
// created, so a test either makes it first or leaves that to the store's first write. Stores are
// locals of the test bodies and are gone before TearDown removes the root.
class JournalStoreFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the chosen name over the X characters, so the pattern has to be a mutable
        // string.
        std::string pattern = (fs::temp_directory_path() / "bexo-store-test-XXXXXX").string();
        root_ = mkdtemp(pattern.data());
        folder_ = root_ / "Bexo" / "Journal";
    }
    void TearDown() override { fs::remove_all(root_); }

    // The id must be valid UUID text, because the parsed optional is dereferenced unchecked.
    // Device and end reason are left at their defaults, which the byte test then sees as "mac" and
    // "finished".
    static JournalEntry entry(const char* id, const char* name)
    {
        JournalEntry e;
        e.id = *Uuid::fromText(id);
        e.kind = JournalKind::timer;
        e.name = name;
        e.plannedSeconds = 300;
        e.durationSeconds = 300;
        e.startedAt = Instant::fromSecondsSince1970(1700000000);
        // The half second shows that fractions survive the change to milliseconds: 1700000300.5
        // becomes 1700000300500 in the file.
        e.endedAt = Instant::fromSecondsSince1970(1700000300.5);
        e.dayKey = "2023-11-14";
        return e;
    }
    // Entries of their own identities: a file whose identities repeat reads
    // one entry per identity.
    static JournalDisk diskWith(int entries)
    {
        JournalDisk disk;
        for (int i = 0; i < entries; ++i) {
            char id[40];
            // The index fills the last UUID group, padded to twelve digits: entry 7 ends in
            // 000000000007. The 36 characters and the terminator fit in the 40 bytes.
            std::snprintf(id, sizeof id, "11111111-2222-4333-8444-%012d", i);
            disk.snapshot.entries.push_back(entry(id, "tea"));
        }
        return disk;
    }

    // Sorted because a directory iterator promises no order. Throws if the folder does not exist
    // yet.
    std::vector<std::string> names() const
    {
        std::vector<std::string> found;
        for (const auto& item : fs::directory_iterator(folder_)) found.push_back(item.path().filename().string());
        std::sort(found.begin(), found.end());
        return found;
    }

    fs::path root_;
    fs::path folder_;
    // Handed to the stores under test and also used directly: a job that waits on a gate here
    // holds back the writes queued behind it.
    SerialQueue queue_ { "test.saves" };
};

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string readAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// An image told apart by its count alone: image(3) holds the same text three times. Unlike entries
// with equal identities, these repeats must survive a round trip.
JournalDisk image(int presented)
{
    JournalDisk disk;
    for (int i = 0; i < presented; ++i) disk.presented.push_back("firstPomodoro");
    return disk;
}

using bexo::testing::TempFolder;

// Puts an environment variable back when the scope ends, so a test may change it without affecting
// later ones. Keeps the name as a pointer, which must outlive the object; the callers pass
// literals.
class ScopedEnv {
public:
    explicit ScopedEnv(const char* name)
        : name_(name)
    {
        // Copied at once, since a later setenv may invalidate the pointer getenv returned.
        if (const char* v = std::getenv(name)) saved_ = v;
    }
    ~ScopedEnv()
    {
        if (saved_)
            ::setenv(name_, saved_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    const char* name_;
    // Empty when the variable was unset, which is not the same as set to an empty string; the
    // destructor restores either state.
    std::optional<std::string> saved_;
};

// Log lines may come from the save queue; they are read after a flush.
struct LogCapture {
    // The sink captures this, so the object has to stay where it is while lines may arrive. Tests
    // declare it before the store, so it is destroyed after the store.
    LogCapture()
    {
        old = Log::setSink([this](LogLevel, std::string_view category, std::string_view message) {
            lines.push_back(std::string(category) + ": " + std::string(message));
        });
    }
    ~LogCapture() { Log::setSink(old); }
    Log::Sink old;
    std::vector<std::string> lines;
};

} // namespace

// Pins the format byte by byte: sorted keys, "/" escaped as "\/", whole milliseconds without a
// decimal point, and empty lists written out. A change here means that files already on disk
// differ from new ones.
TEST_F(JournalStoreFixture, FileBytesOfASmallJournal)
{
    JournalDisk disk;
    disk.snapshot.entries.push_back(entry("11111111-2222-4333-8444-555555555555", "tea/coffee"));
    disk.presented = { "firstSession" };
    EXPECT_EQ(disk.encodeFile(),
        R"({"pendings":[],"presented":["firstSession"],"snapshot":{"achievements":[],"entries":[{)"
        R"("dayKey":"2023-11-14","device":"mac","durationSeconds":300,"endReason":"finished",)"
        R"("endedAt":1700000300500,"id":"11111111-2222-4333-8444-555555555555","kind":"timer",)"
        R"("name":"tea\/coffee","plannedSeconds":300,"startedAt":1700000000000}],"thoughts":[],"water":[]}})");
    EXPECT_EQ(JournalDisk::decodeFile(*disk.encodeFile()), disk);
}

// The first text lacks "presented" and is refused as a whole. The second leaves out three of the
// snapshot's lists and still decodes, with those lists empty.
TEST_F(JournalStoreFixture, RootKeysAreRequiredAndSnapshotListsOptional)
{
    EXPECT_FALSE(JournalDisk::decodeFile(R"({"pendings":[],"snapshot":{}})"));
    auto partial = JournalDisk::decodeFile(R"({"pendings":[],"presented":[],"snapshot":{"entries":[]}})");
    ASSERT_TRUE(partial);
    EXPECT_TRUE(partial->snapshot.thoughts.empty());
}

TEST_F(JournalStoreFixture, BurstOfSavesWritesOnceTheNewestImage)
{
    JournalFileStore store(folder_, queue_);
    std::promise<void> release;
    // A shared_future can be copied into the lambda; a plain future cannot.
    std::shared_future<void> gate = release.get_future().share();
    queue_.async([gate] { gate.wait(); }); // hold the queue
    for (int i = 1; i <= 10; ++i) store.save(diskWith(i));
    // Opened before the flush, so this thread does not wait on a queue that it is itself holding.
    release.set_value();
    store.flush();
    // Ten saves were waiting, yet one write happened and it held ten entries: a newer image
    // replaces the one still waiting instead of lining up behind it.
    EXPECT_EQ(store.writeCount(), 1);
    EXPECT_EQ(store.load().snapshot.entries.size(), 10u);
    struct stat info { };
    ASSERT_EQ(stat(folder_.c_str(), &info), 0); // the missing folder was made
    // The mask drops the file type bits. Folder and file are open to their owner alone, 0700 and
    // 0600.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    ASSERT_EQ(stat(store.file().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// Stops the first write midway with the hook and saves twice meanwhile. Image 1 is already taken
// and gets written; image 3 replaces the waiting image 2, which makes two writes for three saves.
TEST_F(JournalStoreFixture, SaveDuringAWriteQueuesOneMore)
{
    JournalFileStore store(folder_, queue_);
    std::promise<void> writing, release;
    std::shared_future<void> gate = release.get_future().share();
    bool first = true;
    store.setWillWrite([&](const JournalDisk&) {
        // exchange yields true on the first call and false afterwards. Without it the second write
        // would call set_value again, which throws.
        if (!std::exchange(first, false)) return;
        writing.set_value();
        gate.wait();
    });
    store.save(diskWith(1));
    // Without this wait the later saves could arrive before the first image was taken, and all
    // three would merge into one write.
    writing.get_future().wait(); // the first write has taken its image
    store.save(diskWith(2));
    store.save(diskWith(3));
    release.set_value();
    store.flush();
    EXPECT_EQ(store.writeCount(), 2);
    EXPECT_EQ(store.load().snapshot.entries.size(), 3u);
}

TEST_F(JournalStoreFixture, FlushReturnsWithTheLastImageOnDisk)
{
    JournalFileStore store(folder_, queue_);
    store.save(diskWith(2));
    store.flush();
    // Reads the file directly: load() waits for pending saves itself and would hide a flush that
    // returned too early.
    EXPECT_EQ(readWholeFile(store.file()), diskWith(2).encodeFile());
}

TEST_F(JournalStoreFixture, UnreadableFileIsKeptAsideBeforeTheFirstWrite)
{
    ASSERT_TRUE(ensureDirectory(folder_));
    // Well-formed JSON of the wrong shape: "entries" is an object where a list belongs.
    const std::string damaged = R"({"pendings":[],"presented":[],"snapshot":{"entries":{"kind":"nap"}}})";
    ASSERT_TRUE(writeFileAtomically(folder_ / "journal.json", damaged).ok);

    JournalFileStore store(folder_, queue_);
    EXPECT_EQ(store.load(), JournalDisk {});
    EXPECT_EQ(readWholeFile(store.file()), damaged); // reading alone moves nothing
    // Each save is flushed, so two writes take place. The first finds the damaged file and moves
    // it aside; the second finds a readable one and must add no further copy, hence the single
    // kept file below.
    store.save(diskWith(1));
    store.flush();
    store.save(diskWith(2));
    store.flush();

    std::vector<fs::path> kept;
    for (const auto& item : fs::directory_iterator(folder_))
        if (item.path().filename().string().starts_with("journal.json.damaged-")) kept.push_back(item.path());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(readWholeFile(kept[0]), damaged);
    EXPECT_EQ(store.load().snapshot.entries.size(), 2u);
}

// What a store saw when it loaded may be out of date by the time it writes. The decision to keep a
// file aside has to rest on the file as it is at the write.
TEST_F(JournalStoreFixture, OnlyAFileThatStillDoesNotReadIsKeptAside)
{
    ASSERT_TRUE(ensureDirectory(folder_));
    const std::string damaged = R"({"pendings":[],"snapshot":{}})";
    ASSERT_TRUE(writeFileAtomically(folder_ / "journal.json", damaged).ok);

    // Two stores on the folder both read the damaged file.
    JournalFileStore app(folder_, queue_), other(folder_, queue_);
    EXPECT_EQ(app.load(), JournalDisk {});
    EXPECT_EQ(other.load(), JournalDisk {});
    app.save(diskWith(1));
    app.flush();
    // By now the file holds the first store's readable image, although this store's own load met
    // the damaged one.
    other.save(diskWith(3));
    other.flush();

    std::vector<std::string> kept;
    for (const auto& item : fs::directory_iterator(folder_)) {
        auto name = item.path().filename().string();
        if (name.starts_with("journal.json.damaged-")) kept.push_back(*readWholeFile(item.path()));
    }
    // The whole journal the first store wrote is replaced, not kept as damaged.
    EXPECT_EQ(kept, std::vector<std::string> { damaged });
    // The first store saved one entry but reads three, so load() follows the file and not the
    // image this store last saved.
    EXPECT_EQ(app.load().snapshot.entries.size(), 3u);
}

// A journal that does not exist yet loads as an empty one and is not treated as damaged. After the
// save the folder holds the journal alone, with no leftover temporary either.
TEST_F(JournalStoreFixture, MissingFileKeepsNothingAside)
{
    JournalFileStore store(folder_, queue_);
    EXPECT_EQ(store.load(), JournalDisk {});
    store.save(diskWith(1));
    store.flush();
    // Hides the fixture's names() within this test.
    std::vector<fs::path> names;
    for (const auto& item : fs::directory_iterator(folder_)) names.push_back(item.path().filename());
    EXPECT_EQ(names, std::vector<fs::path> { "journal.json" });
}

// The store goes away while its write is still queued behind the gate. The queued job must then do
// nothing, and the destructor must not wait for the queue: the gate opens only after the block, so
// waiting would hang.
TEST_F(JournalStoreFixture, DroppedStoreWritesNothingFurther)
{
    std::promise<void> release;
    std::shared_future<void> gate = release.get_future().share();
    queue_.async([gate] { gate.wait(); });
    {
        JournalFileStore store(folder_, queue_);
        store.save(diskWith(1));
    }
    release.set_value();
    // Lets the queued jobs run out, so the check below cannot pass merely by being early.
    queue_.sync();
    EXPECT_FALSE(fs::exists(folder_ / "journal.json"));
}

// JSON has no form for NaN or infinity, so such an image is refused whole rather than written with
// a substitute. Each case puts one such number in a different place.
TEST_F(JournalStoreFixture, AnImageWithANumberJSONCannotHoldIsNotWritten)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double infinity = std::numeric_limits<double>::infinity();
    const Instant at = Instant::fromSecondsSince1970(1700000000);
    const Uuid id = *Uuid::fromText("11111111-2222-4333-8444-555555555555");
    struct Case {
        const char* name;
        std::function<void(JournalDisk&)> spoil;
    } cases[] = {
        { "entry length NaN", [](JournalDisk& d) { d.snapshot.entries[0].durationSeconds = nan; } },
        { "entry plan infinite", [](JournalDisk& d) { d.snapshot.entries[0].plannedSeconds = -infinity; } },
        { "entry end NaN", [](JournalDisk& d) { d.snapshot.entries[0].endedAt = Instant::fromSecondsSince1970(nan); } },
        { "pending run NaN",
            [&](JournalDisk& d) {
                // diskWith() makes entries only, so this case and the next add the record they
                // spoil.
                d.pendings.emplace_back(id, id, JournalKind::timer, "tea", nan, at, at + 60, false, JournalDevice::computer);
            } },
        { "thought done at infinity",
            [&](JournalDisk& d) {
                d.snapshot.thoughts.emplace_back(id, "call back", at, "2023-11-14", std::nullopt,
                    Instant::fromSecondsSince1970(infinity), std::nullopt, JournalDevice::computer);
            } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts without the previous case's file, and its new store counts writes from
        // zero.
        fs::remove_all(folder_);
        JournalDisk spoilt = diskWith(1);
        c.spoil(spoilt);
        EXPECT_FALSE(spoilt.encodeFile());

        LogCapture log;
        JournalFileStore store(folder_, queue_);
        std::vector<std::optional<std::string>> told;
        store.setOnFailure([&told](std::optional<std::string> failure) { told.push_back(std::move(failure)); });
        store.save(diskWith(2));
        store.flush();
        store.save(spoilt);
        store.flush();
        store.save(spoilt);
        store.flush();
        // The earlier file stays and still reads back; the failure is told once.
        EXPECT_EQ(store.writeCount(), 1);
        EXPECT_EQ(readWholeFile(store.file()), diskWith(2).encodeFile());
        EXPECT_EQ(store.load(), diskWith(2));
        EXPECT_EQ(log.lines,
            std::vector<std::string> { "journal: journal not saved: it holds a number that cannot be written" });
        // Told as a failed save, where the user sees save trouble, until a
        // save lands again.
        const std::optional<std::string> failure = "journal: the journal holds a number that cannot be written";
        // The callback hears of both refused saves, while the log above has one line for them. The
        // good save before them reported nothing, or an empty value would come first.
        EXPECT_EQ(told, (std::vector<std::optional<std::string>> { failure, failure }));
        EXPECT_EQ(store.lastFailure(), failure);

        store.save(diskWith(3));
        store.flush();
        EXPECT_EQ(store.writeCount(), 2);
        EXPECT_EQ(store.load(), diskWith(3));
        // An empty value tells the listener that saving works again.
        EXPECT_EQ(told.back(), std::nullopt);
        EXPECT_FALSE(store.lastFailure());
    }
}

TEST_F(JournalStoreFixture, AFailedWriteIsToldOnceNotCountedAndTriedAgain)
{
    // A plain file where the journal folder should be: every write fails.
    fs::create_directories(folder_.parent_path());
    // The temporary stream closes at the end of the statement, so the obstacle is in place before
    // the store is opened.
    std::ofstream(folder_) << "in the way";
    LogCapture log;
    JournalFileStore store(folder_, queue_);
    store.save(diskWith(1));
    store.flush();
    store.save(diskWith(2));
    store.flush();
    // Two failed saves count as no writes and leave one log line, so a lasting fault does not fill
    // the log.
    EXPECT_EQ(store.writeCount(), 0);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.lines[0].starts_with("journal: journal write failed: ")) << log.lines[0];

    EXPECT_TRUE(store.lastFailure());

    // The image that failed waits: a retry writes it with no new save.
    fs::remove(folder_);
    // Of the two failed images the newer is the one kept waiting, so the load below finds two
    // entries.
    store.retry();
    store.flush();
    EXPECT_EQ(store.writeCount(), 1);
    EXPECT_FALSE(store.lastFailure());
    EXPECT_EQ(store.load(), diskWith(2));
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[1], "journal: journal written again");
    store.retry();
    store.flush();
    EXPECT_EQ(store.writeCount(), 1) << "nothing waits once it landed";

    store.save(diskWith(3));
    store.flush();
    EXPECT_EQ(store.writeCount(), 2);
    EXPECT_EQ(store.load(), diskWith(3));
    // Recovery is logged once; a further ordinary save adds no line.
    EXPECT_EQ(log.lines.size(), 2u);
}

// Clearing happens in the constructor, with no save or flush. A file goes only if it has the
// journal's own temporary prefix and is old enough: one from an hour ago is removed, one from just
// now stays.
TEST_F(JournalStoreFixture, OpeningRemovesStaleTemporariesOfTheJournal)
{
    ASSERT_TRUE(ensureDirectory(folder_));
    const std::time_t now = std::time(nullptr);
    const struct {
        const char* name;
        std::time_t modified;
    } files[] = {
        { ".journal.json.Ab12Cd", now - 3600 },
        { ".journal.json.xY9z8W", now - 3600 },
        { ".journal.json.fresh1", now }, // a write that may still be running
        { ".cloud-state.json.Ab12Cd", now - 3600 }, // the cloud engine's own
        { "journal.json", now - 3600 },
    };
    for (const auto& f : files) {
        std::ofstream(folder_ / f.name) << "{";
        // Set after the file is written and closed, since writing would move the modification time
        // back to the present.
        utimbuf times { f.modified, f.modified };
        ::utime((folder_ / f.name).c_str(), &times);
    }
    JournalFileStore store(folder_, queue_);
    EXPECT_EQ(
        names(), (std::vector<std::string> { ".cloud-state.json.Ab12Cd", ".journal.json.fresh1", "journal.json" }));
}

// A child replaces the file in an endless loop and is killed at varying moments. Whatever the
// moment, the file must equal one of the two images in full, never a mixture or a cut-off part.
TEST_F(JournalStoreFixture, KilledWriterLeavesAWholeFile)
{
    ASSERT_TRUE(ensureDirectory(folder_));
    const fs::path file = folder_ / "journal.json";
    const std::string older = *diskWith(1).encodeFile();
    const std::string newer = *diskWith(4000).encodeFile(); // large enough to be caught mid-write
    ASSERT_TRUE(writeFileAtomically(file, older).ok);
    for (int round = 0; round < 5; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Has no way out but the kill, so the child does not run on into the rest of the test
            // program.
            for (;;) {
                writeFileAtomically(file, newer);
                writeFileAtomically(file, older);
            }
        }
        // Shifts the kill from round to round: 3000, 4700, 6400, 8100 and 9800 microseconds.
        usleep(static_cast<useconds_t>(3000 + round * 1700));
        kill(child, SIGKILL);
        // Once the child is reaped nothing else writes the file, so the read below sees a settled
        // state.
        waitpid(child, nullptr, 0);
        auto now = readWholeFile(file);
        ASSERT_TRUE(now);
        EXPECT_TRUE(*now == older || *now == newer) << "round " << round << " size " << now->size();
    }
}

// Passing the same preferences twice gives one stable folder. Any other first argument gets a new
// name on each call, and asking for it does not create it.
TEST(JournalFiles, FolderFollowsThePreferences)
{
    InMemoryPreferences standard, other;
    EXPECT_EQ(JournalFiles::directory(&standard, &standard), JournalFiles::directory(&standard, &standard));
    EXPECT_EQ(JournalFiles::directory(&standard, &standard).filename(), "Journal");
    auto a = JournalFiles::directory(&other, &standard);
    auto b = JournalFiles::directory(&other, &standard);
    EXPECT_NE(a, b);
    EXPECT_TRUE(a.filename().string().starts_with("bexo-journal-"));
    EXPECT_FALSE(fs::exists(a));
}

TEST(JournalFileStore, LoadWaitsForAnUnflushedSave)
{
    TempFolder folder;
    JournalFileStore store(folder.path());
    store.save(image(3));
    EXPECT_EQ(store.load(), image(3));
    // A new store has no image in memory, so this shows that the save reached the disk.
    EXPECT_EQ(JournalFileStore(folder.path()).load(), image(3));
}

// With no load() beforehand, the save itself has to discover that the old file does not read; here
// "presented" is missing.
TEST(JournalFileStore, StoreThatNeverLoadedKeepsADamagedFileAside)
{
    TempFolder folder;
    const std::string damaged = R"({"pendings":[],"snapshot":{"entries":[]}})";
    std::ofstream(folder.path() / "journal.json", std::ios::binary) << damaged;
    JournalFileStore store(folder.path());
    store.save(image(1));
    store.flush();
    EXPECT_EQ(JournalDisk::decodeFile(readAll(folder.path() / "journal.json")), image(1));
    std::vector<fs::path> aside;
    for (const auto& item : fs::directory_iterator(folder.path()))
        if (item.path().filename() != "journal.json") aside.push_back(item.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readAll(aside[0]), damaged);

    // A readable file is simply replaced, with nothing kept aside.
    TempFolder good;
    std::ofstream(good.path() / "journal.json", std::ios::binary) << *image(2).encodeFile();
    JournalFileStore other(good.path());
    other.save(image(4));
    other.flush();
    // Counting is enough: together with the decode below, the one file must be the journal.
    int files = 0;
    for ([[maybe_unused]] const auto& item : fs::directory_iterator(good.path())) ++files;
    EXPECT_EQ(files, 1);
    EXPECT_EQ(JournalDisk::decodeFile(readAll(good.path() / "journal.json")), image(4));
}

TEST(JournalFiles, FolderUnderXdgDataHome)
{
    // Both need names: an unnamed temporary would restore its variable at once. They record the
    // old values before the first setenv.
    ScopedEnv data("XDG_DATA_HOME"), home("HOME");
    ::setenv("XDG_DATA_HOME", "/srv/data", 1);
    EXPECT_EQ(JournalFiles::applicationSupport(), fs::path("/srv/data/bexo/Journal"));
    ::setenv("HOME", "/home/ex", 1);
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(JournalFiles::applicationSupport(), fs::path("/home/ex/.local/share/bexo/Journal"));
    ::setenv("XDG_DATA_HOME", "", 1);
    // An empty XDG_DATA_HOME counts as unset and falls back to the folder under HOME.
    EXPECT_EQ(JournalFiles::applicationSupport(), fs::path("/home/ex/.local/share/bexo/Journal"));

    InMemoryPreferences standard, other;
    EXPECT_EQ(JournalFiles::directory(&standard, &standard), JournalFiles::applicationSupport());
    const fs::path fresh = JournalFiles::directory(&other, &standard);
    EXPECT_EQ(fresh.parent_path(), fs::temp_directory_path());
    const std::string name = fresh.filename().string();
    // Searching backwards from position 0 can match only at the start. The assertion also guards
    // the substr below, which throws on a shorter name.
    ASSERT_EQ(name.rfind("bexo-journal-", 0), 0u);
    // 13 is the length of "bexo-journal-".
    const std::string uuid = name.substr(13);
    ASSERT_TRUE(Uuid::fromText(uuid));
    EXPECT_EQ(Uuid::fromText(uuid)->text(), uuid); // upper-case text
}
