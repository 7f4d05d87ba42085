/*
 * Converts desktop positions, where y grows upward, into overlay positions, and computes the
 * rope's curve and label in that space. toOverlay() and anchor() both subtract y from the frame's
 * top edge, so pullDistance() can compare their results. Nothing here keeps state.
 */
#include "app/rope/RopeOverlayGeometry.h"

#include <algorithm>

#include "app/rope/OverlayRopeEngine.h"

namespace bexo {

RopePoint RopeOverlayGeometry::toOverlay(ScreenPoint point, const ScreenRect& frame)
{
    return { point.x - frame.minX(), frame.maxY() - point.y };
}

RopePoint RopeOverlayGeometry::anchor(const ScreenRect& item, const ScreenRect& frame)
{
    // Under the middle of the item, never closer than 2 to the top.
    return { item.midX() - frame.minX(), std::max(frame.maxY() - item.minY(), 2.0) };
}

ScreenRect RopeOverlayGeometry::itemOrLooseSquare(const std::optional<ScreenRect>& item, ScreenPoint pointer)
{
    if (item) return *item;
    return { pointer.x, pointer.y, looseItemSide, looseItemSide };
}

double RopeOverlayGeometry::pullDistance(RopePoint anchor, RopePoint mouse)
{
    // A pointer higher than leastDrop below the anchor is moved down to that depth; x is kept.
    const RopePoint dot { mouse.x, std::max(mouse.y, anchor.y + OverlayRopeEngine::leastDrop) };
    return (dot - anchor).length();
}

std::vector<RopeCurveSegment> RopeOverlayGeometry::smoothPath(const std::vector<RopePoint>& points)
{
    std::vector<RopeCurveSegment> segments;
    const int n = int(points.size());
    if (n < 2) return segments;
    if (n == 2) {
        segments.push_back({ points[0], points[1], points[1] });
        return segments;
    }
    // Indexes past either end repeat the end point. For x values 0, 6, 12 the first segment's
    // controls are 0 + 6 / 6 = 1 and 6 - 12 / 6 = 4.
    const auto at = [&](int i) { return points[std::clamp(i, 0, n - 1)]; };
    segments.reserve(n - 1);
    for (int i = 0; i < n - 1; ++i) {
        segments.push_back({
            at(i) + (at(i + 1) - at(i - 1)) / 6,
            at(i + 1) - (at(i + 2) - at(i)) / 6,
            at(i + 1),
        });
    }
    return segments;
}

RopeLabelPill RopeOverlayGeometry::labelPill(RopePoint knob, double textWidth, RopePoint canvas)
{
    // At the limits the pill ends 8 before the canvas's right edge (28 - 20) and 4 above its
    // bottom (34 - 30).
    return {
        .left = std::min(knob.x + labelGap, canvas.x - textWidth - 28),
        .top = std::min(knob.y - 15, canvas.y - 34),
        .width = textWidth + labelPadding,
        .height = labelHeight,
    };
}

} // namespace bexo
