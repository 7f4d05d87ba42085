#pragma once
// A sync location in memory, for tests. Several locations may share one
// server, each standing for a device: a write through one is seen by the
// others, and their watchers are told. Failures are injected per operation.

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/SyncLocation.h"

namespace bexo {

class MemorySyncServer {
public:
    enum class Operation { list, read, write, remove, createCollection, removeCollection };

    // The next `times` calls of `operation` fail with `error`, on any device.
    void failNext(Operation operation, SyncLocationError error, int times = 1);
    // The collection as it stands: name to content.
    std::map<std::string, std::string> items() const;
    bool hasCollection() const;
    // Puts content there directly, as another writer would; tells watchers.
    void put(const std::string& name, std::string bytes);
    // Removes the collection, as the user or another device might.
    void dropCollection();
    int calls(Operation operation) const;
    // Writes refused because the item was not the version expected.
    int conflicts() const;

private:
    friend class MemorySyncLocation;
    struct Item {
        std::string bytes;
        std::string version;
    };
    std::optional<SyncLocationError> takeFailure(Operation operation);
    std::string nextVersion();
    void changed(const void* by);

    mutable std::mutex mutex_;
    bool collection_ = false;
    std::map<std::string, Item> items_;
    std::map<Operation, std::deque<SyncLocationError>> failures_;
    std::map<Operation, int> calls_;
    std::uint64_t counter_ = 0;
    int conflicts_ = 0;
    std::vector<std::pair<const void*, std::function<void()>>> watchers_;
};

class MemorySyncLocation final : public SyncLocation {
public:
    explicit MemorySyncLocation(std::shared_ptr<MemorySyncServer> server = std::make_shared<MemorySyncServer>());
    ~MemorySyncLocation() override;

    SyncResult<std::vector<SyncItemVersion>> list() override;
    SyncResult<SyncItem> read(const std::string& name) override;
    SyncResult<std::string> write(const std::string& name, std::string_view bytes, const SyncPrecondition& when) override;
    SyncResult<std::monostate> remove(const std::string& name) override;
    SyncResult<std::monostate> createCollection() override;
    SyncResult<std::monostate> removeCollection() override;
    void watch(std::function<void()> changed) override;

    MemorySyncServer& server() { return *server_; }
    const std::shared_ptr<MemorySyncServer>& sharedServer() const { return server_; }

private:
    std::shared_ptr<MemorySyncServer> server_;
};

} // namespace bexo
