#include "core/sync/LocationKeyValueBackend.h"

#include <vector>

#include "core/sync/SyncKey.h"

namespace bexo {

namespace {

// Errors after which the location will not take our writes at all.
bool refuses(SyncLocationError error)
{
    switch (error) {
    case SyncLocationError::missingCollection:
    case SyncLocationError::unauthorized:
    case SyncLocationError::quotaExceeded:
    case SyncLocationError::invalidName:
        return true;
    default:
        return false;
    }
}

// Errors that say the item itself cannot be read as a value.
bool unreadable(SyncLocationError error)
{
    return error == SyncLocationError::tooLarge || error == SyncLocationError::missingItem
        || error == SyncLocationError::other;
}

} // namespace

LocationKeyValueBackend::LocationKeyValueBackend(PostToMain toMain)
    : toMain_(std::move(toMain))
{
}

LocationKeyValueBackend::~LocationKeyValueBackend()
{
    // Stops the change calls (waiting for one under way); what is queued
    // after that still runs before the worker goes.
    worker_.async([this] {
        if (location_) location_->watch({});
    });
    worker_.sync();
}

bool LocationKeyValueBackend::isStoredKey(std::string_view key)
{
    return key == SyncKey::presets || key == SyncKey::desk || key == SyncKey::session
        || key == SyncKey::stack;
}

void LocationKeyValueBackend::attach(std::shared_ptr<SyncLocation> location)
{
    worker_.async([this, location = std::move(location)] {
        if (location_ == location) return;
        if (location_) {
            // Another place (or none): the old one is no longer watched, and
            // the new one is read afresh and gets what it lacks of the copy.
            location_->watch({});
            account_ = false;
            lost_ = location != nullptr;
            std::lock_guard lock(mutex_);
            versions_.clear();
        }
        location_ = location;
        if (location_) location_->watch([this] { queueLook(); });
    });
    queueLook();
}

void LocationKeyValueBackend::poke()
{
    queueLook();
    worker_.async([this] {
        if (location_) location_->poke();
    });
}

void LocationKeyValueBackend::queueLook()
{
    // A burst of change calls costs one look.
    if (lookQueued_.exchange(true)) return;
    worker_.async([this] {
        lookQueued_ = false;
        settle();
    });
}

std::optional<std::string> LocationKeyValueBackend::data(const std::string& key)
{
    std::lock_guard lock(mutex_);
    auto found = copy_.find(key);
    if (found == copy_.end()) return std::nullopt;
    return found->second;
}

void LocationKeyValueBackend::setData(const std::string& key, std::string bytes)
{
    if (!isStoredKey(key)) return;
    std::lock_guard lock(mutex_);
    copy_[key] = std::move(bytes);
    pending_.insert(key);
}

void LocationKeyValueBackend::remove(const std::string& key)
{
    if (!isStoredKey(key)) return;
    std::lock_guard lock(mutex_);
    copy_.erase(key);
    pending_.insert(key);
}

bool LocationKeyValueBackend::hasUnsentWrites()
{
    std::lock_guard lock(mutex_);
    return !pending_.empty();
}

bool LocationKeyValueBackend::synchronize()
{
    return settle() != Outcome::refused;
}

void LocationKeyValueBackend::onExternalChange(ExternalChange handler)
{
    main_->externalChange = std::move(handler);
}

void LocationKeyValueBackend::onAccountChange(std::function<void()> handler)
{
    main_->accountChange = std::move(handler);
}

LocationKeyValueBackend::Outcome LocationKeyValueBackend::settle()
{
    if (!location_) return Outcome::waiting;
    Outcome outcome = look();
    if (outcome != Outcome::settled) return outcome;
    outcome = flush();
    return outcome;
}

LocationKeyValueBackend::Outcome LocationKeyValueBackend::flush()
{
    std::vector<std::string> keys;
    {
        std::lock_guard lock(mutex_);
        keys.assign(pending_.begin(), pending_.end());
    }
    for (const std::string& key : keys) {
        std::optional<std::string> bytes;
        std::optional<std::string> seen;
        {
            std::lock_guard lock(mutex_);
            if (auto found = copy_.find(key); found != copy_.end()) bytes = found->second;
            if (auto found = versions_.find(key); found != versions_.end()) seen = found->second;
        }
        if (!bytes) {
            auto removed = location_->remove(key);
            if (!succeeded(removed)) return failedToSend(errorOf(removed));
            std::lock_guard lock(mutex_);
            versions_.erase(key);
            if (!copy_.count(key)) pending_.erase(key);
            continue;
        }
        // The later writer wins: a write that meets someone else's newer
        // version takes that version and writes again.
        SyncPrecondition when = seen ? SyncPrecondition::version(*seen) : SyncPrecondition::absent();
        auto written = location_->write(key, *bytes, when);
        for (int retry = 0; retry < 2 && !succeeded(written) && errorOf(written) == SyncLocationError::conflict;
             ++retry) {
            auto listing = location_->list();
            if (!succeeded(listing)) break;
            when = SyncPrecondition::absent();
            for (const auto& item : std::get<0>(listing))
                if (item.name == key) when = SyncPrecondition::version(item.version);
            written = location_->write(key, *bytes, when);
        }
        if (!succeeded(written)) return failedToSend(errorOf(written));
        std::lock_guard lock(mutex_);
        versions_[key] = std::get<0>(written);
        // Written again meanwhile: it stays pending for the next round.
        if (auto found = copy_.find(key); found != copy_.end() && found->second == *bytes) pending_.erase(key);
    }
    return Outcome::settled;
}

LocationKeyValueBackend::Outcome LocationKeyValueBackend::failedToSend(SyncLocationError error)
{
    // Gone since the look that came before (moved away, unmounted): out of
    // reach, as a look would find it. The key stays pending and goes out
    // when the collection is back; sync is not refused for it.
    if (error == SyncLocationError::missingCollection && account_.load()) {
        lost_ = true;
        return Outcome::waiting;
    }
    return refuses(error) ? Outcome::refused : Outcome::waiting;
}

LocationKeyValueBackend::Outcome LocationKeyValueBackend::look()
{
    auto listing = location_->list();
    if (!succeeded(listing) && errorOf(listing) == SyncLocationError::missingCollection) {
        // Gone after it answered (moved away, unmounted, a 404): out of
        // reach. The copy stays, nothing is made behind the user's back,
        // and the next look tries again.
        if (account_.load()) {
            lost_ = true;
            return Outcome::waiting;
        }
        if (succeeded(location_->createCollection())) listing = location_->list();
    }
    if (!succeeded(listing)) return refuses(errorOf(listing)) ? Outcome::refused : Outcome::waiting;

    std::map<std::string, std::string> present;
    for (const auto& item : std::get<0>(listing))
        if (isStoredKey(item.name)) present[item.name] = item.version;

    if (lost_) {
        // Back after it was gone: what it lacks of our copy is written
        // again, not taken for removed by another device.
        lost_ = false;
        std::lock_guard lock(mutex_);
        for (const auto& [key, bytes] : copy_) {
            if (present.count(key)) continue;
            versions_.erase(key);
            pending_.insert(key);
        }
    }

    bool changed = false;
    bool waiting = false;
    for (const auto& [key, version] : present) {
        {
            std::lock_guard lock(mutex_);
            auto seen = versions_.find(key);
            if (pending_.count(key) || (seen != versions_.end() && seen->second == version)) continue;
        }
        auto item = location_->read(key);
        std::lock_guard lock(mutex_);
        if (pending_.count(key)) continue; // written here while we read
        if (succeeded(item)) {
            auto& read = std::get<0>(item);
            versions_[key] = read.version.empty() ? version : read.version;
            auto old = copy_.find(key);
            if (old == copy_.end() || old->second != read.bytes) changed = true;
            copy_[key] = std::move(read.bytes);
        } else if (unreadable(errorOf(item))) {
            versions_[key] = version;
            if (copy_.erase(key)) changed = true;
        } else {
            waiting = true; // try again at the next look
        }
    }
    {
        // Keys removed by another device.
        std::lock_guard lock(mutex_);
        for (auto it = versions_.begin(); it != versions_.end();) {
            if (present.count(it->first) || pending_.count(it->first)) {
                ++it;
                continue;
            }
            if (copy_.erase(it->first)) changed = true;
            it = versions_.erase(it);
        }
    }

    const bool appeared = !account_.exchange(true);
    std::weak_ptr<MainSide> main = main_;
    if (appeared)
        toMain_([main] {
            auto side = main.lock();
            if (side && side->accountChange) side->accountChange();
        });
    else if (changed)
        toMain_([main] {
            auto side = main.lock();
            if (side && side->externalChange) side->externalChange(KeyValueBackend::serverChange);
        });
    return waiting ? Outcome::waiting : Outcome::settled;
}

} // namespace bexo
