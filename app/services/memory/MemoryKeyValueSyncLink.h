#pragma once
// A key-value sync link that records starts and publishes.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/services/KeyValueSyncLink.h"

namespace bexo {

class MemoryKeyValueSyncLink final : public KeyValueSyncLink {
public:
    explicit MemoryKeyValueSyncLink(std::shared_ptr<SyncStore> store = nullptr, std::string deviceID = {})
        : store(std::move(store))
        , deviceID(std::move(deviceID))
    {
    }

    void start() override { ++starts; }
    void pull() override { ++pulls; }
    void requestSynchronize() override { }
    void publishLocal(std::optional<Instant> now) override { publishes.push_back(now); }
    void synchronizeNow() override
    {
        ++synchronizations;
        publishesAtSync.push_back(publishes.size());
    }
    bool isApplying() const override { return applying; }

    std::shared_ptr<SyncStore> store;
    std::string deviceID;
    int starts = 0;
    int pulls = 0;
    int synchronizations = 0;
    std::vector<std::optional<Instant>> publishes;
    // How many publishes had come at each synchronizeNow.
    std::vector<std::size_t> publishesAtSync;
    // Set by a test to stand for a pull applying what came in.
    bool applying = false;
};

} // namespace bexo
