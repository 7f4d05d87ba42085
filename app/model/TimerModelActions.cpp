// User actions on the timer slots and the values the surfaces read. Each
// action changes its timer through the timer core, keeps the journal, the
// alarm, the tick, keep-awake and the stored timers in step, and marks
// itself as a user change for sync. An identifier that names no slot makes
// an action do nothing at all.

#include "app/model/TimerModel.h"

#include <algorithm>
#include <cmath>

#include "core/devices/livesync/SyncTrace.h"
#include "core/foundation/Rounding.h"
#include "core/foundation/UnicodeText.h"
#include "core/journal/JournalText.h"

namespace bexo {

namespace {

// Bounds in seconds for a length given to setLength; 43200 is twelve hours. Slots made by
// spawnSlot have a wider limit of their own, so startNew is not held to these.
constexpr double kMinimumTypedLength = 1;
constexpr double kMaximumTypedLength = 43200;

// Narrower than isActive, which also counts finished and next slots: a ringing timer is active but
// not live.
bool isLive(TimerPhase phase)
{
    return phase == TimerPhase::running || phase == TimerPhase::paused;
}

// Looks at the phase alone, so callers pair it with pomodoroActive.
bool isBreak(PomodoroPhase phase)
{
    return phase == PomodoroPhase::shortBreak || phase == PomodoroPhase::longBreak;
}

// The user's own change, from here to the end of the scope.
struct UserChange : SyncTraceScope {
    UserChange()
        : SyncTraceScope(SyncTrace::Source::user)
    {
    }
};

} // namespace

// ---- Lookups ---------------------------------------------------------------

bool TimerModel::anyRunning() const
{
    return std::any_of(
        slots->begin(), slots->end(), [](const Slot& s) { return s->phase.get() == TimerPhase::running; });
}

bool TimerModel::anyAlarming() const
{
    return std::any_of(slots->begin(), slots->end(), [](const Slot& s) { return s->alarming.get(); });
}

TimerModel::Slots TimerModel::activeTimers() const
{
    Slots active;
    for (const auto& s : slots.get())
        if (s->isActive()) active.push_back(s);
    return active;
}

TimerModel::Slot TimerModel::glanceLive() const
{
    Slot focusedLive;
    Slot firstLive;
    for (const auto& s : slots.get()) {
        // Finished and next slots are passed over. A live Pomodoro then ends the search at once,
        // even when a focused plain timer stood earlier in the list.
        if (!isLive(s->phase.get())) continue;
        if (s->pomodoroActive.get()) return s;
        if (!focusedLive && s->id == focusedID.get()) focusedLive = s;
        if (!firstLive) firstLive = s;
    }
    return focusedLive ? focusedLive : firstLive;
}

bool TimerModel::notchOnScreen() const
{
    return deps_.notchActive && deps_.notchActive();
}

bool TimerModel::trayShowsTime() const
{
    // Without a live focused slot the tray shows no time, even if another slot runs. The notch,
    // when usable, takes the time over from the tray.
    if (settings_.trayDisplay.get() != TrayDisplay::timer) return false;
    const Slot top = focused();
    if (!top || !isLive(top->phase.get())) return false;
    if (notchOnScreen()) return false;
    return !shownByPairedCompanion(*top);
}

// ---- Starting --------------------------------------------------------------

void TimerModel::start(const Uuid& id, std::optional<std::string> name)
{
    const Slot s = slot(id);
    if (!s) return;
    // A Pomodoro is started through startPomodoro; here it may only continue.
    if (s->pomodoroActive.get() && s->phase.get() != TimerPhase::paused) return;
    UserChange trace;
    if (name) s->name = text::trimmed(*name);
    // Cleared before pruneIdle, because a held confirm slot is spared by pruning. If another timer
    // is started instead, the slot left waiting can now be dropped.
    confirmSlotID_.reset();
    s->start(*clock_);
    noteJournalTimer(*s);
    pruneIdle(id);
    syncTicker();
    // Brings the timers up to the clock at once instead of up to a quarter second later.
    tick();
    keepAwake_->reconcile(id);
    persistTimers();
}

bool TimerModel::startNew(std::optional<double> seconds)
{
    UserChange trace;
    const Slot top = focused();
    // Read before spawnSlot and the change of focus, since it copies the slot focused until now.
    // With that slot armed at 1500, a call without a length starts 1500 seconds and a call with
    // 600 starts 600.
    const double length = seconds.value_or(top ? top->armed.get() : kDefaultSlotSeconds);
    const Slot fresh = spawnSlot(length);
    focusedID = fresh->id;
    fresh->start(*clock_);
    noteJournalTimer(*fresh);
    pruneIdle(fresh->id);
    syncTicker();
    tick();
    keepAwake_->reconcile(fresh->id);
    persistTimers();
    return true;
}

// A finished Pomodoro also blocks a new one, because isActive covers each phase but idle. The
// check comes before any change, so a refused start leaves the reflection and the typed intention
// as they were.
void TimerModel::startPomodoro()
{
    // One Pomodoro at a time.
    if (std::any_of(
            slots->begin(), slots->end(), [](const Slot& s) { return s->pomodoroActive.get() && s->isActive(); }))
        return;
    if (journalLink_->reflection.get()) journalLink_->dismissReflection(std::nullopt);
    UserChange trace;
    const Slot top = focused();
    // An idle focused slot is reused; a running, paused, finished or next one is left alone and a
    // new slot is made. The floor of one minute turns a setting of 0 into 60 seconds.
    const Slot target = top && !top->isActive() ? top : spawnSlot(std::max(settings_.workMinutes.get(), 1) * 60.0);
    reminders_->closeWaterScreen();
    mascotLines_.beginRound();
    focusedID = target->id;
    target->accentOverride = std::nullopt;

    // The text is taken before the field is emptied below. The clipped name then goes to three
    // places: the published focus intention, the slot itself and the journal run.
    const std::optional<std::string> name = JournalText::clippedName(intention.get());
    pomodoroIntention = name;
    intention = std::string();
    target->journalIntention = name;

    target->startPomodoro(settings_.workMinutes.get(), *clock_);
    noteJournalPomodoro(*target, name);
    pruneIdle(target->id);
    syncTicker();
    tick();
    keepAwake_->reconcile(target->id);
    persistTimers();
}

// ---- Pause, resume, toggle -------------------------------------------------

void TimerModel::pause(const Uuid& id)
{
    const Slot s = slot(id);
    if (!s) return;
    UserChange trace;
    s->pause(*clock_);
    journal_->markPaused(id, true, std::nullopt);
    syncTicker();
    // No slot is named, since nothing has begun to run.
    keepAwake_->reconcile(std::nullopt);
    persistTimers();
}

void TimerModel::resume(const Uuid& id)
{
    const Slot s = slot(id);
    if (!s) return;
    UserChange trace;
    // Asked before resume, which changes the state this answer depends on.
    const bool waited = s->waitsAtStart();
    s->resume(*clock_);
    noteResumed(*s, waited);
    syncTicker();
    tick();
    keepAwake_->reconcile(id);
    persistTimers();
}

void TimerModel::noteResumed(Timer& timer, bool waited)
{
    if (!waited) {
        // Called after the timer has resumed, so endsAt gives the new end, moved on by the length
        // of the pause.
        journal_->markPaused(timer.id, false, timer.endsAt());
        return;
    }
    // The phase end's banner offered this start: it is done with.
    notifications_->removeDelivered(timer.id);
    // A work phase that waited has no run to unpause, so one is opened here. A break opens none.
    if (timer.pomodoroPhase.get() == PomodoroPhase::work) noteJournalPomodoro(timer, std::nullopt);
}

// One button for each phase: a running timer pauses, a finished one is dismissed, a queued one
// ignores it, and an idle or paused one goes on below. Unlike resume, that last path also takes
// the focus.
void TimerModel::toggleRun(const Uuid& id)
{
    const Slot s = slot(id);
    if (!s) return;
    switch (s->phase.get()) {
    case TimerPhase::running:
        pause(id);
        return;
    case TimerPhase::finished:
        dismissFinished(id);
        return;
    case TimerPhase::next:
        return;
    case TimerPhase::idle:
    case TimerPhase::paused:
        break;
    }
    // This path neither prunes nor writes the journal, except for a
    // Pomodoro phase that waited to begin: its work round opens now.
    UserChange trace;
    focusedID = id;
    const bool waited = s->waitsAtStart();
    s->start(*clock_);
    if (waited) noteResumed(*s, true);
    syncTicker();
    tick();
    keepAwake_->reconcile(id);
    persistTimers();
}

void TimerModel::startOrPauseTopTimer()
{
    const Slot top = focused();
    if (!top) return;
    switch (top->phase.get()) {
    case TimerPhase::running:
        pause(top->id);
        return;
    case TimerPhase::paused:
        resume(top->id);
        return;
    case TimerPhase::idle:
        // start would refuse an idle Pomodoro as well; it has to go through startPomodoro.
        if (top->pomodoroActive.get()) return;
        // If any slot is active, even one that has finished, the idle slot stays as it is and a
        // new one of the same length starts beside it. With an idle 300-second slot focused and
        // another running, a second 300-second timer begins.
        if (activeTimers().empty())
            start(top->id, std::nullopt);
        else
            startNew(top->armed.get());
        return;
    case TimerPhase::finished:
    case TimerPhase::next:
        return;
    }
}

// ---- Stop, reset, skip, extend ---------------------------------------------

void TimerModel::stop(const Uuid& id)
{
    const Slot s = slot(id);
    if (!s) return;
    const bool pomodoro = s->pomodoroActive.get();
    if (pomodoro) reminders_->resetClocks();
    if (s->phase.get() == TimerPhase::finished) {
        // A finished Pomodoro keeps its next phase; a finished timer goes.
        if (pomodoro)
            silenceDismissedAlarm(id);
        else
            dismissFinished(id);
        return;
    }
    UserChange trace;
    // A work round cut short is recorded with the time spent on it; a plain timer's run or a break
    // goes to discard instead.
    if (pomodoro && s->pomodoroPhase.get() == PomodoroPhase::work && isLive(s->phase.get())) {
        const Instant now = clock_->now();
        // A run without a length falls back to the armed one. With 1500 planned and 600 left, 900
        // seconds are recorded; a negative result becomes 0.
        const double planned = s->runLength() > 0 ? s->runLength() : s->armed.get();
        const double elapsed = planned - s->remainingAt(now);
        journal_->stop(id, std::max(elapsed, 0.0), now, calendar());
        pomodoroIntention = std::nullopt;
    } else {
        journal_->discard(id);
    }
    // Comes after the journal step, which still needs the run length and the time left.
    s->reset();
    // Timers queued behind this one start now.
    startFollowers(id, std::nullopt);
    // Keeps no slot by name, so the stopped one may go too. The followers have started by now, and
    // the alarm, tick and keep-awake steps below take them into account.
    pruneIdle(std::nullopt);
    syncAlarms();
    syncTicker();
    keepAwake_->reconcile(std::nullopt);
    persistTimers();
}

void TimerModel::reset(const Uuid& id)
{
    const Slot s = slot(id);
    if (!s || !isLive(s->phase.get())) return;
    UserChange trace;
    // The old run is dropped before a new one is opened for the same slot, so the abandoned
    // stretch is not recorded, unlike a work round ended by stop.
    journal_->discard(id);
    s->restart(*clock_);
    if (s->pomodoroActive.get()) {
        if (s->pomodoroPhase.get() == PomodoroPhase::work) noteJournalPomodoro(*s, std::nullopt);
    } else {
        noteJournalTimer(*s);
    }
    notifications_->removeDelivered(id);
    syncAlarms();
    syncTicker();
    tick();
    keepAwake_->reconcile(id);
    persistTimers();
}

void TimerModel::skipPhase(const Uuid& id)
{
    const Slot s = slot(id);
    if (!s) return;
    UserChange trace;
    // Phase and kind are kept from before the skip, because the journal, break and mascot steps
    // below ask what was left, not what came next.
    const PomodoroPhase before = s->pomodoroPhase.get();
    const bool wasPomodoro = s->pomodoroActive.get();
    const bool wasBreak = wasPomodoro && isBreak(before);
    if (wasPomodoro && before == PomodoroPhase::work) {
        journal_->discard(id);
        pomodoroIntention = std::nullopt;
    }
    s->skipPhase(*clock_);
    // A work phase that waits for its start gets no run here; noteResumed opens it when the user
    // begins.
    if (s->pomodoroActive.get() && s->pomodoroPhase.get() == PomodoroPhase::work
        && s->phase.get() == TimerPhase::running)
        noteJournalPomodoro(*s, std::nullopt);
    notePomodoroBreak(before, *s);
    if (wasBreak && settings_.breakScreen.get() && settings_.showBexo.get() && settings_.bexoTalks.get()) {
        mascotLines_.noteRoundEnded(before);
        // The flag is up just while the break screen is shown, so that lines chosen during that
        // call can tell a skipped break from one that ran out.
        mascotLines_.setSkippedBreak(true);
        finishSurfaces_->showBreakScreen(id, before);
        mascotLines_.setSkippedBreak(false);
    }
    syncAlarms();
    syncTicker();
    // Skipping a phase in an unfocused slot names no slot to keep-awake.
    keepAwake_->reconcile(id == focusedID.get() ? std::optional<Uuid>(id) : std::nullopt);
    persistTimers();
}

void TimerModel::extendBreak(const Uuid& id, double seconds)
{
    const Slot s = slot(id);
    if (!s || !s->pomodoroActive.get() || !isBreak(s->pomodoroPhase.get()) || !isLive(s->phase.get())) return;
    UserChange trace;
    s->extend(seconds, *clock_);
    syncAlarms();
    syncTicker();
    tick();
    persistTimers();
}

// ---- Finished timers -------------------------------------------------------

void TimerModel::dismissFinished(std::optional<Uuid> id)
{
    // An identifier naming no slot falls back to the first finished one, but one naming an
    // unfinished slot ends the call below without touching another.
    Slot s = id ? slot(*id) : nullptr;
    if (!s) {
        auto first = std::find_if(
            slots->begin(), slots->end(), [](const Slot& t) { return t->phase.get() == TimerPhase::finished; });
        if (first == slots->end()) return;
        s = *first;
    }
    if (s->phase.get() != TimerPhase::finished) return;

    // Copied before the dismissal, which changes the ringing and the phase that the later steps
    // ask about.
    const Uuid slotID = s->id;
    const bool wasRinging = s->alarming.get();
    const bool wasPomodoro = s->pomodoroActive.get();
    const PomodoroPhase before = s->pomodoroPhase.get();

    s->dismissFinished(*clock_);
    notePomodoroBreak(before, *s);
    notifications_->removeDelivered(slotID);

    if (wasPomodoro) {
        const bool nowIdle = s->phase.get() == TimerPhase::idle;
        // A Pomodoro may have moved on to its next phase, and then its slot is kept. Once idle it
        // is pruned like any other.
        pruneIdle(nowIdle ? std::nullopt : std::optional<Uuid>(slotID));
        syncAlarms();
        syncTicker();
        keepAwake_->reconcile(s->phase.get() == TimerPhase::running ? std::optional<Uuid>(slotID) : std::nullopt);
        persistTimers();
    } else {
        // The list is changed in a copy and assigned once, so views hear of one change; `s` keeps
        // the timer alive meanwhile.
        Slots next = slots.get();
        std::erase_if(next, [&](const Slot& t) { return t->id == slotID; });
        slots = std::move(next);
        pruneIdle(std::nullopt);
        syncAlarms();
        syncTicker();
        keepAwake_->reconcile(std::nullopt);
        UserChange trace;
        persistTimers();
    }
    // Saving normally waits for the end of the turn, so it is forced before the push; otherwise
    // sync could send the timer as still ringing.
    if (wasRinging && cloudSync) {
        storedTimers_->flush();
        cloudSync->synchronizeNow();
    }
    focusAccess_->schedulePrompt();
}

void TimerModel::dismissTimesUp()
{
    Slot target = focused();
    if (!target || target->phase.get() != TimerPhase::finished) {
        auto first = std::find_if(
            slots->begin(), slots->end(), [](const Slot& t) { return t->phase.get() == TimerPhase::finished; });
        if (first == slots->end()) return;
        target = *first;
    }
    dismissFinished(target->id);
}

void TimerModel::silenceDismissedAlarm(std::optional<Uuid> id)
{
    // Without a matching slot the first ringing one is taken. A plain timer named here that has
    // not finished is left alone, since dismissFinished checks the phase.
    Slot s = id ? slot(*id) : nullptr;
    if (!s) {
        auto ringing = std::find_if(slots->begin(), slots->end(),
            [](const Slot& t) { return t->phase.get() == TimerPhase::finished && t->alarming.get(); });
        if (ringing == slots->end()) return;
        s = *ringing;
    }
    if (!s->pomodoroActive.get()) {
        dismissFinished(s->id);
        return;
    }
    // A Pomodoro keeps its state; only the ring stops.
    s->alarming = false;
    notifications_->removeDelivered(s->id);
    syncAlarms();
    {
        // Marks the save as an alarm change rather than a user change, and ends before the push.
        SyncTraceScope trace(SyncTrace::Source::alarm);
        persistTimers();
    }
    if (cloudSync) {
        // The silenced ring is in the store before the push.
        storedTimers_->flush();
        cloudSync->synchronizeNow();
    }
}

// ---- Lengths and focus -----------------------------------------------------

void TimerModel::setLength(const Uuid& id, double seconds)
{
    const Slot s = slot(id);
    // NaN is turned away here because clamping cannot bring it into range; infinity ends at the
    // upper bound.
    if (!s || std::isnan(seconds)) return;
    // Rounding comes first: 0.4 becomes 0 and then 1, 90.5 becomes 91, and 50000 becomes 43200.
    const double length = clampValue(roundHalfAwayFromZero(seconds), kMinimumTypedLength, kMaximumTypedLength);
    if (s->applyCustomLength(length)) persistTimers();
}

void TimerModel::focus(const Timer& timer)
{
    // The caller may still hold a timer whose slot was removed, and the focus must not go to it.
    if (!slot(timer.id)) return;
    focusedID = timer.id;
    objectWillChange.emit();
    persistTimers();
}

} // namespace bexo
