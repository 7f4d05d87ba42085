/*
 * Turns a box size, a sag and a morph into arc measurements, and a pull distance into a sag or a
 * flipbook frame. Inputs pass through `unit`, then `shape` derives the two end forms, smile and
 * ring, and the public methods blend between them by morph. Nothing is stored, so calls may come
 * in any order.
 */
#include "core/design/SmileCurve.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/foundation/Rounding.h"

namespace bexo {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// At or below 0 gives 0, above 1 gives 1 (NaN reads as 0).
double unit(double value)
{
    if (!(value > 0)) return 0;
    return value > 1 ? 1 : value;
}

// The quantities every shape shares, for a box `s` and a limited sag `g`.
struct Shape {
    double w; // line width
    double r0; // ring radius
    double r1; // smile radius
    double o1; // smile offset
    double a1; // smile opening
};

Shape shape(double s, double g)
{
    Shape k {};
    k.w = s * 0.21;
    // Half the box less the margin and half the stroke: a box of 100 gives 50 - (8 + 10.5) = 31.5.
    // Boxes below about 6.3 hit the floor of 2.
    k.r0 = std::max(s * 0.5 - (s * 0.08 + k.w * 0.5), 2.0);
    k.r1 = k.r0 + s * g * 0.09;
    k.o1 = s * 0.05 + s * g * 0.12;
    k.a1 = SmileCurve::smileSweep + 0.62 * g;
    return k;
}

} // namespace

double SmileCurve::lineWidth(double size)
{
    // The same factor as `w` in `shape`; change both together.
    return size * 0.21;
}

double SmileCurve::sweep(double sag, double morph, double progress)
{
    const double a1 = smileSweep + 0.62 * unit(sag);
    const double m = unit(morph);
    return a1 + m * (kTwoPi * unit(progress) - a1);
}

SmileLayout SmileCurve::layout(double size, double sag, double morph, double progress)
{
    const double g = unit(sag);
    const double m = unit(morph);
    const Shape k = shape(size, g);
    return SmileLayout {
        .lineWidth = k.w,
        .radius = k.r1 + m * (k.r0 - k.r1),
        .sweep = sweep(g, m, progress),
        .centerYOffset = k.o1 + m * (0 - k.o1),
    };
}

double SmileCurve::riseAboveRoot(double size, double sag, double pop)
{
    const Shape k = shape(size, unit(sag));
    // The tips sit half the opening to either side of the lowest point, hence the cosine of the
    // half angle.
    return pop * (k.w / 2 + k.r1 * (1 - std::cos(std::min(k.a1, kTwoPi) / 2)));
}

SmileRadius SmileCurve::clampedRadius(double size, double sag, double morph, double pop, double stroke)
{
    const double g = unit(sag);
    const double m = unit(morph);
    const Shape k = shape(size, g);
    const double r = k.r1 + m * (k.r0 - k.r1);
    const double a = sweep(g, m, 1);
    const double d = std::max(1 - std::cos(std::min(a, kTwoPi) / 2), 0.001);
    // Takes the full-sag height whatever `sag` is, removes half the stroke and divides by the
    // arc's height per unit of radius. Box 100, stroke 21, morph 1: (44.4 - 10.5) / 2 gives about
    // 17.
    const double limit = std::max(riseAboveRoot(size, 1, wellPop) - stroke / 2, 2.0) / d;
    return SmileRadius { .radius = std::min(limit, pop * r), .sweep = a };
}

SmileLayout SmileCurve::companionMark(double distance)
{
    return layout(companionBox, SmileSag::progress(distance), 0, 1);
}

double SmileSag::progress(double distance)
{
    return unit(distance / visualMax);
}

int SmileSag::flipbookFrame(double progress)
{
    if (!(progress > 0)) return 0;
    // Five frames make four steps: a pull of 30 is progress 0.125, so 0.5 rounds up to frame 1.
    const double frame = roundHalfAwayFromZero(std::min(progress, 1.0) * (frameCount - 1));
    return clampValue(static_cast<int>(frame), 0, frameCount - 1);
}

int SmileSag::nearestFrame(double distance)
{
    return flipbookFrame(progress(distance));
}

int SmileSag::step(int from, int toward)
{
    if (from < toward) return std::min(from + 1, frameCount - 1);
    if (from > toward) return std::max(from - 1, 0);
    return from;
}

} // namespace bexo
