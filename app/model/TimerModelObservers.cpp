// What the model does when the system or another controller tells it
// something: wake, termination, clock and zone changes, hot-key shortcuts
// and the popover closing.

#include "app/model/TimerModel.h"

#include <algorithm>
#include <cmath>

namespace bexo {

void TimerModel::handleWake()
{
    todayCounts_->refresh();
    tick();
    reminders_->resetClocks();
    keepAwake_->apply();
    keepAwake_->reschedule();
}

void TimerModel::handleTermination()
{
    persistTimers();
    storedTimers_->flush();
    // Every journal save handed over reaches the disk before the process ends.
    journal_->flushToDisk();
    // No sync work starts after this; what was not sent goes at the next start.
    journal_->stopCloud();
}

void TimerModel::handleClockChange()
{
    realignWallClock();
}

HotkeySlotSnapshot TimerModel::captureHotkeySlot() const
{
    HotkeySlotSnapshot shot;
    const Slot current = focused();
    if (!current) return shot;
    const TimerPhase phase = current->phase.get();
    shot.id = current->id;
    shot.name = current->name.get();
    shot.fullLength = current->armed.get();
    shot.remaining = current->remainingAt(clock_->now());
    shot.running = phase == TimerPhase::running;
    shot.paused = phase == TimerPhase::paused;
    shot.finished = phase == TimerPhase::finished;
    shot.pomodoroActive = current->pomodoroActive.get();
    shot.alarmRinging = std::any_of(slots->begin(), slots->end(), [](const Slot& s) { return s->alarming.get(); });
    return shot;
}

} // namespace bexo
