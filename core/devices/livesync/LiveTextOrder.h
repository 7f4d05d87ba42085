#pragma once
// The one text order every device applies when live records tie: Unicode
// scalar values after canonical composition (NFC), so that "é" typed as one
// code point or as "e" plus an accent sorts alike everywhere. For
// identifiers, device identifiers and day keys this is plain byte order.

#include <string_view>

namespace bexo {

// Negative, zero or positive as `a` sorts before, with or after `b`.
int liveTextCompare(std::string_view a, std::string_view b);

inline bool liveTextGreater(std::string_view a, std::string_view b)
{
    return liveTextCompare(a, b) > 0;
}

} // namespace bexo
