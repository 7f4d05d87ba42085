// The 0.25-second tick while any timer runs, the looping alarm kept in step
// with the slots, and what happens when a timer reaches zero.

#include "app/model/TimerModel.h"

#include <algorithm>
#include <utility>

#include "app/focus/FocusGate.h"

namespace bexo {

namespace {

// The chime of a play-once finish is a sound that plays too: the loop must
// not start over it, and it may still turn into the loop when it ends.
bool soundPlays(const SoundPlayer& player)
{
    return player.looping() || player.chimeIsPlaying();
}

} // namespace

void TimerModel::tick()
{
    // A finish may add, remove or replace slots: walk the list as it was
    // when the tick began. The outer tick reuses one buffer so a steady
    // tick allocates nothing; a tick nested inside a finish gets its own.
    if (ticking_) {
        const Slots current = slots.get();
        for (const auto& s : current)
            if (s->phase.get() == TimerPhase::running) s->tick(*clock_);
        return;
    }
    ticking_ = true;
    tickBuffer_.assign(slots->begin(), slots->end());
    for (const auto& s : tickBuffer_)
        if (s->phase.get() == TimerPhase::running) s->tick(*clock_);
    // Drop our references so removed slots go now, keeping the capacity.
    tickBuffer_.clear();
    ticking_ = false;
    if (std::exchange(slotChangedInTick_, false)) objectWillChange.emit();
}

void TimerModel::syncTicker()
{
    if (!autoTick_) return;
    if (anyRunning())
        startTickerIfNeeded();
    else
        ticker_.cancel();
}

void TimerModel::startTickerIfNeeded()
{
    if (!autoTick_) return;
    // Always replaced, so the first tick comes a full period after the action.
    std::weak_ptr<TimerModel> weak = weak_from_this();
    ticker_.every(*scheduler_, kTickSeconds, [weak] {
        if (auto model = weak.lock()) model->tick();
    });
}

void TimerModel::syncAlarms()
{
    SoundPlayer* player = sound();
    if (!player) return;
    // Only a plain timer keeps the loop going; Pomodoro phase ends pulse.
    for (const auto& s : slots.get()) {
        if (!s->alarming.get() || s->pomodoroActive.get()) continue;
        if (!soundPlays(*player) && !player->didAutoStop) player->startAlarm(false);
        return;
    }
    player->stopAlarm();
}

void TimerModel::timerDidFinish(Timer& timer, Instant endedAt)
{
    // Hold the slot: the steps below may take it out of the list.
    const Slot keep = slot(timer.id);
    const Uuid id = timer.id;
    SoundPlayer* player = sound();

    openJournalIfNeeded(timer, endedAt);
    announceFinish(timer);

    const PomodoroPhase endedPhase = timer.pomodoroPhase.get();
    const bool wasPomodoro = timer.pomodoroActive.get();
    if (wasPomodoro && player) player->bannerMayStartAlarm = false;

    const Calendar cal = calendar();
    if (!wasPomodoro) {
        journal_->finish(id, endedAt, cal, true);
    } else if (endedPhase == PomodoroPhase::work) {
        // Only the last work round of a set asks for a reflection.
        const bool offer = timer.pomodoroRound.get() >= std::max(timer.roundsPerSet(), 1);
        journal_->finish(id, endedAt, cal, offer);
        pomodoroIntention = std::nullopt;
    }

    const std::string title = timer.notificationTitle();
    const bool autoContinues
        = wasPomodoro && settings_.pomodoroAutoStart.get() && endedPhase != PomodoroPhase::longBreak;
    const FocusAlarmPlan plan = FocusGate::plan(
        settings_.focusSound.get(), focusAccess_->reading ? focusAccess_->reading() : FocusReading {});

    notifications_->startsAlarmOnFinish = plan == FocusAlarmPlan::ring && !wasPomodoro;
    notifier_->notifyDone(title, id, !wasPomodoro);

    if (!wasPomodoro) {
        // The focus goes to a Pomodoro that still runs, if there is one.
        for (const auto& s : slots.get()) {
            const TimerPhase phase = s->phase.get();
            if (s->id != id && s->pomodoroActive.get()
                && (phase == TimerPhase::running || phase == TimerPhase::paused)) {
                focusedID = s->id;
                break;
            }
        }
    }

    const bool quiet
        = std::none_of(slots->begin(), slots->end(), [&](const Slot& s) { return s->id != id && s->alarming.get(); });

    if (wasPomodoro) {
        timer.advancePomodoro(*clock_, "advance");
        // Without "Keep going on its own" the next phase waits for the user.
        if (!settings_.pomodoroAutoStart.get()) timer.waitAtStart(*clock_);
        notePomodoroBreak(endedPhase, timer);
        if (timer.pomodoroPhase.get() == PomodoroPhase::work && timer.phase.get() == TimerPhase::running)
            noteJournalPomodoro(timer, std::nullopt);
    }

    if (wasPomodoro) {
        if (plan != FocusAlarmPlan::silent)
            finishSurfaces_->playPomodoroPulse(
                endedPhase == PomodoroPhase::shortBreak ? RingSound::pulseToFocus : RingSound::pulseToBreak);
    } else if (player) {
        if (plan == FocusAlarmPlan::ring) {
            if (player->chimeIsPlaying())
                player->loopOwed = true;
            else if (!player->looping())
                player->startAlarm(true);
        } else if (plan == FocusAlarmPlan::playOnce) {
            if (quiet && !player->chimeIsPlaying()) {
                std::weak_ptr<SoundPlayer> weakPlayer = deps_.sound;
                player->playAlarmOnce(true, [weakPlayer] {
                    auto p = weakPlayer.lock();
                    return p && p->loopOwed;
                });
            }
        } else if (!soundPlays(*player)) {
            // Silent: syncAlarms must not start the loop for this finish.
            player->didAutoStop = true;
        }
    }

    if (plan != FocusAlarmPlan::silent) notices_->tellIfSoundIsMissing(sound());

    startFollowers(id, endedAt);
    syncTicker();
    keepAwake_->reconcile(std::nullopt);
    objectWillChange.emit();

    if (timer.pomodoroActive.get()) mascotLines_.noteRoundEnded(endedPhase);

    const bool notchShown = !autoContinues && finishSurfaces_->showTimesUpInNotch(id);
    bool screenShows = false;
    if (timer.pomodoroActive.get() && settings_.breakScreen.get() && !notchShown) {
        finishSurfaces_->showBreakScreen(id, endedPhase);
        screenShows = finishSurfaces_->breakScreenVisible();
    }
    if (wasPomodoro) notifyPhaseEnd(timer, screenShows);

    persistTimers();
}

} // namespace bexo
