/*
 * Maps a raw number of seconds to the length shown and steps between lengths. `present` clamps,
 * tries the named snaps and otherwise quantizes, and `neighbor` starts from that shown value to
 * move along the ladder.
 */
#include "core/pull/DurationMap.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "core/foundation/Rounding.h"

namespace bexo {

double DurationMap::clampPull(double seconds)
{
    if (seconds <= minimum) return minimum;
    if (seconds > maximum) return maximum;
    return seconds;
}

double DurationMap::magnetWindow(double snap)
{
    // Short snaps get 12 seconds; above about 267 the 4.5 percent wins, so 300 gets 13.5.
    return std::max(0.045 * snap, 12.0);
}

double DurationMap::quantize(double seconds)
{
    if (seconds <= minimum) return minimum;
    if (seconds > maximum) return maximum;
    double step = 60;
    if (seconds < 60)
        step = 1;
    else if (seconds < 180)
        step = 5;
    else if (seconds < 1200)
        step = 15;
    else if (seconds < 3600)
        step = 30;
    return std::max(roundToStep(seconds, step), minimum);
}

double DurationMap::present(double seconds)
{
    const double clamped = clampPull(seconds);
    for (double snap : namedSnaps)
        if (std::abs(clamped - snap) <= magnetWindow(snap)) return snap;
    return quantize(clamped);
}

double DurationMap::neighbor(double seconds, int delta)
{
    const double shown = present(seconds);
    std::size_t nearest = 0;
    // The strict comparison keeps the earlier rung on a tie.
    for (std::size_t i = 1; i < ladder.size(); ++i)
        if (std::abs(ladder[i] - shown) < std::abs(ladder[nearest] - shown)) nearest = i;
    const long long last = static_cast<long long>(ladder.size()) - 1;
    // Steps past either end stop at the end rung; a `delta` of 0 gives the nearest one.
    const long long index = clampValue<long long>(static_cast<long long>(nearest) + delta, 0, last);
    return ladder[static_cast<std::size_t>(index)];
}

} // namespace bexo
