/*
 * Brings the round and the number of rounds into range and divides the row's fixed width among the
 * capsules.
 */
#include "app/cards/SegmentDots.h"

#include <algorithm>

#include "app/cards/CardTexts.h"

namespace bexo {

SegmentDots SegmentDots::of(int round, int rounds)
{
    SegmentDots dots;
    dots.count = std::clamp(rounds, 1, 8);
    // Needs the clamped count as its upper end: round 6 of 4 lights the fourth.
    dots.current = std::clamp(round, 1, dots.count);
    // Four capsules leave (84 - 12) / 4 = 18 each; a count of at least 1 keeps the division valid.
    dots.capsuleWidth = (kWidth - kSpacing * (dots.count - 1)) / dots.count;
    dots.accessibilityLabel
        = cardText("Pomodoro %lld of %lld", { std::to_string(dots.current), std::to_string(dots.count) });
    return dots;
}

} // namespace bexo
