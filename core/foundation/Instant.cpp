/*
 * Rounds an instant to whole milliseconds; both methods share one rounding, so their results
 * agree.
 */
#include "core/foundation/Instant.h"

#include "core/foundation/Rounding.h"

namespace bexo {

double Instant::millisecondsSince1970() const
{
    return roundHalfAwayFromZero(secondsSince1970() * 1000.0);
}

Instant Instant::roundedToMilliseconds() const
{
    return fromMillisecondsSince1970(millisecondsSince1970());
}

} // namespace bexo
