#pragma once
// One device of the user's device group. "mac" is the one platform text a
// rule tests; whether a device is in use may be unknown (absent), which is
// not the same as false.

#include <optional>
#include <string>

#include "core/foundation/Instant.h"
#include "core/foundation/Json.h"
#include "core/devices/livesync/LiveDecoded.h"

namespace bexo {

struct DeviceInfo {
    static constexpr const char* computerPlatform = "mac";

    std::string deviceID;
    std::string platform;
    std::string name;
    std::string apsEnv; // push environment the device registered with
    Instant lastSeen;
    std::optional<bool> inUse;

    DeviceInfo() = default;
    DeviceInfo(std::string deviceID, std::string platform, std::string name, std::string apsEnv, Instant lastSeen,
        std::optional<bool> inUse);

    bool isComputer() const { return platform == computerPlatform; }

    // "inUse" is left out when unknown, never written as null.
    std::optional<Json> toJson(InstantForm form) const;
    static Decoded<DeviceInfo> fromJson(const Json& json, InstantForm form);

    bool operator==(const DeviceInfo&) const = default;
};

} // namespace bexo
