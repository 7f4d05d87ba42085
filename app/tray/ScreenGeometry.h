#pragma once
// Points and rectangles on the desktop in the rules' space: measured from
// the bottom-left, y up. The Qt layer converts at its boundary.

namespace bexo {

struct ScreenPoint {
    double x = 0;
    double y = 0;

    bool operator==(const ScreenPoint&) const = default;
};

struct ScreenRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double minX() const { return x; }
    double maxX() const { return x + width; }
    double midX() const { return x + width / 2; }
    double minY() const { return y; }
    double maxY() const { return y + height; }
    double midY() const { return y + height / 2; }
    // Edges included, as a hit test of a button or panel reads them.
    bool contains(ScreenPoint p) const { return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY(); }

    bool operator==(const ScreenRect&) const = default;
};

} // namespace bexo
