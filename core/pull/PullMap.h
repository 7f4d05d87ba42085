#pragma once
// Pull distance in points to a timer length: slow at first, ever faster.

namespace bexo {

struct PullMap {
    PullMap() = delete;

    // Distance that still gives the minimum length.
    static constexpr double slack = 28;
    // Distance beyond the slack at which the curve reaches 15 minutes.
    static constexpr double fifteenMinuteExtra = 360;
    // ln(900 / 10) / 360 per point.
    static const double growth;

    static double seconds(double distance);
    // Measured from the end of the slack; the maximum does not enter.
    static double seconds(double distanceDown, double maxDistance);
};

} // namespace bexo
