/*
 * Checks day keys, day arithmetic and week starts in a calendar bound to a time zone, mostly on
 * dates where counting 24 hours per day goes wrong. The tests build an instant from local date
 * fields, derive a key or a day boundary from it, and compare that with a known date. Keys are
 * also turned back into the start of their day. The last test reads one calendar from several
 * threads.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "core/foundation/Calendar.h"

using namespace bexo;

TEST(Calendar, DayKeysAroundDaylightSavingChanges)
{
    struct Case {
        const char* zone;
        int year, month, day, hour, minute;
        const char* key;
    } cases[] = {
        // Europe/Madrid springs forward on 2024-03-31 and falls back on 2024-10-27.
        { "Europe/Madrid", 2024, 3, 30, 23, 30, "2024-03-30" },
        { "Europe/Madrid", 2024, 3, 31, 0, 30, "2024-03-31" },
        { "Europe/Madrid", 2024, 10, 26, 23, 30, "2024-10-26" },
        { "Europe/Madrid", 2024, 10, 27, 0, 30, "2024-10-27" },
        // America/New_York: 2024-03-10 and 2024-11-03.
        { "America/New_York", 2024, 3, 9, 23, 30, "2024-03-09" },
        { "America/New_York", 2024, 3, 10, 0, 30, "2024-03-10" },
        { "America/New_York", 2024, 11, 2, 23, 30, "2024-11-02" },
        { "America/New_York", 2024, 11, 3, 0, 30, "2024-11-03" },
    };
    for (const auto& c : cases) {
        Calendar calendar(c.zone);
        // The times lie half an hour from midnight, so an offset wrong by one hour would move some
        // of them to a neighbouring day.
        Instant at = calendar.date(c.year, c.month, c.day, c.hour, c.minute);
        EXPECT_EQ(calendar.dayKey(at), c.key) << c.zone << " " << c.key;
        auto components = calendar.components(at);
        EXPECT_EQ(components.hour, c.hour);
        EXPECT_EQ(components.minute, c.minute);
        // startOfDay takes either a key or an instant, and both routes must reach the same
        // midnight.
        EXPECT_EQ(calendar.startOfDay(calendar.dayKey(at)), calendar.startOfDay(at));
    }
}

TEST(Calendar, DayArithmeticKeepsWallTimeAcrossDst)
{
    Calendar madrid("Europe/Madrid");
    Instant saturday = madrid.date(2024, 3, 30, 12, 0);
    // The date moves by one and noon stays noon. Adding 24 hours instead would land at 13:00,
    // because the clock skips an hour that night.
    Instant sunday = madrid.addingDays(saturday, 1);
    EXPECT_EQ(sunday - saturday, 23 * 3600); // the short day
    EXPECT_EQ(madrid.components(sunday).hour, 12);
    EXPECT_EQ(madrid.startOfNextDay(saturday) - madrid.startOfDay(saturday), 24 * 3600);
    EXPECT_EQ(madrid.startOfNextDay(sunday) - madrid.startOfDay(sunday), 23 * 3600);
    // Counts midnights crossed, not elapsed time: only 60 hours pass here, yet the answer is 3.
    EXPECT_EQ(madrid.daysBetween(saturday, madrid.date(2024, 4, 2, 1, 0)), 3);
}

TEST(Calendar, WeeksStartOnTheFirstWeekday)
{
    Calendar utc("UTC");
    // 2025-01-01 is a Wednesday; its week began on Monday 2024-12-30.
    Instant wednesday = utc.date(2025, 1, 1, 15, 0);
    EXPECT_EQ(utc.dayKey(utc.startOfWeek(wednesday)), "2024-12-30");
    EXPECT_EQ(utc.components(utc.startOfWeek(wednesday)).hour, 0);
    EXPECT_EQ(utc.components(wednesday).weekday, Weekday::wednesday);
    // The default week starts on Monday; with Sunday first, the same Wednesday belongs to a week
    // that began a day earlier.
    Calendar sundayFirst("UTC", Weekday::sunday);
    EXPECT_EQ(sundayFirst.dayKey(sundayFirst.startOfWeek(wednesday)), "2024-12-29");
}

TEST(Calendar, MalformedKeysAndZones)
{
    Calendar utc("UTC");
    for (const char* bad : { "2024-02-30", "2024-13-01", "24-01-01", "2024/01/01", "2024-01-1x", "" })
        EXPECT_FALSE(utc.startOfDay(std::string_view(bad))) << bad;
    // An unknown zone name falls back to UTC instead of failing.
    EXPECT_EQ(Calendar("Not/AZone").timeZoneID(), "UTC");
}

TEST(Calendar, KeysBeyondTheCalendarAndSharedUse)
{
    Calendar utc("UTC");
    EXPECT_FALSE(utc.startOfDay(std::string_view("9999-12-32")));
    // Lookups from several threads on one calendar agree.
    Instant day = utc.date(2024, 6, 1, 12);
    std::vector<std::thread> threads;
    std::atomic<int> wrong { 0 };
    // Each thread copies t, since the loop goes on changing it. The rest is captured by reference
    // and stays alive until the joins below.
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 500; ++i)
                if (utc.dayKey(utc.addingDays(day, t)) != "2024-06-0" + std::to_string(1 + t)) ++wrong;
        });
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(wrong.load(), 0);
}
