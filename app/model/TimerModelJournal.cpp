// The model's side of the journal: the reflection offer, the achievement to
// announce, the last sync time and the runs of restored timers.

#include "app/model/TimerModel.h"

#include "app/settings/StoredSettings.h"

namespace bexo {

void TimerModel::presentJournalReflection(const JournalEntry& entry)
{
    journalClose.cancel();
    journalReflection = entry;
    journalEngaged = false;
    journalUsesNotch = false;
    journalOpenedPopover = false;
    objectWillChange.emit();
}

void TimerModel::revealJournalAchievement()
{
    if (journalReflection.get() || journalAchievement.get()) return;
    journalAchievement = journal_->pendingAchievement(clock_->now(), calendar());
}

void TimerModel::noteJournalSynced(Instant date)
{
    journalSyncedAt = date;
    journalSyncFailed = false;
    defaults_->setNumber(SettingsKeys::journalSyncedAt, date.secondsSinceReferenceDate());
}

std::map<Uuid, Uuid> TimerModel::journalLiveRuns() const
{
    std::map<Uuid, Uuid> live;
    for (const auto& s : slots.get()) {
        const TimerPhase phase = s->phase.get();
        if (phase != TimerPhase::running && phase != TimerPhase::paused) continue;
        if (auto run = s->journalEntryID()) live.emplace(s->id, *run);
    }
    return live;
}

void TimerModel::adoptJournalRuns()
{
    // A restored timer that lost its run identifier takes the one its
    // pending run was begun with, so the run is closed, not dropped.
    const std::vector<JournalPending> runs = journal_->pendings();
    for (const auto& run : runs) {
        const Slot s = slot(run.timerID);
        if (!s) continue;
        const TimerPhase phase = s->phase.get();
        if ((phase == TimerPhase::running || phase == TimerPhase::paused) && !s->runID) s->runID = run.id;
    }
    for (const auto& s : slots.get()) {
        if (s->pomodoroActive.get())
            noteJournalPomodoro(*s, s->journalIntention ? s->journalIntention : pomodoroIntention.get());
        else
            noteJournalTimer(*s);
    }
    journal_->backfill(clock_->now(), journalLiveRuns(), calendar());
}

} // namespace bexo
