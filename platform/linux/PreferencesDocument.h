#pragma once
// The text of a preferences file: {"version": 1, "values": {key: value}},
// bytes written as {"$data": "<base64>"}. Reading is bounded so a damaged or
// hostile file costs time linear in its size and never deep recursion: a
// file over `maxFileBytes` or a value nested deeper than `maxValueDepth`
// does not read.

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Preferences.h"

namespace bexo {

namespace preferencesdocument {

using Values = std::map<std::string, PreferenceValue, std::less<>>;

inline constexpr std::size_t maxFileBytes = 16 * 1024 * 1024;
inline constexpr int maxValueDepth = 64;

// Levels of lists and dictionaries in `value` as written (bytes count one,
// for their wrapper object); a plain value has none. Walks without recursion.
int depthOf(const PreferenceValue& value);

// The values in `text`, or no value with a short reason for the log.
std::optional<Values> decode(std::string_view text, std::string* reason = nullptr);
std::string encode(const Values& values);

} // namespace preferencesdocument

} // namespace bexo
