#pragma once
// Length clamping shared by the live timer's operations.

#include <cmath>

namespace bexo::timerlengths {

// Into [low, high]; a value that is not a number counts as too short.
inline double clamp(double seconds, double low, double high)
{
    if (std::isnan(seconds) || seconds <= low) return low;
    if (seconds > high) return high;
    return seconds;
}

} // namespace bexo::timerlengths
