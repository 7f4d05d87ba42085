#pragma once
// Which idle entries (timer slots or stack rows) to drop: while any entry is
// active the spare idle ones go, when all are idle exactly one stays, and an
// empty list asks for one fresh idle entry. The caller applies the plan.

#include <optional>
#include <vector>

#include "core/foundation/Uuid.h"

namespace bexo {

struct BexoDeskEntry {
    Uuid id;
    bool idle = false; // only the idle phase counts; queued entries are active
};

struct BexoPrunePlan {
    std::vector<Uuid> drop; // in the order of the input list
    std::optional<Uuid> focusedID; // absent only when nothing remains
    bool insertFreshIdle = false;

    BexoPrunePlan() = default;
    BexoPrunePlan(std::vector<Uuid> drop, std::optional<Uuid> focusedID, bool insertFreshIdle)
        : drop(std::move(drop))
        , focusedID(focusedID)
        , insertFreshIdle(insertFreshIdle)
    {
    }

    bool operator==(const BexoPrunePlan&) const = default;
};

struct BexoDesk {
    // The length of a fresh idle entry.
    static constexpr double freshIdleSeconds = 300;

    static BexoPrunePlan pruneIdle(const std::vector<BexoDeskEntry>& slots, std::optional<Uuid> focusedID,
        std::optional<Uuid> keepID = std::nullopt, std::optional<Uuid> pullID = std::nullopt,
        std::optional<Uuid> confirmID = std::nullopt, std::optional<Uuid> dictationID = std::nullopt);
};

} // namespace bexo
