#pragma once
// The geometry of the product's mark: a thick arc open at the top that
// deepens (sags) while the status item is pulled and can turn (morph) into a
// progress ring. Pure arithmetic; the glyph draws what `layout` returns.
// Lengths are points, angles radians, the centre offset is upwards (y up).

#include <compare>
#include <numbers>

namespace bexo {

struct SmileLayout {
    double lineWidth = 0;
    double radius = 0;
    double sweep = 0;
    double centerYOffset = 0;

    bool operator==(const SmileLayout&) const = default;
};

struct SmileRadius {
    double radius = 0;
    double sweep = 0;

    bool operator==(const SmileRadius&) const = default;
};

struct SmileCurve {
    SmileCurve() = delete;

    // Opening angle of the resting smile.
    static constexpr double smileSweep = 2.12;
    static constexpr double introDuration = 0.42;
    // The mark's pop scale; `clampedRadius` fits into the fully sagged
    // smile's height at this scale.
    static constexpr double wellPop = 1.035;
    // Box of the phone's large mark.
    static constexpr double companionBox = 176;
    // Arcs shorter than this are not drawn; from this on the ring is drawn
    // as a whole circle.
    static constexpr double smallestDrawnSweep = 0.06;
    static constexpr double wholeRingSweep = 2 * std::numbers::pi - 0.02;

    static double lineWidth(double size);
    // The smile's opening at morph 0, a ring arc of progress · 2π at morph 1,
    // a straight blend between; each input is limited to 0 … 1.
    static double sweep(double sag, double morph, double progress);
    static SmileLayout layout(double size, double sag, double morph, double progress);
    // How far the smile's tips rise above its lowest point, stroke included.
    static double riseAboveRoot(double size, double sag, double pop);
    // The largest radius whose arc, drawn with `stroke`, still fits in the
    // height of the fully sagged smile at its pop scale.
    static SmileRadius clampedRadius(double size, double sag, double morph, double pop, double stroke);
    static SmileLayout companionMark(double distance);
};

// A pull distance as a sag and as one of five flipbook frames.
struct SmileSag {
    SmileSag() = delete;

    static constexpr int frameCount = 5;
    // The pull in points at which the sag is full.
    static constexpr double visualMax = 240;

    static double progress(double distance);
    static int flipbookFrame(double progress);
    static int nearestFrame(double distance);
    // One frame towards the target per call.
    static int step(int from, int toward);
};

} // namespace bexo
