/*
 * Picks out pending banner identifiers by their prefix and leaves removing them to the caller.
 */
#include "core/alarms/BannerLedger.h"

#include <string_view>

namespace bexo {

std::vector<std::string> BannerLedger::stale(
    const std::vector<std::string>& pendingIDs, const std::set<std::string>& liveRunIDs)
{
    const std::string_view done = kDonePrefix;
    std::vector<std::string> found;
    for (const auto& id : pendingIDs) {
        // With only run A live, "vesk.done.A" is kept and "vesk.done.B" is returned; an identifier
        // with neither prefix is kept.
        const std::string_view text = id;
        if (text.starts_with(kPhasePulsePrefix)
            || (text.starts_with(done) && !liveRunIDs.count(std::string(text.substr(done.size())))))
            found.push_back(id);
    }
    return found;
}

} // namespace bexo
