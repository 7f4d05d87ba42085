#include <gtest/gtest.h>

#include "core/tests/journal/cloud/TwoDeviceSync.h"
#include "platform/FolderSyncLocation.h"
#include "platform/memory/MemorySyncLocation.h"

using namespace bexo;
using namespace bexo::testing;

TEST(JournalCloudDevices, TwoDevicesOnOneInMemoryLocationConverge)
{
    auto server = std::make_shared<MemorySyncServer>();
    twoDevicesConverge([server] { return std::make_shared<MemorySyncLocation>(server); });
}

TEST(JournalCloudDevices, TwoDevicesOnOneSharedFolderConverge)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "bexo-shared-XXXXXX").string();
    const std::filesystem::path shared = mkdtemp(pattern.data());
    twoDevicesConverge([shared] { return std::make_shared<FolderSyncLocation>(shared / "Journal"); });
    std::filesystem::remove_all(shared);
}
