/*
 * Checks a ruler with nine evenly spaced marks, at 300, 600, 900, 1800, 2700, 3600, 7200, 10800
 * and 14400 seconds. The curve runs straight from mark to mark, starting at 10 seconds for travel
 * 0, and travel is its inverse. For the final value, a well at one of the first three marks wins
 * if the travel is near enough; otherwise the curve's value is quantized.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

#include "core/pull/DurationMap.h"
#include "core/pull/PullMap.h"
#include "core/pull/PullRuler.h"

using namespace bexo;

namespace {
// Nine marks in 360 put every mark on a multiple of 40, which keeps the expected travels easy to
// work out by hand.
constexpr double kRoom = 360; // spacing 40
}

TEST(PullRuler, RoomAndMarks)
{
    // The room doesn't shrink below 48; the subtraction used for 300 would leave only 43.52 here.
    EXPECT_EQ(PullRuler::room(100), 48);
    EXPECT_NEAR(PullRuler::room(300), 243.52, 1e-9);
    EXPECT_EQ(PullRuler::room(300), 300 - 32.480000000000004 - 24);
    EXPECT_EQ(PullRuler::spacing(kRoom), 40);
    // A room of 0 is treated as 1, so the spacing stays above zero and can be divided by.
    EXPECT_EQ(PullRuler::spacing(0), 1.0 / 9);
    const auto marks = PullRuler::markTravels(kRoom);
    ASSERT_EQ(marks.size(), 9u);
    EXPECT_EQ(marks.front(), 40);
    EXPECT_EQ(marks.back(), 360);
}

TEST(PullRuler, SecondsAlongTheThread)
{
    struct Case {
        double travel;
        double seconds;
    } cases[] = {
        { -20, 10 },
        { 0, 10 },
        { 20, 160 },
        { 34, 300 },
        { 40, 300 },
        { 46, 300 },
        { 47, 360 },
        { 74, 600 },
        { 86, 600 },
        { 87, 660 },
        { 114, 900 },
        { 126, 900 },
        { 127, 1080 },
        { 160, 1800 },
        { 200, 2700 },
        { 260, 5400 },
        { 359.7, 14400 },
        { 359.8, 14400 },
        { 400, 14400 },
    };
    // The wells show at 46: the curve alone gives 345, which would round to 360, but the mark at
    // 40 is within 6 and holds the value at 300. At 47 the well lets go and 352.5 rounds to 360.
    for (const auto& c : cases) EXPECT_EQ(PullRuler::seconds(c.travel, kRoom), c.seconds) << c.travel;
    EXPECT_EQ(PullRuler::curve(20, kRoom), 155);
    EXPECT_EQ(PullRuler::curve(47, kRoom), 352.5);
    EXPECT_EQ(PullRuler::curve(kRoom, kRoom), 14400);
    EXPECT_EQ(PullRuler::curve(1000, kRoom), 14400);
}

TEST(PullRuler, WellsCaptureWithinTheMagnetAndTheNearestWins)
{
    EXPECT_EQ(PullRuler::capturedWell(46, kRoom), std::optional<double>(300));
    EXPECT_EQ(PullRuler::capturedWell(34, kRoom), std::optional<double>(300));
    EXPECT_EQ(PullRuler::capturedWell(47, kRoom), std::nullopt);
    EXPECT_EQ(PullRuler::capturedWell(81, kRoom), std::optional<double>(600));
    EXPECT_EQ(PullRuler::capturedWell(0, kRoom), std::nullopt);
    // With a small room the wells crowd together: the nearer one wins, the
    // earlier on a tie.
    const double small = 9; // spacing 1: wells at travel 1, 2, 3
    EXPECT_EQ(PullRuler::capturedWell(2.4, small), std::optional<double>(600));
    EXPECT_EQ(PullRuler::capturedWell(2.5, small), std::optional<double>(600));
    EXPECT_EQ(PullRuler::capturedWell(2.6, small), std::optional<double>(900));
    EXPECT_EQ(PullRuler::capturedWell(1.5, small), std::optional<double>(300));
}

TEST(PullRuler, TravelInvertsTheCurve)
{
    struct Case {
        double seconds;
        double travel;
    } cases[] = { { 5, 0 }, { 10, 0 }, { 10.01, 0 }, { 300, 40 }, { 450, 60 }, { 900, 120 }, { 2250, 180 },
        { 14399.5, 360 }, { 14400, 360 }, { 20000, 360 } };
    // Close to either end the result is the end itself. Strict interpolation would put 10.01 at
    // about 0.0014 and 14399.5 at about 359.994, both far outside the tolerance of 1e-9.
    for (const auto& c : cases) EXPECT_NEAR(PullRuler::travel(c.seconds, kRoom), c.travel, 1e-9) << c.seconds;
    for (double t : { 13.0, 77.0, 150.0, 333.0 })
        EXPECT_NEAR(PullRuler::travel(PullRuler::curve(t, kRoom), kRoom), t, 1e-9) << t;
}

TEST(PullRuler, QuantizeUsesCoarserStepsUpTheRuler)
{
    struct Case {
        double raw;
        double seconds;
    } cases[] = { { 0, 10 }, { 4, 10 }, { 155, 160 }, { 294, 290 }, { 296, 300 }, { 299, 300 }, { 300, 300 },
        { 329, 300 }, { 330, 360 }, { 3569, 3540 }, { 3599, 3600 }, { 3600, 3600 }, { 3749, 3600 }, { 3750, 3900 },
        { 14250, 14400 }, { 14399.4, 14400 }, { 14399.5, 14400 }, { 99999, 14400 } };
    // Steps are 10 below 300, 60 up to 3600 and 300 above, with halves going up: 3750 is 12.5
    // steps of 300 and becomes 3900.
    for (const auto& c : cases) EXPECT_EQ(PullRuler::quantize(c.raw), c.seconds) << c.raw;
}

TEST(PullRuler, PassedMark)
{
    struct Case {
        double travel;
        int mark;
    } cases[] = { { -5, -1 }, { 0, -1 }, { 39.98, -1 }, { 39.99, 0 }, { 40, 0 }, { 79.99, 1 }, { 359.9, 7 }, { 360, 8 },
        { 500, 8 } };
    // Marks count from 0, with -1 for none passed and 8 as the highest. A travel 0.01 short of a
    // mark already counts as passing it, while 0.02 short does not.
    for (const auto& c : cases) EXPECT_EQ(PullRuler::passedMark(c.travel, kRoom), c.mark) << c.travel;
}

TEST(PullRuler, StatedConstants)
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
    // The cap is also the last entry of this list and of the steps below, so the three have to
    // change together.
    EXPECT_EQ(PullRuler::restLabels, (std::array<double, 4> { 300, 900, 3600, 14400 }));
    EXPECT_EQ(PullRuler::voiceOverSteps,
        (std::array<double, 11> { 10, 60, 300, 600, 900, 1800, 2700, 3600, 7200, 10800, 14400 }));
}

TEST(PullRuler, EveryMarkStandsAtItsNinth)
{
    const auto travels = PullRuler::markTravels(360);
    ASSERT_EQ(travels.size(), 9u);
    for (size_t i = 0; i < travels.size(); ++i) EXPECT_DOUBLE_EQ(travels[i], 40.0 * (i + 1)) << i;
    EXPECT_EQ(PullRuler::curve(340, 360), 12600);
}
