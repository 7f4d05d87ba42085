#pragma once
// Which pending banners no longer belong to a live timer: every phase pulse
// and every time's-up banner of a timer that is not live.

#include <set>
#include <string>
#include <vector>

namespace bexo {

struct BannerLedger {
    BannerLedger() = delete;

    static constexpr const char* kDonePrefix = "vesk.done.";
    static constexpr const char* kPhasePulsePrefix = "bexo.phase.pulse.";

    // In the order given.
    static std::vector<std::string> stale(
        const std::vector<std::string>& pendingIDs, const std::set<std::string>& liveRunIDs);
};

} // namespace bexo
