/*
 * Applies a stop to one timer of an archived stack and produces the archive with its sync rows
 * renewed. Control runs from decoding through the stop to a sync state seeded with the previously
 * stored rows; the rows built from the stopped stack go through that state before encoding. Any
 * step that finds nothing to work on ends the rewrite early, with no bytes returned.
 */
#include "core/devices/activity/BexoActivityStop.h"

#include <algorithm>

#include "core/stack/archive/BexoStackArchive.h"
#include "core/sync/BexoStackSyncMerge.h"
#include "core/sync/BexoStackSyncState.h"

namespace bexo {

// The id decides the lookup: with one, just that timer is considered; without one, the current row
// is. An idle row is no target either way.
std::optional<Uuid> BexoActivityStop::target(const BexoStack& stack, const std::optional<Uuid>& id)
{
    const auto row = id ? stack.timer(*id) : stack.current();
    if (!row || row->phase == TimerPhase::idle) return std::nullopt;
    return id ? *id : row->id;
}

bool BexoActivityStop::stop(BexoStack& stack, const Uuid& id, Instant now)
{
    if (!target(stack, id)) return false;
    stack.stop(id, now);
    return true;
}

std::optional<std::string> BexoActivityStop::apply(
    const std::optional<std::string>& archive, const Uuid& timerID, Instant now, const std::string& origin)
{
    if (!archive) return std::nullopt;
    auto stack = BexoStackArchive::decode(*archive);
    if (!stack || !stop(*stack, timerID, now)) return std::nullopt;

    const std::vector<BexoSyncedTimer> known = BexoStackArchive::decodeSync(*archive).value_or(std::vector<BexoSyncedTimer> {});
    // Without stored rows the seed stays unstamped; otherwise it is the latest row time, so 20 and
    // 35 give 35.
    Instant seededAt = BexoStackSyncMerge::unstamped();
    if (!known.empty()) {
        seededAt = known.front().updatedAt;
        for (const auto& row : known) seededAt = std::max(seededAt, row.updatedAt);
    }
    BexoStackSyncState state;
    state.adopt(BexoStackSync(known, std::nullopt, seededAt, origin));

    // These rows are read after the stop, so they describe the stack as it is about to be stored.
    std::vector<BexoStackSyncRow> rows;
    rows.reserve(stack->timers.size());
    for (const BexoStackTimer& timer : stack->timers) {
        BexoStackSyncRow row;
        row.id = timer.id;
        row.name = timer.name;
        row.duration = timer.armed;
        row.phase = timer.phase;
        if (timer.phase == TimerPhase::running) row.endDate = timer.endsAt;
        // Only paused and finished timers report their own remainder; a running one armed at 600
        // reports 600 beside its end date.
        row.remaining = timer.phase == TimerPhase::paused || timer.phase == TimerPhase::finished ? timer.remaining
                                                                                                  : timer.armed;
        if (timer.phase == TimerPhase::next) row.waitsFor = timer.waitsFor;
        row.alarming = timer.alarming;
        row.runID = timer.runID;
        row.runOrigin = timer.runOrigin;
        rows.push_back(std::move(row));
    }
    std::optional<Uuid> focused;
    if (stack->focusedID && stack->timer(*stack->focusedID)) focused = stack->focusedID;
    const BexoStackSync payload = state.snapshot(rows, focused, origin, now);
    return BexoStackArchive::encode(*stack, payload.timers);
}

} // namespace bexo
