/*
 * Converts a preset to and from its JSON object and hashes it for unordered containers.
 */
#include "core/presets/TimerPreset.h"

namespace bexo {

Json TimerPreset::toJson() const
{
    Json out = Json::object();
    out["id"] = toJsonValue(id);
    out["name"] = name;
    out["seconds"] = numberJson(seconds);
    out["kind"] = toJsonValue(kind);
    return out;
}

std::optional<TimerPreset> TimerPreset::fromJson(const Json& json)
{
    // Filled field by field; the first missing or unreadable key abandons the whole record.
    TimerPreset preset;
    if (!readRequired(json, "id", preset.id)) return std::nullopt;
    if (!readRequired(json, "name", preset.name)) return std::nullopt;
    if (!readRequired(json, "seconds", preset.seconds)) return std::nullopt;
    if (!readRequired(json, "kind", preset.kind)) return std::nullopt;
    return preset;
}

} // namespace bexo

std::size_t std::hash<bexo::TimerPreset>::operator()(const bexo::TimerPreset& preset) const noexcept
{
    std::size_t seed = std::hash<bexo::Uuid> {}(preset.id);
    // Order matters in the mix, since the running seed is shifted in each time. The hash covers
    // the same four fields as `operator==`; a field that equality ignored would have to stay out
    // of it.
    auto mix = [&seed](std::size_t value) { seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2); };
    mix(std::hash<std::string> {}(preset.name));
    mix(std::hash<double> {}(preset.seconds));
    mix(std::hash<int> {}(static_cast<int>(preset.kind)));
    return seed;
}
