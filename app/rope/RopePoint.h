#pragma once
// A point of the rope overlay: points from the top-left of the overlay, y
// down (the overlay's own space, as it draws).

#include <cmath>

namespace bexo {

struct RopePoint {
    double x = 0;
    double y = 0;

    RopePoint operator+(RopePoint o) const { return { x + o.x, y + o.y }; }
    RopePoint operator-(RopePoint o) const { return { x - o.x, y - o.y }; }
    RopePoint operator*(double k) const { return { x * k, y * k }; }
    RopePoint operator/(double k) const { return { x / k, y / k }; }
    RopePoint& operator+=(RopePoint o) { return *this = *this + o; }
    RopePoint& operator-=(RopePoint o) { return *this = *this - o; }
    double length() const { return std::hypot(x, y); }
    double dot(RopePoint o) const { return x * o.x + y * o.y; }

    bool operator==(const RopePoint&) const = default;
};

} // namespace bexo
