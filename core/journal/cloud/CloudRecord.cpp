/*
 * Turns cloud records into JSON and back, and record names into file names and back. A record's
 * fields are a list of typed values, each written with a type tag that tells the reader which
 * alternative to rebuild. encode() and decode() carry type, name and fields, while the
 * system-fields pair also carries zone and version. Reading yields nothing on malformed input,
 * though a single unreadable field is merely skipped. The typed getters convert between whole
 * numbers and doubles only when no value is lost.
 */
#include "core/journal/cloud/CloudRecord.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/foundation/Json.h"

namespace bexo {

namespace {

constexpr std::string_view kSuffix = ".json";
// Checked only when reading: a record with 64 fields is accepted, one with 65 is refused whole.
constexpr std::size_t kMaxFields = 64;

// The tags must match those in valueFromJson(). The last branch takes the one remaining
// alternative, the date, written as seconds since the reference date, which the reader expects as
// since2001.
Json valueJson(const CloudValue& value)
{
    Json out = Json::object();
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>) {
                out["type"] = "text";
                out["value"] = v;
            } else if constexpr (std::is_same_v<T, double>) {
                out["type"] = "double";
                out["value"] = numberJson(v);
            } else if constexpr (std::is_same_v<T, std::int64_t>) {
                out["type"] = "int64";
                out["value"] = v;
            } else {
                out["type"] = "date";
                out["value"] = numberJson(v.secondsSinceReferenceDate());
            }
        },
        value);
    return out;
}

// The tag alone decides how the value is read. A missing part, a mismatched value or an unknown
// tag gives nothing, and recordFromJson() then skips the field.
std::optional<CloudValue> valueFromJson(const Json& json)
{
    std::string type;
    if (!readRequired(json, "type", type)) return std::nullopt;
    const Json* v = findKey(json, "value");
    if (!v) return std::nullopt;
    if (type == "text") {
        std::string text;
        if (!readValue(*v, text)) return std::nullopt;
        return CloudValue { std::move(text) };
    }
    if (type == "double") {
        double d = 0;
        if (!readValue(*v, d) || !std::isfinite(d)) return std::nullopt;
        return CloudValue { d };
    }
    if (type == "int64") {
        std::int64_t i = 0;
        if (!readValue(*v, i)) return std::nullopt;
        return CloudValue { i };
    }
    if (type == "date") {
        auto date = instantFromJson(*v, InstantForm::since2001);
        if (!date) return std::nullopt;
        return CloudValue { *date };
    }
    return std::nullopt;
}

// Leaves out zone and version, so encoded bytes do not depend on them; archiveSystemFields() adds
// both itself.
Json recordJson(const CloudRecord& record)
{
    Json out = Json::object();
    out["recordType"] = record.type;
    out["recordName"] = record.name;
    Json fields = Json::object();
    for (const auto& [key, value] : record.fields) fields[key] = valueJson(value);
    out["fields"] = std::move(fields);
    return out;
}

std::optional<CloudRecord> recordFromJson(const Json& json)
{
    CloudRecord record;
    if (!readRequired(json, "recordType", record.type) || !readRequired(json, "recordName", record.name))
        return std::nullopt;
    const Json* fields = findKey(json, "fields");
    if (!fields || !fields->is_object() || fields->size() > kMaxFields) return std::nullopt;
    for (const auto& [key, value] : fields->items()) {
        // A field of a type we do not know is left out, not the record.
        if (auto parsed = valueFromJson(value)) record.fields.emplace_back(key, std::move(*parsed));
    }
    return record;
}

// Tests ASCII ranges directly, so the result does not depend on the locale. The percent sign is
// not plain, so fileName() escapes it and a literal one cannot be mistaken for an escape.
bool plainByte(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_'
        || c == '.';
}

// Lowercase digits give -1 as well, since fileName() writes uppercase only.
int hexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

// Keeps one value per key. An existing field is replaced where it stands, so the field order does
// not change, and the new value may have another type.
void CloudRecord::set(std::string_view key, CloudValue value)
{
    for (auto& [k, v] : fields)
        if (k == key) {
            v = std::move(value);
            return;
        }
    fields.emplace_back(std::string(key), std::move(value));
}

void CloudRecord::remove(std::string_view key)
{
    std::erase_if(fields, [&](const auto& field) { return field.first == key; });
}

// The pointer leads into fields and may dangle after a later set() or remove(). Null means the key
// is absent.
const CloudValue* CloudRecord::get(std::string_view key) const
{
    for (const auto& [k, v] : fields)
        if (k == key) return &v;
    return nullptr;
}

std::optional<std::string> CloudRecord::text(std::string_view key) const
{
    const CloudValue* v = get(key);
    if (!v || !std::holds_alternative<std::string>(*v)) return std::nullopt;
    return std::get<std::string>(*v);
}

std::optional<double> CloudRecord::number(std::string_view key) const
{
    const CloudValue* v = get(key);
    if (!v) return std::nullopt;
    if (auto d = std::get_if<double>(v)) return *d;
    if (auto i = std::get_if<std::int64_t>(v)) {
        // Above 2^53 not every integer fits a double: 9007199254740993 would become
        // 9007199254740992 and is refused. The bounds are tested before the cast back, because
        // casting a double outside the int64 range is undefined.
        const double d = static_cast<double>(*i);
        // Exactly representable only.
        if (d >= 9.2e18 || d <= -9.2e18 || static_cast<std::int64_t>(d) != *i) return std::nullopt;
        return d;
    }
    return std::nullopt;
}

std::optional<std::int64_t> CloudRecord::integer(std::string_view key) const
{
    const CloudValue* v = get(key);
    if (!v) return std::nullopt;
    if (auto i = std::get_if<std::int64_t>(v)) return *i;
    if (auto d = std::get_if<double>(v)) {
        // Accepts 3.0 as 3 and refuses 3.5, infinities and NaN. The range test must precede the
        // cast below, which is undefined for values that do not fit.
        if (!std::isfinite(*d) || std::trunc(*d) != *d || *d >= 9.2e18 || *d <= -9.2e18) return std::nullopt;
        return static_cast<std::int64_t>(*d);
    }
    return std::nullopt;
}

std::optional<Instant> CloudRecord::date(std::string_view key) const
{
    const CloudValue* v = get(key);
    if (!v || !std::holds_alternative<Instant>(*v)) return std::nullopt;
    return std::get<Instant>(*v);
}

std::string CloudRecord::encode() const { return dumpJson(recordJson(*this)); }

std::optional<CloudRecord> CloudRecord::decode(std::string_view bytes)
{
    auto json = parseJson(bytes);
    if (!json) return std::nullopt;
    return recordFromJson(*json);
}

// Writes the version only if there is one. fromSystemFields() requires it, so an archive made
// without a version does not read back.
std::string CloudRecord::archiveSystemFields() const
{
    Json out = recordJson(*this);
    out["zone"] = zone;
    if (version) out["version"] = *version;
    return dumpJson(out);
}

// A missing version refuses the record, whereas a missing zone falls back to kZoneName.
std::optional<CloudRecord> CloudRecord::fromSystemFields(std::string_view bytes)
{
    auto json = parseJson(bytes);
    if (!json) return std::nullopt;
    auto record = recordFromJson(*json);
    if (!record) return std::nullopt;
    std::string version;
    if (!readRequired(*json, "version", version)) return std::nullopt;
    record->version = std::move(version);
    readOr(*json, "zone", record->zone, std::string(kZoneName));
    return record;
}

// Keeps plain bytes and writes the others as a percent sign with two hex digits: "a/b" becomes
// "a%2Fb.json" and ".x" becomes "%2Ex.json". Works byte by byte, so each byte of a multibyte
// character gets its own escape.
std::string CloudRecord::fileName(std::string_view recordName)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(recordName.size() + kSuffix.size());
    for (std::size_t i = 0; i < recordName.size(); ++i) {
        // Unsigned, because a negative char from 0x80 upwards would give a negative index into
        // hex.
        const auto c = static_cast<unsigned char>(recordName[i]);
        // A leading dot would hide the file; it is escaped too.
        if (plainByte(c) && !(i == 0 && c == '.')) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xF];
        }
    }
    out += kSuffix;
    return out;
}

// Reverses fileName() and refuses anything it would not write. Decoding alone is not enough:
// "%41.json" decodes to "A", but that name is written "A.json", so the final comparison rejects
// it. This way two files cannot stand for the same record.
std::optional<std::string> CloudRecord::recordName(std::string_view fileName)
{
    if (fileName.size() <= kSuffix.size() || !fileName.ends_with(kSuffix)) return std::nullopt;
    const std::string_view stem = fileName.substr(0, fileName.size() - kSuffix.size());
    std::string out;
    for (std::size_t i = 0; i < stem.size(); ++i) {
        const auto c = static_cast<unsigned char>(stem[i]);
        if (c == '%') {
            // Both digits must lie within the stem: in "a%2" the escape starts at index 1 and
            // would need index 3, so the name is refused.
            if (i + 2 >= stem.size()) return std::nullopt;
            const int high = hexValue(stem[i + 1]);
            const int low = hexValue(stem[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else if (plainByte(c)) {
            out += static_cast<char>(c);
        } else {
            return std::nullopt;
        }
    }
    // Only the spelling fileName() writes is ours.
    if (fileName != CloudRecord::fileName(out)) return std::nullopt;
    return out;
}

} // namespace bexo
