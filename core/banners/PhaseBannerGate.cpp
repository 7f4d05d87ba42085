/*
 * Builds the identifiers and requests of phase banners and compares identifiers to find the stale
 * ones. Before a run is planned, staleIdentifiers picks out leftovers of that run, of other runs
 * and the pulses by the shape of their text. For pushes, pushID extracts an identifier and
 * deliverPush refuses it when a local request already carries it. Apart from clearLegacyRecords,
 * nothing here changes stored data.
 */
#include "core/banners/PhaseBannerGate.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/Preferences.h"

namespace bexo {

namespace {

bool startsWith(std::string_view text, std::string_view prefix)
{
    // substr stops at the end of the text, so a text shorter than the prefix simply compares
    // unequal.
    return text.substr(0, prefix.size()) == prefix;
}

// A phase banner of any run: a run id, "-" and an index from 0 to 63.
bool isForeignPhaseBanner(std::string_view id)
{
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (start <= id.size()) {
        const std::size_t dash = id.find('-', start);
        const std::size_t end = dash == std::string_view::npos ? id.size() : dash;
        if (end > start) pieces.push_back(id.substr(start, end - start));
        if (dash == std::string_view::npos) break;
        start = dash + 1;
    }
    // A run id in text has five groups joined by dashes, so with the index there are six pieces; a
    // bare run id has five and is refused.
    if (pieces.size() != 6) return false;
    const std::string_view last = pieces.back();
    if (last.empty() || !std::all_of(last.begin(), last.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    std::int64_t index = -1;
    const auto [ptr, error] = std::from_chars(last.data(), last.data() + last.size(), index);
    // Digits too large for 64 bits give an error here; 63 passes and 64 does not.
    if (error != std::errc() || ptr != last.data() + last.size() || index > PhaseBannerGate::highestForeignIndex)
        return false;
    std::string joined;
    for (std::size_t i = 0; i < 5; ++i) {
        if (i) joined += '-';
        joined += pieces[i];
    }
    return Uuid::fromText(joined).has_value();
}

std::optional<std::string> nonEmptyText(const Json* value)
{
    // The type is tested before get_ref, which throws on a value that is not a string.
    if (!value || !value->is_string() || value->get_ref<const std::string&>().empty()) return std::nullopt;
    return value->get<std::string>();
}

} // namespace

std::string PhaseBannerGate::identifier(const Uuid& runID, std::int64_t phaseIndex)
{
    return runID.text() + "-" + std::to_string(phaseIndex);
}

BannerRequest PhaseBannerGate::request(const PhaseBannerNote& note, const std::string& thread)
{
    BannerRequest request;
    request.identifier = note.identifier;
    request.title = note.title;
    if (!note.body.empty()) request.body = note.body;
    request.thread = thread;
    // The trigger matches the fire time's calendar second.
    request.fire = Instant::fromSecondsSince1970(std::floor(note.fire.secondsSince1970()));
    return request;
}

std::vector<std::string> PhaseBannerGate::staleIdentifiers(const std::vector<std::string>& pending, const Uuid& runID)
{
    // The prefix tests catch this run's banners at any index, while those of other runs count as
    // stale only up to index 63.
    const std::string run = runID.text();
    const std::string phaseOfRun = "bexo.phase." + run;
    std::vector<std::string> stale;
    for (const auto& id : pending)
        if (startsWith(id, run) || startsWith(id, phaseOfRun) || startsWith(id, pulsePrefix)
            || isForeignPhaseBanner(id))
            stale.push_back(id);
    return stale;
}

std::optional<std::string> PhaseBannerGate::pushID(const Json& userInfo)
{
    if (const Json* nested = findKey(userInfo, "bexo"); nested && nested->is_object())
        if (auto id = nonEmptyText(findKey(*nested, "id"))) return id;
    return nonEmptyText(findKey(userInfo, "bexo.id"));
}

bool PhaseBannerGate::deliverPush(const std::string& id, const std::vector<std::string>& pendingLocal)
{
    return std::find(pendingLocal.begin(), pendingLocal.end(), id) == pendingLocal.end();
}

void PhaseBannerGate::clearLegacyRecords(Preferences* suite)
{
    if (suite) suite->remove(legacyIDsKey);
}

} // namespace bexo
