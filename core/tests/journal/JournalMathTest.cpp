/*
 * Tests the journal's arithmetic: focus totals, water per day, streaks, week starts and the
 * achievements earned from entries and water shares. Most cases build entries at chosen local
 * times, pass them with a calendar, and compare counts or exact instants. Time zones matter
 * throughout, because an entry's day key is stored when it is built, while hours and weeks are
 * worked out in the calendar passed to the calculation. Achievement cases go through a local
 * evaluate helper that fixes the device and the current instant, or call JournalMath::evaluate
 * directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "JournalFixtures.h"
#include "core/journal/JournalMath.h"

using namespace bexo;
using journaltest::pomodoroEndingAt;
using journaltest::share;

namespace {

// The pointer refers into the list, so the list must outlive it. Passing a temporary works only
// when the result is used within the same expression.
const JournalAchievement* find(const std::vector<JournalAchievement>& list, JournalAchievementID id)
{
    auto it = std::find_if(list.begin(), list.end(), [id](const JournalAchievement& a) { return a.id == id; });
    return it == list.end() ? nullptr : &*it;
}

// The instant passed is one second after the reference date, long before the entries. The dates
// the tests expect come from the entries and shares, so a date taken from this instant would stand
// out at once.
std::vector<JournalAchievement> evaluate(const std::vector<JournalEntry>& entries, const Calendar& calendar,
    const std::vector<JournalWaterShare>& water = {}, const std::vector<JournalAchievement>& existing = {})
{
    return JournalMath::evaluate(
        entries, water, existing, JournalDevice::companion, Instant::sinceReferenceDate(1), calendar);
}

using ID = JournalAchievementID;

const Calendar& utc()
{
    static const Calendar c("UTC");
    return c;
}

// All dates fall in 2025, in UTC, so these instants do not meet a clock change.
Instant at(int m, int d, int h = 0, int min = 0)
{
    return utc().date(2025, m, d, h, min);
}

// The day key is taken from the end in UTC, so these entries should be evaluated with the same
// calendar.
JournalEntry pomodoro(Instant end, JournalEndReason reason = JournalEndReason::finished)
{
    JournalEntry e;
    e.id = Uuid::random();
    e.kind = JournalKind::pomodoro;
    e.plannedSeconds = 1500;
    e.durationSeconds = 1500;
    e.endReason = reason;
    e.startedAt = end - 1500;
    e.endedAt = end;
    e.dayKey = JournalDay::key(end, utc());
    return e;
}

// Returns the date by value, so unlike find it may be given a temporary list and the result kept.
std::optional<Instant> earned(const std::vector<JournalAchievement>& list, ID id)
{
    for (const auto& a : list)
        if (a.id == id) return a.earnedAt;
    return std::nullopt;
}

} // namespace

TEST(JournalMath, TotalsCountPomodorosWhetherFinishedOrStopped)
{
    Calendar utc("UTC");
    EXPECT_EQ(JournalMath::focusSeconds({}), 0);
    EXPECT_EQ(JournalMath::sessionCount({}), 0);
    EXPECT_EQ(JournalMath::timerCount({}), 0);
    EXPECT_EQ(JournalMath::streak({}, utc.date(2025, 3, 3), utc), 0);

    std::vector<JournalEntry> entries = {
        pomodoroEndingAt(utc.date(2025, 3, 3, 9), utc),
        pomodoroEndingAt(utc.date(2025, 3, 3, 10), utc, JournalEndReason::stoppedEarly, 600),
        journaltest::timerEndingAt(utc.date(2025, 3, 3, 11), utc, 300),
    };
    // The finished 1500 seconds and the stopped 600 make 2100; the 300 of the timer are left out.
    EXPECT_EQ(JournalMath::focusSeconds(entries), 2100);
    EXPECT_EQ(JournalMath::sessionCount(entries), 2);
    EXPECT_EQ(JournalMath::timerCount(entries), 1);
}

TEST(JournalMath, WaterOfADayJoinsDevices)
{
    Instant t = Instant::sinceReferenceDate(1000);
    std::vector<JournalWaterShare> shares = {
        share("2025-03-09", "A1", 3, 10, t),
        share("2025-03-09", "B2", 4, 7, t + 60),
        share("2025-03-10", "A1", 9, 9, t + 120),
    };
    // The glasses add up, 3 + 4 = 7, but the goal is not added: it comes from the share updated
    // last, B2 with 7. The share of 10 March plays no part.
    EXPECT_EQ(JournalMath::water("2025-03-09", shares), (JournalWaterDay { "2025-03-09", 7, 7 }));
    // A day without shares still gives a result, with no glasses and the default goal of 8.
    EXPECT_EQ(JournalMath::water("2025-03-11", shares), (JournalWaterDay { "2025-03-11", 0, 8 }));

    std::vector<JournalWaterShare> odd = {
        share("d", "A1", -4, 0, t), // negative glasses count as 0, a goal of 0 as 1
        share("d", "B2", 2, 5, t), // same update time: the first in list order gives the goal
    };
    // The glasses are 0 + 2. The goal of 0 comes from the first share and is raised to 1 after it
    // is chosen; the 5 of the second share is not used as a fallback.
    EXPECT_EQ(JournalMath::water("d", odd), (JournalWaterDay { "d", 2, 1 }));
}

TEST(JournalMath, StreakCountsBackFromTodayOrYesterday)
{
    Calendar utc("UTC");
    auto on = [&](int month, int day) { return pomodoroEndingAt(utc.date(2025, month, day, 12), utc); };
    // Today is 10 March, so a streak may begin on the 10th or the 9th. In the fourth case the
    // missing 9th ends it at 1, and in the last a timer alone does not count.
    Instant today = utc.date(2025, 3, 10, 18);
    struct Case {
        std::vector<JournalEntry> entries;
        std::int64_t streak;
    } cases[] = {
        { { on(3, 9), on(3, 8) }, 2 }, // none yet today
        { { on(3, 10), on(3, 9), on(3, 8) }, 3 },
        { { on(3, 8), on(3, 7), on(3, 6) }, 0 }, // none today nor yesterday
        { { on(3, 10), on(3, 8), on(3, 7) }, 1 },
        { { journaltest::timerEndingAt(utc.date(2025, 3, 10, 9), utc) }, 0 },
    };
    for (const auto& c : cases) EXPECT_EQ(JournalMath::streak(c.entries, today, utc), c.streak);
}

TEST(JournalMath, StreakAcrossDaylightSavingAndYearEnd)
{
    Calendar madrid("Europe/Madrid"); // 30 March 2025 has 23 hours
    std::vector<JournalEntry> spring;
    // Runs at half past midnight leave little room for error. Stepping back 24 hours from 00:01 on
    // 31 March lands at 23:01 on the 29th and skips the 30th, so the count must step by calendar
    // days.
    for (int day : { 28, 29, 30, 31 }) spring.push_back(pomodoroEndingAt(madrid.date(2025, 3, day, 0, 30), madrid));
    EXPECT_EQ(JournalMath::streak(spring, madrid.date(2025, 3, 31, 23, 59), madrid), 4);
    // Two minutes into 1 April there is no run yet, so the count starts from yesterday and the
    // streak stays at 4.
    EXPECT_EQ(JournalMath::streak(spring, madrid.date(2025, 4, 1, 0, 1), madrid), 4);

    std::vector<JournalEntry> autumn;
    // 26 October 2025 has 25 hours in Madrid, the opposite change.
    for (int day : { 25, 26, 27 }) autumn.push_back(pomodoroEndingAt(madrid.date(2025, 10, day, 23, 30), madrid));
    // It is 01:00 on the 27th and that day's run ends at 23:30. It still counts, because days are
    // matched by key and not by whether the end has passed.
    EXPECT_EQ(JournalMath::streak(autumn, madrid.date(2025, 10, 27, 1), madrid), 3);

    Calendar newYork("America/New_York");
    std::vector<JournalEntry> yearEnd = {
        pomodoroEndingAt(newYork.date(2024, 12, 30, 21), newYork),
        pomodoroEndingAt(newYork.date(2024, 12, 31, 23, 59), newYork),
        pomodoroEndingAt(newYork.date(2025, 1, 1, 0, 1), newYork),
    };
    EXPECT_EQ(JournalMath::streak(yearEnd, newYork.date(2025, 1, 1, 8), newYork), 3);
    EXPECT_EQ(JournalMath::streak(yearEnd, newYork.date(2025, 1, 2, 8), newYork), 3);
    // The stored keys count, in the calendar asked: in UTC these days are shifted.
    EXPECT_EQ(JournalMath::streak(yearEnd, Calendar("UTC").date(2025, 1, 1, 3), Calendar("UTC")), 3);
}

TEST(JournalMath, WeekStartsOnMondayMidnightInTheCalendarsZone)
{
    Calendar madrid("Europe/Madrid", Weekday::sunday); // the week rule ignores the first weekday
    Calendar utc("UTC");
    struct Case {
        Instant date;
        Instant start;
    } cases[] = {
        { madrid.date(2025, 3, 30, 23, 59), madrid.date(2025, 3, 24) }, // spring change inside the week
        { madrid.date(2025, 3, 31, 0, 0), madrid.date(2025, 3, 31) },
        { madrid.date(2025, 10, 26, 12), madrid.date(2025, 10, 20) },
        { madrid.date(2025, 1, 1, 8), madrid.date(2024, 12, 30) }, // across the year end
        { madrid.date(2027, 1, 3, 8), madrid.date(2026, 12, 28) },
    };
    // A Sunday belongs to the week that began six days earlier: 30 March goes back to the 24th,
    // and 3 January 2027 to 28 December 2026. Monday at 00:00 is its own week start.
    for (const auto& c : cases) EXPECT_EQ(JournalMath::weekStart(c.date, madrid), c.start);
    // 00:30 on Monday in Madrid is 22:30 on Sunday in UTC, so the same instant falls in the week
    // before.
    EXPECT_EQ(JournalMath::weekStart(madrid.date(2025, 3, 31, 0, 30), utc), utc.date(2025, 3, 24));
    EXPECT_EQ(madrid.firstWeekday(), Weekday::sunday);
}

TEST(JournalAchievements, FirstPomodoroAndFirstThingNeedAFinishedRun)
{
    Calendar madrid("Europe/Madrid");
    // The stopped run and the timer both end before the finished run and before 08:00, so counting
    // either of them would give an earlier date below.
    Instant stoppedAtSeven = madrid.date(2025, 3, 3, 7);
    Instant finishedAt0759 = madrid.date(2025, 3, 4, 7, 59);
    std::vector<JournalEntry> entries = {
        pomodoroEndingAt(finishedAt0759, madrid),
        pomodoroEndingAt(stoppedAtSeven, madrid, JournalEndReason::stoppedEarly, 120),
        journaltest::timerEndingAt(madrid.date(2025, 3, 1, 6), madrid),
    };
    auto earned = evaluate(entries, madrid);
    // One finished run earns both achievements with the same date, and nothing else is earned.
    ASSERT_EQ(earned.size(), 2u);
    EXPECT_EQ(
        earned[0], (JournalAchievement { JournalAchievementID::firstPomodoro, finishedAt0759, JournalDevice::companion }));
    EXPECT_EQ(
        earned[1], (JournalAchievement { JournalAchievementID::firstThing, finishedAt0759, JournalDevice::companion }));

    auto atEight = evaluate({ pomodoroEndingAt(madrid.date(2025, 3, 4, 8), madrid) }, madrid);
    EXPECT_TRUE(find(atEight, JournalAchievementID::firstPomodoro));
    // The limit is exclusive: a run that ends at 07:59 counts and one at exactly 08:00 does not.
    EXPECT_FALSE(find(atEight, JournalAchievementID::firstThing));
    // 08:00 in Madrid is 07:00 in London: the hour is the calendar's.
    EXPECT_TRUE(find(evaluate({ pomodoroEndingAt(madrid.date(2025, 3, 4, 8), madrid) }, Calendar("Europe/London")),
        JournalAchievementID::firstThing));
    EXPECT_TRUE(evaluate({}, madrid).empty());
}

TEST(JournalAchievements, RunsOfDaysAreDatedAtTheirDaysMidnight)
{
    Calendar madrid("Europe/Madrid");
    // These runs are stopped after 90 seconds, which shows that even a short, unfinished run marks
    // its day.
    auto onDays = [&](std::vector<int> days) {
        std::vector<JournalEntry> entries;
        for (int day : days)
            entries.push_back(
                pomodoroEndingAt(madrid.date(2025, 3, day, 21), madrid, JournalEndReason::stoppedEarly, 90));
        return entries;
    };
    // The 3rd is listed twice. A repeated day must neither break the run nor lengthen it.
    auto three = evaluate(onDays({ 1, 2, 3, 3 }), madrid);
    ASSERT_TRUE(find(three, JournalAchievementID::threeInARow));
    EXPECT_EQ(find(three, JournalAchievementID::threeInARow)->earnedAt, madrid.date(2025, 3, 3));
    EXPECT_FALSE(find(three, JournalAchievementID::fullWeek));
    // Every run here was stopped early, so the days count but no Pomodoro was finished.
    EXPECT_FALSE(find(three, JournalAchievementID::firstPomodoro));

    auto broken = evaluate(onDays({ 1, 2, 4, 5, 6 }), madrid);
    // The missing 3rd breaks the first run at two days, so the count restarts on the 4th and
    // reaches three on the 6th.
    EXPECT_EQ(find(broken, JournalAchievementID::threeInARow)->earnedAt, madrid.date(2025, 3, 6));

    // Wednesday to Tuesday across the spring change: seven days, two calendar weeks.
    std::vector<JournalEntry> crossing = onDays({ 26, 27, 28, 29, 30, 31 });
    crossing.push_back(pomodoroEndingAt(madrid.date(2025, 4, 1, 21), madrid));
    auto full = evaluate(crossing, madrid);
    ASSERT_TRUE(find(full, JournalAchievementID::fullWeek));
    // fullWeek needs seven days in a row, not a week from Monday to Sunday. The seventh day is 1
    // April, and its midnight is the date.
    EXPECT_EQ(find(full, JournalAchievementID::fullWeek)->earnedAt, madrid.date(2025, 4, 1));
    // The first three days are enough for threeInARow, so it is dated on the 28th and not moved by
    // the longer run.
    EXPECT_EQ(find(full, JournalAchievementID::threeInARow)->earnedAt, madrid.date(2025, 3, 28));
}

TEST(JournalAchievements, TenInAWeekTakesTheEarliestTenthEnd)
{
    Calendar madrid("Europe/Madrid");
    // After seven runs the days wrap round while the hour keeps rising: with firstDay 24, run 7
    // ends on the 24th at 16:00 and run 8 on the 25th at 17:00. No two runs of a week end at the
    // same time.
    auto week = [&](int firstDay, int count, int month = 3) {
        std::vector<JournalEntry> entries;
        for (int i = 0; i < count; ++i)
            entries.push_back(pomodoroEndingAt(madrid.date(2025, month, firstDay + i % 7, 9 + i), madrid));
        return entries;
    };
    // Monday 24 March to Sunday 30 March (the spring change) holds nine.
    std::vector<JournalEntry> nine = week(24, 9);
    EXPECT_FALSE(find(evaluate(nine, madrid), JournalAchievementID::tenInAWeek));
    // A tenth on Sunday 23:30 still falls in that week; Monday 00:00 would not.
    std::vector<JournalEntry> ten = nine;
    // This run ends at the very start of the next week, which leaves nine in one week and one in
    // the other.
    ten.push_back(pomodoroEndingAt(madrid.date(2025, 3, 31, 0, 0), madrid));
    EXPECT_FALSE(find(evaluate(ten, madrid), JournalAchievementID::tenInAWeek));
    // Only the tenth run changes. It is also the latest end of the week, so its own time becomes
    // the date.
    ten.back() = pomodoroEndingAt(madrid.date(2025, 3, 30, 23, 30), madrid);
    auto earned = evaluate(ten, madrid);
    ASSERT_TRUE(find(earned, JournalAchievementID::tenInAWeek));
    EXPECT_EQ(find(earned, JournalAchievementID::tenInAWeek)->earnedAt, madrid.date(2025, 3, 30, 23, 30));

    // Two qualifying weeks: the earlier tenth end wins, whatever the list order.
    std::vector<JournalEntry> both = week(3, 12);
    auto later = week(10, 10);
    // The later week goes in front, so the entries of the first week start at index 10, which the
    // loop below relies on.
    both.insert(both.begin(), later.begin(), later.end());
    std::vector<Instant> firstWeekEnds;
    for (int i = 0; i < 12; ++i) firstWeekEnds.push_back(both[10 + i].endedAt);
    std::sort(firstWeekEnds.begin(), firstWeekEnds.end());
    // Index 9 is the tenth end in time order, here 7 March at 20:00. Two more runs follow in that
    // week but do not move the date.
    EXPECT_EQ(find(evaluate(both, madrid), JournalAchievementID::tenInAWeek)->earnedAt, firstWeekEnds[9]);
}

TEST(JournalAchievements, FullWaterDayJoinsDevices)
{
    Calendar utc("UTC");
    Instant t = utc.date(2025, 3, 9, 10);
    // B2 was updated last, so its goal of 7 applies to the sum of 3 + 4 and the day is full.
    std::vector<JournalWaterShare> met
        = { share("2025-03-09", "A1", 3, 8, t), share("2025-03-09", "B2", 4, 7, t + 60) };
    auto earned = evaluate({}, utc, met);
    ASSERT_EQ(earned.size(), 1u);
    // The date is the latest update of that day's shares, the moment the joined total is known to
    // reach the goal.
    EXPECT_EQ(earned[0], (JournalAchievement { JournalAchievementID::fullWaterDay, t + 60, JournalDevice::companion }));

    // The same glasses, with the update times swapped: now the goal of 8 from A1 applies and 7
    // falls short.
    std::vector<JournalWaterShare> short_
        = { share("2025-03-09", "A1", 3, 8, t + 60), share("2025-03-09", "B2", 4, 7, t) };
    EXPECT_TRUE(evaluate({}, utc, short_).empty());
    EXPECT_EQ(evaluate({}, utc, { share("2025-03-09", "A1", 1, 0, t) }).size(), 1u); // goal 0 counts as 1
    // Since a goal of 0 is raised to 1, a day without any glass does not count as full.
    EXPECT_TRUE(evaluate({}, utc, { share("2025-03-09", "A1", 0, 0, t) }).empty());
}

TEST(JournalAchievements, FullWaterDayIsDatedByTheEarliestQualifyingDayKey)
{
    Calendar utc("UTC");
    // Listed latest day first: the date must not depend on the list order.
    std::vector<JournalWaterShare> shares = {
        share("2025-03-12", "A1", 8, 8, utc.date(2025, 3, 12, 20)),
        share("2025-03-10", "A1", 2, 8, utc.date(2025, 3, 10, 20)),
        share("2025-03-11", "A1", 9, 8, utc.date(2025, 3, 11, 20)),
    };
    std::vector<JournalWaterShare> reversed(shares.rbegin(), shares.rend());
    for (const auto& list : { shares, reversed }) {
        auto earned = evaluate({}, utc, list);
        ASSERT_EQ(earned.size(), 1u);
        EXPECT_EQ(earned[0].earnedAt, utc.date(2025, 3, 11, 20));
    }
}

TEST(JournalAchievements, HeldAchievementsAreNeverRedated)
{
    Calendar utc("UTC");
    std::vector<JournalEntry> entries;
    // Seven finished runs at 07:00 on seven days in a row earn four achievements: the two already
    // held below and two new ones. Seven runs are too few for tenInAWeek.
    for (int day = 1; day <= 7; ++day) entries.push_back(pomodoroEndingAt(utc.date(2025, 3, day, 7), utc));
    // The held dates lie in 2026, later than those the entries would give, so any redating towards
    // the true first day would show.
    std::vector<JournalAchievement> existing = {
        { JournalAchievementID::fullWeek, utc.date(2026, 1, 1), JournalDevice::computer },
        { JournalAchievementID::firstPomodoro, utc.date(2026, 1, 2), JournalDevice::computer },
    };
    auto once = evaluate(entries, utc, {}, existing);
    ASSERT_EQ(once.size(), 4u);
    // Held items keep their place at the front, in their own order, and the new ones follow.
    EXPECT_EQ(once[0], existing[0]);
    EXPECT_EQ(once[1], existing[1]);
    EXPECT_EQ(once[2].id, JournalAchievementID::firstThing);
    EXPECT_EQ(once[3].id, JournalAchievementID::threeInARow);
    EXPECT_EQ(once[3].earnedAt, utc.date(2025, 3, 3));
    // Feeding the result back in changes nothing, so evaluating again after each new entry adds no
    // duplicates.
    EXPECT_EQ(evaluate(entries, utc, {}, once), once);
}

TEST(JournalAchievements, AchievementDatesDoNotDependOnListOrder)
{
    // The first finished Pomodoro by end time, not by list position.
    auto firsts
        = JournalMath::evaluate({ pomodoro(at(3, 6, 10)), pomodoro(at(3, 6, 5)),
                                    pomodoro(at(3, 5, 4), JournalEndReason::stoppedEarly), pomodoro(at(3, 5, 9)) },
            {}, {}, JournalDevice::computer, at(12, 1), utc());
    // Sorted by end, the first finished run is 5 March at 09:00, though it is listed last. It
    // misses the 08:00 limit, so firstThing takes the next finished run, 6 March at 05:00.
    EXPECT_EQ(earned(firsts, ID::firstPomodoro), at(3, 5, 9));
    EXPECT_EQ(earned(firsts, ID::firstThing), at(3, 6, 5));

    // The earliest run of three days, listed after a later one.
    std::vector<JournalEntry> runs;
    // Both groups of three days are out of order inside as well, so the days must be sorted before
    // neighbours are compared.
    for (auto [m, d] : std::vector<std::pair<int, int>> { { 4, 2 }, { 4, 1 }, { 4, 3 }, { 3, 3 }, { 3, 1 }, { 3, 2 } })
        runs.push_back(pomodoro(at(m, d, 12), JournalEndReason::stoppedEarly));
    auto three = JournalMath::evaluate(runs, {}, {}, JournalDevice::computer, at(12, 1), utc());
    EXPECT_EQ(earned(three, ID::threeInARow), at(3, 3));
}

TEST(JournalAchievements, NewAchievementsAreAppendedInStepOrder)
{
    // One Monday-to-Sunday week: ten finished Pomodoros before 08:00 over
    // seven days in a row, and a full water day.
    std::vector<JournalEntry> entries;
    // The week starts on Monday 3 March. Seven morning runs here and three more at 07:30 make
    // exactly ten, the least that earns tenInAWeek.
    for (int d = 3; d <= 9; ++d) entries.push_back(pomodoro(at(3, d, 7)));
    for (int d = 3; d <= 5; ++d) entries.push_back(pomodoro(at(3, d, 7, 30)));
    const std::vector<JournalWaterShare> water { { "2025-03-04", "A", 8, 8, at(3, 4, 20), std::nullopt } };
    auto all = JournalMath::evaluate(entries, water, {}, JournalDevice::companion, at(12, 1), utc());
    std::vector<ID> ids;
    for (const auto& a : all) ids.push_back(a.id);
    // The water day dates from 4 March, before several of the others, yet comes last: the list
    // follows the steps, not the dates.
    EXPECT_EQ(ids,
        (std::vector<ID> {
            ID::firstPomodoro, ID::firstThing, ID::threeInARow, ID::fullWeek, ID::tenInAWeek, ID::fullWaterDay }));
    // Two runs on each of the first three days make six, and the single runs from the 6th to the
    // 9th bring the tenth on Sunday at 07:00.
    EXPECT_EQ(earned(all, ID::tenInAWeek), at(3, 9, 7));
    EXPECT_EQ(earned(all, ID::fullWaterDay), at(3, 4, 20));
}
