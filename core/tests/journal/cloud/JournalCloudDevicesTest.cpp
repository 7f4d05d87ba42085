/*
 * Runs whole devices against a sync location and checks what their journals hold afterwards. Two
 * tests hand the same convergence scenario a factory, so the in-memory and the folder location
 * face the same checks. The others build a FolderDevice, which syncs a small journal into a
 * temporary folder, then move, replace or delete that folder, give the device a few turns and
 * compare its snapshot with the one taken before. Record files on disk are counted against journal
 * items to see that everything went out.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/tests/journal/cloud/TwoDeviceSync.h"
#include "platform/FolderSyncLocation.h"
#include "platform/memory/MemorySyncLocation.h"

using namespace bexo;
using namespace bexo::testing;

TEST(JournalCloudDevices, TwoDevicesOnOneInMemoryLocationConverge)
{
    auto server = std::make_shared<MemorySyncServer>();
    // Each call makes a new location, but all of them share the one captured server, which is how
    // the devices meet.
    twoDevicesConverge([server] { return std::make_shared<MemorySyncLocation>(server); });
}

TEST(JournalCloudDevices, TwoDevicesOnOneSharedFolderConverge)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "bexo-shared-XXXXXX").string();
    // mkdtemp writes the final name over the X characters, so it needs a writable buffer rather
    // than a temporary string.
    const std::filesystem::path shared = mkdtemp(pattern.data());
    twoDevicesConverge([shared] { return std::make_shared<FolderSyncLocation>(shared / "Journal"); });
    std::filesystem::remove_all(shared);
}

namespace {

namespace fs = std::filesystem;

// A device on a shared folder of its own, with a journal synced there.
struct FolderDevice {
    fs::path shared;
    std::unique_ptr<SyncDevice> device;

    FolderDevice()
    {
        std::string pattern = (fs::temp_directory_path() / "bexo-shared-XXXXXX").string();
        shared = mkdtemp(pattern.data());
        device = std::make_unique<SyncDevice>(
            "MAC-A", std::make_shared<FolderSyncLocation>(shared / "Journal"));
        for (int i = 0; i < 4; ++i) device->finishPomodoro(25);
        device->center->park("call the bank", std::nullopt, device->now(), Calendar("UTC"));
        for (int i = 0; i < 3; ++i) device->turn();
    }
    ~FolderDevice()
    {
        // The device goes before the folder that its location points into.
        device.reset();
        fs::remove_all(shared);
    }
    std::size_t records() const
    {
        std::size_t count = 0;
        // With an error code a missing folder counts as zero records instead of throwing.
        std::error_code error;
        for (fs::directory_iterator it(shared / "Journal", error), end; !error && it != end; it.increment(error))
            if (it->path().filename().string().front() != '.') ++count;
        return count;
    }
    std::size_t items() const
    {
        const JournalSnapshot s = device->center->snapshot();
        return s.entries.size() + s.achievements.size() + s.water.size() + s.thoughts.size();
    }
};

} // namespace

TEST(JournalCloudDevices, AFolderMovedAwayAndBackKeepsTheJournalAndSendsWhatWaited)
{
    FolderDevice f;
    const JournalSnapshot synced = f.device->center->snapshot();
    ASSERT_EQ(synced.entries.size(), 4u);
    ASSERT_EQ(f.records(), f.items());

    fs::rename(f.shared / "Journal", f.shared / "Journal.away");
    for (int i = 0; i < 3; ++i) f.device->turn();
    // A folder that cannot be found must not be read as the deletion of every record in it.
    EXPECT_EQ(f.device->center->snapshot(), synced);
    f.device->finishPomodoro(25); // made while the folder is away: it waits
    for (int i = 0; i < 3; ++i) f.device->turn();
    EXPECT_FALSE(fs::exists(f.shared / "Journal")) << "not made again behind the user's back";

    fs::rename(f.shared / "Journal.away", f.shared / "Journal");
    for (int i = 0; i < 3; ++i) f.device->turn();
    EXPECT_EQ(f.device->center->snapshot().entries.size(), 5u);
    EXPECT_EQ(f.records(), f.items()) << "the waiting entry went out";

    f.device->relaunch();
    EXPECT_EQ(f.device->center->snapshot().entries.size(), 5u) << "and on disk";
}

TEST(JournalCloudDevices, AFolderReplacedByAFileKeepsTheJournalThroughARelaunch)
{
    FolderDevice f;
    const JournalSnapshot synced = f.device->center->snapshot();
    fs::rename(f.shared / "Journal", f.shared / "Journal.away");
    std::ofstream(f.shared / "Journal") << "not a folder";
    for (int i = 0; i < 3; ++i) f.device->turn();
    EXPECT_EQ(f.device->center->snapshot(), synced);
    f.device->relaunch();
    for (int i = 0; i < 3; ++i) f.device->turn();
    EXPECT_EQ(f.device->center->snapshot(), synced);
    EXPECT_TRUE(fs::is_regular_file(f.shared / "Journal"));
}

TEST(JournalCloudDevices, AFolderGoneBetweenRunsIsMadeAgainAndFilledWithEveryRecord)
{
    FolderDevice f;
    const JournalSnapshot synced = f.device->center->snapshot();
    const std::size_t records = f.records();
    ASSERT_EQ(records, f.items());

    // The cloud is started by hand further down, so that the folder disappears between the two
    // runs and not during one.
    f.device->relaunch(false);
    fs::remove_all(f.shared / "Journal");
    f.device->center->startCloud();
    for (int i = 0; i < 3; ++i) f.device->turn();
    EXPECT_EQ(f.device->center->snapshot(), synced);
    // Holds only if records already sent in the earlier run go out again.
    EXPECT_EQ(f.records(), records);
}
