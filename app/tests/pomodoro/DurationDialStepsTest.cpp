/*
 * Checks the duration dial's table and the arithmetic around it. Seconds are matched to the
 * nearest table index, a move takes the current seconds and a target index, and a drag distance
 * becomes an index offset.
 */
#include <gtest/gtest.h>

#include "app/pomodoro/DurationDialSteps.h"

using namespace bexo;
using D = DurationDialSteps;

TEST(DurationDialSteps, TableRunsFromFifteenSecondsToThreeHours)
{
    const auto& s = D::steps();
    // The marks fit steps of 15 s up to 300, 60 s up to 3600 and 300 s after that: 55 steps of 60
    // lead from index 19 to 74.
    const std::pair<int, double> marks[] { { 0, 15 }, { 19, 300 }, { 20, 360 }, { 74, 3600 }, { 75, 3900 },
        { 98, 10800 } };
    for (auto [index, seconds] : marks) EXPECT_DOUBLE_EQ(s[index], seconds) << index;
}

TEST(DurationDialSteps, NearestStepWithTiesToTheLowerOne)
{
    // 330 lies midway between 300 and 360 and takes 300; values outside the table clamp to its
    // ends.
    const std::pair<double, double> cases[] {
        { 100, 105 },
        { 330, 300 },
        { 0, 15 },
        { -50, 15 },
        { 20000, 10800 },
        { 3750, 3600 },
        { 3600, 3600 },
        { 22.5, 15 },
    };
    for (auto [seconds, step] : cases) EXPECT_DOUBLE_EQ(D::steps()[D::nearest(seconds)], step) << seconds;
}

TEST(DurationDialSteps, LabelsMarkWholeMinutesFiveMinutesAndHalfHours)
{
    const std::pair<double, std::optional<std::string>> cases[] {
        { 60, "1" },
        { 90, std::nullopt },
        { 300, "5" },
        { 360, std::nullopt },
        { 600, "10" },
        { 3600, "60" },
        { 3900, std::nullopt },
        { 5400, "1h30" },
        { 7200, "2h" },
        { 10800, "3h" },
        { 15, std::nullopt },
    };
    for (const auto& [seconds, label] : cases) EXPECT_EQ(D::label(seconds), label) << seconds;
}

TEST(DurationDialSteps, MovesWriteOnlyRealChangesAndStopAtTheEnds)
{
    EXPECT_FALSE(D::move(300, 19)); // already there: nothing written, no haptic
    const auto longer = D::move(300, 20);
    ASSERT_TRUE(longer);
    EXPECT_DOUBLE_EQ(longer->seconds, 360);
    EXPECT_FALSE(longer->labelled);
    EXPECT_TRUE(D::move(360, 21)->seconds == 420);
    EXPECT_TRUE(D::move(240, 19)->labelled);
    // The target is clamped before it is compared: -4 becomes index 0, a change from 30 but none
    // from 15.
    EXPECT_DOUBLE_EQ(D::move(30, -4)->seconds, 15);
    EXPECT_FALSE(D::move(15, -1));
    EXPECT_FALSE(D::move(10800, 120));
}

TEST(DurationDialSteps, DragLeftLengthensWithHalvesAwayFromZero)
{
    // Distance over spacing is rounded, then negated: 3.5 gives -4, -2.5 gives 3. Zero spacing
    // yields 0.
    EXPECT_EQ(D::dragOffset(3.4 * 10, 10), -3);
    EXPECT_EQ(D::dragOffset(3.5 * 10, 10), -4);
    EXPECT_EQ(D::dragOffset(-25, 10), 3);
    EXPECT_EQ(D::dragOffset(40, 0), 0);
    EXPECT_EQ(D::tickReach(300, 10), 16);
}
