/*
 * Turns an earned achievement into a JSON object and back. The object does not record its date
 * form, so reading needs the form used for writing; the first member that fails ends the read and
 * is the one reported.
 */
#include "core/journal/JournalAchievement.h"

namespace bexo {

using namespace journaljson;

Json JournalAchievement::toJson(InstantForm form) const
{
    Json out = Json::object();
    out["id"] = toText(id);
    out["earnedAt"] = instantJson(earnedAt, form);
    out["device"] = toText(device);
    return out;
}

std::optional<JournalAchievement> JournalAchievement::fromJson(
    const Json& json, InstantForm form, std::string* failedKey)
{
    if (!json.is_object()) {
        fail(failedKey, "");
        return std::nullopt;
    }
    JournalAchievement a;
    if (!required(json, "id", a.id, failedKey) || !required(json, "earnedAt", a.earnedAt, form, failedKey)
        || !required(json, "device", a.device, failedKey))
        return std::nullopt;
    return a;
}

} // namespace bexo
