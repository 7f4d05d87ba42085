#pragma once
// One quick-timer preset, stored as JSON with keys equal to the field names.

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/foundation/EnumText.h"
#include "core/foundation/Json.h"
#include "core/foundation/Uuid.h"

namespace bexo {

enum class PresetKind { builtin };

template <> struct EnumTexts<PresetKind> {
    static constexpr std::array<std::pair<PresetKind, std::string_view>, 1> table { {
        { PresetKind::builtin, "builtin" },
    } };
};

struct TimerPreset {
    Uuid id;
    std::string name;
    double seconds = 0;
    PresetKind kind = PresetKind::builtin;

    Json toJson() const;
    // Every key is required; any other kind makes the record unreadable.
    static std::optional<TimerPreset> fromJson(const Json& json);

    bool operator==(const TimerPreset&) const = default;
};

} // namespace bexo

template <> struct std::hash<bexo::TimerPreset> {
    std::size_t operator()(const bexo::TimerPreset& preset) const noexcept;
};
