#pragma once
// Phase banners pushed from the phone: their identifier, and whether a local
// request already covers one.

#include <optional>
#include <string>
#include <vector>

#include "core/foundation/Json.h"

namespace bexo {

struct PhaseBannerGate {
    PhaseBannerGate() = delete;

    // The text under "id" in the "bexo" dictionary, else under "bexo.id";
    // an empty text counts as none.
    static std::optional<std::string> pushID(const Json& payload);
    // True when no pending local request has the pushed identifier.
    static bool deliverPush(const std::string& id, const std::vector<std::string>& pendingLocal);
};

} // namespace bexo
