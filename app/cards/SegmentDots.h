#pragma once
// The Pomodoro round indicator: up to eight capsules in an 84-point row,
// the current round's lit.

#include <string>

namespace bexo {

struct SegmentDots {
    static constexpr double kWidth = 84;
    static constexpr double kHeight = 6;
    static constexpr double kSpacing = 4;

    int count = 1;
    // 1-based, within 1...count.
    int current = 1;
    double capsuleWidth = kWidth;
    std::string accessibilityLabel;

    static SegmentDots of(int round, int rounds);
};

} // namespace bexo
