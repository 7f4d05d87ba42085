// What key-value sync reads from the model: the session timer and the desk.
// An incoming desk's Pomodoro settings go to the settings (takePomodoro).

#include "app/model/TimerModel.h"

namespace bexo {

TimerModel::Slot TimerModel::syncedSessionTimer() const
{
    for (const auto& s : slots.get())
        if (s->pomodoroActive.get() && (s->isActive() || s->phase.get() == TimerPhase::finished)) return s;
    return focused();
}

SyncedDesk TimerModel::syncedDesk() const
{
    const auto rows = plainSyncRows();
    std::vector<StackTimer> timers;
    timers.reserve(rows.size());
    std::optional<Uuid> focus;
    for (const auto& row : rows) {
        const double remaining = row.phase == TimerPhase::running ? row.duration : row.remaining;
        timers.emplace_back(row.id, row.name, row.duration, row.phase, row.endDate, remaining, row.waitsFor,
            row.alarming, row.runID, std::nullopt);
        if (row.id == focusedID.get()) focus = row.id;
    }
    return SyncedDesk(std::move(timers), focus, settings_.workMinutes.get(), settings_.breakMinutes.get(),
        settings_.longBreakMinutes.get(), settings_.pomodoroRounds.get(), settings_.pomodoroAutoStart.get(), "mac");
}

} // namespace bexo
