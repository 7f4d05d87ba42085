#pragma once
// A sync location in a local folder that a file-sync tool shares with the
// user's other machines (Syncthing, a Nextcloud client). Each item is one
// file; its version is its size, change time and inode, so a replaced file
// always has a new one. Writes take a lock file in the folder, check the
// expected version and replace the file in one step; reads are bounded;
// files we did not write (names starting with a dot, other tools'
// temporaries) are left out. Changes are watched with inotify.

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/SyncLocation.h"

namespace bexo {

class FolderSyncLocation final : public SyncLocation {
public:
    static constexpr const char* kLockFile = ".bexo-lock";

    // `collection` is the folder of the items (`<location>/Journal`).
    explicit FolderSyncLocation(std::filesystem::path collection);
    ~FolderSyncLocation() override;

    SyncResult<std::vector<SyncItemVersion>> list() override;
    SyncResult<SyncItem> read(const std::string& name) override;
    SyncResult<std::string> write(const std::string& name, std::string_view bytes, const SyncPrecondition& when) override;
    SyncResult<std::monostate> remove(const std::string& name) override;
    SyncResult<std::monostate> createCollection() override;
    SyncResult<std::monostate> removeCollection() override;
    void watch(std::function<void()> changed) override;

    const std::filesystem::path& collection() const { return collection_; }

private:
    class Watcher;

    std::filesystem::path collection_;
    std::mutex watchLock_;
    std::unique_ptr<Watcher> watcher_;
};

} // namespace bexo
