#pragma once
// The regions the notch's pointer watch decides by, as plain functions of
// the geometry and the panel's frame. Desktop space, y up.

#include <optional>

#include "app/devices/notch/NotchGeometry.h"

namespace bexo {

struct NotchRegions {
    NotchRegions() = delete;

    // The open card is always this wide.
    static constexpr double cardWidth = 360;

    // Left and bottom edges inside, right and top edges outside.
    static bool containsHalfOpen(const ScreenRect& rect, ScreenPoint p)
    {
        return p.x >= rect.minX() && p.x < rect.maxX() && p.y >= rect.minY() && p.y < rect.maxY();
    }
    // Every edge inside: the ears region.
    static bool inEars(const NotchGeometry& g, ScreenPoint p) { return g.ears.contains(p); }
    static bool onEar(const NotchGeometry& g, ScreenPoint p)
    {
        return containsHalfOpen(g.leftEar, p) || containsHalfOpen(g.rightEar, p);
    }
    static bool inHousing(const NotchGeometry& g, ScreenPoint p) { return containsHalfOpen(g.notch, p); }
    // The open shape: 360 wide about the panel's centre, from the panel's
    // top down over the housing band and the body.
    static ScreenRect openShape(const ScreenRect& panelFrame, const NotchGeometry& g, double bodyHeight)
    {
        const double height = g.notch.height + bodyHeight;
        return { panelFrame.midX() - cardWidth / 2, panelFrame.maxY() - height, cardWidth, height };
    }
};

} // namespace bexo
