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
#include "core/sync/SyncedTimer.h"

namespace bexo {

struct StackSync {
    static constexpr std::int64_t kCurrentVersion = 2;

    std::int64_t version = kCurrentVersion;
    std::vector<SyncedTimer> timers;
    std::optional<Uuid> focusedID;
    Instant updatedAt;
    std::string origin;

    StackSync() = default;
    // Version 2; rows and focus as given (neither sorted nor checked);
    // updatedAt rounded to whole milliseconds.
    StackSync(
        std::vector<SyncedTimer> timers, std::optional<Uuid> focusedID, Instant updatedAt, std::string origin);

    // A device with no rows yet: no focus, stamped with the unstamped date.
    static StackSync empty(std::string origin);

    // The form is the enclosing document's: a record read in another form
    // gives wrong instants without any error, so it is always named.
    Json toJson(InstantForm form) const;
    // Strict: one unreadable row makes the whole payload unreadable. The
    // version is read as it stands and compared with nothing.
    static std::optional<StackSync> fromJson(const Json& json, InstantForm form);

    bool operator==(const StackSync&) const = default;
};

} // namespace bexo
