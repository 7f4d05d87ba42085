/*
 * Derives the housing from the gap between a screen's two top strips, then lays one ear of fixed
 * width against each side of it.
 */
#include "app/devices/notch/NotchGeometry.h"

#include <algorithm>

namespace bexo {

std::optional<NotchGeometry> NotchGeometry::measure(const ScreenInfo& screen)
{
    if (!screen.auxiliaryTopLeft || !screen.auxiliaryTopRight) return std::nullopt;
    const ScreenRect& left = *screen.auxiliaryTopLeft;
    const ScreenRect& right = *screen.auxiliaryTopRight;
    const double top = std::max(left.maxY(), right.maxY());
    const double bottom = std::min(left.minY(), right.minY());
    // Written as negated comparisons so that a NaN width is refused too.
    if (!(left.width > 1) || !(right.width > 1)) return std::nullopt;
    // On the simulated laptop panel the left strip ends at 666 and the right one starts at 846,
    // which leaves a housing 180 wide.
    const double width = right.minX() - left.maxX();
    const double height = top - bottom;
    if (!(width > 1) || !(height > 1)) return std::nullopt;

    NotchGeometry g;
    // Only the height comes from the areas: the housing sits at the top edge.
    g.notch = { left.maxX(), screen.frame.maxY() - height, width, height };
    g.ears = { g.notch.minX() - earWidth, g.notch.y, g.notch.width + 2 * earWidth, g.notch.height };
    g.leftEar = { g.ears.minX(), g.notch.y, earWidth, g.notch.height };
    g.rightEar = { g.notch.maxX(), g.notch.y, earWidth, g.notch.height };
    g.screenFrame = screen.frame;
    return g;
}

} // namespace bexo
