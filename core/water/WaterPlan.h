#pragma once
// The phone's water reminders as a plan: bursts of a primary notification and
// two follow-ups, one burst per cycle of the interval, and a snoozed burst
// ahead of them. Fires closer than a minute to the one kept before them are
// merged away. Pure; scheduling the fires is the caller's.

#include <string>
#include <string_view>
#include <vector>

#include "core/foundation/Instant.h"

namespace bexo {

struct WaterFire {
    std::string identifier; // the notification request's identifier
    Instant date;
    bool followUp = false; // false for a burst's primary

    bool operator==(const WaterFire&) const = default;
};

// How the user answered a water notification. No stored text.
enum class WaterReply { drank, snoozed, dismissed, ignored };

constexpr bool logsAGlass(WaterReply reply)
{
    return reply == WaterReply::drank;
}

struct WaterPlan {
    WaterPlan() = delete;

    static constexpr double snoozeSeconds = 600.0;
    static constexpr int maxFollowUps = 2;
    static constexpr std::string_view categoryID = "WATER";
    static constexpr std::string_view drankAction = "WATER_DRANK";
    static constexpr std::string_view snoozeAction = "WATER_SNOOZE";
    static constexpr std::string_view idPrefix = "bexo.reminder.water";

    // One burst per cycle n (from 0) at start + (n + 1) intervals; an interval
    // below a minute counts as one minute.
    static std::vector<WaterFire> intervalSeries(Instant start, int intervalMinutes, int cycles);
    // The snoozed burst 600 s after `now`, then the series from `now`.
    static std::vector<WaterFire> snoozed(Instant now, int intervalMinutes, int cycles);
    // The stem itself or anything below it after a dot.
    static bool isWaterIdentifier(std::string_view identifier);

    // The primary at `primary` and its follow-ups ".1" and ".2", 600 s apart.
    static std::vector<WaterFire> burst(const std::string& id, Instant primary);
    // Sorted by date (equal dates keep their order); a fire less than 60 s
    // from the one kept before it is dropped.
    static std::vector<WaterFire> dedupe(std::vector<WaterFire> fires);
};

} // namespace bexo
