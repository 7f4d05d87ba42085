#include "ui/design/Shapes.h"

#include <algorithm>
#include <array>

namespace bexo {

namespace {

// One corner as fractions of the radius, measured from the corner point:
// (along the edge the path arrives on, along the edge it leaves on). The
// path leaves the straight edge at `reach`, eases into a near-circular
// middle and out again, mirrored about the diagonal, so the curvature grows
// and falls off without a jump. A segment without control points is a line.
struct CornerSegment {
    bool curve;
    QPointF c1, c2, end;
};

constexpr qreal R = Shapes::cornerReach;
const std::array<CornerSegment, 5> kCorner { {
    { true, { 1.08849323, 0.0 }, { 0.86840689, 0.0 }, { 0.66993427, 0.06549600 } },
    { false, {}, {}, { 0.63149399, 0.07491100 } },
    { true, { 0.37282392, 0.16905899 }, { 0.16906013, 0.37282401 }, { 0.07491100, 0.63149399 } },
    { false, {}, {}, { 0.06549600, 0.66993427 } },
    { true, { 0.0, 0.86840689 }, { 0.0, 1.08849323 }, { 0.0, R } },
} };

} // namespace

QPainterPath Shapes::roundedRect(const QRectF& rect, qreal radius)
{
    QPainterPath path;
    const QRectF r = rect.normalized();
    if (r.isEmpty()) return path;
    radius = std::max<qreal>(0, radius);
    const qreal shorter = std::min(r.width(), r.height());
    if (radius == 0) {
        path.addRect(r);
        return path;
    }
    if (radius * R * 2 > shorter) {
        const qreal fitted = std::min(radius, shorter / 2);
        path.addRoundedRect(r, fitted, fitted);
        return path;
    }
    // Each corner: its point and the unit directions of the edge arrived on
    // (pointing back along it) and of the edge left on.
    struct Corner {
        QPointF at;
        QPointF in; // towards where the path came from
        QPointF out; // towards where the path goes
    };
    const Corner corners[] = {
        { r.topRight(), { -1, 0 }, { 0, 1 } },
        { r.bottomRight(), { 0, -1 }, { -1, 0 } },
        { r.bottomLeft(), { 1, 0 }, { 0, -1 } },
        { r.topLeft(), { 0, 1 }, { 1, 0 } },
    };
    const auto point
        = [&](const Corner& c, QPointF f) { return c.at + c.in * (f.x() * radius) + c.out * (f.y() * radius); };
    path.moveTo(r.topLeft() + QPointF(R * radius, 0));
    for (const auto& c : corners) {
        path.lineTo(point(c, { R, 0 }));
        for (const auto& seg : kCorner) {
            if (seg.curve)
                path.cubicTo(point(c, seg.c1), point(c, seg.c2), point(c, seg.end));
            else
                path.lineTo(point(c, seg.end));
        }
    }
    path.closeSubpath();
    return path;
}

QPainterPath Shapes::capsule(const QRectF& rect)
{
    QPainterPath path;
    const QRectF r = rect.normalized();
    if (r.isEmpty()) return path;
    const qreal radius = std::min(r.width(), r.height()) / 2;
    path.addRoundedRect(r, radius, radius);
    return path;
}

QPainterPath Shapes::circle(const QRectF& rect)
{
    QPainterPath path;
    path.addEllipse(rect);
    return path;
}

} // namespace bexo
