#pragma once
// A mark-based pull along a thread: nine evenly spaced marks from 5 minutes
// to 4 hours, and wells at 5, 10 and 15 minutes that capture the pull.

#include <array>
#include <optional>
#include <vector>

namespace bexo {

struct PullRuler {
    PullRuler() = delete;

    static constexpr double cap = 14400;
    // Gesture thresholds in points, for the gesture that drives a ruler.
    static constexpr double slop = 8;
    static constexpr double cancelTravel = -24;
    static constexpr double cancelRearm = -16;
    static constexpr double magnet = 6;
    static constexpr double magnetRelease = 8;
    static constexpr std::array<double, 10> stops { 10, 300, 600, 900, 1800, 2700, 3600, 7200, 10800, 14400 };
    static constexpr std::array<double, 9> markSeconds { 300, 600, 900, 1800, 2700, 3600, 7200, 10800, 14400 };
    static constexpr std::array<double, 3> wells { 300, 600, 900 };
    static constexpr std::array<double, 4> restLabels { 300, 900, 3600, 14400 };
    static constexpr std::array<double, 11> voiceOverSteps { 10, 60, 300, 600, 900, 1800, 2700, 3600, 7200, 10800,
        14400 };

    static double room(double threadHeight);
    static double spacing(double room);
    static std::vector<double> markTravels(double room);
    static double curve(double travel, double room);
    static double travel(double seconds, double room);
    static std::optional<double> capturedWell(double travel, double room);
    static double quantize(double seconds);
    static double seconds(double travel, double room);
    static int passedMark(double travel, double room);
};

} // namespace bexo
