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
#include "core/sync/StackSync.h"
#include "core/sync/StackSyncRow.h"
#include "core/sync/SyncedTimer.h"

namespace bexo {

class StackSyncState final {
public:
    StackSyncState() = default;

    // Forgets everything known and takes the payload's rows (tombstones
    // included) as they are. A repeated identifier keeps its first row.
    void adopt(const StackSync& payload);

    StackSync snapshot(const std::vector<StackSyncRow>& rows, const std::optional<Uuid>& focusedID,
        const std::string& origin, Instant now);

    // Known as a live row or a tombstone.
    bool contains(const Uuid& id) const;

    const std::unordered_map<Uuid, SyncedTimer>& known() const { return known_; }
    const std::optional<StackSync>& lastPayload() const { return lastPayload_; }
    bool didSnapshot() const { return didSnapshot_; }

private:
    static bool same(const SyncedTimer& prior, const StackSyncRow& row);
    static std::optional<std::string> stampedOrigin(
        const SyncedTimer* prior, const StackSyncRow& row, bool keptLife, const std::string& origin);
    static bool sameTimers(const std::vector<SyncedTimer>& a, const std::vector<SyncedTimer>& b);

    std::unordered_map<Uuid, SyncedTimer> known_;
    std::optional<StackSync> lastPayload_;
    bool didSnapshot_ = false;
};

} // namespace bexo
