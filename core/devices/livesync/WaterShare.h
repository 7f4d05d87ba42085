#pragma once
// One device's water total of one day, as the devices of a group share it.
// A share is identified by its day and device.

#include <cstdint>
#include <optional>
#include <string>

#include "core/foundation/Instant.h"
#include "core/foundation/Json.h"
#include "core/devices/livesync/LiveDecoded.h"

namespace bexo {

struct WaterShare {
    std::string day; // day key, year-month-day
    std::string deviceID;
    std::int64_t ml = 0;
    Instant updatedAt;

    WaterShare() = default;
    WaterShare(std::string day, std::string deviceID, std::int64_t ml, Instant updatedAt);

    std::optional<Json> toJson(InstantForm form) const;
    static Decoded<WaterShare> fromJson(const Json& json, InstantForm form);

    bool operator==(const WaterShare&) const = default;
};

} // namespace bexo
