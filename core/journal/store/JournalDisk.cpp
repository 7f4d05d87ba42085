#include "core/journal/store/JournalDisk.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace bexo {

namespace {

constexpr InstantForm kFileDates = InstantForm::millis1970;

// Pieces are handed on once this much text has gathered.
constexpr std::size_t kPieceSize = 1 << 16;

// Gathers the file's text and hands it on in pieces. A value is written
// as nlohmann::json would dump it after sorting its keys at every level
// (compact, invalid UTF-8 replaced), with every forward slash escaped as
// "\/": the bytes the file has always had. The scalars go through the
// library's own serializer straight into the text, so no sorted copy of a
// record and no intermediate string is made.
class FileText {
public:
    explicit FileText(const std::function<bool(std::string_view)>& sink)
        : sink_(sink)
        , scalars_(nlohmann::detail::output_adapter<char, std::string>(text_), ' ', Json::error_handler_t::replace)
    {
        text_.reserve(kPieceSize + kPieceSize / 4);
    }

    void literal(std::string_view text) { text_.append(text); }

    // False when a number is not finite: the library would write null, and
    // the file would not read back.
    bool value(const Json& json)
    {
        switch (json.type()) {
        case Json::value_t::object: return object(json);
        case Json::value_t::array: {
            text_.push_back('[');
            bool first = true;
            for (const Json& item : json) {
                if (!std::exchange(first, false)) text_.push_back(',');
                if (!value(item)) return false;
            }
            text_.push_back(']');
            return true;
        }
        case Json::value_t::string: {
            const std::size_t from = text_.size();
            scalars_.dump(json, false, false, 0);
            escapeSlashesFrom(from);
            return true;
        }
        case Json::value_t::number_float:
            if (!std::isfinite(json.get<double>())) return false;
            [[fallthrough]];
        default:
            scalars_.dump(json, false, false, 0);
            return true;
        }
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
    bool object(const Json& json)
    {
        // Sorted as std::map<std::string, ...> sorts: byte by byte.
        std::vector<Json::const_iterator> members;
        members.reserve(json.size());
        for (auto it = json.cbegin(); it != json.cend(); ++it) members.push_back(it);
        std::sort(members.begin(), members.end(), [](const auto& a, const auto& b) { return a.key() < b.key(); });
        text_.push_back('{');
        bool first = true;
        for (const auto& member : members) {
            if (!std::exchange(first, false)) text_.push_back(',');
            key(member.key());
            text_.push_back(':');
            if (!value(member.value())) return false;
        }
        text_.push_back('}');
        return true;
    }

    void key(const std::string& name)
    {
        const bool plain = std::all_of(name.begin(), name.end(), [](char c) {
            const auto u = static_cast<unsigned char>(c);
            return u >= 0x20 && u < 0x80 && c != '"' && c != '\\' && c != '/';
        });
        if (plain) {
            text_.push_back('"');
            text_.append(name);
            text_.push_back('"');
            return;
        }
        const std::size_t from = text_.size();
        scalars_.dump(Json(name), false, false, 0);
        escapeSlashesFrom(from);
    }

    // A slash can only occur inside a string, so every one is escaped.
    void escapeSlashesFrom(std::size_t from)
    {
        const std::size_t first = text_.find('/', from);
        if (first == std::string::npos) return;
        std::string tail;
        tail.reserve((text_.size() - first) * 2);
        for (std::size_t i = first; i < text_.size(); ++i) {
            if (text_[i] == '/') tail.push_back('\\');
            tail.push_back(text_[i]);
        }
        text_.resize(first);
        text_.append(tail);
    }

    const std::function<bool(std::string_view)>& sink_;
    std::string text_;
    nlohmann::detail::serializer<Json> scalars_;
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
