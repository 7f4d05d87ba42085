// The journal runs of the timers: a plain timer's run is named by its run
// identifier, a Pomodoro work phase's by its journal entry identifier.
// Timers without one, idle or finished timers and breaks are skipped.

#include "app/model/TimerModel.h"

#include <algorithm>

#include "core/devices/activity/RunOrigin.h"
#include "core/journal/JournalText.h"

namespace bexo {

namespace {

// The platform's distant future (year 4001): a paused run has no end.
const Instant kDistantFuture = Instant::sinceReferenceDate(63113904000.0);

bool isLive(TimerPhase phase)
{
    return phase == TimerPhase::running || phase == TimerPhase::paused;
}

// A run length of zero or less counts as unknown, and the armed length stands in for it.
double plannedLength(const Timer& timer)
{
    return timer.runLength() > 0 ? timer.runLength() : timer.armed.get();
}

} // namespace

JournalDevice TimerModel::journalDevice(Timer& timer)
{
    // An origin that is already set stays. Only a timer that has a run but no origin is marked as
    // started here, and the mark is stored on the timer for later calls.
    if (timer.runID && !timer.runOrigin) timer.runOrigin = "mac";
    return RunOrigin::journalDevice(timer.runOrigin, JournalDevice::computer);
}

// Hands the journal a pending run worked out from the timer's present state, so it can be called
// for a restored timer as well as a fresh one.
void TimerModel::noteJournalTimer(Timer& timer)
{
    if (timer.pomodoroActive.get() || !isLive(timer.phase.get()) || !timer.runID) return;
    const JournalDevice device = journalDevice(timer);
    const Instant now = clock_->now();
    const double planned = plannedLength(timer);
    const double remaining = timer.remainingAt(now);
    // The start is counted back from the time used up: with 1500 seconds planned and 900
    // remaining, the run began 600 seconds ago. If more remains than was planned, the difference
    // is held at zero so that the start does not fall after now.
    journal_->begin(JournalPending(*timer.runID, timer.id, JournalKind::timer,
        JournalText::clippedName(timer.name.get()), planned, now - std::max(planned - remaining, 0.0),
        timer.endsAt().value_or(kDistantFuture), timer.phase.get() == TimerPhase::paused, device));
}

void TimerModel::noteJournalPomodoro(Timer& timer, std::optional<std::string> name)
{
    if (!timer.pomodoroActive.get() || timer.pomodoroPhase.get() != PomodoroPhase::work || !isLive(timer.phase.get()))
        return;
    const std::optional<Uuid> entryID = timer.journalEntryID();
    if (!entryID) return;
    const JournalDevice device = journalDevice(timer);
    const Instant now = clock_->now();
    const double planned = plannedLength(timer);
    const double remaining = timer.remainingAt(now);
    // A given name wins, then the timer's own intention, then the model's. The result is written
    // to both the model and the timer, so a later call without a name finds the same one.
    pomodoroIntention = name ? name : (timer.journalIntention ? timer.journalIntention : pomodoroIntention.get());
    timer.journalIntention = pomodoroIntention.get();
    journal_->begin(JournalPending(*entryID, timer.id, JournalKind::pomodoro,
        JournalText::clippedName(pomodoroIntention.get()), planned, now - std::max(planned - remaining, 0.0),
        timer.endsAt().value_or(kDistantFuture), timer.phase.get() == TimerPhase::paused, device));
}

// Begins a run that has neither a journal entry nor a pending record, so calling it for a known
// run changes nothing.
void TimerModel::openJournalIfNeeded(Timer& timer, Instant endedAt)
{
    const std::optional<Uuid> entryID = timer.journalEntryID();
    if (!entryID) return;
    if (journal_->entry(*entryID)) return;
    const auto& pendings = journal_->pendings();
    if (std::any_of(pendings.begin(), pendings.end(), [&](const JournalPending& p) { return p.id == *entryID; }))
        return;
    const bool pomodoro = timer.pomodoroActive.get();
    if (pomodoro && timer.pomodoroPhase.get() != PomodoroPhase::work) return;

    // A run that was never begun (restored without its record) still gets
    // closed by the finish that follows.
    const std::optional<std::string> name = pomodoro
        ? (timer.journalIntention ? timer.journalIntention : pomodoroIntention.get())
        : JournalText::clippedName(timer.name.get());
    const double planned = plannedLength(timer);
    // With no record of the real start, the planned length is taken back from the end: 1500
    // seconds ending at 10:25 gives a start of 10:00. Pauses are not accounted for.
    journal_->begin(JournalPending(*entryID, timer.id, pomodoro ? JournalKind::pomodoro : JournalKind::timer, name,
        planned, endedAt - planned, endedAt, false, journalDevice(timer)));
}

// The slot must already be in its new phase, with the old one passed as previous. Only the step
// from work into a break tells the reminders.
void TimerModel::notePomodoroBreak(PomodoroPhase previous, Timer& slot)
{
    const PomodoroPhase now = slot.pomodoroPhase.get();
    if (slot.pomodoroActive.get() && previous == PomodoroPhase::work
        && (now == PomodoroPhase::shortBreak || now == PomodoroPhase::longBreak))
        reminders_->pomodoroBreakStarted();
}

} // namespace bexo
