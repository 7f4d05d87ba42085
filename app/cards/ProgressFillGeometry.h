#pragma once
// The feathered progress fill: how much of a width is solid and how wide
// its soft edge is, and the two shares the timer views fill (time left on
// the live card and the hero, time gone on the other-timer rows).

namespace bexo {

struct ProgressFillGeometry {
    // Width of the solid part from the leading edge.
    double solid = 0;
    // Width of the fade from the fill colour to clear, right after it.
    double fade = 0;

    bool operator==(const ProgressFillGeometry&) const = default;

    // A share to fill: not a number counts as 0, then clamped to 0...1 (an
    // infinite share clamps to its end).
    static double clampedFraction(double fraction);
    // The solid part ends `feather` / 2 before the filled width and the
    // fade spans `feather` centred on it; nothing at all for a share of 0.
    static ProgressFillGeometry of(double width, double fraction, double feather);

    // The share of time gone from a timer's countdown progress (its share
    // left): 1 when the progress is negative or not a number.
    static double shareElapsed(double countdownProgress);
};

} // namespace bexo
