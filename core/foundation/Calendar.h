#pragma once
// The Gregorian calendar of one time zone, backed by ICU: day keys, starts
// of days and weeks, components and day arithmetic that keeps the wall time
// across daylight-saving changes. One Calendar may be used from several
// threads (statistics run off the main thread); its ICU scratch is locked.

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "core/foundation/Instant.h"

#include <unicode/uversion.h>

U_NAMESPACE_BEGIN
class Calendar;
U_NAMESPACE_END

namespace bexo {

// Weekdays numbered 1 (Sunday) to 7 (Saturday).
enum class Weekday { sunday = 1, monday, tuesday, wednesday, thursday, friday, saturday };

struct DateComponents {
    int year = 0;
    int month = 0; // 1 to 12
    int day = 0; // 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;
    Weekday weekday = Weekday::sunday;
};

class Calendar {
public:
    // An unknown zone identifier falls back to UTC.
    explicit Calendar(std::string_view timeZoneID = "UTC", Weekday firstWeekday = Weekday::monday);
    // The system's zone (TZ, then /etc/localtime).
    static Calendar current(Weekday firstWeekday = Weekday::monday);

    Calendar(const Calendar& other);
    Calendar& operator=(const Calendar& other);
    Calendar(Calendar&&) noexcept;
    Calendar& operator=(Calendar&&) noexcept;
    ~Calendar();

    const std::string& timeZoneID() const { return zoneID_; }
    Weekday firstWeekday() const { return firstWeekday_; }

    DateComponents components(Instant instant) const;
    // The instant of the given local date and time; a time that does not
    // exist (skipped by a DST change) resolves forward as ICU does.
    Instant date(int year, int month, int day, int hour = 0, int minute = 0, double second = 0) const;

    Instant startOfDay(Instant instant) const;
    // Same local time `days` later (or earlier when negative).
    Instant addingDays(Instant instant, int days) const;
    Instant startOfNextDay(Instant instant) const { return addingDays(startOfDay(instant), 1); }
    // 00:00 on the first weekday of the week that holds `instant`.
    Instant startOfWeek(Instant instant) const;
    bool isSameDay(Instant a, Instant b) const;
    // Calendar days from the day of `from` to the day of `to`.
    int daysBetween(Instant from, Instant to) const;

    // "yyyy-MM-dd" of the local day.
    std::string dayKey(Instant instant) const;
    // Start of the day a key names; malformed keys give no value.
    std::optional<Instant> startOfDay(std::string_view dayKey) const;

private:
    std::string zoneID_;
    Weekday firstWeekday_;
    std::unique_ptr<icu::Calendar> calendar_; // scratch state, guarded by mutex_
    mutable std::recursive_mutex mutex_;
};

} // namespace bexo
