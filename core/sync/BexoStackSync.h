#pragma once
// Version 2 of the stack format: one device's whole stack at one moment, as
// rows with stamps and tombstones.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/foundation/Instant.h"
#include "core/foundation/Json.h"
#include "core/foundation/Uuid.h"
#include "core/sync/BexoSyncedTimer.h"

namespace bexo {

struct BexoStackSync {
    static constexpr std::int64_t kCurrentVersion = 2;

    std::int64_t version = kCurrentVersion;
    std::vector<BexoSyncedTimer> timers;
    std::optional<Uuid> focusedID;
    Instant updatedAt;
    std::string origin;

    BexoStackSync() = default;
    // Version 2; rows and focus as given (neither sorted nor checked);
    // updatedAt rounded to whole milliseconds.
    BexoStackSync(
        std::vector<BexoSyncedTimer> timers, std::optional<Uuid> focusedID, Instant updatedAt, std::string origin);

    // A device with no rows yet: no focus, stamped with the unstamped date.
    static BexoStackSync empty(std::string origin);

    // The form is the enclosing document's: a record read in another form
    // gives wrong instants without any error, so it is always named.
    Json toJson(InstantForm form) const;
    // Strict: one unreadable row makes the whole payload unreadable. The
    // version is read as it stands and compared with nothing.
    static std::optional<BexoStackSync> fromJson(const Json& json, InstantForm form);

    bool operator==(const BexoStackSync&) const = default;
};

} // namespace bexo
