#pragma once
// The day's counters stored under "vesk.today": the day they belong to, the
// Pomodoro and timer counts and the runs already counted.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/foundation/Calendar.h"
#include "core/foundation/Instant.h"
#include "core/foundation/Json.h"
#include "core/foundation/Uuid.h"
#include "platform/Preferences.h"

namespace bexo {

struct TodayMark {
    Uuid id;
    Instant endedAt;

    Json toJson() const;
    static std::optional<TodayMark> fromJson(const Json& json);

    bool operator==(const TodayMark&) const = default;
};

struct TodayRecord {
    static constexpr std::string_view kKey = "vesk.today";
    // The platform's distant past, 0001-01-01 00:00:00 UTC: the day of the
    // empty record.
    static constexpr Instant kDistantPast = Instant::sinceReferenceDate(-63114076800.0);

    Instant day = kDistantPast;
    std::int64_t pomodoros = 0;
    std::int64_t timers = 0;
    std::vector<TodayMark> counted;

    // The model's value before the stored record is read.
    static TodayRecord empty() { return TodayRecord {}; }
    // Nothing counted yet on the day that holds `now`.
    static TodayRecord fresh(Instant now, const Calendar& calendar);

    bool isFor(Instant now, const Calendar& calendar) const { return calendar.isSameDay(day, now); }

    Json toJson() const;
    // All four keys required.
    static std::optional<TodayRecord> fromJson(const Json& json);

    // None when the record does not encode (a date that is not finite).
    std::optional<Bytes> encoded() const;
    static std::optional<TodayRecord> decoded(const Bytes& data);

    bool operator==(const TodayRecord&) const = default;
};

} // namespace bexo

template <> struct std::hash<bexo::TodayMark> {
    std::size_t operator()(const bexo::TodayMark& mark) const noexcept
    {
        const std::size_t a = std::hash<bexo::Uuid> {}(mark.id);
        const std::size_t b = std::hash<double> {}(mark.endedAt.secondsSinceReferenceDate());
        return a ^ (b + 0x9e3779b97f4a7c15ULL + (a << 6) + (a >> 2));
    }
};
