/*
 * Turns a list of shape records into one QPainterPath, in list order. All records add their
 * subpaths to that same path, so where they overlap the even-odd fill decides what is painted.
 * Arcs go through addArc(), which converts radians and turning direction to Qt's degrees; the
 * other records map to path calls directly.
 */
#include "ui/design/WidgetShapePaths.h"

#include <QPainterPathStroker>

#include <numbers>

namespace bexo {

namespace {

constexpr double kDegrees = 180 / std::numbers::pi;

QPointF point(const WidgetPoint& p)
{
    return { p.x, p.y };
}

// The records measure angles towards +y (clockwise on screen); Qt's arcs
// turn counter-clockwise for positive angles, hence the signs.
void addArc(QPainterPath& path, const ShapeArc& arc)
{
    const QRectF box(arc.centre.x - arc.radius, arc.centre.y - arc.radius, 2 * arc.radius, 2 * arc.radius);
    const double start = -arc.startAngle * kDegrees;
    // An arc from 0 to pi/2 gives a sweep of -90, so Qt draws from the rightmost point down to the
    // lowest one.
    const double sweep = -(arc.endAngle - arc.startAngle) * kDegrees;
    // Without this move, arcTo() would join the previous element to the arc with a straight line.
    path.arcMoveTo(box, start);
    path.arcTo(box, start, sweep);
}

} // namespace

QPainterPath painterPath(const ShapePath& shape)
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    for (const ShapeElement& element : shape) {
        if (const auto* arc = std::get_if<ShapeArc>(&element)) {
            addArc(path, *arc);
        } else if (const auto* segment = std::get_if<ShapeSegment>(&element)) {
            path.moveTo(point(segment->from));
            path.lineTo(point(segment->to));
        } else if (const auto* circle = std::get_if<ShapeCircle>(&element)) {
            path.addEllipse(point(circle->centre), circle->radius, circle->radius);
        } else if (const auto* outline = std::get_if<ShapeStrokedOutline>(&element)) {
            QPainterPath cross;
            for (const auto& s : outline->segments) {
                cross.moveTo(point(s.from));
                cross.lineTo(point(s.to));
            }
            QPainterPathStroker stroker;
            stroker.setWidth(outline->width);
            stroker.setCapStyle(Qt::RoundCap);
            stroker.setJoinStyle(Qt::RoundJoin);
            stroker.setMiterLimit(outline->miterLimit);
            // The strokes of crossing segments overlap; simplified() merges them, since even-odd
            // filling would otherwise leave a hole at the crossing.
            path.addPath(stroker.createStroke(cross).simplified());
        }
    }
    return path;
}

} // namespace bexo
