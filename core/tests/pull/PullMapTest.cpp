/*
 * Covers the two stages from a pull to a length. PullMap turns distance into seconds on an
 * exponential curve, and DurationMap makes a raw length presentable: it clamps to 10 through
 * 86400, snaps to 300, 600 or 900 when close enough, and otherwise rounds to a step that grows
 * with the length. The distance cases check both stages at once, so a changed window or step
 * breaks them too.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "core/pull/DurationMap.h"
#include "core/pull/PullMap.h"
#include "core/pull/PullRuler.h"

using namespace bexo;

TEST(DurationMap, PresentSnapsNearNamedLengthsAndRoundsToGrowingSteps)
{
    struct Case {
        double raw;
        double shown;
    } cases[] = {
        { -5, 10 },
        { 9, 10 },
        { 10, 10 },
        { 12.4, 12 },
        { 59.4, 59 },
        { 59.5, 60 },
        { 62.5, 65 },
        { 181, 180 },
        { 286.4, 285 },
        { 286.5, 300 },
        { 313.5, 300 },
        { 313.6, 315 },
        { 572.9, 570 },
        { 573, 600 },
        { 627, 600 },
        { 700, 705 },
        { 859.5, 900 },
        { 940.5, 900 },
        { 1190, 1185 },
        { 1215, 1230 },
        { 3590, 3600 },
        { 3629, 3600 },
        { 3630, 3660 },
        { 86400, 86400 },
        { 90000, 86400 },
    };
    for (const auto& c : cases) {
        const double shown = DurationMap::present(c.raw);
        EXPECT_EQ(shown, c.shown) << c.raw;
        // Presenting a shown length again must not move it. For instance 286.4 rounds to 285,
        // which is still outside the window that starts at 286.5, so a second pass doesn't pull it
        // to 300.
        EXPECT_EQ(DurationMap::present(shown), shown) << c.raw;
    }
    EXPECT_EQ(DurationMap::magnetWindow(300), 13.5);
    EXPECT_EQ(DurationMap::magnetWindow(600), 27);
    EXPECT_EQ(DurationMap::magnetWindow(900), 40.5);
    // The window is 4.5 percent of the length but at least 12; for 100 the percentage alone would
    // give 4.5.
    EXPECT_EQ(DurationMap::magnetWindow(100), 12);
    EXPECT_EQ(DurationMap::clampPull(10.5), 10.5);
    EXPECT_EQ(DurationMap::quantize(90000), 86400);
}

TEST(DurationMap, NeighborStepsAlongTheLadderAndStopsAtItsEnds)
{
    struct Case {
        double seconds;
        int delta;
        double expected;
    } cases[] = {
        { 300, 1, 600 },
        { 300, -1, 240 },
        { 10, -1, 10 },
        { 86400, 1, 86400 },
        { 5400, 1, 86400 },
        { 12.5, 0, 15 },
        { 7000, 0, 5400 },
        { 46000, -1, 5400 },
        { 45000, -1, 3600 },
        { 25, 0, 20 },
        { 17.4, 0, 15 },
        { 300, 100, 86400 },
        { 300, -100, 10 },
        { 60, 2, 120 },
    };
    // The start is first matched to the nearest ladder entry, then moved by delta and held at the
    // ends. 46000 is past 45900, the middle of 5400 and 86400, so it counts as 86400 and one step
    // down is 5400; 45000 counts as 5400 and steps down to 3600.
    for (const auto& c : cases)
        EXPECT_EQ(DurationMap::neighbor(c.seconds, c.delta), c.expected) << c.seconds << " " << c.delta;
}

TEST(PullMap, DistanceFollowsTheExponentialCurve)
{
    // This is ln(90) / 360: the curve starts at 10 when the slack of 28 is used up and reaches 900
    // after 360 more, at distance 388.
    EXPECT_DOUBLE_EQ(PullMap::growth, 0.012499471306472958);
    struct Case {
        double distance;
        double seconds;
    } cases[] = {
        { -40, 10 },
        { 0, 10 },
        { 28, 10 },
        { 50, 13 },
        { 100, 25 },
        { 200, 85 },
        { 290, 270 },
        { 296.5, 300 },
        { 300, 300 },
        { 303.5, 300 },
        { 350, 555 },
        { 352, 600 },
        { 359, 600 },
        { 388, 900 },
        { 384.5, 900 },
        { 391.4, 900 },
        { 400, 1050 },
        { 500, 3660 },
        { 600, 12720 },
        { 700, 44460 },
        { 760, 86400 },
        { 800, 86400 },
        { 5000, 86400 },
    };
    for (const auto& c : cases) EXPECT_EQ(PullMap::seconds(c.distance), c.seconds) << c.distance;

    // Outside the snap windows the neighbours round to their own steps.
    EXPECT_NE(PullMap::seconds(296.0), 300);
    // At 304 the curve gives about 315, just past the window's end at 313.5; at 296 it gives about
    // 285, just short of its start at 286.5.
    EXPECT_NE(PullMap::seconds(304.0), 300);
}

TEST(PullMap, DistanceDownIsMeasuredFromTheEndOfTheSlack)
{
    EXPECT_EQ(PullMap::seconds(360.0, 0.0), 900);
    EXPECT_EQ(PullMap::seconds(360.0, 1e9), 900);
    EXPECT_EQ(PullMap::seconds(-50.0, 100.0), 10);
    // The two-argument form takes a distance with the slack already removed, so 472 here equals
    // 500 in the other form.
    EXPECT_EQ(PullMap::seconds(472.0, 10.0), PullMap::seconds(500.0));
}

TEST(DurationMap, StepEdgesAndJustOutsideTheSnapWindows)
{
    struct Pair {
        double in;
        double out;
    };
    // quantize on its own: the step changes at 60, 180, 1200 and 3600 s
    const Pair quantize[] = { { 5, 10 }, { 10.5, 11 }, { 177.5, 180 }, { 187.5, 195 }, { 86399.9, 86400 } };
    for (auto [in, out] : quantize) {
        SCOPED_TRACE(in);
        EXPECT_EQ(DurationMap::quantize(in), out);
    }
    const Pair present[] = { { 627.1, 630 }, { 940.6, 945 } };
    for (auto [in, out] : present) {
        SCOPED_TRACE(in);
        EXPECT_EQ(DurationMap::present(in), out);
    }
    EXPECT_EQ(DurationMap::clampPull(5), 10);
    EXPECT_EQ(DurationMap::clampPull(86401), 86400);
    EXPECT_EQ(DurationMap::magnetWindow(1000), 45);
    // halfway between 120 and 180: the smaller entry
    EXPECT_EQ(DurationMap::neighbor(150, 0), 120);
}
