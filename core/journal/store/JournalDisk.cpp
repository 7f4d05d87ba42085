#include "core/journal/store/JournalDisk.h"

namespace bexo {

namespace {

constexpr InstantForm kFileDates = InstantForm::millis1970;

// nlohmann::json keeps object keys in a std::map: converting the ordered
// document to it sorts the keys at every level.
using SortedJson = nlohmann::json;

std::string escapeSlashes(std::string text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    // A slash can only occur inside a JSON string, so every one is escaped.
    for (char c : text) {
        if (c == '/')
            out += "\\/";
        else
            out.push_back(c);
    }
    return out;
}

} // namespace

Json JournalDisk::toJson() const
{
    Json out = Json::object();
    out["snapshot"] = snapshot.toJson(kFileDates);
    out["pendings"] = journaljson::list(pendings, kFileDates);
    out["presented"] = presented;
    return out;
}

std::optional<JournalDisk> JournalDisk::fromJson(const Json& json, std::string* failedKey)
{
    if (!json.is_object()) return std::nullopt;
    JournalDisk disk;
    const Json* snapshot = findKey(json, "snapshot");
    if (!snapshot || snapshot->is_null()) return journaljson::fail(failedKey, "snapshot"), std::nullopt;
    std::string inner;
    auto decoded = JournalSnapshot::fromJson(*snapshot, kFileDates, failedKey ? &inner : nullptr);
    if (!decoded) return journaljson::fail(failedKey, "snapshot." + inner), std::nullopt;
    disk.snapshot = std::move(*decoded);
    if (!journaljson::list(json, "pendings", disk.pendings, kFileDates, failedKey, false)) return std::nullopt;
    if (!journaljson::required(json, "presented", disk.presented, failedKey)) return std::nullopt;
    return disk;
}

std::optional<std::string> JournalDisk::encodeFile() const
{
    const Json json = toJson();
    if (!allNumbersFinite(json)) return std::nullopt;
    const SortedJson sorted(json);
    return escapeSlashes(sorted.dump(-1, ' ', false, SortedJson::error_handler_t::replace));
}

std::optional<JournalDisk> JournalDisk::decodeFile(std::string_view bytes)
{
    auto json = parseJson(bytes);
    if (!json) return std::nullopt;
    return fromJson(*json);
}

} // namespace bexo
