/*
 * Checks how water reminders are laid out in time: a series of cycles, each a primary fire with
 * two follow-ups, and a snooze put ahead of such a series. Both results have fires that fall too
 * close together thinned out, and the expected lists fix which one survives. The rest covers which
 * identifiers count as water reminders and which reply logs a glass.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/foundation/Calendar.h"
#include "core/water/WaterPlan.h"

using namespace bexo;

namespace {

const Calendar utc("UTC");

Instant at(int hour, int minute, int second = 0)
{
    // Seconds are added to the finished instant, so they may be negative or above 59: at(9, 0,
    // 100) is 9:01:40 and at(9, 0, -59) is 8:59:01.
    return utc.date(2025, 3, 5, hour, minute) + second;
}

} // namespace

TEST(WaterPlan, SeriesGivesABurstPerCycle)
{
    // The first primary comes one interval after the start, not at it, and follow-ups trail their
    // primary by 10 and 20 minutes. The identifier carries the cycle and then the follow-up
    // number.
    const std::vector<WaterFire> expected {
        { "bexo.reminder.water.0", at(10, 0), false },
        { "bexo.reminder.water.0.1", at(10, 10), true },
        { "bexo.reminder.water.0.2", at(10, 20), true },
        { "bexo.reminder.water.1", at(11, 0), false },
        { "bexo.reminder.water.1.1", at(11, 10), true },
        { "bexo.reminder.water.1.2", at(11, 20), true },
    };
    EXPECT_EQ(WaterPlan::intervalSeries(at(9, 0), 60, 2), expected);
    EXPECT_TRUE(WaterPlan::intervalSeries(at(9, 0), 60, 0).empty());
}

TEST(WaterPlan, IntervalBelowAMinuteCountsAsOne)
{
    // Primaries 60 s apart all stay; each cycle's follow-ups then collide with
    // later primaries, and the fire listed first wins.
    const auto fires = WaterPlan::intervalSeries(at(9, 0), 0, 3);
    std::vector<std::string> ids;
    for (const auto& f : fires) ids.push_back(f.identifier);
    // Primaries fall at 9:01 to 9:03, first follow-ups at 9:11 to 9:13 and second ones at 9:21 to
    // 9:23. The result is therefore ordered by time, not by cycle.
    EXPECT_EQ(ids,
        (std::vector<std::string> { "bexo.reminder.water.0", "bexo.reminder.water.1", "bexo.reminder.water.2",
            "bexo.reminder.water.0.1", "bexo.reminder.water.1.1", "bexo.reminder.water.2.1", "bexo.reminder.water.0.2",
            "bexo.reminder.water.1.2", "bexo.reminder.water.2.2" }));
    EXPECT_EQ(fires[1].date, at(9, 2));
}

TEST(WaterPlan, FollowUpsWinOverLaterPrimariesAtTheSameTime)
{
    const auto fires = WaterPlan::intervalSeries(at(9, 0), 10, 2);
    // Cycle 0: 9:10, 9:20, 9:30; cycle 1's primary at 9:20 is dropped, its
    // follow-ups at 9:30 (dropped) and 9:40 (kept).
    const std::vector<WaterFire> expected {
        { "bexo.reminder.water.0", at(9, 10), false },
        { "bexo.reminder.water.0.1", at(9, 20), true },
        { "bexo.reminder.water.0.2", at(9, 30), true },
        { "bexo.reminder.water.1.2", at(9, 40), true },
    };
    EXPECT_EQ(fires, expected);
}

TEST(WaterPlan, SnoozeComesFirstAndWinsTies)
{
    // The one cycle of 10 minutes would also fire at 12:10, 12:20 and 12:30, so its three fires
    // all lose to the snooze.
    const auto fires = WaterPlan::snoozed(at(12, 0), 10, 1);
    const std::vector<WaterFire> expected {
        { "bexo.reminder.water.snooze", at(12, 10), false },
        { "bexo.reminder.water.snooze.1", at(12, 20), true },
        { "bexo.reminder.water.snooze.2", at(12, 30), true },
    };
    EXPECT_EQ(fires, expected);

    // The series still counts from 12:00 and not from the snooze, so its primary is at 13:00 and
    // all six fires remain.
    const auto later = WaterPlan::snoozed(at(12, 0), 60, 1);
    ASSERT_EQ(later.size(), 6u);
    EXPECT_EQ(later[3], (WaterFire { "bexo.reminder.water.0", at(13, 0), false }));
}

TEST(WaterPlan, MergeKeepsFiresAMinuteApart)
{
    struct Case {
        int apart;
        std::size_t kept;
    };
    // At -59 the second entry is the earlier one and is kept, so time decides before list order
    // does.
    for (const auto& c : { Case { 59, 1 }, Case { 60, 2 }, Case { -59, 1 } }) {
        const auto fires = WaterPlan::dedupe({ { "a", at(9, 0), false }, { "b", at(9, 0, c.apart), false } });
        ASSERT_EQ(fires.size(), c.kept) << c.apart;
        EXPECT_EQ(fires[0].date, c.apart < 0 ? at(9, 0, c.apart) : at(9, 0)) << c.apart;
    }
    // A dropped fire is no reference: 0, 50 (dropped), 100 all but the middle.
    const auto chain = WaterPlan::dedupe(
        { { "a", at(9, 0), false }, { "b", at(9, 0, 50), false }, { "c", at(9, 0, 100), false } });
    ASSERT_EQ(chain.size(), 2u);
    EXPECT_EQ(chain[1].identifier, "c");
}

TEST(WaterPlan, WaterIdentifiersAndReplies)
{
    for (const char* id : { "bexo.reminder.water", "bexo.reminder.water.0", "bexo.reminder.water.3.2",
             "bexo.reminder.water.snooze", "bexo.reminder.water.snooze.1" })
        EXPECT_TRUE(WaterPlan::isWaterIdentifier(id)) << id;
    // Sharing the prefix is not enough: "waterfall" goes on without a dot and is refused.
    for (const char* id : { "", "vesk.water.nudge", "bexo.reminder.waterfall", "bexo.reminder.wate" })
        EXPECT_FALSE(WaterPlan::isWaterIdentifier(id)) << id;

    EXPECT_TRUE(logsAGlass(WaterReply::drank));
    for (auto r : { WaterReply::snoozed, WaterReply::dismissed, WaterReply::ignored })
        EXPECT_FALSE(logsAGlass(r));
    EXPECT_EQ(WaterPlan::categoryID, "WATER");
    EXPECT_EQ(WaterPlan::drankAction, "WATER_DRANK");
    EXPECT_EQ(WaterPlan::snoozeAction, "WATER_SNOOZE");
}
