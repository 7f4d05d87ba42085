/*
 * Turns a preset list and its accents into one JSON object and back, and refuses the whole
 * snapshot when either part cannot be read.
 */
#include "core/sync/PresetSnapshot.h"

namespace bexo {

Json PresetSnapshot::toJson() const
{
    Json out = Json::object();
    out["presets"] = toJsonValue(presets);
    Json accentsJson = Json::object();
    for (const auto& [id, accent] : accents) accentsJson[id] = accent;
    out["accents"] = accentsJson;
    return out;
}

std::optional<PresetSnapshot> PresetSnapshot::fromJson(const Json& json)
{
    PresetSnapshot snapshot;
    if (!readRequired(json, "presets", snapshot.presets)) return std::nullopt;
    const Json* accents = findKey(json, "accents");
    // An empty object passes and gives no accents; a missing key, null or an array fails.
    if (!accents || !accents->is_object()) return std::nullopt;
    for (const auto& [id, accent] : accents->items()) {
        if (!accent.is_string()) return std::nullopt;
        snapshot.accents[id] = accent.get<std::string>();
    }
    return snapshot;
}

} // namespace bexo
