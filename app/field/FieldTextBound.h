#pragma once
// How much text a duration field takes. A sentence of a dozen timers fits
// in well under 200 characters; the bound keeps a careless paste from
// becoming a reading on the main thread. What does not fit is refused the
// way the field refuses other text it cannot read.

#include <cstddef>

namespace bexo {

struct FieldTextBound {
    FieldTextBound() = delete;

    // Counted in the units the field counts (UTF-16 code units in Qt).
    static constexpr std::size_t most = 300;

    struct Fit {
        std::size_t kept = 0; // of the inserted text, from its start
        bool refused = false; // some of it did not fit
    };

    // The field holds `current` units, of which the insertion replaces
    // `replaced` (a selection), and brings `inserted`.
    static Fit insertion(std::size_t current, std::size_t replaced, std::size_t inserted, std::size_t bound = most);
};

} // namespace bexo
