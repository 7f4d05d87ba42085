/*
 * Carries one device's water count for a day to and from JSON under matching key names.
 */
#include "core/journal/JournalWaterShare.h"

namespace bexo {

using namespace journaljson;

Json JournalWaterShare::toJson(InstantForm form) const
{
    Json out = Json::object();
    out["dayKey"] = dayKey;
    out["deviceID"] = deviceID;
    out["glasses"] = glasses;
    out["goal"] = goal;
    out["updatedAt"] = instantJson(updatedAt, form);
    writeOptional(out, "healthMilliliters", healthMilliliters);
    return out;
}

std::optional<JournalWaterShare> JournalWaterShare::fromJson(const Json& json, InstantForm form, std::string* failedKey)
{
    // A value that is no object fails with an empty key, since no single field is at fault.
    if (!json.is_object()) {
        fail(failedKey, "");
        return std::nullopt;
    }
    JournalWaterShare s;
    // Only healthMilliliters may be missing; the first key that cannot be read ends the chain and
    // no share is returned.
    if (!required(json, "dayKey", s.dayKey, failedKey) || !required(json, "deviceID", s.deviceID, failedKey)
        || !required(json, "glasses", s.glasses, failedKey) || !required(json, "goal", s.goal, failedKey)
        || !required(json, "updatedAt", s.updatedAt, form, failedKey)
        || !optional(json, "healthMilliliters", s.healthMilliliters, failedKey))
        return std::nullopt;
    return s;
}

} // namespace bexo
