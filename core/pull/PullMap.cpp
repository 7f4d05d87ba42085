/*
 * Grows the length exponentially with the pull and leaves clamping and snapping to DurationMap: 28
 * points give 10 seconds, and 388 points give 900 before snapping.
 */
#include "core/pull/PullMap.h"

#include <algorithm>
#include <cmath>

#include "core/pull/DurationMap.h"

namespace bexo {

const double PullMap::growth = std::log(DurationMap::fifteen / DurationMap::minimum) / PullMap::fifteenMinuteExtra;

double PullMap::seconds(double distance)
{
    const double beyondSlack = std::max(0.0, distance - slack);
    return DurationMap::present(DurationMap::minimum * std::exp(growth * beyondSlack));
}

double PullMap::seconds(double distanceDown, double /*maxDistance*/)
{
    return seconds(std::max(0.0, distanceDown) + slack);
}

} // namespace bexo
