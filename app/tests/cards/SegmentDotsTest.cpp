/*
 * SegmentDots::of turns a round number and a set size into a dot count, the lit dot and its width,
 * and this test feeds it values outside the range.
 */
#include <gtest/gtest.h>

#include "app/cards/SegmentDots.h"
#include "core/text/TextLookup.h"

using namespace bexo;

TEST(SegmentDots, CountAndLitCapsuleStayInRange)
{
    TextTables::setCurrentLanguage(TextLanguage::english);
    struct Case {
        int round, rounds, count, current;
        double width;
    };
    // A set size of 12 is capped at 8 dots and 0 is raised to 1. Round 9 of 4 lights dot 4, and
    // round 0 lights dot 1.
    const Case cases[] {
        { 2, 4, 4, 2, 18 },
        { 1, 0, 1, 1, 84 },
        { 1, 1, 1, 1, 84 },
        { 3, 12, 8, 3, 7 },
        { 0, 4, 4, 1, 18 },
        { 9, 4, 4, 4, 18 },
    };
    for (const Case& c : cases) {
        const SegmentDots dots = SegmentDots::of(c.round, c.rounds);
        EXPECT_EQ(dots.count, c.count) << c.rounds;
        EXPECT_EQ(dots.current, c.current) << c.round;
        EXPECT_DOUBLE_EQ(dots.capsuleWidth, c.width);
    }
    EXPECT_EQ(SegmentDots::of(9, 4).accessibilityLabel, "Pomodoro 4 of 4");
}
