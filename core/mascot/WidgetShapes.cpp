/*
 * Builds path records for a smile, a ring, a plus and a disc with a plus, each computed from the
 * rectangle passed in. For the smile and the ring an unset fraction gives the whole shape, while
 * zero, a negative or NaN gives an empty path. Since y grows downwards, pi / 2 points to the
 * bottom and -pi / 2 to the top.
 */
#include "core/mascot/WidgetShapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/mascot/WidgetGeometry.h"

namespace bexo {

namespace {

constexpr double kSmileStart = std::numbers::pi / 2 - LockSmileMetrics::halfSweep; // 0.5107963267948965
constexpr double kSmileEnd = std::numbers::pi / 2 + LockSmileMetrics::halfSweep; // 2.6307963267948966

// `arm` is the full length of a bar, half on each side of the centre.
std::vector<ShapeSegment> plusSegments(const WidgetRect& rect, double arm)
{
    return {
        { { rect.midX() - arm / 2, rect.midY() }, { rect.midX() + arm / 2, rect.midY() } },
        { { rect.midX(), rect.midY() - arm / 2 }, { rect.midX(), rect.midY() + arm / 2 } },
    };
}

} // namespace

ShapePath LockSmileShape::path(const WidgetRect& rect) const
{
    const double r = std::max(rect.width, 1.0) / LockSmileMetrics::widthPerRadius;
    // The stroke is 2r / 3 wide, so raising the arc by r / 3 rests its lower edge on the bottom of
    // the rectangle.
    const WidgetPoint centre { rect.midX(), rect.maxY() - r / 3 - r };
    if (!fraction) return { ShapeArc { centre, r, kSmileStart, kSmileEnd, false } };
    if (std::isnan(*fraction) || *fraction <= 0) return {};
    const double f = std::min(*fraction, 1.0);
    // Fills from the left end with falling angles: a fraction of 0.5 stops at pi / 2, the lowest
    // point.
    return { ShapeArc { centre, r, kSmileEnd, kSmileEnd - 2 * LockSmileMetrics::halfSweep * f, true } };
}

ShapePath LockRingShape::path(const WidgetRect& rect) const
{
    const double r = LockRingMetrics::radius(std::min(rect.width, rect.height));
    const WidgetPoint centre { rect.midX(), rect.midY() };
    if (!fraction || *fraction >= 1) return { ShapeCircle { centre, r } };
    if (std::isnan(*fraction) || *fraction <= 0) return {};
    const double top = -std::numbers::pi / 2;
    // A quarter ends at angle 0, the right-hand side.
    return { ShapeArc { centre, r, top, *fraction * 2 * std::numbers::pi + top, false } };
}

ShapePath PlusMark::path(const WidgetRect& rect) const
{
    ShapePath path;
    for (const auto& segment : plusSegments(rect, arm)) path.emplace_back(segment);
    return path;
}

ShapePath DiscWithPlus::path(const WidgetRect& rect) const
{
    const double d = std::min(rect.width, rect.height);
    return { ShapeCircle { { rect.midX(), rect.midY() }, d / 2 }, ShapeStrokedOutline { plusSegments(rect, arm), stroke, 10 } };
}

} // namespace bexo
