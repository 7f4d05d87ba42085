#pragma once
// When the day's counters are read, rolled over and written. The counts are
// only ever reset: nothing here (or anywhere) adds to them.

#include <optional>

#include "app/model/TodayRecord.h"
#include "core/foundation/Calendar.h"
#include "core/foundation/Instant.h"
#include "platform/Preferences.h"

namespace bexo {

struct TodayCounters {
    TodayCounters() = delete;

    // The record to start with: the stored one when it is for the day of
    // `now`; a stored record of another day gives a fresh one that is written
    // back at once; nothing stored, or nothing readable, gives a fresh one
    // and writes nothing.
    static TodayRecord stored(Preferences& defaults, Instant now, const Calendar& calendar);

    // The fresh record that replaces `current` once the day has changed;
    // none while it is still the same day.
    static std::optional<TodayRecord> rolledOver(const TodayRecord& current, Instant now, const Calendar& calendar);

    static void save(Preferences& defaults, const TodayRecord& record);
};

} // namespace bexo
