/*
 * Builds a device's stack payload and converts it to and from JSON, leaving the rows to the
 * SyncedTimer helpers. The main constructor rounds the payload's stamp, while the reader fills a
 * default payload and does no rounding of its own.
 */
#include "core/sync/StackSync.h"

#include <utility>

#include "core/sync/StackSyncMerge.h"

namespace bexo {

StackSync::StackSync(
    std::vector<SyncedTimer> timers, std::optional<Uuid> focusedID, Instant updatedAt, std::string origin)
    : version(kCurrentVersion)
    , timers(std::move(timers))
    , focusedID(focusedID)
    , updatedAt(StackSyncMerge::millis(updatedAt))
    , origin(std::move(origin))
{
}

StackSync StackSync::empty(std::string origin)
{
    StackSync payload;
    payload.version = kCurrentVersion;
    // With the 1970 stamp, a merge takes focus and origin from the other side whenever that side
    // is stamped later.
    payload.updatedAt = StackSyncMerge::unstamped();
    payload.origin = std::move(origin);
    return payload;
}

Json StackSync::toJson(InstantForm form) const
{
    Json out = Json::object();
    out["version"] = version;
    out["timers"] = syncedTimersJson(timers, form);
    writeOptional(out, "focusedID", focusedID);
    out["updatedAt"] = instantJson(updatedAt, form);
    out["origin"] = origin;
    return out;
}

std::optional<StackSync> StackSync::fromJson(const Json& json, InstantForm form)
{
    if (!json.is_object()) return std::nullopt;
    StackSync payload;
    const Json* rows = findKey(json, "timers");
    if (!readRequired(json, "version", payload.version) || !rows) return std::nullopt;
    auto timers = syncedTimersFromJson(*rows, form);
    if (!timers) return std::nullopt;
    payload.timers = std::move(*timers);
    // Only the focus may be absent: a merge compares the stamps and passes on the newer side's
    // origin, so both are required.
    if (!readOptional(json, "focusedID", payload.focusedID) || !readRequired(json, "updatedAt", payload.updatedAt, form)
        || !readRequired(json, "origin", payload.origin))
        return std::nullopt;
    return payload;
}

} // namespace bexo
