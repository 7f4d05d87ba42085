#pragma once
// Binds the local presets and the Pomodoro settings (the desk) to the
// key-value sync store: publishes them in dated envelopes, pulls what other
// installations wrote, keeps the winner of each by the envelope merge, and
// applies winners to the preset store and, through `applyDesk`, the model.
// It reads and writes exactly the presets and desk keys. Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/services/KeyValueSyncLink.h"
#include "core/sync/PresetSnapshot.h"
#include "core/sync/SyncRecord.h"
#include "core/sync/SyncedDesk.h"

namespace bexo {

class Preferences;
class Scheduler;

class SyncLink final : public KeyValueSyncLink {
public:
    using PresetRecord = SyncRecord<PresetSnapshot>;
    using DeskRecord = SyncRecord<SyncedDesk>;

    // The installation's identifier, created and stored on first use.
    static std::string deviceID(Preferences& preferences);
    // The 64-bit djb2 hash of the bytes, read as signed.
    static std::int64_t contentHash(std::string_view bytes);

    // `mainQueue` takes the publish that follows a first full load.
    static std::unique_ptr<SyncLink> make(std::shared_ptr<SyncStore> store, std::string deviceID,
        PresetStore& presets, std::function<std::shared_ptr<Timer>()> timer, const Clock& clock,
        std::shared_ptr<Scheduler> mainQueue);
    ~SyncLink() override;

    bool isEnabled = true;

    void start() override;
    void pull() override;
    void publishLocal(std::optional<Instant> now = std::nullopt) override;
    void requestSynchronize() override;
    void synchronizeNow() override;
    bool isApplying() const override { return applying_; }

    const std::optional<PresetRecord>& presetRecord() const { return presetRecord_; }
    const std::optional<DeskRecord>& deskRecord() const { return deskRecord_; }

private:
    struct SeenChange {
        Instant updatedAt;
        std::int64_t contentHash = 0;
        bool operator==(const SeenChange&) const = default;
    };

    SyncLink(std::shared_ptr<SyncStore> store, std::string deviceID, PresetStore& presets, const Clock& clock,
        std::shared_ptr<Scheduler> mainQueue);

    void handleChange(bool firstFullLoad);
    void publishPresets(Instant at);
    void publishDesk(Instant at);
    // The publish after a first full load also writes our records again
    // where the store does not hold them (writes made before the account
    // appeared were dropped).
    void publishAfterFullLoad();
    template <class Value> std::optional<SyncRecord<Value>> decode(std::string_view key);
    template <class Value> bool isRepeat(std::string_view key, const SyncRecord<Value>& record) const;
    template <class Value> void remember(std::string_view key, const SyncRecord<Value>& record);

    std::shared_ptr<SyncStore> store_;
    std::string deviceID_;
    PresetStore& presets_;
    const Clock& clock_;
    std::shared_ptr<Scheduler> mainQueue_;
    bool applying_ = false;
    std::optional<PresetRecord> presetRecord_;
    std::optional<DeskRecord> deskRecord_;
    std::map<std::string, SeenChange, std::less<>> seen_;
    // Callbacks hold this weakly: it is emptied when the link goes.
    std::shared_ptr<SyncLink*> alive_ = std::make_shared<SyncLink*>(this);
};

// The factory the model uses; the links it makes share `mainQueue`.
KeyValueSyncLinkFactory bexoSyncLinkFactory(std::shared_ptr<Scheduler> mainQueue);

} // namespace bexo
