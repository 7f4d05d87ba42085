/*
 * Checks the fixed numbers of the pull code and the edge values where its rounding, snapping and
 * mark layout change behaviour. The comparisons are nearly all exact, so even a tiny change in
 * rounding or in a window's width shows up here.
 */
#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "core/pull/DurationMap.h"
#include "core/pull/PullMap.h"
#include "core/pull/PullRuler.h"

using namespace bexo;

TEST(PullExaminer, StatedConstants)
{
    EXPECT_EQ(DurationMap::minimum, 10);
    EXPECT_EQ(DurationMap::maximum, 86400);
    EXPECT_EQ(DurationMap::namedSnaps, (std::array<double, 3> { 300, 600, 900 }));
    EXPECT_EQ(PullMap::slack, 28);
    EXPECT_EQ(PullMap::fifteenMinuteExtra, 360);
    EXPECT_EQ(PullRuler::cap, 14400);
    EXPECT_EQ(PullRuler::slop, 8);
    EXPECT_EQ(PullRuler::cancelTravel, -24);
    EXPECT_EQ(PullRuler::cancelRearm, -16);
    EXPECT_EQ(PullRuler::magnet, 6);
    EXPECT_EQ(PullRuler::magnetRelease, 8);
    EXPECT_EQ(PullRuler::restLabels, (std::array<double, 4> { 300, 900, 3600, 14400 }));
    EXPECT_EQ(PullRuler::voiceOverSteps,
        (std::array<double, 11> { 10, 60, 300, 600, 900, 1800, 2700, 3600, 7200, 10800, 14400 }));
}

TEST(PullExaminer, StepEdgesAndJustOutsideTheSnapWindows)
{
    struct Pair {
        double in;
        double out;
    };
    // quantize on its own: the step changes at 60, 180, 1200 and 3600 s
    const Pair quantize[] = { { 5, 10 }, { 10.5, 11 }, { 177.5, 180 }, { 187.5, 195 }, { 86399.9, 86400 } };
    // A value halfway between two steps goes up: 187.5 is 12.5 steps of 15 and gives 13 steps,
    // 195. Values below the minimum are raised to 10.
    for (auto [in, out] : quantize) {
        SCOPED_TRACE(in);
        EXPECT_EQ(DurationMap::quantize(in), out);
    }
    // The window around 600 ends at 627 and the one around 900 at 940.5. Just past them the plain
    // step of 15 decides, giving 630 and 945.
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

TEST(PullExaminer, EveryMarkStandsAtItsNinth)
{
    const auto travels = PullRuler::markTravels(360);
    ASSERT_EQ(travels.size(), 9u);
    for (size_t i = 0; i < travels.size(); ++i) EXPECT_DOUBLE_EQ(travels[i], 40.0 * (i + 1)) << i;
    // 340 is halfway between the last two marks, 10800 and 14400.
    EXPECT_EQ(PullRuler::curve(340, 360), 12600);
}
