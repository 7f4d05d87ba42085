#pragma once
// The four widget shapes as plain path records (arcs, segments, circles and
// a stroked outline), in a rectangle whose y grows downwards, with angles
// from the positive x axis towards the positive y axis. The Qt layer turns
// a record into a painter path.

#include <optional>
#include <variant>
#include <vector>

namespace bexo {

struct WidgetRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double midX() const { return x + width / 2; }
    double midY() const { return y + height / 2; }
    double maxY() const { return y + height; }
    bool operator==(const WidgetRect&) const = default;
};

struct WidgetPoint {
    double x = 0;
    double y = 0;
    bool operator==(const WidgetPoint&) const = default;
};

struct ShapeArc {
    WidgetPoint centre;
    double radius = 0;
    double startAngle = 0;
    double endAngle = 0;
    bool clockwise = false; // decreasing angle
    bool operator==(const ShapeArc&) const = default;
};

struct ShapeSegment {
    WidgetPoint from;
    WidgetPoint to;
    bool operator==(const ShapeSegment&) const = default;
};

struct ShapeCircle {
    WidgetPoint centre;
    double radius = 0;
    bool operator==(const ShapeCircle&) const = default;
};

// The outline of segments stroked `width` wide, round caps and joins.
struct ShapeStrokedOutline {
    std::vector<ShapeSegment> segments;
    double width = 0;
    double miterLimit = 10;
    bool operator==(const ShapeStrokedOutline&) const = default;
};

using ShapeElement = std::variant<ShapeArc, ShapeSegment, ShapeCircle, ShapeStrokedOutline>;
using ShapePath = std::vector<ShapeElement>;

struct LockSmileShape {
    std::optional<double> fraction;
    ShapePath path(const WidgetRect& rect) const;
};

struct LockRingShape {
    std::optional<double> fraction;
    ShapePath path(const WidgetRect& rect) const;
};

struct PlusMark {
    double arm = 0;
    ShapePath path(const WidgetRect& rect) const;
};

// Filled even-odd, the cross shows as a cut-out of the disc.
struct DiscWithPlus {
    double arm = 0;
    double stroke = 0;
    ShapePath path(const WidgetRect& rect) const;
};

} // namespace bexo
