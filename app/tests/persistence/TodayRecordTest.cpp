/*
 * Checks how one day's counters are written to preferences, read back and started afresh on a new
 * day. The helper `counted` builds a filled record and `store` puts its encoded bytes under the
 * key that TodayCounters uses. The current instant and the calendar are passed into the calls, so
 * the day boundaries don't depend on the machine's clock or zone. Where nothing may be written,
 * the write count is taken before the call and compared after it.
 */
#include <gtest/gtest.h>

#include <limits>
#include <unordered_set>

#include "app/model/TodayCounters.h"
#include "app/model/TodayRecord.h"
#include "platform/memory/InMemoryPreferences.h"

using namespace bexo;

namespace {

const Calendar kBerlin("Europe/Berlin");

TodayRecord counted(Instant day)
{
    TodayRecord r;
    r.day = day;
    r.pomodoros = 3;
    r.timers = 2;
    // The half second makes the mark's time a fraction, so a form that kept whole seconds would
    // fail the round trip.
    r.counted = { { *Uuid::fromText("0D8A5E1C-3F2B-4C6D-9E7F-112233445566"), day + 3600.5 } };
    return r;
}

void store(InMemoryPreferences& prefs, const TodayRecord& r)
{
    // The dereference needs a record that encodes; one with an infinite time gives no value here.
    prefs.setData("vesk.today", *r.encoded());
}

} // namespace

TEST(TodayRecordTest, JsonFormAndRoundTrip)
{
    const Instant day = kBerlin.date(2025, 3, 14);
    const TodayRecord r = counted(day);
    const Json json = r.toJson();
    EXPECT_EQ(dumpJson(json),
        "{\"day\":" + dumpJson(numberJson(day.secondsSinceReferenceDate()))
            + ",\"pomodoros\":3,\"timers\":2,\"counted\":[{\"id\":\"0D8A5E1C-3F2B-4C6D-9E7F-"
              "112233445566\",\"endedAt\":"
            + dumpJson(numberJson(day.secondsSinceReferenceDate() + 3600.5)) + "}]}");
    EXPECT_EQ(TodayRecord::fromJson(json), r);

    // Each round copies the complete form again, so exactly one key is absent at a time.
    for (const char* key : { "day", "pomodoros", "timers", "counted" }) {
        Json missing = json;
        missing.erase(key);
        EXPECT_FALSE(TodayRecord::fromJson(missing)) << key;
    }
    Json badMark = json;
    badMark["counted"][0].erase("endedAt");
    EXPECT_FALSE(TodayRecord::fromJson(badMark));
}

TEST(TodayRecordTest, EmptyIsTheDistantPastAndMarksHashByBothFields)
{
    const TodayRecord e = TodayRecord::empty();
    EXPECT_EQ(e.day.secondsSinceReferenceDate(), -63114076800.0);
    EXPECT_EQ(e, TodayRecord {});
    EXPECT_EQ(e.pomodoros, 0);
    EXPECT_EQ(e.timers, 0);
    EXPECT_TRUE(e.counted.empty());

    const Uuid a = Uuid::random();
    // The third mark repeats the first, and the second differs in its time alone, so three entries
    // leave two.
    std::unordered_set<TodayMark> marks { { a, Instant::sinceReferenceDate(1) }, { a, Instant::sinceReferenceDate(2) },
        { a, Instant::sinceReferenceDate(1) } };
    EXPECT_EQ(marks.size(), 2u);
}

TEST(TodayRecordTest, StartKeepsTodaysRecordAndReplacesAndWritesAnOlderOne)
{
    const Instant now = kBerlin.date(2025, 3, 14, 23, 30);
    {
        InMemoryPreferences prefs;
        store(prefs, counted(kBerlin.date(2025, 3, 14)));
        // Counted after `store`, which is itself a write.
        const int writes = prefs.writeCount("vesk.today");
        EXPECT_EQ(TodayCounters::stored(prefs, now, kBerlin), counted(kBerlin.date(2025, 3, 14)));
        EXPECT_EQ(prefs.writeCount("vesk.today"), writes);
    }
    {
        InMemoryPreferences prefs;
        store(prefs, counted(kBerlin.date(2025, 3, 13)));
        // The stored day is the 13th and now is the 14th, so the fresh record must also reach
        // preferences.
        const TodayRecord start = TodayCounters::stored(prefs, now, kBerlin);
        EXPECT_EQ(start, TodayRecord::fresh(now, kBerlin));
        EXPECT_EQ(start.day, kBerlin.date(2025, 3, 14));
        EXPECT_EQ(TodayRecord::decoded(*prefs.data("vesk.today")), start);
    }
    for (const char* stored : { "", "{\"day\":1}", "not json" }) {
        InMemoryPreferences prefs;
        if (*stored) prefs.setData("vesk.today", bytesOf(stored));
        const int writes = prefs.writeCount("vesk.today");
        EXPECT_EQ(TodayCounters::stored(prefs, now, kBerlin), TodayRecord::fresh(now, kBerlin)) << stored;
        // An unreadable value stays under its key at this point; only the returned record is
        // fresh.
        EXPECT_EQ(prefs.writeCount("vesk.today"), writes) << stored;
    }
}

TEST(TodayRecordTest, RollsOverOnlyOnAnotherDayOfTheCalendarItIsAsked)
{
    const TodayRecord r = counted(kBerlin.date(2025, 3, 14));
    EXPECT_FALSE(TodayCounters::rolledOver(r, kBerlin.date(2025, 3, 14, 23, 59, 59), kBerlin));
    auto next = TodayCounters::rolledOver(r, kBerlin.date(2025, 3, 15, 0, 0, 1), kBerlin);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->day, kBerlin.date(2025, 3, 15));
    EXPECT_EQ(next->pomodoros, 0);
    EXPECT_TRUE(next->counted.empty());
    // 23:30 in Berlin is already the next day in Tokyo.
    EXPECT_TRUE(TodayCounters::rolledOver(r, kBerlin.date(2025, 3, 14, 23, 30), Calendar("Asia/Tokyo")));
}

TEST(TodayRecordTest, ARecordThatDoesNotEncodeIsNotStored)
{
    InMemoryPreferences prefs;
    const TodayRecord kept = counted(kBerlin.date(2025, 3, 13));
    store(prefs, kept);
    TodayRecord broken = kept;
    // JSON has no number for infinity, so one such time makes the whole record fail to encode.
    broken.counted[0].endedAt = Instant::sinceReferenceDate(std::numeric_limits<double>::infinity());
    EXPECT_FALSE(broken.encoded());
    TodayCounters::save(prefs, broken);
    EXPECT_EQ(TodayRecord::decoded(*prefs.data("vesk.today")), kept);
}
