/*
 * Turns a share into the solid and faded widths of a fill, keeping both from going negative.
 */
#include "app/cards/ProgressFillGeometry.h"

#include <algorithm>
#include <cmath>

namespace bexo {

double ProgressFillGeometry::clampedFraction(double fraction)
{
    // Must come before the clamp, which would pass a NaN through.
    if (std::isnan(fraction)) return 0;
    return std::clamp(fraction, 0.0, 1.0);
}

ProgressFillGeometry ProgressFillGeometry::of(double width, double fraction, double feather)
{
    const double x = std::max(width, 0.0) * clampedFraction(fraction);
    if (!(x > 0)) return {};
    const double half = std::max(feather, 0.0) / 2;
    // Width 100 with feather 20: a share of 0.5 gives solid 40 and fade 20, while 0.04 gives solid
    // 0 and a fade cut to 14.
    return { std::max(x - half, 0.0), std::min(x + half, std::max(feather, 0.0)) };
}

double ProgressFillGeometry::shareElapsed(double countdownProgress)
{
    if (std::isnan(countdownProgress) || countdownProgress < 0) return 1;
    return 1 - std::min(countdownProgress, 1.0);
}

} // namespace bexo
