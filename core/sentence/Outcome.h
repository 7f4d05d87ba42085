#pragma once
// The result of one reading of a phrase by the sentence readers.

#include <vector>

#include "core/sentence/PlannedTimer.h"

namespace bexo {

struct Outcome {
    enum class Kind { timers, failed, cancelled };

    Kind kind = Kind::failed;
    // Only for `timers`.
    std::vector<PlannedTimer> timers;

    static Outcome read(std::vector<PlannedTimer> timers) { return { Kind::timers, std::move(timers) }; }
    static Outcome failed() { return { Kind::failed, {} }; }
    static Outcome cancelled() { return { Kind::cancelled, {} }; }

    bool operator==(const Outcome&) const = default;
};

} // namespace bexo
