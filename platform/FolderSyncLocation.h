#pragma once
// A sync location in a local folder that a file-sync tool shares with the
// user's other machines (Syncthing, a Nextcloud client). Each item is one
// file; its version is its size, change time and inode, so a replaced file
// always has a new one. Writes take a lock file in the folder, check the
// expected version and replace the file in one step; reads are bounded;
// files we did not write (names starting with a dot, other tools'
// temporaries) are left out. Changes are watched with inotify.
//
// While the collection is missing (moved away, its disk unmounted) the
// watcher looks again every half minute, so sync resumes when it comes
// back; only the journal's start makes it again. Temporaries
// that killed writes left (ours, named after an item) are removed at the
// first look, once they are old enough not to be a write under way.

#include <atomic>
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
    // A temporary younger than this may be another machine's write that a
    // file-sync tool carries over.
    static constexpr double kStaleTemporarySeconds = 600;
    static constexpr int kMissingRetryMilliseconds = 30000;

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
    void cancel() override;

    const std::filesystem::path& collection() const { return collection_; }

private:
    class Watcher;

    bool refusing() const { return cancelled_.load(); }

    std::filesystem::path collection_;
    std::atomic<bool> cancelled_ { false };
    std::atomic<bool> tidied_ { false };
    std::mutex watchLock_;
    std::unique_ptr<Watcher> watcher_;
};

} // namespace bexo
