/*
 * Checks the pure calculations behind the widgets: fill fractions, the hourly choice of pose, the
 * lock screen layout and the shape paths. The functions keep no state between calls, so each
 * expectation stands alone. Much of the work is at the edges, such as zero goals, negative hours,
 * NaN fractions and widths too small for the content.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "core/mascot/WidgetGeometry.h"
#include "core/mascot/WidgetShapes.h"

using namespace bexo;

// The result stays within 0 and 1. A goal of 0 doesn't divide by zero: one glass then counts as
// full.
TEST(WaterFill, CountOverGoalCappedAtOne)
{
    EXPECT_EQ(WaterFill::fraction(3, 8), 0.375);
    EXPECT_EQ(WaterFill::fraction(1, 0), 1);
    EXPECT_EQ(WaterFill::fraction(4, 1), 1);
    EXPECT_EQ(WaterFill::fraction(0, 8), 0);
    EXPECT_EQ(WaterFill::fraction(-2, 8), 0);
}

// Hours are split into decks of five, each a permutation of the poses. Hour 7 lies in deck 1 at
// position 2, which holds index 3, the pose "WaterTricks". Neighbouring decks must not meet on the
// same pose: hour 4 gives "WaterPouty" and hour 5 "WaterThumbs".
TEST(MascotPoseReel, DealsHoursInDecksWithoutRepeatingAcrossADeck)
{
    EXPECT_EQ(MascotPoseReel::deck(0, 5), (std::vector<int> { 2, 3, 4, 1, 0 }));
    EXPECT_EQ(MascotPoseReel::deck(1, 5), (std::vector<int> { 4, 0, 3, 1, 2 }));
    const std::vector<std::string> poses(MascotPoseReel::companion.begin(), MascotPoseReel::companion.end());
    const char* expected[] = { "WaterGlass", "WaterTricks", "WaterThumbs", "WaterBored", "WaterPouty", "WaterThumbs",
        "WaterPouty", "WaterTricks", "WaterBored", "WaterGlass", "WaterPouty", "WaterTricks" };
    for (int hour = 0; hour < 12; ++hour) EXPECT_EQ(MascotPoseReel::pose(hour, poses), expected[hour]) << hour;
    EXPECT_EQ(MascotPoseReel::pose(3, {}), "");
    EXPECT_EQ(MascotPoseReel::index(7, 1), 0);
    EXPECT_EQ(MascotPoseReel::pose(-5, poses), MascotPoseReel::pose(0, poses)); // before 1970
    // Part hours are cut off: 7199 seconds is one second short of hour 2.
    EXPECT_EQ(MascotPoseReel::hourIndex(Instant::fromSecondsSince1970(7199)), 1);
}

// The smile gets the width left after the text and a fixed amount, 48 with the plus or 12 without.
// So 170 - 50 - 48 gives 72 and 120 - 50 - 12 gives 58, while 40 - 36 - 12 is negative and becomes
// 0. Dropping the plus is why the smile is wider at 120 than at 150.
TEST(LockSmileMetrics, FitTable)
{
    struct Case {
        double width, height;
        double smile, text;
        bool caption, plus;
        double captionSize, countSize;
    } cases[] = {
        { 170, 60, 72, 50, true, true, 12, 24 },
        { 150, 60, 52, 50, true, true, 10, 22 },
        { 120, 60, 58, 50, true, false, 10, 22 },
        { 100, 60, 44, 44, false, false, 10, 22 },
        { 80, 60, 32, 36, false, false, 10, 22 },
        { 40, 40, 0, 36, false, false, 10, 22 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        const auto layout = LockSmileMetrics::fit(c.width, c.height);
        EXPECT_DOUBLE_EQ(layout.smileWidth, c.smile);
        EXPECT_EQ(layout.textWidth, c.text);
        EXPECT_EQ(layout.showsCaption, c.caption);
        EXPECT_EQ(layout.showsPlus, c.plus);
        EXPECT_EQ(layout.captionSize, c.captionSize);
        EXPECT_EQ(layout.countSize, c.countSize);
    }
    EXPECT_NEAR(LockSmileMetrics::fit(170, 60).smileHeight, 35.17, 0.01);
    // Even with no width left for the smile, its height is computed as for a width of 1.
    EXPECT_DOUBLE_EQ(LockSmileMetrics::fit(40, 40).smileHeight, LockSmileMetrics::height(1));
    // Here the height is the limit: 30 allows a smile 22 high, and the width shrinks with it from
    // 72 to about 45 to keep the proportions.
    const auto squeezed = LockSmileMetrics::fit(170, 30);
    EXPECT_NEAR(squeezed.smileWidth, 45.04, 0.01);
    EXPECT_NEAR(squeezed.smileHeight, 22, 1e-9);
    EXPECT_EQ(LockRingMetrics::radius(60), 25.5);
}

TEST(WidgetShapes, ArcsAtFractions)
{
    const WidgetRect rect { 0, 0, 100, 60 };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // NaN needs its own case because every ordered comparison with it is false, so a plain test
    // for zero or less would let it through.
    for (double f : { 0.0, -1.0, nan }) {
        EXPECT_TRUE(LockSmileShape { f }.path(rect).empty()) << f;
        EXPECT_TRUE(LockRingShape { f }.path(rect).empty()) << f;
    }
    const auto full = std::get<ShapeArc>(LockSmileShape {}.path(rect).at(0));
    // The full smile reaches 1.06 radians to either side of pi / 2, the lowest point, as y grows
    // downwards.
    EXPECT_DOUBLE_EQ(full.startAngle, 0.5107963267948965);
    EXPECT_DOUBLE_EQ(full.endAngle, 2.6307963267948966);
    EXPECT_FALSE(full.clockwise);
    // The arc spans 2 sin(1.06) radii and a third of a radius is kept free at each end, about
    // 2.411 radii in all. The same third is kept below the arc, hence the centre's height.
    const double r = 100 / 2.4113776313566393;
    EXPECT_DOUBLE_EQ(full.centre.y, 60 - r / 3 - r);
    const auto half = std::get<ShapeArc>(LockSmileShape { 0.5 }.path(rect).at(0));
    EXPECT_TRUE(half.clockwise);
    EXPECT_NEAR(half.endAngle, std::numbers::pi / 2, 1e-12); // down to the lowest point
    EXPECT_EQ(LockSmileShape { 1.5 }.path(rect), LockSmileShape { 1.0 }.path(rect));

    const auto quarter = std::get<ShapeArc>(LockRingShape { 0.25 }.path(rect).at(0));
    EXPECT_DOUBLE_EQ(quarter.startAngle, -std::numbers::pi / 2);
    EXPECT_NEAR(quarter.endAngle, 0, 1e-12);
    // From a full turn on the ring is a circle, since an arc would start and end at the same
    // angle.
    for (double f : { 1.0, 1.5 }) EXPECT_TRUE(std::holds_alternative<ShapeCircle>(LockRingShape { f }.path(rect).at(0)));
    EXPECT_TRUE(std::holds_alternative<ShapeCircle>(LockRingShape {}.path(rect).at(0)));

    const auto plus = PlusMark { 10 }.path(rect);
    ASSERT_EQ(plus.size(), 2u);
    EXPECT_EQ(std::get<ShapeSegment>(plus[0]), (ShapeSegment { { 45, 30 }, { 55, 30 } }));
    const auto disc = DiscWithPlus { 10, 3 }.path(rect);
    // The radius is half the shorter side, so 60 gives 30 and the disc stays inside the rect.
    EXPECT_EQ(std::get<ShapeCircle>(disc[0]), (ShapeCircle { { 50, 30 }, 30 }));
    EXPECT_EQ(std::get<ShapeStrokedOutline>(disc[1]).width, 3);
}
