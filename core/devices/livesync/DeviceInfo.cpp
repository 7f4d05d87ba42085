/*
 * Converts a device record to and from JSON, where the writer and reader must use the same
 * InstantForm for lastSeen. Reading stops at the first bad key and returns a failure naming it, so
 * a partly filled device never gets out.
 */
#include "core/devices/livesync/DeviceInfo.h"

#include <cmath>

namespace bexo {

DeviceInfo::DeviceInfo(std::string deviceID, std::string platform, std::string name, std::string apsEnv,
    Instant lastSeen, std::optional<bool> inUse)
    : deviceID(std::move(deviceID))
    , platform(std::move(platform))
    , name(std::move(name))
    , apsEnv(std::move(apsEnv))
    , lastSeen(lastSeen)
    , inUse(inUse)
{
}

std::optional<Json> DeviceInfo::toJson(InstantForm form) const
{
    // JSON has no number for NaN or infinity, so such a record is not written at all.
    if (!std::isfinite(lastSeen.secondsSinceReferenceDate())) return std::nullopt;
    Json out = Json::object();
    out["deviceID"] = deviceID;
    out["platform"] = platform;
    out["name"] = name;
    out["apsEnv"] = apsEnv;
    out["lastSeen"] = instantJson(lastSeen, form);
    writeOptional(out, "inUse", inUse);
    return out;
}

Decoded<DeviceInfo> DeviceInfo::fromJson(const Json& json, InstantForm form)
{
    using Result = Decoded<DeviceInfo>;
    if (!json.is_object()) return Result::failure("a device record is not an object");
    DeviceInfo device;
    // The key and the field it fills are paired here, so a new required text needs one more pair
    // as well as a line in toJson.
    for (auto [key, field] : { std::pair { "deviceID", &device.deviceID }, std::pair { "platform", &device.platform },
             std::pair { "name", &device.name }, std::pair { "apsEnv", &device.apsEnv } })
        if (!readRequired(json, key, *field)) return Result::failure(missingOrMistypedKey(key));
    if (!readRequired(json, "lastSeen", device.lastSeen, form))
        return Result::failure(missingOrMistypedKey("lastSeen"));
    // A value of the wrong type fails the whole record; it is not treated as unknown.
    if (!readOptional(json, "inUse", device.inUse)) return Result::failure(mistypedKey("inUse"));
    return device;
}

} // namespace bexo
