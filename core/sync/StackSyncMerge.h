#pragma once
// Rules over the per-timer stack records: millisecond rounding, the merge of
// two copies of a stack (per timer, newer row wins, nothing dropped), the
// live rows, and the conversion of an older desk record.

#include <vector>

#include "core/foundation/Instant.h"
#include "core/sync/StackSync.h"
#include "core/sync/SyncedTimer.h"

namespace bexo {

struct SyncedDesk;

struct StackSyncMerge {
    StackSyncMerge() = delete;

    // 1970-01-01 00:00:00 UTC: stands in for a stamp that was never set.
    static Instant unstamped();

    // Whole milliseconds, halves away from zero; a date through its seconds
    // since 1970.
    static double millis(double seconds);
    static Instant millis(Instant date);

    // One row per identifier from either side, in row order. A remote row
    // replaces a local one only when strictly newer.
    static std::vector<SyncedTimer> merge(
        const std::vector<SyncedTimer>& local, const std::vector<SyncedTimer>& remote);
    // Rows merged as above; focus and origin from the newer payload (the
    // remote one on a tie); stamped with the latest date seen.
    static StackSync merge(const StackSync& local, const StackSync& remote);

    static std::vector<SyncedTimer> visible(const std::vector<SyncedTimer>& rows);

    static StackSync migrated(const SyncedDesk& desk, Instant updatedAt);
};

} // namespace bexo
