#include "app/controls/BounceTravel.h"

#include <algorithm>
#include <cmath>

namespace bexo {

std::optional<double> BounceTravel::observe(double offset, double maximum)
{
    const double top = std::max(0.0, maximum);
    const double clamped = std::clamp(offset, 0.0, top);
    const auto previous = previous_;
    // Recorded before the early returns, so a skipped observation still becomes the next one's
    // base. Offsets 10, 10.2, 10.4 therefore report nothing, as each move is compared alone.
    previous_ = clamped;
    if (!previous) return std::nullopt;
    if (offset < -overscrollSlack || offset > top + overscrollSlack) return std::nullopt;
    const double distance = clamped - *previous;
    if (std::abs(distance) <= threshold) return std::nullopt;
    return distance;
}

} // namespace bexo
