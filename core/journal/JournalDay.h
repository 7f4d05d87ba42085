#pragma once
// Day keys: a calendar day as "YYYY-MM-DD" text. Every per-day journal and
// water record is filed under one.

#include <optional>
#include <string>
#include <string_view>

#include "core/foundation/Calendar.h"
#include "core/foundation/Instant.h"

namespace bexo {

struct JournalDay {
    JournalDay() = delete;

    // The key of the date's day in the calendar's zone.
    static std::string key(Instant date, const Calendar& calendar);
    // 00:00 of the named day in the calendar's zone. Pieces between dashes
    // are read leniently (2025-1-5 and 2025--01-05 both name 5 January);
    // anything but three integers gives no value.
    static std::optional<Instant> date(std::string_view key, const Calendar& calendar);
};

} // namespace bexo
