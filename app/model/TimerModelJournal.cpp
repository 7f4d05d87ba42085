// The model's side of the journal: the reflection offer and the runs of
// restored timers.

#include "app/model/TimerModel.h"

namespace bexo {

void TimerModel::presentJournalReflection(const JournalEntry& entry)
{
    journalClose.cancel();
    journalReflection = entry;
    journalEngaged = false;
    journalUsesNotch = false;
    journalOpenedChrome = false;
    objectWillChange.emit();
}

// Minimal stand-in: restored timers keep the pending runs the journal
// already holds; the journal bridge gives them their own.
void TimerModel::adoptJournalRuns() { }

} // namespace bexo
