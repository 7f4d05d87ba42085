/*
 * Writes and reads a device group's record as a JSON object of its secret and creation date. Both
 * keys are required on reading, and the caller chooses the date form in each direction.
 */
#include "core/devices/livesync/SyncGroup.h"

#include <cmath>

namespace bexo {

SyncGroup::SyncGroup(std::string groupSecret, Instant createdAt)
    : groupSecret(std::move(groupSecret))
    , createdAt(createdAt)
{
}

std::optional<Json> SyncGroup::toJson(InstantForm form) const
{
    // A date that is NaN or infinite gives no record at all, rather than one without its date.
    if (!std::isfinite(createdAt.secondsSinceReferenceDate())) return std::nullopt;
    Json out = Json::object();
    out["groupSecret"] = groupSecret;
    out["createdAt"] = instantJson(createdAt, form);
    return out;
}

Decoded<SyncGroup> SyncGroup::fromJson(const Json& json, InstantForm form)
{
    using Result = Decoded<SyncGroup>;
    if (!json.is_object()) return Result::failure("a group record is not an object");
    SyncGroup group;
    if (!readRequired(json, "groupSecret", group.groupSecret))
        return Result::failure(missingOrMistypedKey("groupSecret"));
    if (!readRequired(json, "createdAt", group.createdAt, form))
        return Result::failure(missingOrMistypedKey("createdAt"));
    return group;
}

} // namespace bexo
