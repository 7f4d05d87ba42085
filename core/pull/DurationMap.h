#pragma once
// From a raw pulled length to the length that is shown and armed: clamped,
// snapped to 5, 10 and 15 minutes when close, else rounded to a step that
// grows with the length.

#include <array>

namespace bexo {

struct DurationMap {
    DurationMap() = delete;

    static constexpr double tenSeconds = 10;
    static constexpr double five = 300;
    static constexpr double ten = 600;
    static constexpr double fifteen = 900;
    static constexpr double day = 86400;
    static constexpr double minimum = tenSeconds;
    static constexpr double maximum = day;
    static constexpr std::array<double, 3> namedSnaps { five, ten, fifteen };
    // The steps of `neighbor`: from 90 minutes straight to a day.
    static constexpr std::array<double, 19> ladder { 10, 15, 20, 30, 45, 60, 90, 120, 180, 240, 300, 600, 900, 1200,
        1800, 2700, 3600, 5400, 86400 };

    static double clampPull(double seconds);
    static double magnetWindow(double snap);
    static double quantize(double seconds);
    static double present(double seconds);
    static double neighbor(double seconds, int delta);
};

} // namespace bexo
