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
    void synchronizeNow() override { ++synchronizations; }

    std::shared_ptr<SyncStore> store;
    std::string deviceID;
    int starts = 0;
    int pulls = 0;
    int synchronizations = 0;
    std::vector<std::optional<Instant>> publishes;
};

} // namespace bexo
