/*
 * Checks how work, break and round counts unfold into a list of phases, and what is derived from
 * that list: the total, the hover line and the bar widths. The spoken label and total line depend
 * on the process-wide text language, so the test that reads them sets it first.
 */
#include <gtest/gtest.h>

#include "app/pomodoro/PomodoroCycle.h"
#include "core/text/TextLookup.h"

using namespace bexo;
using P = PomodoroPhase;

TEST(PomodoroCycle, DefaultSetEndsInTheLongBreak)
{
    const auto cycle = PomodoroCycle::of(25, 5, 15, 4);
    const std::vector<PomodoroCycle::Phase> expected { { P::work, 25 }, { P::shortBreak, 5 }, { P::work, 25 },
        { P::shortBreak, 5 }, { P::work, 25 }, { P::shortBreak, 5 }, { P::work, 25 }, { P::longBreak, 15 } };
    EXPECT_EQ(cycle.phases, expected);
    EXPECT_EQ(cycle.totalMinutes(), 130);
    EXPECT_EQ(cycle.hoverLine(), "25 + 5 + 25 + 5 + 25 + 5 + 25 + 15");
    // Fewer than one round counts as one, and a lone round goes straight to the long break.
    for (int rounds : { 0, -3, 1 })
        EXPECT_EQ(PomodoroCycle::of(25, 5, 15, rounds).phases,
            (std::vector<PomodoroCycle::Phase> { { P::work, 25 }, { P::longBreak, 15 } }));
}

TEST(PomodoroCycle, ZeroWorkShowsOneButCountsZero)
{
    TextTables::setCurrentLanguage(TextLanguage::english);
    EXPECT_EQ(PomodoroCycle::bigMinutes(0), 1);
    EXPECT_EQ(PomodoroCycle::of(0, 5, 15, 1).totalMinutes(), 15);
    EXPECT_EQ(PomodoroCycle::accessibilityLabel(0, 5, 15, 4),
        "Pomodoro: 0 minutes focus, 5 minutes break, 15 minutes long break, 4 rounds");
    EXPECT_EQ(PomodoroCycle::accessibilityLabel(1, 1, 15, 1),
        "Pomodoro: 1 minute focus, 1 minute break, 15 minutes long break, 1 round");
    EXPECT_EQ(PomodoroCycle::totalLine(130), "130 min in all");
}

TEST(PomodoroCycle, BarCapsulesShareTheWidthButStayFourPointsWide)
{
    const auto cycle = PomodoroCycle::of(25, 5, 15, 4);
    // Seven gaps alone need 21 points, so at 15 every capsule falls back to the minimum of 4.
    const auto narrow = cycle.barWidths(15);
    ASSERT_EQ(narrow.size(), 8u);
    for (double w : narrow) EXPECT_DOUBLE_EQ(w, 4);
    // 260 points over 130 minutes is 2 a minute: 25 gives 50, 5 gives 10.
    const auto wide = cycle.barWidths(281); // 260 after the seven gaps
    EXPECT_DOUBLE_EQ(wide[0], 50);
    EXPECT_DOUBLE_EQ(wide[1], 10);
    EXPECT_DOUBLE_EQ(wide[7], 30);
    // With a total of zero there is no share to compute; the minimum still holds.
    EXPECT_DOUBLE_EQ(PomodoroCycle::of(0, 0, 0, 1).barWidths(100)[0], 4);
}
