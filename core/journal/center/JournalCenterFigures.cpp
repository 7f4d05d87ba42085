// The journal's figures as the views ask for them: by day, over the whole
// journal, and the progress line of each achievement.

#include "core/journal/center/JournalCenter.h"

#include <algorithm>

#include "core/journal/JournalMath.h"

namespace bexo {

namespace {

// Caps the reached part at the target, so a streak of 9 against a target of 7 reads "7/7", not
// "9/7".
std::string fraction(std::int64_t reached, std::int64_t of)
{
    return std::to_string(std::min(reached, of)) + "/" + std::to_string(of);
}

bool isFinishedPomodoro(const JournalEntry& e)
{
    return e.kind == JournalKind::pomodoro && e.endReason == JournalEndReason::finished;
}

} // namespace

// Returns copies, latest end first; entries with the same end keep their snapshot order. A day
// without entries gives an empty list.
std::vector<JournalEntry> JournalCenter::entries(std::string_view dayKey) const
{
    std::vector<JournalEntry> day;
    for (const auto& e : disk_.snapshot.entries)
        if (e.dayKey == dayKey) day.push_back(e);
    std::stable_sort(
        day.begin(), day.end(), [](const JournalEntry& a, const JournalEntry& b) { return a.endedAt > b.endedAt; });
    return day;
}

// Leaves out only the key of today, so a key later than today would be listed as well. Sorting
// must come before std::unique, which removes only neighbouring duplicates.
std::vector<std::string> JournalCenter::earlierDays(Instant today, const Calendar& calendar) const
{
    const std::string todayKey = calendar.dayKey(today);
    std::vector<std::string> days;
    for (const auto& e : disk_.snapshot.entries)
        if (e.dayKey != todayKey) days.push_back(e.dayKey);
    // Day keys are zero-padded, so text order is date order.
    std::sort(days.begin(), days.end(), std::greater<>());
    days.erase(std::unique(days.begin(), days.end()), days.end());
    return days;
}

std::int64_t JournalCenter::pomodoroCount(std::string_view dayKey) const
{
    return JournalMath::sessionCount(entries(dayKey));
}

std::int64_t JournalCenter::timerCount(std::string_view dayKey) const
{
    return JournalMath::timerCount(entries(dayKey));
}

double JournalCenter::focusSeconds(std::string_view dayKey) const
{
    return JournalMath::focusSeconds(entries(dayKey));
}

JournalWaterDay JournalCenter::water(std::string_view dayKey) const
{
    return JournalMath::water(dayKey, disk_.snapshot.water);
}

// Works from the whole journal, not from one day's entries, since a streak spans days.
std::int64_t JournalCenter::streak(Instant today, const Calendar& calendar) const
{
    return JournalMath::streak(disk_.snapshot.entries, today, calendar);
}

std::string JournalCenter::achievementProgress(JournalAchievementID id, Instant today, const Calendar& calendar) const
{
    const auto& entries = disk_.snapshot.entries;
    // Each case gives "reached/target". The two yes-or-no achievements give "0/1" until met and an
    // empty text afterwards.
    switch (id) {
    case JournalAchievementID::firstPomodoro:
        return std::any_of(entries.begin(), entries.end(), isFinishedPomodoro) ? "" : "0/1";
    case JournalAchievementID::threeInARow:
        return fraction(streak(today, calendar), 3);
    case JournalAchievementID::fullWeek:
        return fraction(streak(today, calendar), 7);
    case JournalAchievementID::fullWaterDay: {
        const JournalWaterDay day = water(calendar.dayKey(today));
        return fraction(day.glasses, day.goal);
    }
    // Counts pomodoros whose end falls in the same calendar week as today, whatever their end
    // reason: unlike firstPomodoro, one stopped early counts too. Twelve of them still read
    // "10/10".
    case JournalAchievementID::tenInAWeek: {
        const Instant week = JournalMath::weekStart(today, calendar);
        const auto count = std::count_if(entries.begin(), entries.end(), [&](const JournalEntry& e) {
            return e.kind == JournalKind::pomodoro && JournalMath::weekStart(e.endedAt, calendar) == week;
        });
        return fraction(count, 10);
    }
    // Looks at the hour of the end, not of the start, on any day in the journal: a finish at 7:59
    // counts, one at 8:00 does not.
    case JournalAchievementID::firstThing: {
        const bool early = std::any_of(entries.begin(), entries.end(),
            [&](const JournalEntry& e) { return isFinishedPomodoro(e) && calendar.components(e.endedAt).hour < 8; });
        return early ? "" : "0/1";
    }
    }
    return "";
}

} // namespace bexo
