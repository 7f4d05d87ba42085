/*
 * Turns the growth of other devices' shares into health writes. The ledger is first cut down to
 * the window's days, then the shares move its marks forward; the caller must pass the returned
 * ledger to the next call, or the same growth is written again.
 */
#include "core/water/WaterRelay.h"

#include <algorithm>
#include <set>

#include "core/journal/JournalDay.h"

namespace bexo {

WaterRelay::Plan WaterRelay::plan(const std::vector<JournalWaterShare>& shares, std::string_view myDeviceID,
    const Ledger& ledger, bool healthOn, Instant now, int days, const Calendar& calendar)
{
    std::set<std::string> window;
    for (int k = 0; k < std::max(days, 1); ++k) window.insert(JournalDay::key(calendar.addingDays(now, -k), calendar));

    Plan plan;
    for (const auto& [key, relayed] : ledger) {
        // Keys begin with the day key, so a prefix match finds the day.
        const bool recent = std::any_of(
            window.begin(), window.end(), [&key = key](const std::string& day) { return key.starts_with(day); });
        if (recent) plan.ledger.emplace(key, relayed);
    }

    for (const auto& share : shares) {
        if (share.deviceID == myDeviceID || !window.contains(share.dayKey) || !share.healthMilliliters) continue;
        const std::string key = share.id();
        const auto found = plan.ledger.find(key);
        const long long relayed = found == plan.ledger.end() ? 0 : found->second;
        // A mark of 500 and a share of 750 give a write of 250.
        const long long delta = *share.healthMilliliters - relayed;
        // A share that shrank keeps its higher mark: nothing is taken back.
        if (delta <= 0) continue;
        // An update time ahead of now is cut back to now.
        if (healthOn) plan.writes.push_back({ key, delta, std::min(now, share.updatedAt) });
        plan.ledger[key] = *share.healthMilliliters;
    }
    return plan;
}

} // namespace bexo
