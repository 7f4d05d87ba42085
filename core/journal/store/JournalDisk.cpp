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

// Gathers the file's text and hands it on in pieces. Values are written
// as nlohmann::json would dump them after sorting the keys at every level
// (compact, invalid UTF-8 replaced), with every forward slash escaped as
// "\/": the bytes the file has always had. Each record writes its members
// straight into the text in that sorted order: no JSON object is built
// and nothing is sorted. Numbers and unusual strings go through the
// library's own serializer.
class FileText {
public:
    explicit FileText(const std::function<bool(std::string_view)>& sink)
        : sink_(sink)
        , scalars_(nlohmann::detail::output_adapter<char, std::string>(text_), ' ', Json::error_handler_t::replace)
    {
        text_.reserve(kPieceSize + kPieceSize / 4);
    }

    void literal(std::string_view text) { text_.append(text); }

    void string(std::string_view value)
    {
        const bool plain = std::all_of(value.begin(), value.end(), [](char c) {
            const auto u = static_cast<unsigned char>(c);
            return u >= 0x20 && u < 0x80 && c != '"' && c != '\\' && c != '/';
        });
        if (plain) {
            text_.push_back('"');
            text_.append(value);
            text_.push_back('"');
            return;
        }
        const std::size_t from = text_.size();
        scalars_.dump(Json(value), false, false, 0);
        escapeSlashesFrom(from);
    }

    // False when the number is not finite: the library would write null,
    // and the file would not read back.
    bool number(const Json& number)
    {
        if (number.is_number_float() && !std::isfinite(number.get<double>())) return false;
        scalars_.dump(number, false, false, 0);
        return true;
    }

    template <class T> JournalDisk::StreamOutcome list(const std::vector<T>& items)
    {
        literal("[");
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i > 0) literal(",");
            if (!write(*this, items[i])) return JournalDisk::StreamOutcome::notFinite;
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

// One record's object. The caller names the members in sorted order, each
// key a plain literal; absent optional members are left out, as the
// record's toJson() leaves them out.
class Members {
public:
    explicit Members(FileText& text)
        : text_(text)
    {
        text_.literal("{");
    }

    Members& string(std::string_view key, std::string_view value)
    {
        name(key);
        text_.string(value);
        return *this;
    }
    Members& string(std::string_view key, const std::string& value) { return string(key, std::string_view(value)); }
    Members& string(std::string_view key, const std::optional<std::string>& value)
    {
        return value ? string(key, *value) : *this;
    }
    Members& number(std::string_view key, double value) { return json(key, numberJson(value)); }
    Members& integer(std::string_view key, std::int64_t value) { return json(key, Json(value)); }
    Members& integer(std::string_view key, const std::optional<std::int64_t>& value)
    {
        return value ? integer(key, *value) : *this;
    }
    Members& boolean(std::string_view key, bool value)
    {
        name(key);
        text_.literal(value ? "true" : "false");
        return *this;
    }
    Members& instant(std::string_view key, Instant value) { return json(key, instantJson(value, kFileDates)); }
    Members& instant(std::string_view key, const std::optional<Instant>& value)
    {
        return value ? instant(key, *value) : *this;
    }

    // False when a number was not finite.
    bool close()
    {
        text_.literal("}");
        return finite_;
    }

private:
    void name(std::string_view key)
    {
        text_.literal(std::exchange(first_, false) ? "\"" : ",\"");
        text_.literal(key);
        text_.literal("\":");
    }
    Members& json(std::string_view key, const Json& number)
    {
        name(key);
        finite_ = text_.number(number) && finite_;
        return *this;
    }

    FileText& text_;
    bool first_ = true;
    bool finite_ = true;
};

// The records, member by member as their toJson() writes them, in sorted
// key order.
bool write(FileText& text, const JournalPending& p)
{
    return Members(text)
        .string("device", toText(p.device))
        .instant("endsAt", p.endsAt)
        .string("id", p.id.text())
        .string("kind", toText(p.kind))
        .string("name", p.name)
        .boolean("paused", p.paused)
        .number("plannedSeconds", p.plannedSeconds)
        .instant("startedAt", p.startedAt)
        .string("timerID", p.timerID.text())
        .close();
}

bool write(FileText& text, const JournalAchievement& a)
{
    return Members(text)
        .string("device", toText(a.device))
        .instant("earnedAt", a.earnedAt)
        .string("id", toText(a.id))
        .close();
}

bool write(FileText& text, const JournalEntry& e)
{
    return Members(text)
        .string("dayKey", e.dayKey)
        .string("device", toText(e.device))
        .number("durationSeconds", e.durationSeconds)
        .string("endReason", toText(e.endReason))
        .instant("endedAt", e.endedAt)
        .string("id", e.id.text())
        .string("kind", toText(e.kind))
        .string("name", e.name)
        .number("plannedSeconds", e.plannedSeconds)
        .string("reflection", e.reflection)
        .instant("reflectionUpdatedAt", e.reflectionUpdatedAt)
        .instant("startedAt", e.startedAt)
        .close();
}

bool write(FileText& text, const JournalThought& t)
{
    return Members(text)
        .instant("createdAt", t.createdAt)
        .string("dayKey", t.dayKey)
        .instant("deletedAt", t.deletedAt)
        .string("device", toText(t.device))
        .instant("doneAt", t.doneAt)
        .string("during", t.during)
        .string("id", t.id.text())
        .string("text", t.text)
        .instant("updatedAt", t.updatedAt)
        .close();
}

bool write(FileText& text, const JournalWaterShare& w)
{
    return Members(text)
        .string("dayKey", w.dayKey)
        .string("deviceID", w.deviceID)
        .integer("glasses", w.glasses)
        .integer("goal", w.goal)
        .integer("healthMilliliters", w.healthMilliliters)
        .instant("updatedAt", w.updatedAt)
        .close();
}

bool write(FileText& text, const std::string& raw)
{
    text.string(raw);
    return true;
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
    listed(",\"presented\":", presented);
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
