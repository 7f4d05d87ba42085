#pragma once
// Bounds on what a run record from another device may hold. Real runs have 1
// to 8 rounds and a handful of events; a record past these is refused as
// unreadable, so no reader allocates or loops without bound for it.

#include <cstdint>

namespace bexo {

struct LiveRunLimits {
    LiveRunLimits() = delete;

    static constexpr std::int64_t maximumRounds = 1000;
    // Phase indexes of a run of `maximumRounds` rounds are 0 to 1999.
    static constexpr std::int64_t phaseIndexLimit = 2 * maximumRounds;
    static constexpr std::size_t maximumEvents = 10000;
};

} // namespace bexo
