#pragma once
// Dates, identifiers and key lists shared by the sync record tests.

#include <string>
#include <vector>

#include "core/foundation/Instant.h"
#include "core/foundation/Json.h"
#include "core/foundation/Uuid.h"

namespace bexo::synctest {

inline Instant at(double secondsSince1970)
{
    return Instant::fromSecondsSince1970(secondsSince1970);
}

inline Uuid id(const char* text)
{
    return *Uuid::fromText(text);
}

inline const Uuid kA = id("A0000000-0000-0000-0000-000000000000");
inline const Uuid kB = id("B0000000-0000-0000-0000-000000000000");
inline const Uuid kZero = id("00000000-0000-0000-0000-00000000000F");

// An object's keys in the order they are written.
inline std::vector<std::string> keysOf(const Json& object)
{
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it) keys.push_back(it.key());
    return keys;
}

} // namespace bexo::synctest
