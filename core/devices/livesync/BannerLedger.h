#pragma once
// Which pending banners are stale at launch: every Pomodoro phase banner, and
// every time's-up banner whose timer no longer runs.

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace bexo {

struct BannerLedger {
    BannerLedger() = delete;

    static constexpr std::string_view phasePulsePrefix = "bexo.phase.pulse.";
    static constexpr std::string_view timesUpPrefix = "vesk.done.";

    // The identifiers to remove, in the order given: every phase banner, and
    // every time's-up banner whose remainder is not in `liveRunIDs`. Other
    // identifiers are never returned.
    static std::vector<std::string> stale(
        const std::vector<std::string>& pendingIDs, const std::set<std::string>& liveRunIDs);
};

} // namespace bexo
