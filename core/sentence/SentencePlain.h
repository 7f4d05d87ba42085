#pragma once
// The small parser of one timer per phrase: the first whole number followed
// by a unit word is the length ("tea 5 min", "2 Horas de estudio"), the
// other words the name. It reads no lengths in words, decimals or clocks.

#include <optional>
#include <string_view>
#include <vector>

#include "core/sentence/PlannedTimer.h"

namespace bexo {

struct SentencePlain {
    SentencePlain() = delete;

    // Exactly one planned timer, or none (after a log line).
    static std::optional<std::vector<PlannedTimer>> timers(std::string_view phrase);
    // Seconds in one of the unit word (1, 60 or 3600); none for any other word.
    static std::optional<double> scale(std::string_view word);
};

} // namespace bexo
