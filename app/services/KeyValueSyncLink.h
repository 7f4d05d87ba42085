#pragma once
// The model's view of the link to the key-value sync store: it publishes
// the local presets and desk, pulls what other devices wrote, and tells the
// model about incoming changes. All callbacks run on the main queue.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/foundation/Instant.h"

namespace bexo {

class Timer;
class Clock;
class PresetStore;
class SyncStore;
struct SyncedDesk;

class KeyValueSyncLink {
public:
    virtual ~KeyValueSyncLink() = default;

    // The timer whose session is synced.
    std::function<std::shared_ptr<Timer>()> timer;
    // The local desk, and where a desk adopted from another device goes.
    std::function<std::optional<SyncedDesk>()> desk;
    std::function<void(const SyncedDesk&)> applyDesk;
    // A change arrived from elsewhere / a pull applied something.
    std::function<void()> onExternalChange;
    std::function<void()> onApplied;

    // Installs the store's change handler and pulls once.
    virtual void start() = 0;
    // Reads, merges and applies what other devices wrote.
    virtual void pull() = 0;
    // Publishes the local records; no time means the link's clock.
    virtual void publishLocal(std::optional<Instant> now = std::nullopt) = 0;
    virtual void requestSynchronize() = 0;
    virtual void synchronizeNow() = 0;
    // Inside a pull that applies what another device wrote: a save made
    // then is not a local change to publish back.
    virtual bool isApplying() const { return false; }
};

using KeyValueSyncLinkFactory
    = std::function<std::unique_ptr<KeyValueSyncLink>(std::shared_ptr<SyncStore> store, const std::string& deviceID,
        PresetStore& presets, std::function<std::shared_ptr<Timer>()> timer, const Clock& clock)>;

} // namespace bexo
