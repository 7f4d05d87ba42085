#pragma once
// The day's counters, a part of the model: the record stored under
// "vesk.today", read once at construction, rolled over when the day changed
// and written back. The counts are only ever reset: nothing here (or
// anywhere) adds to them.

#include <functional>
#include <optional>

#include "app/model/ModelField.h"
#include "app/model/TodayRecord.h"
#include "core/foundation/Calendar.h"
#include "core/foundation/Clock.h"
#include "core/foundation/Instant.h"
#include "platform/Preferences.h"

namespace bexo {

class TodayCounters {
public:
    // What the counters are kept with, all owned by whoever owns them.
    struct Services {
        Preferences& defaults;
        const Clock& clock;
        std::function<Calendar()> calendar;
    };

    // Reads the stored record (as stored() says), announcing nothing.
    // `ownerWillChange` fires before the record changes, before willChange.
    TodayCounters(Signal<>& ownerWillChange, Services services);
    TodayCounters(const TodayCounters&) = delete;
    TodayCounters& operator=(const TodayCounters&) = delete;

    // Fires before the record changes.
    PartSignal willChange;

    // Today's counts as stored.
    ModelField<TodayRecord> record;

    // Rolls the counts over, and writes them, when the day changed.
    void refresh();
    // Writes the record to "vesk.today".
    void save();

    // The record to start with: the stored one when it is for the day of
    // `now`; a stored record of another day gives a fresh one that is written
    // back at once; nothing stored, or nothing readable, gives a fresh one
    // and writes nothing.
    static TodayRecord stored(Preferences& defaults, Instant now, const Calendar& calendar);

    // The fresh record that replaces `current` once the day has changed;
    // none while it is still the same day.
    static std::optional<TodayRecord> rolledOver(const TodayRecord& current, Instant now, const Calendar& calendar);

    static void save(Preferences& defaults, const TodayRecord& record);

private:
    Services services_;
};

} // namespace bexo
