#pragma once
// The three units of a length read from a phrase.

#include <array>
#include <string_view>
#include <utility>

#include "core/foundation/EnumText.h"

namespace bexo {

enum class SentenceUnit { seconds, minutes, hours };

template <> struct EnumTexts<SentenceUnit> {
    static constexpr std::array<std::pair<SentenceUnit, std::string_view>, 3> table { {
        { SentenceUnit::seconds, "seconds" },
        { SentenceUnit::minutes, "minutes" },
        { SentenceUnit::hours, "hours" },
    } };
};

// Seconds in one of the unit: 1, 60 or 3600.
constexpr double scale(SentenceUnit unit)
{
    switch (unit) {
    case SentenceUnit::seconds:
        return 1;
    case SentenceUnit::minutes:
        return 60;
    case SentenceUnit::hours:
        return 3600;
    }
    return 1;
}

} // namespace bexo
