#pragma once
// JSON for every stored and exchanged record, over nlohmann::ordered_json so a
// record writes its keys in its own order. Readers never throw past the
// record: a missing required key or a value of the wrong type gives false /
// no value, and the record decides what that means.
//
//   Json out = Json::object();
//   out["name"] = name;
//   writeOptional(out, "endsAt", endsAt, InstantForm::since2001);
//
//   Record r;
//   if (!readRequired(in, "name", r.name)) return std::nullopt;
//   if (!readOptional(in, "endsAt", r.endsAt, InstantForm::since2001)) return std::nullopt;

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/foundation/EnumText.h"
#include "core/foundation/Instant.h"
#include "core/foundation/Uuid.h"

namespace bexo {

using Json = nlohmann::ordered_json;

// The three date forms the records use.
enum class InstantForm {
    since2001, // double seconds since 2001-01-01 (the default date form)
    millis1970, // milliseconds since 1970, the fraction kept to whole microseconds
    seconds1970, // double seconds since 1970
};

// A number as JSON, whole values written without a fraction (1500, not 1500.0).
Json numberJson(double value);
// Dates further than this from 1970 (about 273,790 years, the range of a
// JavaScript date) are refused on reading, so an outside number never
// reaches a timer's arithmetic.
inline constexpr double kInstantLimitSeconds1970 = 8.64e12;

Json instantJson(Instant value, InstantForm form);
std::optional<Instant> instantFromJson(const Json& value, InstantForm form);

// Parses text; damaged text gives no value (never throws).
std::optional<Json> parseJson(std::string_view text);
// Compact text. Invalid UTF-8 in strings is replaced, never thrown on.
std::string dumpJson(const Json& value);
// Whether every number in `value` is finite. The encoder writes a NaN or an
// infinity as null, which no reader takes back, so writers refuse instead.
bool allNumbersFinite(const Json& value);

// ---- Reading single values -------------------------------------------------

bool readValue(const Json& v, bool& out);
bool readValue(const Json& v, double& out); // any JSON number
bool readValue(const Json& v, std::int64_t& out); // a whole number within range
bool readValue(const Json& v, int& out); // a whole number within range
bool readValue(const Json& v, std::string& out);
bool readValue(const Json& v, Uuid& out); // identifier text, either case
bool readValue(const Json& v, Json& out); // anything

template <TextEnum E> bool readValue(const Json& v, E& out)
{
    if (!v.is_string()) return false;
    auto parsed = fromText<E>(v.get_ref<const std::string&>());
    if (!parsed) return false;
    out = *parsed;
    return true;
}

// Records with `static std::optional<T> fromJson(const Json&)`.
template <class T>
concept JsonRecord = requires(const Json& j)
{
    {
        T::fromJson(j)
        } -> std::same_as<std::optional<T>>;
};

template <JsonRecord T> bool readValue(const Json& v, T& out)
{
    auto parsed = T::fromJson(v);
    if (!parsed) return false;
    out = std::move(*parsed);
    return true;
}

// A list fails when any element fails.
template <class T> bool readValue(const Json& v, std::vector<T>& out)
{
    if (!v.is_array()) return false;
    std::vector<T> items;
    items.reserve(v.size());
    for (const auto& element : v) {
        T item {};
        if (!readValue(element, item)) return false;
        items.push_back(std::move(item));
    }
    out = std::move(items);
    return true;
}

// ---- Reading keys of an object ---------------------------------------------

inline const Json* findKey(const Json& object, std::string_view key)
{
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// A required key: missing, null or of the wrong type gives false.
template <class T> bool readRequired(const Json& object, std::string_view key, T& out)
{
    const Json* v = findKey(object, key);
    return v && !v->is_null() && readValue(*v, out);
}

// An optional key: missing or null leaves `out` absent and succeeds; a value
// of the wrong type fails.
template <class T> bool readOptional(const Json& object, std::string_view key, std::optional<T>& out)
{
    const Json* v = findKey(object, key);
    if (!v || v->is_null()) {
        out.reset();
        return true;
    }
    T value {};
    if (!readValue(*v, value)) return false;
    out = std::move(value);
    return true;
}

// A key with a default: missing or null gives `fallback`; the wrong type fails.
template <class T> bool readOr(const Json& object, std::string_view key, T& out, T fallback)
{
    const Json* v = findKey(object, key);
    if (!v || v->is_null()) {
        out = std::move(fallback);
        return true;
    }
    return readValue(*v, out);
}

bool readRequired(const Json& object, std::string_view key, Instant& out, InstantForm form);
bool readOptional(const Json& object, std::string_view key, std::optional<Instant>& out, InstantForm form);

// ---- Writing -----------------------------------------------------------------

inline Json toJsonValue(bool v)
{
    return v;
}
inline Json toJsonValue(double v)
{
    return numberJson(v);
}
inline Json toJsonValue(std::int64_t v)
{
    return v;
}
inline Json toJsonValue(int v)
{
    return v;
}
inline Json toJsonValue(const std::string& v)
{
    return v;
}
inline Json toJsonValue(const Uuid& v)
{
    return v.text();
}
inline Json toJsonValue(const Json& v)
{
    return v;
}

template <TextEnum E> Json toJsonValue(E v)
{
    return std::string(toText(v));
}

template <class T>
requires requires(const T& t)
{
    {
        t.toJson()
        } -> std::convertible_to<Json>;
}
Json toJsonValue(const T& v)
{
    return v.toJson();
}

template <class T> Json toJsonValue(const std::vector<T>& items)
{
    Json out = Json::array();
    for (const auto& item : items) out.push_back(toJsonValue(item));
    return out;
}

// Writes the key only when the value is present.
template <class T> void writeOptional(Json& object, std::string_view key, const std::optional<T>& value)
{
    if (value) object[std::string(key)] = toJsonValue(*value);
}

void writeOptional(Json& object, std::string_view key, const std::optional<Instant>& value, InstantForm form);

} // namespace bexo
