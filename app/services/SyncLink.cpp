/*
 * Keeps two records, presets and desk, in step between this device and a shared store. Going out,
 * publishLocal wraps a changed value with a time and the device ID and writes it. Coming in,
 * handleChange leads to pull, which merges the stored records with the held ones and applies the
 * winners. The seen_ map recognises a value already handled, and applying_ keeps winners from
 * going out again as local edits. Until start has run, the store's changes do not reach the link.
 */
#include "app/services/SyncLink.h"

#include "app/services/SyncDeviceIdentity.h"
#include "core/foundation/Clock.h"
#include "core/presets/PresetStore.h"
#include "core/sync/SyncKey.h"
#include "core/sync/KeyValueSyncStore.h"
#include "core/sync/SyncStore.h"
#include "platform/Scheduler.h"

namespace bexo {

namespace {

// Serialises the value alone, so the hash built from it does not depend on the stamp or the
// device.
template <class Value> std::optional<std::string> valueBytes(const Value& value)
{
    return dumpJson(sync_detail::valueJson(value));
}

// Only the Pomodoro settings and the platform travel in the desk.
SyncedDesk cleared(SyncedDesk desk)
{
    // Emptied before the comparison in publishDesk, so a change of timers or focus alone makes no
    // new record.
    desk.timers.clear();
    desk.focusedID.reset();
    return desk;
}

} // namespace

std::string SyncLink::deviceID(Preferences& preferences)
{
    return SyncDeviceIdentity::deviceID(preferences);
}

std::int64_t SyncLink::contentHash(std::string_view bytes)
{
    // Unsigned arithmetic wraps on overflow, where signed would be undefined. Empty input gives
    // 5381; the text "a" gives 5381 * 33 + 97 = 177670.
    std::uint64_t hash = 5381;
    for (unsigned char byte : bytes) hash = hash * 33 + byte;
    return static_cast<std::int64_t>(hash);
}

std::unique_ptr<SyncLink> SyncLink::make(std::shared_ptr<SyncStore> store, std::string deviceID,
    PresetStore& presets, std::function<std::shared_ptr<Timer>()> timer, const Clock& clock,
    std::shared_ptr<Scheduler> mainQueue)
{
    std::unique_ptr<SyncLink> link(
        new SyncLink(std::move(store), std::move(deviceID), presets, clock, std::move(mainQueue)));
    link->timer = std::move(timer);
    return link;
}

SyncLink::SyncLink(std::shared_ptr<SyncStore> store, std::string deviceID, PresetStore& presets,
    const Clock& clock, std::shared_ptr<Scheduler> mainQueue)
    : store_(std::move(store))
    , deviceID_(std::move(deviceID))
    , presets_(presets)
    , clock_(clock)
    , mainQueue_(std::move(mainQueue))
{
    std::weak_ptr<SyncLink*> weak = alive_;
    presets_.onLocalPersist = [weak] {
        if (auto link = weak.lock()) (*link)->publishLocal();
    };
}

SyncLink::~SyncLink()
{
    alive_.reset();
}

void SyncLink::start()
{
    std::weak_ptr<SyncLink*> weak = alive_;
    store_->observe([weak](bool firstFullLoad) {
        if (auto link = weak.lock()) (*link)->handleChange(firstFullLoad);
    });
    pull();
}

void SyncLink::handleChange(bool firstFullLoad)
{
    std::weak_ptr<SyncLink*> weak = alive_;
    if (onExternalChange) onExternalChange();
    if (weak.expired()) return;
    pull();
    if (!firstFullLoad || weak.expired()) return;
    // Queued after the pull, so that what the full load brought is merged before local values are
    // published.
    mainQueue_->after(0, [weak] {
        if (auto link = weak.lock()) (*link)->publishAfterFullLoad();
    });
}

template <class Value> std::optional<SyncRecord<Value>> SyncLink::decode(std::string_view key)
{
    auto bytes = store_->data(std::string(key));
    if (!bytes) return std::nullopt;
    return SyncRecord<Value>::decode(*bytes);
}

template <class Value> bool SyncLink::isRepeat(std::string_view key, const SyncRecord<Value>& record) const
{
    // Stamp and content must both match: the same value under a new stamp still goes to the merge.
    // The device ID is not compared.
    auto found = seen_.find(key);
    if (found == seen_.end() || found->second.updatedAt != record.lastModified) return false;
    auto bytes = valueBytes(record.value);
    return bytes && found->second.contentHash == contentHash(*bytes);
}

template <class Value> void SyncLink::remember(std::string_view key, const SyncRecord<Value>& record)
{
    if (auto bytes = valueBytes(record.value))
        seen_[std::string(key)] = SeenChange { record.lastModified, contentHash(*bytes) };
}

namespace {

template <class Record> bool sameRecord(const std::optional<Record>& a, const std::optional<Record>& b)
{
    if (!a && !b) return true;
    if (!a || !b) return false;
    return a->lastModified == b->lastModified && a->deviceID == b->deviceID && a->value == b->value;
}

} // namespace

void SyncLink::pull()
{
    if (!isEnabled) return;
    auto remotePresets = decode<PresetSnapshot>(SyncKey::presets);
    auto remoteDesk = decode<SyncedDesk>(SyncKey::desk);
    // A repeat is swapped for the record held here, so the merge gets the same record on both
    // sides.
    if (remotePresets && isRepeat(SyncKey::presets, *remotePresets)) remotePresets = presetRecord_;
    if (remoteDesk && isRepeat(SyncKey::desk, *remoteDesk)) remoteDesk = deskRecord_;

    auto nextPresets = SyncMerge::decide(presetRecord_, remotePresets, deviceID_);
    auto nextDesk = SyncMerge::decide(deskRecord_, remoteDesk, deviceID_);
    const bool presetsChanged = !sameRecord(nextPresets, presetRecord_);
    const bool deskChanged = !sameRecord(nextDesk, deskRecord_);
    if (!presetsChanged && !deskChanged) return;

    std::weak_ptr<SyncLink*> weak = alive_;
    // Applying a winner may lead back to publishLocal, which returns at once while this is set;
    // the winner is then not stamped again as an edit of this device.
    applying_ = true;
    if (nextPresets && presetsChanged) {
        presetRecord_ = nextPresets;
        remember(SyncKey::presets, *nextPresets);
        presets_.replaceSynced(nextPresets->value.presets, nextPresets->value.accents);
    }
    if (nextDesk && deskChanged) {
        deskRecord_ = nextDesk;
        remember(SyncKey::desk, *nextDesk);
        if (applyDesk) applyDesk(nextDesk->value);
    }
    if (onApplied) onApplied();
    if (!weak.expired()) applying_ = false;
}

void SyncLink::publishLocal(std::optional<Instant> now)
{
    if (!isEnabled || applying_) return;
    const Instant at = now.value_or(clock_.now());
    publishPresets(at);
    publishDesk(at);
}

void SyncLink::publishPresets(Instant at)
{
    PresetSnapshot snapshot { presets_.presets.get(), presets_.syncedAccents() };
    // An unchanged value returns before a record is made and keeps its old stamp: publishing the
    // same presets at 10:00 and again at 10:05 leaves the 10:00 record in place.
    if (presetRecord_ && presetRecord_->value == snapshot) return;
    PresetRecord record(at, deviceID_, std::move(snapshot));
    std::string bytes = record.encode();
    // Held and remembered before the write, so a pull set off by the write itself meets a known
    // record.
    presetRecord_ = record;
    remember(SyncKey::presets, record);
    store_->set(std::move(bytes), std::string(SyncKey::presets));
}

void SyncLink::publishDesk(Instant at)
{
    // Without a desk callback, or when it returns nothing, no desk is written and a record already
    // held stays.
    if (!desk) return;
    auto local = desk();
    if (!local) return;
    SyncedDesk value = cleared(std::move(*local));
    if (deskRecord_ && deskRecord_->value == value) return;
    DeskRecord record(at, deviceID_, std::move(value));
    std::string bytes = record.encode();
    deskRecord_ = record;
    remember(SyncKey::desk, record);
    store_->set(std::move(bytes), std::string(SyncKey::desk));
}

void SyncLink::publishAfterFullLoad()
{
    // Changed values get a new stamp first; the checks below then cover records that the store
    // lacks or holds differently.
    publishLocal();
    if (!isEnabled || applying_) return;
    // Same stamp: the record is what this device holds, not a new edit.
    if (presetRecord_) {
        auto stored = decode<PresetSnapshot>(SyncKey::presets);
        if (!stored || !(*stored == *presetRecord_))
            store_->set(presetRecord_->encode(), std::string(SyncKey::presets));
    }
    if (deskRecord_) {
        auto stored = decode<SyncedDesk>(SyncKey::desk);
        if (!stored || !(*stored == *deskRecord_)) store_->set(deskRecord_->encode(), std::string(SyncKey::desk));
    }
}

void SyncLink::requestSynchronize()
{
    // A store of another type makes the cast null, and the call does nothing.
    if (auto* store = dynamic_cast<KeyValueSyncStore*>(store_.get())) store->requestSynchronize();
}

void SyncLink::synchronizeNow()
{
    if (auto* store = dynamic_cast<KeyValueSyncStore*>(store_.get())) store->synchronizeNow();
}

KeyValueSyncLinkFactory bexoSyncLinkFactory(std::shared_ptr<Scheduler> mainQueue)
{
    // The queue is captured by value, so it lives at least as long as the factory.
    return [mainQueue](std::shared_ptr<SyncStore> store, const std::string& deviceID, PresetStore& presets,
               std::function<std::shared_ptr<Timer>()> timer,
               const Clock& clock) -> std::unique_ptr<KeyValueSyncLink> {
        return SyncLink::make(std::move(store), deviceID, presets, std::move(timer), clock, mainQueue);
    };
}

} // namespace bexo
