/*
 * Computes the journal's totals, daily water, streak and achievements from lists the caller owns
 * and which stay unmodified. Days are matched by the key stored in each record, while weeks and
 * hours are worked out from instants through the calendar. The achievement pass sorts the
 * pomodoros by end time once, and the searches and week grouping after it rely on that order. It
 * shares the water sum with the single-day query, so both agree on when a goal is met.
 */
#include "core/journal/JournalMath.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <unordered_set>

#include "core/journal/JournalDay.h"

namespace bexo {

namespace {

constexpr std::int64_t kDefaultWaterGoal = 8;
constexpr std::size_t kTenInAWeek = 10;
constexpr int kFirstThingHourLimit = 8;

bool isPomodoro(const JournalEntry& e)
{
    return e.kind == JournalKind::pomodoro;
}

std::int64_t saturatingAdd(std::int64_t a, std::int64_t b)
{
    std::int64_t sum = 0;
    // Pins an overflowing sum of positive counts at the maximum instead of wrapping to a negative
    // total.
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? std::numeric_limits<std::int64_t>::max() : 0;
    return sum;
}

// The water of one day from its shares, in list order.
JournalWaterDay waterOf(std::string_view dayKey, const std::vector<const JournalWaterShare*>& shares)
{
    if (shares.empty()) return { std::string(dayKey), 0, kDefaultWaterGoal };
    std::int64_t glasses = 0;
    const JournalWaterShare* latest = nullptr;
    for (const auto* share : shares) {
        // A negative count adds nothing, so one bad share cannot lower the others: 3, -2 and 4
        // give 7.
        glasses = saturatingAdd(glasses, std::max<std::int64_t>(0, share->glasses));
        // Strictly later, so on equal times the goal of the share listed first stands.
        if (!latest || share->updatedAt > latest->updatedAt) latest = share;
    }
    return { std::string(dayKey), glasses, std::max<std::int64_t>(1, latest->goal) };
}

// A calendar whose weeks start on Monday, sharing the argument's zone.
Calendar mondayCalendar(const Calendar& calendar)
{
    // Week grouping must not depend on the user's chosen first weekday, so a calendar starting on
    // Sunday is replaced here.
    if (calendar.firstWeekday() == Weekday::monday) return calendar;
    return Calendar(calendar.timeZoneID(), Weekday::monday);
}

} // namespace

double JournalMath::focusSeconds(const std::vector<JournalEntry>& entries)
{
    double total = 0;
    for (const auto& e : entries)
        if (isPomodoro(e)) total += e.durationSeconds;
    return total;
}

std::int64_t JournalMath::sessionCount(const std::vector<JournalEntry>& entries)
{
    return std::count_if(entries.begin(), entries.end(), isPomodoro);
}

std::int64_t JournalMath::timerCount(const std::vector<JournalEntry>& entries)
{
    return std::count_if(
        entries.begin(), entries.end(), [](const JournalEntry& e) { return e.kind == JournalKind::timer; });
}

JournalWaterDay JournalMath::water(std::string_view dayKey, const std::vector<JournalWaterShare>& shares)
{
    std::vector<const JournalWaterShare*> ofDay;
    for (const auto& share : shares)
        if (share.dayKey == dayKey) ofDay.push_back(&share);
    return waterOf(dayKey, ofDay);
}

std::int64_t JournalMath::streak(const std::vector<JournalEntry>& entries, Instant today, const Calendar& calendar)
{
    // A set, because several pomodoros on one day count as one day.
    std::unordered_set<std::string> days;
    for (const auto& e : entries)
        if (isPomodoro(e)) days.insert(e.dayKey);
    if (days.empty()) return 0;

    Instant cursor = calendar.startOfDay(today);
    // A day still without a pomodoro does not break the streak: with none on the 10th but some on
    // the 9th and 8th, counting starts at the 9th and gives 2. If the 9th is empty too, the result
    // is 0.
    if (!days.contains(JournalDay::key(cursor, calendar))) cursor = calendar.addingDays(cursor, -1);
    std::int64_t count = 0;
    while (days.contains(JournalDay::key(cursor, calendar))) {
        ++count;
        // Steps by calendar day and not by 24 hours, so days shortened or lengthened by a clock
        // change are still counted once.
        cursor = calendar.addingDays(cursor, -1);
    }
    return count;
}

Instant JournalMath::weekStart(Instant date, const Calendar& calendar)
{
    return mondayCalendar(calendar).startOfWeek(date);
}

JournalMath::Runs JournalMath::longestRun(const std::vector<std::string>& days, const Calendar& calendar)
{
    std::vector<Instant> dates;
    dates.reserve(days.size());
    for (const auto& key : days)
        if (auto date = JournalDay::date(key, calendar)) dates.push_back(*date);
    std::sort(dates.begin(), dates.end());

    Runs runs;
    int run = 0;
    std::optional<Instant> previous;
    for (Instant date : dates) {
        // The next day is found through the calendar, since midnights may lie 23 or 25 hours
        // apart. A repeated day would restart the run at 1, so callers pass distinct keys.
        bool follows = previous && calendar.isSameDay(date, calendar.addingDays(calendar.startOfDay(*previous), 1));
        run = follows ? run + 1 : 1;
        // Only the first run to get this far sets the date: days 3, 4, 5 and later 10, 11, 12 give
        // the 5th.
        if (run == 3 && !runs.reached3) runs.reached3 = date;
        if (run == 7 && !runs.reached7) runs.reached7 = date;
        previous = date;
    }
    return runs;
}

std::vector<JournalAchievement> JournalMath::evaluate(const std::vector<JournalEntry>& entries,
    const std::vector<JournalWaterShare>& water, const std::vector<JournalAchievement>& existing, JournalDevice device,
    Instant now, const Calendar& calendar)
{
    // Held achievements keep their place and date; `grant` skips an identifier already in the
    // list, so evaluating again adds no duplicates.
    std::vector<JournalAchievement> result = existing;
    auto holds = [&](JournalAchievementID id) {
        return std::any_of(result.begin(), result.end(), [id](const JournalAchievement& a) { return a.id == id; });
    };
    auto grant = [&](JournalAchievementID id, Instant at) {
        if (!holds(id)) result.push_back({ id, at, device });
    };

    std::vector<const JournalEntry*> pomodoros;
    for (const auto& e : entries)
        if (isPomodoro(e)) pomodoros.push_back(&e);
    // Needed by the searches below, which take the first match as the earliest, and by the week
    // lists. Stable, so entries ending together stay in list order.
    std::stable_sort(pomodoros.begin(), pomodoros.end(),
        [](const JournalEntry* a, const JournalEntry* b) { return a->endedAt < b->endedAt; });

    // Applied only to the two "first" achievements; the day runs and the weekly ten also count
    // pomodoros stopped early.
    auto finished = [](const JournalEntry* e) { return e->endReason == JournalEndReason::finished; };
    if (auto first = std::find_if(pomodoros.begin(), pomodoros.end(), finished); first != pomodoros.end())
        grant(JournalAchievementID::firstPomodoro, (*first)->endedAt);

    auto early = std::find_if(pomodoros.begin(), pomodoros.end(), [&](const JournalEntry* e) {
        // The hour is local to the calendar's zone, and 7:59 qualifies while 8:00 does not.
        return finished(e) && calendar.components(e->endedAt).hour < kFirstThingHourLimit;
    });
    if (early != pomodoros.end()) grant(JournalAchievementID::firstThing, (*early)->endedAt);

    std::set<std::string> dayKeys;
    for (const auto* e : pomodoros) dayKeys.insert(e->dayKey);
    Runs runs = longestRun(std::vector<std::string>(dayKeys.begin(), dayKeys.end()), calendar);
    if (runs.reached3) grant(JournalAchievementID::threeInARow, *runs.reached3);
    if (runs.reached7) grant(JournalAchievementID::fullWeek, *runs.reached7);

    // Entries are in end order, so each week's list is sorted and a week's
    // bounds are asked of the calendar only when an entry leaves them.
    Calendar monday = mondayCalendar(calendar);
    std::map<Instant, std::vector<Instant>> weeks;
    std::optional<Instant> weekBegin, weekEnd;
    for (const auto* e : pomodoros) {
        // Both bounds are set together, so testing `weekBegin` also covers `weekEnd`. The end is
        // exclusive: a pomodoro ending exactly on Monday 00:00 belongs to the new week.
        if (!weekBegin || e->endedAt < *weekBegin || e->endedAt >= *weekEnd) {
            weekBegin = monday.startOfWeek(e->endedAt);
            weekEnd = monday.startOfWeek(monday.addingDays(*weekBegin, 7));
        }
        weeks[*weekBegin].push_back(e->endedAt);
    }
    std::optional<Instant> tenth;
    // Each list is sorted, so index 9 is the moment its week reached ten; the earliest such moment
    // among the weeks is kept.
    for (const auto& [start, ends] : weeks)
        if (ends.size() >= kTenInAWeek && (!tenth || ends[kTenInAWeek - 1] < *tenth)) tenth = ends[kTenInAWeek - 1];
    if (tenth) grant(JournalAchievementID::tenInAWeek, *tenth);

    // Days in ascending key order, so the same journal always earns the same date.
    std::map<std::string, std::vector<const JournalWaterShare*>> waterDays;
    for (const auto& share : water) waterDays[share.dayKey].push_back(&share);
    for (const auto& [key, shares] : waterDays) {
        JournalWaterDay day = waterOf(key, shares);
        if (day.glasses < day.goal) continue;
        std::optional<Instant> latest;
        // The day is dated by its last update, even if the goal was met by an earlier share.
        for (const auto* share : shares)
            if (!latest || share->updatedAt > *latest) latest = share->updatedAt;
        grant(JournalAchievementID::fullWaterDay, latest.value_or(now));
        // Only the first day that meets its goal counts; later ones could not be granted anyway.
        break;
    }
    return result;
}

} // namespace bexo
