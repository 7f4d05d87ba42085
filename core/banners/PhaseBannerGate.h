#pragma once
// Identifiers of phase banners, the request built from one, which pending
// requests are stale before a run is planned, and the gate for banners that
// arrive by push. Identifiers from banners and pushes are only compared,
// never used as a path or an argument.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/banners/PhaseBannerPlan.h"
#include "core/foundation/Json.h"

namespace bexo {

class Preferences;

// One scheduled notification as the desktop would be asked for it: shown
// once at `fire`, to the second.
struct BannerRequest {
    std::string identifier;
    std::string title;
    std::optional<std::string> body; // none when the note's body is empty
    std::string thread;
    Instant fire;

    bool operator==(const BannerRequest&) const = default;
};

struct PhaseBannerGate {
    PhaseBannerGate() = delete;

    static constexpr std::string_view legacyIDsKey = "bexo.phase.banner.ids";
    static constexpr std::string_view pulsePrefix = "bexo.phase.pulse.";
    static constexpr std::string_view donePrefix = "vesk.done.";
    // Highest phase index a banner identifier of another run may carry.
    static constexpr std::int64_t highestForeignIndex = 63;

    static std::string identifier(const Uuid& runID, std::int64_t phaseIndex);
    static BannerRequest request(const PhaseBannerNote& note, const std::string& thread);
    static std::vector<std::string> staleIdentifiers(const std::vector<std::string>& pending, const Uuid& runID);
    // The banner id of a push's user information: "bexo" {"id"} first, then "bexo.id".
    static std::optional<std::string> pushID(const Json& userInfo);
    static bool deliverPush(const std::string& id, const std::vector<std::string>& pendingLocal);
    // Removes the key an earlier form kept in the shared group suite; `suite`
    // is none when the suite could not be opened.
    static void clearLegacyRecords(Preferences* suite);
};

} // namespace bexo
