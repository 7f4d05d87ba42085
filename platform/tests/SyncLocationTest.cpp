/*
 * Runs the shared contract against an in-memory location and a real folder, then checks what needs
 * a real folder on disk: foreign entries, permissions, change notices, a rename during a listing,
 * stale temporaries and cancelling. Where two parties matter, two locations are built on one
 * server or one path, so each sees what the other writes. Results hold either a value or an error,
 * so a test asserts `succeeded` before it takes the value with `std::get<0>`. The folder tests
 * each work inside their own `TempFolder`.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <utime.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <fstream>
#include <thread>

#include "FileTestSupport.h"
#include "SyncLocationContract.h"
#include "platform/AtomicFile.h"
#include "platform/FolderSyncLocation.h"
#include "platform/memory/MemorySyncLocation.h"

using namespace bexo;
using namespace bexo::testing;
namespace fs = std::filesystem;

TEST(MemorySyncLocation, KeepsTheContractAndInjectsFailures)
{
    // Both views share this one server; with a server each, `b` would never meet the version `a`
    // wrote and the conflict checks would fail.
    auto server = std::make_shared<MemorySyncServer>();
    MemorySyncLocation a(server), b(server);
    checkSyncLocationContract(a, b);

    // The contract ends with the collection removed. So the first `list()` gives the injected
    // `timedOut`, and the second falls back to the true state, `missingCollection`, which shows
    // the failure was used up by one call.
    server->failNext(MemorySyncServer::Operation::list, SyncLocationError::timedOut);
    EXPECT_EQ(errorOf(a.list()), SyncLocationError::timedOut);
    EXPECT_EQ(errorOf(a.list()), SyncLocationError::missingCollection) << "only the next call";
}

TEST(FolderSyncLocation, KeepsTheContractOnARealFolder)
{
    TempFolder root;
    // The folder is deliberately not created here: the contract starts by expecting
    // `missingCollection`.
    FolderSyncLocation a(root.path() / "Journal"), b(root.path() / "Journal");
    checkSyncLocationContract(a, b);
}

TEST(FolderSyncLocation, LeavesOutWhatItDidNotWriteAndCreatesPrivateFiles)
{
    TempFolder root;
    const fs::path collection = root.path() / "Journal";
    FolderSyncLocation location(collection);
    ASSERT_TRUE(succeeded(location.createCollection()));
    ASSERT_TRUE(succeeded(location.write("ours.json", "{}", SyncPrecondition::absent())));
    // Three kinds of entry a listing has to pass over: a dot file, a directory and a symbolic
    // link. The last two carry ordinary item names, so a check of the name alone would let them
    // through.
    writeFileAtomically(collection / ".syncthing.ours.json.tmp", "partial");
    fs::create_directory(collection / "folder.json");
    fs::create_symlink("/etc/passwd", collection / "link.json");

    auto listing = location.list();
    ASSERT_TRUE(succeeded(listing));
    ASSERT_EQ(std::get<0>(listing).size(), 1u);
    EXPECT_EQ(std::get<0>(listing)[0].name, "ours.json");
    EXPECT_FALSE(succeeded(location.read("link.json"))) << "a link is not followed";

    struct stat st {};
    // The mask 0777 drops the file type bits of `st_mode` and leaves the permissions to compare.
    ASSERT_EQ(::stat((collection / "ours.json").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(collection.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST(FolderSyncLocation, TellsTheWatcherOfAnotherWritersChangeAndOfTheCollectionComingBack)
{
    TempFolder root;
    const fs::path collection = root.path() / "Journal";
    FolderSyncLocation watched(collection), other(collection);
    ASSERT_TRUE(succeeded(watched.createCollection()));
    // Atomic because the notice has to arrive from another thread: this one sleeps in `waitFor`
    // and runs no event loop.
    std::atomic<int> told { 0 };
    watched.watch([&] { ++told; });
    // Waits up to 2000 x 10 ms = 20 s, but returns as soon as the count is reached. It asks for at
    // least `count`, since one change may be told more than once.
    auto waitFor = [&](int count) {
        for (int i = 0; i < 2000 && told.load() < count; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return told.load() >= count;
    };

    ASSERT_TRUE(succeeded(other.write("a.json", "{}", SyncPrecondition::absent())));
    EXPECT_TRUE(waitFor(1));

    // Gone and made again: the new folder is watched too.
    ASSERT_TRUE(succeeded(other.removeCollection()));
    ASSERT_TRUE(succeeded(other.createCollection()));
    // Removing and creating the folder may have been told as well, so the next wait counts from
    // here and not from zero.
    const int before = told.load();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(succeeded(other.write("b.json", "{}", SyncPrecondition::absent())));
    EXPECT_TRUE(waitFor(before + 1));

    // An empty function ends the watch. The count is read after that, so a later write by `other`
    // must leave it as it is.
    watched.watch({});
    const int stopped = told.load();
    ASSERT_TRUE(succeeded(other.write("c.json", "{}", SyncPrecondition::absent())));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(told.load(), stopped);
}

// A folder moved away while it is listed is missing, never a folder whose
// items were all removed (which a backend would take for another device's
// removal, and drop its copy).
TEST(FolderSyncLocation, AFolderMovedAwayWhileListedIsMissingNotEmptied)
{
    TempFolder root;
    const fs::path collection = root.path() / "Settings";
    const fs::path away = root.path() / "Settings.away";
    FolderSyncLocation location(collection);
    ASSERT_TRUE(succeeded(location.createCollection()));
    ASSERT_TRUE(succeeded(location.write("desk", "{}", SyncPrecondition::absent())));

    std::atomic<bool> stop { false };
    std::atomic<int> moves { 0 };
    // Each rename is atomic, so the folder always holds its one item, whichever name it has at
    // that moment. A listing may find it or miss it, but has no true state in which it is empty.
    std::thread mover([&] {
        while (!stop.load()) {
            fs::rename(collection, away);
            fs::rename(away, collection);
            ++moves;
        }
    });
    int listed = 0, missing = 0, emptied = 0;
    // Enough turns for both outcomes, however the threads are scheduled.
    for (int i = 0; i < 20000 && (listed < 500 || missing < 500 || moves.load() < 500); ++i) {
        auto listing = location.list();
        if (!succeeded(listing)) {
            EXPECT_EQ(errorOf(listing), SyncLocationError::missingCollection);
            ++missing;
        } else if (std::get<0>(listing).size() == 1) {
            ++listed;
        } else {
            // One item was written and none removed, so a successful listing of any other size is
            // the outcome this test rules out.
            ++emptied;
        }
    }
    // The thread must be joined before the test ends: destroying a joinable `std::thread`
    // terminates the process, and the mover still uses the folder and the counters.
    stop = true;
    mover.join();
    EXPECT_EQ(emptied, 0) << listed << " listings, " << missing << " missing";
}

TEST(FolderSyncLocation, RemovesStaleTemporariesOfItsOwnWritesAtTheFirstLookAndNothingElse)
{
    TempFolder root;
    const fs::path collection = root.path() / "Settings";
    fs::create_directories(collection);
    // The times are set back after the write, because writing stamps the file with the current
    // time.
    auto file = [&](const std::string& name, double ageSeconds) {
        writeFileAtomically(collection / name, "partial");
        const std::time_t when = std::time(nullptr) - static_cast<std::time_t>(ageSeconds);
        utimbuf times { when, when };
        ::utime((collection / name).c_str(), &times);
    };
    // A minute past the limit, so the age alone would allow removal and the name has to decide.
    const double old = FolderSyncLocation::kStaleTemporarySeconds + 60;
    file(".bexo.sync.v1.desk.Ab12Cd", old); // a killed write of ours
    file(".8C2D3B1E-0000-4000-8000-000000000001.json.Zz9Yy8", old);
    file(".bexo.sync.v1.desk.Qw3Er4", 5); // maybe another machine's write under way
    file(".syncthing.bexo.sync.v1.desk.tmp", old); // the file-sync tool's own
    file(".bexo.sync.v1.desk.short", old); // not six letters and digits
    file("bexo.sync.v1.desk", old);

    // The files are in place before the location exists, so its first `list()` is the look that
    // removes them.
    FolderSyncLocation location(collection);
    ASSERT_TRUE(succeeded(location.list()));
    EXPECT_EQ(root.names(), std::vector<std::string> { "Settings" });
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(collection)) left.push_back(entry.path().filename().string());
    // A directory iterator gives no fixed order. Sorted by bytes, the dot names come first and
    // `Qw3Er4` comes before `short`, as in the expected list.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left,
        (std::vector<std::string> { ".bexo.sync.v1.desk.Qw3Er4", ".bexo.sync.v1.desk.short",
            ".syncthing.bexo.sync.v1.desk.tmp", "bexo.sync.v1.desk" }));
}

TEST(FolderSyncLocation, AFileInTheCollectionsPlaceIsNoCollectionAndCancelRefusesCalls)
{
    TempFolder root;
    std::ofstream(root.path() / "Journal") << "a file in its place";
    FolderSyncLocation replaced(root.path() / "Journal");
    EXPECT_FALSE(succeeded(replaced.createCollection()));
    EXPECT_EQ(errorOf(replaced.list()), SyncLocationError::missingCollection);

    FolderSyncLocation quitting(root.path() / "Other");
    ASSERT_TRUE(succeeded(quitting.createCollection()));
    // The collection exists by now, so `cancelled` below cannot be mistaken for an error about a
    // missing folder.
    quitting.cancel();
    EXPECT_EQ(errorOf(quitting.list()), SyncLocationError::cancelled);
    EXPECT_EQ(errorOf(quitting.write("a.json", "{}", SyncPrecondition::absent())), SyncLocationError::cancelled);
}
