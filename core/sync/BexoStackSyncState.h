#pragma once
// One device's memory of the per-timer stack sync: turns the current list of
// timers into the next payload, keeping the stamps of unchanged timers,
// stamping changed and new ones, and carrying every tombstone forward. An
// unchanged stack gives back the previous payload, stamps included.

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/foundation/Instant.h"
#include "core/foundation/Uuid.h"
#include "core/sync/BexoStackSync.h"
#include "core/sync/BexoStackSyncRow.h"
#include "core/sync/BexoSyncedTimer.h"

namespace bexo {

class BexoStackSyncState final {
public:
    BexoStackSyncState() = default;

    // Forgets everything known and takes the payload's rows (tombstones
    // included) as they are. A repeated identifier keeps its first row.
    void adopt(const BexoStackSync& payload);

    BexoStackSync snapshot(const std::vector<BexoStackSyncRow>& rows, const std::optional<Uuid>& focusedID,
        const std::string& origin, Instant now);

    // Known as a live row or a tombstone.
    bool contains(const Uuid& id) const;

    const std::unordered_map<Uuid, BexoSyncedTimer>& known() const { return known_; }
    const std::optional<BexoStackSync>& lastPayload() const { return lastPayload_; }
    bool didSnapshot() const { return didSnapshot_; }

private:
    static bool same(const BexoSyncedTimer& prior, const BexoStackSyncRow& row);
    static std::optional<std::string> stampedOrigin(
        const BexoSyncedTimer* prior, const BexoStackSyncRow& row, bool keptLife, const std::string& origin);
    static bool sameTimers(const std::vector<BexoSyncedTimer>& a, const std::vector<BexoSyncedTimer>& b);

    std::unordered_map<Uuid, BexoSyncedTimer> known_;
    std::optional<BexoStackSync> lastPayload_;
    bool didSnapshot_ = false;
};

} // namespace bexo
