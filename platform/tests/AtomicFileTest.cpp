/*
 * Checks atomic writing, bounded reading and the clean-up of leftover temporaries against real
 * files in a temporary folder. Each test builds its own folder, including links, FIFOs and
 * back-dated files, and then compares statuses, contents or the names that remain. The permission
 * check goes through a helper, since root could read the locked file anyway.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <utime.h>

#include <ctime>
#include <filesystem>
#include <fstream>

#include "FileTestSupport.h"
#include "platform/AtomicFile.h"

using namespace bexo;
using bexo::testing::TempFolder;
namespace fs = std::filesystem;

namespace {

// Creates the file first and dates it afterwards, because writing would set the modification time
// to now again.
void touch(const fs::path& path, std::time_t modified)
{
    std::ofstream(path) << "partial";
    utimbuf times { modified, modified };
    ::utime(path.c_str(), &times);
}

} // namespace

TEST(AtomicFile, ReplacesWholeFilesAndLeavesNoTemporaries)
{
    TempFolder folder;
    fs::path file = folder.path() / "a.json";
    ASSERT_TRUE(writeFileAtomically(file, "one").ok);
    ASSERT_TRUE(writeFileAtomically(file, "two").ok);
    EXPECT_EQ(readWholeFile(file), "two");
    int entries = 0;
    for (const auto& entry : fs::directory_iterator(folder.path())) {
        (void)entry;
        ++entries;
    }
    // A single entry after two writes shows that the second replaced the first and that no
    // temporary stayed beside it.
    EXPECT_EQ(entries, 1);
    EXPECT_FALSE(writeFileAtomically(folder.path() / "missing" / "b.json", "x").ok);
    EXPECT_FALSE(readWholeFile(folder.path() / "none"));
}

TEST(AtomicFile, ReadingTellsAMissingFileFromOneThatCannotBeRead)
{
    TempFolder folder;
    ASSERT_TRUE(writeFileAtomically(folder.path() / "small", "12345").ok);
    fs::create_directory(folder.path() / "folder");
    // Sparse: the size is what counts, and a file over the limit is never read.
    std::ofstream(folder.path() / "large").close();
    // Grows the empty file to 6 bytes without writing any, one more than the limit of 5 used
    // below.
    fs::resize_file(folder.path() / "large", 6);
    fs::create_symlink(folder.path() / "none", folder.path() / "dangling");
    ASSERT_EQ(::mkfifo((folder.path() / "fifo").c_str(), 0600), 0);
    fs::create_symlink(folder.path() / "fifo", folder.path() / "to-fifo");
    fs::create_symlink(folder.path() / "small", folder.path() / "to-small");

    struct Case {
        const char* name;
        std::size_t limit;
        FileReadStatus status;
        const char* bytes;
    } cases[] = {
        { "none", 100, FileReadStatus::missing, "" },
        { "none/below", 100, FileReadStatus::missing, "" },
        { "small/below", 100, FileReadStatus::missing, "" },
        { "dangling", 100, FileReadStatus::missing, "" },
        { "folder", 100, FileReadStatus::unreadable, "" },
        // Never waited on: a FIFO has no writer here.
        { "fifo", 100, FileReadStatus::notRegular, "" },
        { "to-fifo", 100, FileReadStatus::notRegular, "" },
        { "/dev/null", 100, FileReadStatus::notRegular, "" },
        { "to-small", 100, FileReadStatus::read, "12345" },
        { "small", 100, FileReadStatus::read, "12345" },
        { "small", 5, FileReadStatus::read, "12345" },
        { "small", 4, FileReadStatus::tooLarge, "" },
        { "large", 5, FileReadStatus::tooLarge, "" },
    };
    // The limit is inclusive: "small" holds 5 bytes, so limit 5 reads it and limit 4 gives
    // tooLarge.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " limit " + std::to_string(c.limit));
        // Joining an absolute name discards the folder, so "/dev/null" is the real device.
        FileReadResult result = readFile(folder.path() / c.name, c.limit);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.bytes, c.bytes);
        // Error text is expected for unreadable and notRegular alone; missing and tooLarge are
        // told by their status and leave it empty.
        EXPECT_EQ(
            result.error.empty(), c.status != FileReadStatus::unreadable && c.status != FileReadStatus::notRegular);
    }

    const fs::path locked = folder.path() / "locked";
    // Mode 0000 denies even the owner, so the read must fail for anyone but root.
    ASSERT_TRUE(writeFileAtomically(locked, "mine", 0000).ok);
    bexo::testing::runWithoutRootRights(folder.path(), [&] {
        FileReadResult result = readFile(locked);
        EXPECT_EQ(result.status, FileReadStatus::unreadable);
        EXPECT_NE(result.error.find("Permission denied"), std::string::npos) << result.error;
        EXPECT_FALSE(readWholeFile(locked));
    });
}

TEST(AtomicFile, RemovesOnlyItsOwnStaleTemporaries)
{
    TempFolder folder;
    const fs::path file = folder.path() / "preferences.json";
    // The ages 61 and 5 seconds lie on either side of the stale limit, so these cases hold for any
    // limit between them.
    const std::time_t now = std::time(nullptr);
    touch(folder.path() / ".preferences.json.a1B2c3", now - 120); // stale: goes
    touch(folder.path() / ".preferences.json.ZZZZZZ", now - 61); // stale: goes
    touch(folder.path() / ".preferences.json.Q9q9Q9", now - 5); // may be a write in progress
    touch(folder.path() / ".preferences.json.a1B2c", now - 120); // not the pattern
    touch(folder.path() / ".preferences.json.a1B2c3d", now - 120);
    touch(folder.path() / ".preferences.json.a1-2c3", now - 120);
    touch(folder.path() / ".group.json.a1B2c3", now - 120); // another store's
    touch(folder.path() / "preferences.json", now - 120);
    fs::create_directory(folder.path() / ".preferences.json.DIR000");
    // The name fits the pattern and the target is a regular file 120 seconds old, so a clean-up
    // that followed links would take this for a stale temporary.
    fs::create_symlink(folder.path() / "preferences.json", folder.path() / ".preferences.json.LINK00");

    EXPECT_EQ(removeStaleTemporaries(file), 2);
    // names() sorts by byte value, which puts "-" before capitals and capitals before small
    // letters.
    EXPECT_EQ(folder.names(),
        (std::vector<std::string> { ".group.json.a1B2c3", ".preferences.json.DIR000", ".preferences.json.LINK00",
            ".preferences.json.Q9q9Q9", ".preferences.json.a1-2c3", ".preferences.json.a1B2c",
            ".preferences.json.a1B2c3d", "preferences.json" }));
    EXPECT_EQ(removeStaleTemporaries(folder.path() / "missing" / "x.json"), 0);
}
