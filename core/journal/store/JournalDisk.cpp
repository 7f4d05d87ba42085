#include "core/journal/store/JournalDisk.h"

namespace bexo {

namespace {

constexpr InstantForm kFileDates = InstantForm::millis1970;

// nlohmann::json keeps object keys in a std::map: converting the ordered
// document to it sorts the keys at every level.
using SortedJson = nlohmann::json;

// Pieces are handed on once this much text has gathered.
constexpr std::size_t kPieceSize = 1 << 16;

// Gathers the file's text and hands it on in pieces.
class FileText {
public:
    explicit FileText(const std::function<bool(std::string_view)>& sink)
        : sink_(sink)
    {
        text_.reserve(kPieceSize + kPieceSize / 4);
    }

    void literal(std::string_view text) { text_.append(text); }

    // One value as the file writes it: keys sorted at every level, no
    // spacing, every slash escaped (a slash can only occur inside a string).
    bool value(const Json& json)
    {
        if (!allNumbersFinite(json)) return false;
        const std::string dumped = SortedJson(json).dump(-1, ' ', false, SortedJson::error_handler_t::replace);
        for (char c : dumped) {
            if (c == '/')
                text_ += "\\/";
            else
                text_.push_back(c);
        }
        return true;
    }

    template <class T> JournalDisk::StreamOutcome list(const std::vector<T>& items)
    {
        literal("[");
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i > 0) literal(",");
            if (!value(items[i].toJson(kFileDates))) return JournalDisk::StreamOutcome::notFinite;
            if (text_.size() >= kPieceSize && !handOn()) return JournalDisk::StreamOutcome::sinkFailed;
        }
        literal("]");
        return JournalDisk::StreamOutcome::written;
    }

    bool handOn()
    {
        const bool taken = sink_(text_);
        text_.clear();
        return taken;
    }

private:
    const std::function<bool(std::string_view)>& sink_;
    std::string text_;
};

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
    std::string bytes;
    const auto outcome = streamFile([&bytes](std::string_view piece) {
        bytes.append(piece);
        return true;
    });
    if (outcome != StreamOutcome::written) return std::nullopt;
    return bytes;
}

JournalDisk::StreamOutcome JournalDisk::streamFile(const std::function<bool(std::string_view)>& sink) const
{
    // toJson()'s document with its keys in sorted order, the lists written
    // record by record.
    FileText text(sink);
    using Outcome = StreamOutcome;
    Outcome outcome = Outcome::written;
    const auto listed = [&](std::string_view key, const auto& items) {
        if (outcome != Outcome::written) return;
        text.literal(key);
        outcome = text.list(items);
    };
    listed("{\"pendings\":", pendings);
    text.literal(",\"presented\":");
    text.value(Json(presented));
    listed(",\"snapshot\":{\"achievements\":", snapshot.achievements);
    listed(",\"entries\":", snapshot.entries);
    listed(",\"thoughts\":", snapshot.thoughts);
    listed(",\"water\":", snapshot.water);
    if (outcome != Outcome::written) return outcome;
    text.literal("}}");
    return text.handOn() ? Outcome::written : Outcome::sinkFailed;
}

std::optional<JournalDisk> JournalDisk::decodeFile(std::string_view bytes)
{
    auto json = parseJson(bytes);
    if (!json) return std::nullopt;
    return fromJson(*json);
}

} // namespace bexo
