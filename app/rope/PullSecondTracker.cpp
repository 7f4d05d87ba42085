/*
 * Rounds the previous and the new sample and compares them: 10.4 then 10.6 gives 10 and 11, a
 * change.
 */
#include "app/rope/PullSecondTracker.h"

#include <algorithm>
#include <utility>

#include "core/foundation/Rounding.h"

namespace bexo {

namespace {

double wholeSecond(double seconds)
{
    return std::max(roundHalfAwayFromZero(seconds), 0.0);
}

} // namespace

bool PullSecondTracker::changed(double shownSeconds)
{
    // The new sample replaces the old one even when the answer is false.
    const std::optional<double> before = std::exchange(last, shownSeconds);
    if (!before) return false;
    return wholeSecond(*before) != wholeSecond(shownSeconds);
}

} // namespace bexo
