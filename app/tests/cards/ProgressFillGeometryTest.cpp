/*
 * Checks how a bar's filled width splits into a solid part and a soft edge, and how the share left
 * turns into the share gone, with input out of range or not a number.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "app/cards/ProgressFillGeometry.h"

using namespace bexo;

TEST(ProgressFillGeometry, SolidPartEndsHalfAFeatherBeforeTheFilledWidth)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double fraction;
        ProgressFillGeometry expected;
    };
    // With width 300 and feather 18, a half gives 150 filled, solid up to 150 - 9 = 141. Fractions
    // are held to 0..1, and NaN counts as 0.
    const Case cases[] {
        { 0.5, { 141, 18 } },
        { 0.01, { 0, 12 } }, // x = 3: no solid part, fade of 3 + 9
        { 0, { 0, 0 } }, // only the track
        { -0.4, { 0, 0 } },
        { 1, { 291, 18 } },
        { 1.7, { 291, 18 } },
        { nan, { 0, 0 } },
        { inf, { 291, 18 } },
        { -inf, { 0, 0 } },
    };
    for (const Case& c : cases) EXPECT_EQ(ProgressFillGeometry::of(300, c.fraction, 18), c.expected) << c.fraction;
}

TEST(ProgressFillGeometry, RowsFillTheShareOfTimeGone)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double progress;
        double elapsed;
    };
    // NaN counts as no time left, so the row is full.
    const Case cases[] { { 1, 0 }, { 0.25, 0.75 }, { 0, 1 }, { 1.4, 0 }, { -0.1, 1 }, { nan, 1 } };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(ProgressFillGeometry::shareElapsed(c.progress), c.elapsed);
}
