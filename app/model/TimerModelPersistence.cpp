// The stack rows that travel with the stored timers, and clock and
// time-zone changes.

#include "app/model/TimerModel.h"

#include <cmath>

namespace bexo {

// Picks the plain timers that sync may see, turns them into rows and snapshots them, and
// re-anchors running timers when the wall clock moves. publishedPlainSlots filters the slots,
// plainSyncRows converts what is left, and syncedStack hands those rows to stackSync_ with the
// focus and the current time.
TimerModel::Slots TimerModel::publishedPlainSlots() const
{
    // The Pomodoro travels as the session record instead.
    Slots plain;
    for (const auto& s : slots.get())
        if (!s->pomodoroActive.get()) plain.push_back(s);
    // An untouched default timer alone is not published.
    if (plain.size() == 1) {
        const Slot& only = plain.front();
        // All four conditions must hold, so a default timer that was named, started or already
        // held by stackSync_ is still published.
        if (only->phase.get() == TimerPhase::idle && only->name.get().empty()
            && std::abs(only->armed.get() - kDefaultSlotSeconds) <= 0.5 && !stackSync_.contains(only->id))
            return {};
    }
    return plain;
}

std::vector<StackSyncRow> TimerModel::plainSyncRows() const
{
    const Slots plain = publishedPlainSlots();
    std::vector<StackSyncRow> rows;
    rows.reserve(plain.size());
    for (const auto& s : plain) {
        const TimerPhase phase = s->phase.get();
        StackSyncRow row;
        row.id = s->id;
        row.name = s->name.get();
        row.duration = s->armed.get();
        row.phase = phase;
        if (phase == TimerPhase::running) row.endDate = s->endsAt();
        // A timer of 1500 seconds paused with 300 left sends 300; a running one sends 1500, and
        // its endDate carries the progress.
        row.remaining
            = phase == TimerPhase::paused || phase == TimerPhase::finished ? s->remaining.get() : s->armed.get();
        if (phase == TimerPhase::next) row.waitsFor = s->waitsFor;
        row.alarming = s->alarming.get();
        row.runID = s->runID;
        row.runOrigin = s->runOrigin;
        rows.push_back(std::move(row));
    }
    return rows;
}

StackSync TimerModel::syncedStack()
{
    const auto rows = plainSyncRows();
    // Stays empty when the focused slot has no row, as with a Pomodoro.
    std::optional<Uuid> focus;
    for (const auto& row : rows)
        if (row.id == focusedID.get()) focus = row.id;
    return stackSync_.snapshot(rows, focus, "mac", clock_->now());
}

void TimerModel::realignWallClock()
{
    const Instant now = clock_->now();
    for (const auto& s : slots.get())
        if (s->phase.get() == TimerPhase::running) s->rebaseWallEnd(now);
    todayCounts_->refresh();
    persistTimers();
    keepAwake_->apply();
    keepAwake_->reschedule();
}

} // namespace bexo
