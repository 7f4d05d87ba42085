// What key-value sync reads from and hands to the model: the session timer,
// the desk, and an incoming desk's Pomodoro settings.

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
    return SyncedDesk(std::move(timers), focus, workMinutes.get(), breakMinutes.get(), longBreakMinutes.get(),
        pomodoroRounds.get(), pomodoroAutoStart.get(), "mac");
}

void TimerModel::applySyncedDesk(const SyncedDesk& desk)
{
    auto inRange = [](int value, int low, int high) { return value >= low && value <= high; };
    if (inRange(desk.workMinutes, 1, 120)) workMinutes = desk.workMinutes;
    if (inRange(desk.breakMinutes, 1, 60)) breakMinutes = desk.breakMinutes;
    if (inRange(desk.longBreakMinutes, 1, 60)) longBreakMinutes = desk.longBreakMinutes;
    if (inRange(desk.rounds, 1, 8)) pomodoroRounds = desk.rounds;
    pomodoroAutoStart = desk.autoStart;
}

} // namespace bexo
