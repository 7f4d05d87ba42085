#pragma once
// Rules over the per-timer stack records: millisecond rounding, the merge of
// two copies of a stack (per timer, newer row wins, nothing dropped), the
// live rows, and the conversion of an older desk record.

#include <vector>

#include "core/foundation/Instant.h"
#include "core/sync/BexoStackSync.h"
#include "core/sync/BexoSyncedTimer.h"

namespace bexo {

struct BexoSyncedDesk;

struct BexoStackSyncMerge {
    BexoStackSyncMerge() = delete;

    // 1970-01-01 00:00:00 UTC: stands in for a stamp that was never set.
    static Instant unstamped();

    // Whole milliseconds, halves away from zero; a date through its seconds
    // since 1970.
    static double millis(double seconds);
    static Instant millis(Instant date);

    // One row per identifier from either side, in row order. A remote row
    // replaces a local one only when strictly newer.
    static std::vector<BexoSyncedTimer> merge(
        const std::vector<BexoSyncedTimer>& local, const std::vector<BexoSyncedTimer>& remote);
    // Rows merged as above; focus and origin from the newer payload (the
    // remote one on a tie); stamped with the latest date seen.
    static BexoStackSync merge(const BexoStackSync& local, const BexoStackSync& remote);

    static std::vector<BexoSyncedTimer> visible(const std::vector<BexoSyncedTimer>& rows);

    static BexoStackSync migrated(const BexoSyncedDesk& desk, Instant updatedAt);
};

} // namespace bexo
