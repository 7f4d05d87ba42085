/*
 * Stops one timer inside stored archive bytes and rebuilds the archive's sync rows to match. The
 * bytes are decoded into a stack and the stop is applied to it; the rows stored earlier then seed
 * a sync state, which turns rows built from the changed stack into the payload that is encoded.
 * The in-memory stop and the full rewrite share one target check, so an idle or missing timer
 * yields no new bytes.
 */
#include "core/devices/activity/ActivityStop.h"

#include <algorithm>

#include "core/stack/archive/StackArchive.h"
#include "core/sync/StackSyncMerge.h"
#include "core/sync/StackSyncState.h"

namespace bexo {

// A given id that names no timer yields none; it does not fall back to the current row.
std::optional<Uuid> ActivityStop::target(const TimerStack& stack, const std::optional<Uuid>& id)
{
    const auto row = id ? stack.timer(*id) : stack.current();
    if (!row || row->phase == TimerPhase::idle) return std::nullopt;
    return id ? *id : row->id;
}

bool ActivityStop::stop(TimerStack& stack, const Uuid& id, Instant now)
{
    if (!target(stack, id)) return false;
    stack.stop(id, now);
    return true;
}

std::optional<std::string> ActivityStop::apply(
    const std::optional<std::string>& archive, const Uuid& timerID, Instant now, const std::string& origin)
{
    if (!archive) return std::nullopt;
    auto stack = StackArchive::decode(*archive);
    if (!stack || !stop(*stack, timerID, now)) return std::nullopt;

    const std::vector<SyncedTimer> known = StackArchive::decodeSync(*archive).value_or(std::vector<SyncedTimer> {});
    // The newest stored row sets the seed time: stamps of 50 and 80 give 80.
    Instant seededAt = StackSyncMerge::unstamped();
    if (!known.empty()) {
        seededAt = known.front().updatedAt;
        for (const auto& row : known) seededAt = std::max(seededAt, row.updatedAt);
    }
    StackSyncState state;
    state.adopt(StackSync(known, std::nullopt, seededAt, origin));

    std::vector<StackSyncRow> rows;
    rows.reserve(stack->timers.size());
    for (const StackTimer& timer : stack->timers) {
        StackSyncRow row;
        row.id = timer.id;
        row.name = timer.name;
        row.duration = timer.armed;
        row.phase = timer.phase;
        if (timer.phase == TimerPhase::running) row.endDate = timer.endsAt;
        // Armed at 300 and paused with 120 left gives 120; running gives 300, with the end date
        // telling the rest.
        row.remaining = timer.phase == TimerPhase::paused || timer.phase == TimerPhase::finished ? timer.remaining
                                                                                                  : timer.armed;
        if (timer.phase == TimerPhase::next) row.waitsFor = timer.waitsFor;
        row.alarming = timer.alarming;
        row.runID = timer.runID;
        row.runOrigin = timer.runOrigin;
        rows.push_back(std::move(row));
    }
    std::optional<Uuid> focused;
    // A focus whose timer is not in the stack is dropped.
    if (stack->focusedID && stack->timer(*stack->focusedID)) focused = stack->focusedID;
    const StackSync payload = state.snapshot(rows, focused, origin, now);
    return StackArchive::encode(*stack, payload.timers);
}

} // namespace bexo
