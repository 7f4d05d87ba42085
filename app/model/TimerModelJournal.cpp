// The journal runs of restored timers, and which slots have a live run.

#include "app/model/TimerModel.h"

namespace bexo {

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
