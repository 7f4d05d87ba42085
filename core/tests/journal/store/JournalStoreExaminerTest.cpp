// The journal file beyond the store's own suite: the bytes of every kind of
// record, load after an unflushed save, a damaged file met by a store that
// never loaded, and the folder under $XDG_DATA_HOME.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/foundation/Calendar.h"
#include "core/journal/store/JournalDisk.h"
#include "core/journal/store/JournalFileStore.h"
#include "core/journal/store/JournalFiles.h"
#include "platform/memory/InMemoryPreferences.h"

namespace bexo {
namespace {

namespace fs = std::filesystem;

// A readable UUID that varies in its last byte: num(3) prints as
// 00000000-0000-4000-0000-000000000003, so the expected text can be written by hand.
Uuid num(std::uint8_t n)
{
    Uuid::Bytes b {};
    b[6] = 0x40;
    b[15] = n;
    return Uuid(b);
}

// A fixed moment in UTC, so the expected numbers do not depend on the machine's time zone. It
// appears in the file as 1741176000000.
Instant noon()
{
    return Calendar("UTC").date(2025, 3, 5, 12);
}

// Yields an empty string when the file cannot be opened.
std::string readAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Equal texts in a row, so images differ by count: image(1) and image(4) compare unequal.
JournalDisk image(int presented)
{
    JournalDisk disk;
    for (int i = 0; i < presented; ++i) disk.presented.push_back("firstPomodoro");
    return disk;
}

// Owns a fresh folder and removes it at the end of the scope. The folder exists from the start, so
// tests can place a file in it before a store is opened.
class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "bexo-exam-journal-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempFolder()
    {
        // Uses the overload that reports through an error code, because a throw from a destructor
        // would end the program.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Restores the variable on leaving the scope, also when a failed assertion returns early. The name
// is kept as a pointer and must outlive the object.
class ScopedEnv {
public:
    explicit ScopedEnv(const char* name)
        : name_(name)
    {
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
    // Holds no value if the variable was unset, so that the destructor unsets it again instead of
    // leaving it empty.
    std::optional<std::string> saved_;
};

} // namespace

// One record of each kind in a single image, compared with text written by hand. Optional values
// that are absent leave out their key altogether: the pending run has no "name", and the thought
// shows only its filled fields.
TEST(JournalStoreExaminer, FileBytesOfEveryKindOfRecord)
{
    JournalDisk disk;
    JournalEntry entry;
    entry.id = num(1);
    entry.kind = JournalKind::pomodoro;
    // Covers the escapes: slash, quote and backslash each gain a backslash in the file, while the
    // two UTF-8 bytes at the end pass through unchanged.
    entry.name = "a/b \"q\" \\ \xC3\xA9";
    entry.plannedSeconds = 1500;
    entry.durationSeconds = 1500;
    entry.endReason = JournalEndReason::finished;
    // 1500 seconds before noon, written as 1741174500000.
    entry.startedAt = noon() - 1500;
    entry.endedAt = noon();
    entry.device = JournalDevice::mac;
    entry.dayKey = "2025-03-05";
    disk.snapshot.entries.push_back(entry);
    disk.snapshot.water.push_back({ "2025-03-05", "A1", 3, 8, noon(), std::nullopt });
    disk.snapshot.achievements.push_back({ JournalAchievementID::firstPomodoro, noon(), JournalDevice::mac });
    disk.snapshot.thoughts.push_back(JournalThought(num(2), "x", noon(), "2025-03-05", std::nullopt, std::nullopt,
        std::nullopt, noon() + 1500, JournalDevice::mac));
    // Half a millisecond past noon comes out as 1741176000000.5: whole milliseconds are written
    // without a fraction, but a fraction is not rounded away. The two ids are distinct, so
    // swapping "id" and "timerID" would show.
    disk.pendings.push_back(JournalPending(num(3), num(4), JournalKind::timer, std::nullopt, 300, noon() + 0.0005,
        noon() + 300, false, JournalDevice::iphone));
    disk.presented = { "firstPomodoro" };

    // Sorted keys at every level, dates in milliseconds since 1970.
    const std::string expected = R"({"pendings":[{"device":"iphone","endsAt":1741176300000,)"
                                 R"("id":"00000000-0000-4000-0000-000000000003","kind":"timer","paused":false,)"
                                 R"("plannedSeconds":300,"startedAt":1741176000000.5,)"
                                 R"("timerID":"00000000-0000-4000-0000-000000000004"}],)"
                                 R"("presented":["firstPomodoro"],"snapshot":{"achievements":[{"device":"mac",)"
                                 R"("earnedAt":1741176000000,"id":"firstPomodoro"}],"entries":[{"dayKey":"2025-03-05",)"
                                 R"("device":"mac","durationSeconds":1500,"endReason":"finished",)"
                                 R"("endedAt":1741176000000,"id":"00000000-0000-4000-0000-000000000001",)"
                                 R"("kind":"pomodoro","name":"a\/b \"q\" \\ )"
                                 "\xC3\xA9"
                                 R"(","plannedSeconds":1500,"startedAt":1741174500000}],)"
                                 R"("thoughts":[{"createdAt":1741176000000,"dayKey":"2025-03-05","device":"mac",)"
                                 R"("id":"00000000-0000-4000-0000-000000000002","text":"x",)"
                                 R"("updatedAt":1741177500000}],"water":[{"dayKey":"2025-03-05","deviceID":"A1",)"
                                 R"("glasses":3,"goal":8,"updatedAt":1741176000000}]}})";
    EXPECT_EQ(disk.encodeFile(), expected);
    // Decodes the handwritten text and not the encoder's output, so a mistake shared by both
    // directions would not go unnoticed.
    EXPECT_EQ(JournalDisk::decodeFile(expected), disk);
    // An empty image still writes its root keys and lists, which decoding needs: a text without
    // "presented" is refused.
    EXPECT_EQ(JournalDisk {}.encodeFile(),
        R"({"pendings":[],"presented":[],"snapshot":{"achievements":[],"entries":[],"thoughts":[],"water":[]}})");
}

TEST(JournalStoreExaminer, LoadWaitsForAnUnflushedSave)
{
    TempFolder folder;
    JournalFileStore store(folder.path());
    store.save(image(3));
    // No flush comes before this, so load() itself has to take the pending save into account.
    EXPECT_EQ(store.load(), image(3));
    // A second store knows nothing of the first one's image and can answer only from the file.
    EXPECT_EQ(JournalFileStore(folder.path()).load(), image(3));
}

// The damaged text lacks "presented". As the store never calls load(), the check must be part of
// writing.
TEST(JournalStoreExaminer, StoreThatNeverLoadedKeepsADamagedFileAside)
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
    // Asserted before the element is read, since indexing an empty vector is undefined.
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readAll(aside[0]), damaged);

    // A readable file is simply replaced, with nothing kept aside.
    TempFolder good;
    std::ofstream(good.path() / "journal.json", std::ios::binary) << *image(2).encodeFile();
    // The old journal decodes, so it may be replaced without a copy; image 4 takes the place of
    // image 2.
    JournalFileStore other(good.path());
    other.save(image(4));
    other.flush();
    int files = 0;
    for ([[maybe_unused]] const auto& item : fs::directory_iterator(good.path())) ++files;
    EXPECT_EQ(files, 1);
    EXPECT_EQ(JournalDisk::decodeFile(readAll(good.path() / "journal.json")), image(4));
}

TEST(JournalStoreExaminer, FolderUnderXdgDataHome)
{
    // Declared before the changes below, so the values recorded are those from outside the test.
    ScopedEnv data("XDG_DATA_HOME"), home("HOME");
    ::setenv("XDG_DATA_HOME", "/srv/data", 1);
    EXPECT_EQ(JournalFiles::applicationSupport(), fs::path("/srv/data/bexo/Journal"));
    ::setenv("HOME", "/home/ex", 1);
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(JournalFiles::applicationSupport(), fs::path("/home/ex/.local/share/bexo/Journal"));
    ::setenv("XDG_DATA_HOME", "", 1);
    // Set but empty gives the same folder as unset.
    EXPECT_EQ(JournalFiles::applicationSupport(), fs::path("/home/ex/.local/share/bexo/Journal"));

    InMemoryPreferences standard, other;
    EXPECT_EQ(JournalFiles::directory(&standard, &standard), JournalFiles::applicationSupport());
    // Preferences other than the standard ones lead to a uniquely named folder directly under the
    // temporary directory, away from the user's journal.
    const fs::path fresh = JournalFiles::directory(&other, &standard);
    EXPECT_EQ(fresh.parent_path(), fs::temp_directory_path());
    const std::string name = fresh.filename().string();
    ASSERT_EQ(name.rfind("bexo-journal-", 0), 0u);
    // Skips the 13 characters of the prefix; the assertion above ensures that they are there.
    const std::string uuid = name.substr(13);
    ASSERT_TRUE(Uuid::fromText(uuid));
    // Parsing accepts the text, and printing it again must give the same characters, so the folder
    // name already uses the form that text() produces.
    EXPECT_EQ(Uuid::fromText(uuid)->text(), uuid); // upper-case text
}

} // namespace bexo
