/*
 * Rounds lengths and dates to milliseconds, merges two copies of a stack, and picks out its live
 * rows. The payload merge first merges the rows, then settles focus, origin and stamp. Removed
 * rows compete by stamp like the others, so a newer deletion beats an older edit; they are left
 * out only by visible.
 */
#include "core/sync/StackSyncMerge.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "core/foundation/Rounding.h"

namespace bexo {

Instant StackSyncMerge::unstamped()
{
    static const Instant date = Instant::epoch1970();
    return date;
}

double StackSyncMerge::millis(double seconds)
{
    // A length from outside may be too large to scale; such a number has no
    // fraction of a millisecond left to round, so it stays as it is.
    const double scaled = seconds * 1000.0;
    if (!std::isfinite(scaled)) return seconds;
    // For example, 0.0625 seconds scales to 62.5, rounds to 63 and comes back as 0.063.
    return roundHalfAwayFromZero(scaled) / 1000.0;
}

Instant StackSyncMerge::millis(Instant date)
{
    return Instant::fromSecondsSince1970(millis(date.secondsSince1970()));
}

std::vector<SyncedTimer> StackSyncMerge::merge(
    const std::vector<SyncedTimer>& local, const std::vector<SyncedTimer>& remote)
{
    std::unordered_map<Uuid, SyncedTimer> table;
    table.reserve(local.size() + remote.size());
    // An identifier repeated within the local rows keeps its last row, whatever the stamps; a
    // repeat within the remote rows must be strictly newer to replace.
    for (const auto& row : local) table.insert_or_assign(row.id, row);
    for (const auto& row : remote) {
        auto held = table.find(row.id);
        if (held == table.end())
            table.emplace(row.id, row);
        else if (row.updatedAt > held->second.updatedAt)
            held->second = row;
    }
    std::vector<SyncedTimer> rows;
    rows.reserve(table.size());
    for (auto& [id, row] : table) rows.push_back(std::move(row));
    // The hash table yields rows in no fixed order, so the sort is what makes the result's order
    // dependable.
    std::stable_sort(rows.begin(), rows.end(), SyncedTimer::inRowOrder);
    return rows;
}

StackSync StackSyncMerge::merge(const StackSync& local, const StackSync& remote)
{
    auto rows = merge(local.timers, remote.timers);
    const StackSync& newer = remote.updatedAt >= local.updatedAt ? remote : local;
    Instant latestRow = unstamped();
    bool anyRow = false;
    for (const auto& row : rows) {
        if (!anyRow || row.updatedAt > latestRow) latestRow = row.updatedAt;
        anyRow = true;
    }
    // A row may be newer than both payloads: payloads stamped 10 and 12 with a row stamped 15 give
    // 15.
    Instant stamp = std::max({ local.updatedAt, remote.updatedAt, latestRow });
    return StackSync(std::move(rows), newer.focusedID, stamp, newer.origin);
}

std::vector<SyncedTimer> StackSyncMerge::visible(const std::vector<SyncedTimer>& rows)
{
    std::vector<SyncedTimer> live;
    for (const auto& row : rows)
        if (!row.removed) live.push_back(row);
    return live;
}

} // namespace bexo
