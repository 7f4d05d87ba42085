#pragma once
// The duration field's rejection: a short horizontal shake that comes to
// rest at 0 after 0.27 s, or, with reduced motion, a red outline instead.

#include <array>

namespace bexo {

struct DurationShake {
    DurationShake() = delete;

    static constexpr std::array<double, 7> offsets { -6, 6, -5, 5, -2, 2, 0 };
    static constexpr double stepSeconds = 0.045;
    static constexpr double outlineRadius = 4;
    static constexpr double outlineWidth = 2;

    // When step `index` applies, from the rejection.
    static constexpr double at(int index) { return index * stepSeconds; }
};

} // namespace bexo
