#pragma once
// Rounding and narrowing used by every rule: halves go away from zero (never
// printf's or nearbyint's halves-to-even), and a double or a wide integer
// never reaches a narrower integer unchecked.

#include <cmath>
#include <concepts>
#include <limits>
#include <utility>

namespace bexo {

inline double roundHalfAwayFromZero(double value)
{
    return std::round(value);
}

// Rounds `value` to the nearest multiple of `step`, halves away from zero.
inline double roundToStep(double value, double step)
{
    return step > 0 ? std::round(value / step) * step : value;
}

template <class T> constexpr T clampValue(T value, T low, T high)
{
    return value < low ? low : (value > high ? high : value);
}

// Converts with saturation at the target's range; NaN gives 0.
template <std::integral To> To saturatingCast(double value)
{
    if (std::isnan(value)) return 0;
    if (value <= static_cast<double>(std::numeric_limits<To>::min())) return std::numeric_limits<To>::min();
    if (value >= static_cast<double>(std::numeric_limits<To>::max())) return std::numeric_limits<To>::max();
    return static_cast<To>(value);
}

template <std::integral To, std::integral From> constexpr To saturatingCast(From value)
{
    if (std::cmp_less(value, std::numeric_limits<To>::min())) return std::numeric_limits<To>::min();
    if (std::cmp_greater(value, std::numeric_limits<To>::max())) return std::numeric_limits<To>::max();
    return static_cast<To>(value);
}

// Rounds half away from zero, then saturates into the target type.
template <std::integral To> To roundedInteger(double value)
{
    return saturatingCast<To>(roundHalfAwayFromZero(value));
}

} // namespace bexo
