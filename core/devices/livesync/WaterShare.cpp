/*
 * Converts a share to a JSON object and back. The form decides how the time is written, so writer
 * and reader have to agree on it. Reading checks the keys in turn and stops at the first one
 * absent or mistyped, with a failure that names it, so a half-filled share is not handed out.
 */
#include "core/devices/livesync/WaterShare.h"

#include <cmath>

namespace bexo {

WaterShare::WaterShare(std::string day, std::string deviceID, std::int64_t ml, Instant updatedAt)
    : day(std::move(day))
    , deviceID(std::move(deviceID))
    , ml(ml)
    , updatedAt(updatedAt)
{
}

std::optional<Json> WaterShare::toJson(InstantForm form) const
{
    // JSON has no number for NaN or infinity, so such a time gives no object.
    if (!std::isfinite(updatedAt.secondsSinceReferenceDate())) return std::nullopt;
    Json out = Json::object();
    out["day"] = day;
    out["deviceID"] = deviceID;
    out["ml"] = ml;
    out["updatedAt"] = instantJson(updatedAt, form);
    return out;
}

Decoded<WaterShare> WaterShare::fromJson(const Json& json, InstantForm form)
{
    using Result = Decoded<WaterShare>;
    if (!json.is_object()) return Result::failure("a water share is not an object");
    WaterShare share;
    if (!readRequired(json, "day", share.day)) return Result::failure(missingOrMistypedKey("day"));
    if (!readRequired(json, "deviceID", share.deviceID)) return Result::failure(missingOrMistypedKey("deviceID"));
    if (!readRequired(json, "ml", share.ml)) return Result::failure(missingOrMistypedKey("ml"));
    if (!readRequired(json, "updatedAt", share.updatedAt, form))
        return Result::failure(missingOrMistypedKey("updatedAt"));
    return share;
}

} // namespace bexo
