#pragma once
// The user's device group. Its secret is shared by the group's devices and
// is never written to a log.

#include <optional>
#include <string>

#include "core/foundation/Instant.h"
#include "core/foundation/Json.h"
#include "core/devices/livesync/LiveDecoded.h"

namespace bexo {

struct SyncGroup {
    std::string groupSecret;
    Instant createdAt;

    SyncGroup() = default;
    SyncGroup(std::string groupSecret, Instant createdAt);

    std::optional<Json> toJson(InstantForm form) const;
    static Decoded<SyncGroup> fromJson(const Json& json, InstantForm form);

    bool operator==(const SyncGroup&) const = default;
};

} // namespace bexo
