/*
 * Finds the identifier in a pushed payload and checks it against the local requests still pending,
 * so a banner is not shown twice.
 */
#include "core/alarms/PhaseBannerGate.h"

#include <algorithm>

namespace bexo {

namespace {

std::optional<std::string> nonEmptyText(const Json& object, const char* key)
{
    if (!object.is_object()) return std::nullopt;
    auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return std::nullopt;
    std::string text = it->get<std::string>();
    if (text.empty()) return std::nullopt;
    return text;
}

} // namespace

std::optional<std::string> PhaseBannerGate::pushID(const Json& payload)
{
    if (!payload.is_object()) return std::nullopt;
    // An id that is missing, empty or not text here does not end the search; the flat key is tried
    // next.
    if (auto it = payload.find("bexo"); it != payload.end())
        if (auto id = nonEmptyText(*it, "id")) return id;
    return nonEmptyText(payload, "bexo.id");
}

bool PhaseBannerGate::deliverPush(const std::string& id, const std::vector<std::string>& pendingLocal)
{
    return std::find(pendingLocal.begin(), pendingLocal.end(), id) == pendingLocal.end();
}

} // namespace bexo
