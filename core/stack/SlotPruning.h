#pragma once
// Which idle entries (timer slots or stack rows) to drop: while any entry is
// active the spare idle ones go, when all are idle exactly one stays, and an
// empty list asks for one fresh idle entry. The caller applies the plan.

#include <optional>
#include <vector>

#include "core/foundation/Uuid.h"

namespace bexo {

struct PruneEntry {
    Uuid id;
    bool idle = false; // only the idle phase counts; queued entries are active
};

struct PrunePlan {
    std::vector<Uuid> drop; // in the order of the input list
    std::optional<Uuid> focusedID; // absent only when nothing remains
    bool insertFreshIdle = false;

    PrunePlan() = default;
    PrunePlan(std::vector<Uuid> drop, std::optional<Uuid> focusedID, bool insertFreshIdle)
        : drop(std::move(drop))
        , focusedID(focusedID)
        , insertFreshIdle(insertFreshIdle)
    {
    }

    bool operator==(const PrunePlan&) const = default;
};

struct SlotPruning {
    // The length of a fresh idle entry.
    static constexpr double freshIdleSeconds = 300;

    static PrunePlan pruneIdle(const std::vector<PruneEntry>& slots, std::optional<Uuid> focusedID,
        std::optional<Uuid> keepID = std::nullopt, std::optional<Uuid> pullID = std::nullopt,
        std::optional<Uuid> confirmID = std::nullopt, std::optional<Uuid> dictationID = std::nullopt);
};

} // namespace bexo
