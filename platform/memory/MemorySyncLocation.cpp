/*
 * Keeps named items in one mutex-guarded server object that several locations can share, each
 * acting as a device. A location call takes the server's lock, lets a queued failure answer first,
 * and only then looks at the name, the collection or the item. Removals and writes are announced
 * through changed(), which takes the same non-recursive mutex and so must run after the caller's
 * lock is released.
 */
#include "platform/memory/MemorySyncLocation.h"

#include <algorithm>

namespace bexo {

void MemorySyncServer::failNext(Operation operation, SyncLocationError error, int times)
{
    std::lock_guard lock(mutex_);
    // Failures queue behind earlier ones for the same operation: failNext(write, a, 2) and then
    // failNext(write, b) make three writes fail with a, a, b. A count of zero or less adds
    // nothing.
    for (int i = 0; i < times; ++i) failures_[operation].push_back(error);
}

std::map<std::string, std::string> MemorySyncServer::items() const
{
    std::lock_guard lock(mutex_);
    std::map<std::string, std::string> out;
    for (const auto& [name, item] : items_) out[name] = item.bytes;
    return out;
}

bool MemorySyncServer::hasCollection() const
{
    std::lock_guard lock(mutex_);
    return collection_;
}

void MemorySyncServer::put(const std::string& name, std::string bytes)
{
    {
        std::lock_guard lock(mutex_);
        collection_ = true;
        // No precondition, name or size is checked here, so a test can store what a location would
        // refuse. The nullptr passed below matches no owner, so every watcher is told.
        items_[name] = Item { std::move(bytes), nextVersion() };
    }
    changed(nullptr);
}

void MemorySyncServer::dropCollection()
{
    {
        std::lock_guard lock(mutex_);
        collection_ = false;
        items_.clear();
    }
    changed(nullptr);
}

int MemorySyncServer::calls(Operation operation) const
{
    std::lock_guard lock(mutex_);
    auto found = calls_.find(operation);
    return found == calls_.end() ? 0 : found->second;
}

int MemorySyncServer::conflicts() const
{
    std::lock_guard lock(mutex_);
    return conflicts_;
}

// Expects the caller to hold mutex_. The call is counted before the queue is looked at, so calls()
// includes the calls that were made to fail.
std::optional<SyncLocationError> MemorySyncServer::takeFailure(Operation operation)
{
    ++calls_[operation];
    auto& queue = failures_[operation];
    if (queue.empty()) return std::nullopt;
    const SyncLocationError error = queue.front();
    queue.pop_front();
    return error;
}

// Expects mutex_ to be held. One counter serves all items and is never reset, so an item removed
// at v1 and written again cannot come back as v1.
std::string MemorySyncServer::nextVersion() { return "v" + std::to_string(++counter_); }

void MemorySyncServer::changed(const void* by)
{
    // Handlers are copied under the lock and run after it, so that a handler may itself call
    // list(), read() or watch() without deadlock.
    std::vector<std::function<void()>> told;
    {
        std::lock_guard lock(mutex_);
        for (const auto& [owner, handler] : watchers_)
            if (owner != by && handler) told.push_back(handler);
    }
    for (const auto& handler : told) handler();
}

MemorySyncLocation::MemorySyncLocation(std::shared_ptr<MemorySyncServer> server)
    : server_(std::move(server))
{
}

// An empty handler only removes this location's entry; the shared server may outlive the location
// and must not keep its callback.
MemorySyncLocation::~MemorySyncLocation() { watch({}); }

SyncResult<std::vector<SyncItemVersion>> MemorySyncLocation::list()
{
    std::lock_guard lock(server_->mutex_);
    if (auto failure = server_->takeFailure(MemorySyncServer::Operation::list)) return *failure;
    if (!server_->collection_) return SyncLocationError::missingCollection;
    std::vector<SyncItemVersion> out;
    for (const auto& [name, item] : server_->items_)
        if (isValidName(name)) out.push_back({ name, item.version });
    return out;
}

SyncResult<SyncItem> MemorySyncLocation::read(const std::string& name)
{
    std::lock_guard lock(server_->mutex_);
    if (auto failure = server_->takeFailure(MemorySyncServer::Operation::read)) return *failure;
    if (!isValidName(name)) return SyncLocationError::invalidName;
    if (!server_->collection_) return SyncLocationError::missingCollection;
    auto found = server_->items_.find(name);
    if (found == server_->items_.end()) return SyncLocationError::missingItem;
    // Content of exactly kItemLimit bytes is still returned; the refusal starts one byte above.
    if (found->second.bytes.size() > kItemLimit) return SyncLocationError::tooLarge;
    return SyncItem { found->second.bytes, found->second.version };
}

SyncResult<std::string> MemorySyncLocation::write(
    const std::string& name, std::string_view bytes, const SyncPrecondition& when)
{
    std::string version;
    {
        std::lock_guard lock(server_->mutex_);
        if (auto failure = server_->takeFailure(MemorySyncServer::Operation::write)) return *failure;
        if (!isValidName(name)) return SyncLocationError::invalidName;
        if (!server_->collection_) return SyncLocationError::missingCollection;
        auto found = server_->items_.find(name);
        // An expected version means replace, none means create. With the item at v3, a write
        // expecting v2 or expecting nothing is a counted conflict; expecting v2 of an absent item
        // gives missingItem and is not counted.
        if (when.expected) {
            if (found == server_->items_.end()) return SyncLocationError::missingItem;
            if (found->second.version != *when.expected) {
                ++server_->conflicts_;
                return SyncLocationError::conflict;
            }
        } else if (found != server_->items_.end()) {
            ++server_->conflicts_;
            return SyncLocationError::conflict;
        }
        version = server_->nextVersion();
        server_->items_[name] = MemorySyncServer::Item { std::string(bytes), version };
    }
    server_->changed(this);
    return version;
}

SyncResult<std::monostate> MemorySyncLocation::remove(const std::string& name)
{
    {
        std::lock_guard lock(server_->mutex_);
        if (auto failure = server_->takeFailure(MemorySyncServer::Operation::remove)) return *failure;
        if (!isValidName(name)) return SyncLocationError::invalidName;
        if (!server_->collection_) return SyncLocationError::missingCollection;
        // Erasing an absent name also succeeds, and the other watchers are still told.
        server_->items_.erase(name);
    }
    server_->changed(this);
    return std::monostate {};
}

SyncResult<std::monostate> MemorySyncLocation::createCollection()
{
    std::lock_guard lock(server_->mutex_);
    if (auto failure = server_->takeFailure(MemorySyncServer::Operation::createCollection)) return *failure;
    // Items of an existing collection stay, and no watcher is told.
    server_->collection_ = true;
    return std::monostate {};
}

SyncResult<std::monostate> MemorySyncLocation::removeCollection()
{
    {
        std::lock_guard lock(server_->mutex_);
        if (auto failure = server_->takeFailure(MemorySyncServer::Operation::removeCollection)) return *failure;
        server_->collection_ = false;
        server_->items_.clear();
    }
    server_->changed(this);
    return std::monostate {};
}

void MemorySyncLocation::watch(std::function<void()> changed)
{
    std::lock_guard lock(server_->mutex_);
    auto& watchers = server_->watchers_;
    // Dropping the old entry first keeps each location to one handler at most.
    std::erase_if(watchers, [&](const auto& w) { return w.first == this; });
    if (changed) watchers.emplace_back(this, std::move(changed));
}

} // namespace bexo
