#pragma once
// The preset list with its accents, as it travels in a sync envelope.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/foundation/Json.h"
#include "core/presets/TimerPreset.h"

namespace bexo {

struct PresetSnapshot {
    std::vector<TimerPreset> presets;
    // Preset identifier text (written upper case) to the accent's stored name.
    std::map<std::string, std::string> accents;

    Json toJson() const;
    // Both keys required; an accent value that is not text fails the snapshot.
    static std::optional<PresetSnapshot> fromJson(const Json& json);

    bool operator==(const PresetSnapshot&) const = default;
};

} // namespace bexo
