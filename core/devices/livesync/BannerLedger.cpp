/*
 * Sorts pending banner identifiers by prefix in one pass, testing only the time's-up ones against
 * the live runs.
 */
#include "core/devices/livesync/BannerLedger.h"

namespace bexo {

std::vector<std::string> BannerLedger::stale(
    const std::vector<std::string>& pendingIDs, const std::set<std::string>& liveRunIDs)
{
    std::vector<std::string> result;
    for (const std::string& id : pendingIDs) {
        const std::string_view text(id);
        if (text.starts_with(phasePulsePrefix)) {
            result.push_back(id);
        } else if (text.starts_with(timesUpPrefix)) {
            const std::string rest(text.substr(timesUpPrefix.size()));
            // The comparison is exact, so an ID in another letter case counts as not running.
            if (!liveRunIDs.contains(rest)) result.push_back(id);
        }
    }
    return result;
}

} // namespace bexo
