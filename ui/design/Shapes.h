#pragma once
// Rounded rectangles and capsules with continuous-curvature corners: the
// curve eases out of the straight edge instead of meeting it with a circular
// arc's sudden bend. Every rounded shape of the kit comes from here.

#include <QPainterPath>
#include <QRectF>

namespace bexo {

struct Shapes {
    Shapes() = delete;

    // A corner reaches this many radii along each edge.
    static constexpr qreal cornerReach = 1.52866483;

    // A rectangle whose corners have the look of a circular corner of
    // `radius`. When the rectangle is too small for the eased corner, the
    // corners become circular arcs of the largest radius that fits.
    static QPainterPath roundedRect(const QRectF& rect, qreal radius);
    // Half-circle ends along the shorter side.
    static QPainterPath capsule(const QRectF& rect);
    static QPainterPath circle(const QRectF& rect);
};

} // namespace bexo
