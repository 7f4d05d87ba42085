// Persistence and restore of the timers and the day's counters.
// Minimal stand-ins: the model starts with one fresh idle slot and stores
// nothing yet; the stored documents replace these.

#include "app/model/TimerModel.h"

#include "app/settings/BexoSettings.h"

namespace bexo {

bool TimerModel::restoreTimers()
{
    auto fresh = std::make_shared<BexoTimer>(Uuid::random(), kDefaultSlotSeconds);
    fresh->owner = host_;
    const Slots restored{fresh};
    settleWelcomeFlags(restored);
    slots.load(restored);
    focusedID.load(fresh->id);
    return false;
}

void TimerModel::resumeRestoredTimers() {}

void TimerModel::persistTimers()
{
    if (cloudSync) cloudSync->publishLocal();
    notifications_->removeLegacyTimerNotes();
}

void TimerModel::realignWallClock()
{
    const Instant now = clock_->now();
    for (const auto& s : slots.get())
        if (s->phase.get() == TimerPhase::running) s->rebaseWallEnd(now);
    refreshToday();
    persistTimers();
    applyKeepAwake();
    rescheduleTimedKeepAwake();
}

void TimerModel::refreshToday()
{
    const Instant now = clock_->now();
    const Calendar cal = calendar();
    if (cal.isSameDay(today->day, now)) return;
    today = TodayRecord{cal.startOfDay(now), 0, 0, {}};
}

TodayRecord TimerModel::storedToday(Preferences&, Instant now, const Calendar& calendar)
{
    return TodayRecord{calendar.startOfDay(now), 0, 0, {}};
}

}  // namespace bexo
