#pragma once
// One timer read from a typed or spoken phrase, as every sentence reader
// hands it over.

#include <optional>
#include <string>

namespace bexo {

struct PlannedTimer {
    // Position among the timers of the phrase, from 0.
    int id = 0;
    std::string name;
    double seconds = 0;
    // True exactly when `follows` is set.
    bool afterPrevious = false;
    // The `id` of the earlier timer that must end before this one starts;
    // none: it starts at once.
    std::optional<int> follows;

    bool operator==(const PlannedTimer&) const = default;
};

} // namespace bexo
