#pragma once
// Shared pieces of the journal records' JSON coding: the date form (the
// containing document chooses it; the journal file passes millis1970) and
// decoding that names the key it failed on.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/foundation/Json.h"

namespace bexo {

// The encoder's default date form; the journal file overrides it.
inline constexpr InstantForm kJournalDefaultDateForm = InstantForm::since2001;

namespace journaljson {

// Records the failing key (with the path of the list it sits in) and fails.
inline bool fail(std::string* failedKey, std::string_view key)
{
    if (failedKey) *failedKey = std::string(key);
    return false;
}

template <class T> bool required(const Json& object, std::string_view key, T& out, std::string* failedKey)
{
    return readRequired(object, key, out) || fail(failedKey, key);
}

inline bool required(const Json& object, std::string_view key, Instant& out, InstantForm form, std::string* failedKey)
{
    return readRequired(object, key, out, form) || fail(failedKey, key);
}

template <class T>
bool optional(const Json& object, std::string_view key, std::optional<T>& out, std::string* failedKey)
{
    return readOptional(object, key, out) || fail(failedKey, key);
}

inline bool optional(
    const Json& object, std::string_view key, std::optional<Instant>& out, InstantForm form, std::string* failedKey)
{
    return readOptional(object, key, out, form) || fail(failedKey, key);
}

// A list of records: every element must decode, or the whole list fails.
// With `missingIsEmpty` an absent or null key reads as an empty list.
template <class T>
bool list(const Json& object, std::string_view key, std::vector<T>& out, InstantForm form, std::string* failedKey,
    bool missingIsEmpty)
{
    const Json* value = findKey(object, key);
    if (!value || value->is_null()) {
        out.clear();
        return missingIsEmpty || fail(failedKey, key);
    }
    if (!value->is_array()) return fail(failedKey, key);
    std::vector<T> items;
    items.reserve(value->size());
    std::size_t index = 0;
    for (const auto& element : *value) {
        std::string inner;
        auto item = T::fromJson(element, form, failedKey ? &inner : nullptr);
        if (!item) {
            return fail(
                failedKey, std::string(key) + "[" + std::to_string(index) + "]" + (inner.empty() ? "" : "." + inner));
        }
        items.push_back(std::move(*item));
        ++index;
    }
    out = std::move(items);
    return true;
}

template <class T> Json list(const std::vector<T>& items, InstantForm form)
{
    Json out = Json::array();
    for (const auto& item : items) out.push_back(item.toJson(form));
    return out;
}

} // namespace journaljson

} // namespace bexo
