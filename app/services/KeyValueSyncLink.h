#pragma once
// The model's view of the link to the cloud key-value store: it publishes
// the local presets, session and desk, and tells the model about incoming
// changes. All callbacks run on the main queue.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/foundation/Instant.h"

namespace bexo {

class BexoTimer;
class Clock;
class PresetStore;
class SyncStore;

class KeyValueSyncLink {
public:
    virtual ~KeyValueSyncLink() = default;

    // The timer whose session is synced.
    std::function<std::shared_ptr<BexoTimer>()> timer;
    // An incoming change was applied / arrived from elsewhere.
    std::function<void()> onExternalChange;
    std::function<void()> onApplied;

    // Installs the store's change handler and pulls once.
    virtual void start() = 0;
    // Publishes the local records; no time means the link's clock.
    virtual void publishLocal(std::optional<Instant> now = std::nullopt) = 0;
    virtual void synchronizeNow() = 0;
};

using KeyValueSyncLinkFactory
    = std::function<std::unique_ptr<KeyValueSyncLink>(std::shared_ptr<SyncStore> store, const std::string& deviceID,
        PresetStore& presets, std::function<std::shared_ptr<BexoTimer>()> timer, const Clock& clock)>;

} // namespace bexo
