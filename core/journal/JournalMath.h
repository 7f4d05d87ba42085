#pragma once
// The journal's figures: totals over entries, a day's water across devices,
// the day streak, week starts (Monday 00:00) and achievements. Pure: the
// caller passes the lists, the time and the calendar, so two devices holding
// the same journal compute the same figures.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/foundation/Calendar.h"
#include "core/foundation/Instant.h"
#include "core/journal/JournalAchievement.h"
#include "core/journal/JournalEntry.h"
#include "core/journal/JournalEnumerations.h"
#include "core/journal/JournalWaterShare.h"

namespace bexo {

struct JournalMath {
    JournalMath() = delete;

    // Pomodoro entries count whether they finished or were stopped early.
    static double focusSeconds(const std::vector<JournalEntry>& entries);
    static std::int64_t sessionCount(const std::vector<JournalEntry>& entries);
    static std::int64_t timerCount(const std::vector<JournalEntry>& entries);

    // Glasses summed over the day's shares; the goal of the latest-updated
    // one (at least 1); 0 of 8 without shares.
    static JournalWaterDay water(std::string_view dayKey, const std::vector<JournalWaterShare>& shares);

    // Consecutive Pomodoro days ending today, or yesterday when today has none yet.
    static std::int64_t streak(const std::vector<JournalEntry>& entries, Instant today, const Calendar& calendar);

    // Monday 00:00 of the date's week in the calendar's zone.
    static Instant weekStart(Instant date, const Calendar& calendar);

    // `existing` unchanged, followed by what the journal newly earns, dated
    // by the moment it was earned and carrying `device`.
    static std::vector<JournalAchievement> evaluate(const std::vector<JournalEntry>& entries,
        const std::vector<JournalWaterShare>& water, const std::vector<JournalAchievement>& existing,
        JournalDevice device, Instant now, const Calendar& calendar);

private:
    struct Runs {
        std::optional<Instant> reached3;
        std::optional<Instant> reached7;
    };
    // Day keys sorted ascending; the first moments a run of consecutive days
    // reaches three and seven days.
    static Runs longestRun(const std::vector<std::string>& days, const Calendar& calendar);
};

} // namespace bexo
