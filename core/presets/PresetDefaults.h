#pragma once
// Preferences keys of the core's own stored values.

#include <string_view>

namespace bexo {

struct PresetDefaults {
    PresetDefaults() = delete;
    static constexpr std::string_view presetsKey = "vesk.presets";
    static constexpr std::string_view presetAccentsKey = "vesk.presetAccents";
};

} // namespace bexo
