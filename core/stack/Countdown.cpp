/*
 * Clamps the follower's length, counts it from the given start and reports either the time left or
 * that it is already over.
 */
#include "core/stack/Countdown.h"

#include <cmath>

namespace bexo {

QueuedStart Countdown::beginQueued(double armed, Instant start, Instant now)
{
    // NaN must not slip past the clamp.
    double length = std::isnan(armed) || armed <= minimumLength ? minimumLength
        : armed > maximumLength                                 ? maximumLength
                                                                : armed;
    Instant end = start + length;
    QueuedStart result;
    result.armed = length;
    result.runLength = length;
    result.elapsedEnd = end;
    // With 60 armed and a release 10 seconds after start, 50 remain; with 5 armed it is over.
    if (end <= now) {
        result.endsAt = std::nullopt;
        result.remaining = 0;
        result.finished = true;
    } else {
        result.endsAt = end;
        result.remaining = end - now;
        result.finished = false;
    }
    return result;
}

} // namespace bexo
