/*
 * Brings two copies of a stack together in two stages: rows are settled one identifier at a time
 * in a hash table and then sorted, after which the payload's focus, origin and stamp are chosen.
 * Removed rows go through the merge like live ones, so a newer removal beats an older edit.
 * Filtering them out is left to visible.
 */
#include "core/sync/BexoStackSyncMerge.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "core/foundation/Rounding.h"

namespace bexo {

Instant BexoStackSyncMerge::unstamped()
{
    static const Instant date = Instant::epoch1970();
    return date;
}

double BexoStackSyncMerge::millis(double seconds)
{
    // A length from outside may be too large to scale; such a number has no
    // fraction of a millisecond left to round, so it stays as it is.
    const double scaled = seconds * 1000.0;
    if (!std::isfinite(scaled)) return seconds;
    // 0.0625 s scales to 62.5, rounds to 63 and comes back as 0.063; -0.0625 gives -0.063.
    return roundHalfAwayFromZero(scaled) / 1000.0;
}

Instant BexoStackSyncMerge::millis(Instant date)
{
    return Instant::fromSecondsSince1970(millis(date.secondsSince1970()));
}

std::vector<BexoSyncedTimer> BexoStackSyncMerge::merge(
    const std::vector<BexoSyncedTimer>& local, const std::vector<BexoSyncedTimer>& remote)
{
    std::unordered_map<Uuid, BexoSyncedTimer> table;
    table.reserve(local.size() + remote.size());
    // A repeated local identifier keeps its last row here, whatever the stamps say.
    for (const auto& row : local) table.insert_or_assign(row.id, row);
    for (const auto& row : remote) {
        auto held = table.find(row.id);
        // Equal stamps keep the local row, whereas equal payload stamps favour the remote side's
        // focus and origin.
        if (held == table.end())
            table.emplace(row.id, row);
        else if (row.updatedAt > held->second.updatedAt)
            held->second = row;
    }
    std::vector<BexoSyncedTimer> rows;
    rows.reserve(table.size());
    for (auto& [id, row] : table) rows.push_back(std::move(row));
    std::stable_sort(rows.begin(), rows.end(), BexoSyncedTimer::inRowOrder);
    return rows;
}

BexoStackSync BexoStackSyncMerge::merge(const BexoStackSync& local, const BexoStackSync& remote)
{
    auto rows = merge(local.timers, remote.timers);
    const BexoStackSync& newer = remote.updatedAt >= local.updatedAt ? remote : local;
    Instant latestRow = unstamped();
    bool anyRow = false;
    // The first row replaces the starting date even when it is older, so that date counts only
    // when there are no rows.
    for (const auto& row : rows) {
        if (!anyRow || row.updatedAt > latestRow) latestRow = row.updatedAt;
        anyRow = true;
    }
    Instant stamp = std::max({ local.updatedAt, remote.updatedAt, latestRow });
    return BexoStackSync(std::move(rows), newer.focusedID, stamp, newer.origin);
}

std::vector<BexoSyncedTimer> BexoStackSyncMerge::visible(const std::vector<BexoSyncedTimer>& rows)
{
    std::vector<BexoSyncedTimer> live;
    for (const auto& row : rows)
        if (!row.removed) live.push_back(row);
    return live;
}

} // namespace bexo
