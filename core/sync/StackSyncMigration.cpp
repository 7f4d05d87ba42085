// A version-1 desk record turned into a version-2 stack payload.

#include <algorithm>

#include "core/sync/StackSyncMerge.h"
#include "core/sync/SyncedDesk.h"

namespace bexo {

StackSync StackSyncMerge::migrated(const SyncedDesk& desk, Instant updatedAt)
{
    // One rounded stamp serves as creation and change date of each row and as the payload's own.
    const Instant stamp = millis(updatedAt);
    std::vector<SyncedTimer> rows;
    rows.reserve(desk.timers.size());
    for (const auto& timer : desk.timers) {
        const bool running = timer.phase == TimerPhase::running;
        // A paused 600-second timer with 200 left keeps 200. The other phases get the full 600;
        // for a running timer the end date carries the time left.
        const bool keepsRemaining = timer.phase == TimerPhase::paused || timer.phase == TimerPhase::finished;
        // An end date is carried over only for a running timer and a waiting link only for a
        // queued one.
        rows.emplace_back(timer.id, timer.name, timer.armed, timer.phase, running ? timer.endsAt : std::nullopt,
            keepsRemaining ? timer.remaining : timer.armed, stamp, stamp, desk.platform, /*removed=*/false,
            timer.phase == TimerPhase::next ? timer.waitsFor : std::nullopt, timer.alarming, std::nullopt,
            std::nullopt);
    }
    std::stable_sort(rows.begin(), rows.end(), SyncedTimer::inRowOrder);
    return StackSync(std::move(rows), desk.focusedID, stamp, desk.platform);
}

} // namespace bexo
