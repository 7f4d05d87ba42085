#pragma once
// The rope overlay's arithmetic: desktop points into the overlay's space
// (top-left of the screen's visible frame, y down), the anchor under the
// status item, the pulled distance, the curve through the particles and the
// place of the length label.

#include <optional>
#include <vector>

#include "app/rope/RopePoint.h"
#include "app/tray/ScreenGeometry.h"

namespace bexo {

struct RopeCurveSegment {
    RopePoint control1;
    RopePoint control2;
    RopePoint end;
};

struct RopeLabelPill {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    bool operator==(const RopeLabelPill&) const = default;
};

struct RopeOverlayGeometry {
    RopeOverlayGeometry() = delete;

    // The status item without a place on screen stands as this square at
    // the pointer.
    static constexpr double looseItemSide = 22;
    static constexpr double labelGap = 18;
    static constexpr double labelPadding = 20;
    static constexpr double labelHeight = 30;

    // `frame` is the overlay's (the visible frame), both in desktop space.
    static RopePoint toOverlay(ScreenPoint point, const ScreenRect& frame);
    static RopePoint anchor(const ScreenRect& item, const ScreenRect& frame);
    static ScreenRect itemOrLooseSquare(const std::optional<ScreenRect>& item, ScreenPoint pointer);
    // From the anchor to the dot the engine uses (at least 28 below it).
    static double pullDistance(RopePoint anchor, RopePoint mouse);
    // Catmull-Rom through every point, as cubic segments from the first.
    static std::vector<RopeCurveSegment> smoothPath(const std::vector<RopePoint>& points);
    // The dark pill behind the length at the knob, pushed inside the canvas.
    static RopeLabelPill labelPill(RopePoint knob, double textWidth, RopePoint canvas);
};

} // namespace bexo
