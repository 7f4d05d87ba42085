#pragma once
// The plain content of one local timer as the app hands it to the sync state
// to be compared and stamped. Values are the timer's own, unrounded; it is
// never stored.

#include <optional>
#include <string>

#include "core/foundation/Instant.h"
#include "core/foundation/Uuid.h"
#include "core/timer/TimerPhase.h"

namespace bexo {

struct StackSyncRow {
    Uuid id;
    std::string name;
    double duration = 0;
    TimerPhase phase = TimerPhase::idle;
    std::optional<Instant> endDate;
    double remaining = 0;
    std::optional<Uuid> waitsFor;
    bool alarming = false;
    std::optional<Uuid> runID;
    std::optional<std::string> runOrigin;

    bool operator==(const StackSyncRow&) const = default;
};

} // namespace bexo
