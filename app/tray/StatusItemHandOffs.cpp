// What the status item hands the model and the other panels at start:
// the pill's open, the five hot keys, dictation's way back to the popover,
// the journal's in-app notices, time's up in the notch and the break
// screen at the end of a Pomodoro phase.

#include "app/tray/StatusItemController.h"

#include "app/dictation/FieldDictationSession.h"
#include "app/hotkeys/HotkeyController.h"
#include "app/model/TimerModel.h"
#include "app/pill/PillController.h"
#include "app/reminders/BreakScreenController.h"
#include "app/reminders/BreakScreenCopy.h"
#include "app/services/AppNotificationCenter.h"
#include "core/design/Accent.h"
#include "core/foundation/Log.h"

namespace bexo {

namespace {

const Log kLog("shell");

} // namespace

// Wraps the shell's own follow-up so the break screen is checked after it; the item pointer is
// stored in the closure and must stay valid as long as the drawing surface is used.
TrayIcon::Surface StatusItemController::withFollowUp(TrayIcon::Surface drawing, StatusItemController* item)
{
    drawing.followUp = [shell = std::move(drawing.followUp), item] {
        if (shell) shell();
        item->followBreakScreen();
    };
    return drawing;
}

void StatusItemController::installHandOffs()
{
    // Actions are set here, while registration waits until the end of this function, so a key
    // can't fire before its action and the notice observers exist.
    if (auto& hotkeys = ports_.hotkeys) {
        hotkeys->onOpen = [this] { toggleFromHotkey(); };
        hotkeys->onToggleTimer = [this] { model_.startOrPauseTopTimer(); };
        hotkeys->onStopAlarm = [this] { model_.dismissTimesUp(); };
        hotkeys->onPomodoro = [this] { model_.startPomodoro(); };
        hotkeys->onDictate = [this] { dictateFromHotkey(); };
    }
    if (ports_.dictation)
        if (auto d = ports_.dictation()) d->reopenIfHidden = [this] { reopenForDictation(); };
    if (ports_.notices) {
        auto& notices = *ports_.notices;
        // The subscriptions are kept in notices_, so they last as long as the item does.
        notices_.push_back(
            notices.observe(AppNotificationNames::showJournal, [this](const AppNotification&) { showPopover(); }));
        notices_.push_back(
            notices.observe(AppNotificationNames::showTimer, [this](const AppNotification&) { showPopover(); }));
        notices_.push_back(notices.observe(
            AppNotificationNames::closeJournal, [this](const AppNotification&) { ports_.hidePopover(); }));
        // The panel decides itself whether to show or hide.
        for (const auto name : { AppNotificationNames::showJournalNotch, AppNotificationNames::hideJournalNotch })
            notices_.push_back(notices.observe(name, [refresh = ports_.refreshJournalNotch](const AppNotification&) {
                if (refresh) refresh();
            }));
    }
    if (auto& hotkeys = ports_.hotkeys) {
        // Publishes the controller as the installed one before its keys are registered.
        HotkeyGlyphs::installed() = hotkeys;
        hotkeys->registerAll();
    }
}

void StatusItemController::installBreakScreenActions()
{
    if (!breakScreen_) return;
    breakScreen_->onContinue = [this](const Uuid& id) { continueFromBreakScreen(id); };
    breakScreen_->onMoreTime = [this](const Uuid& id) { model_.extendBreak(id, BreakScreenCopy::moreTimeSeconds); };
}

// Unlike a click, a hot key reaches this without passing trackPull, so it has to check for an item
// itself.
void StatusItemController::toggleFromHotkey()
{
    if (!ports_.hasButton()) return;
    if (ports_.popoverVisible() && ports_.popoverInMenu())
        closeMenu();
    else
        ports_.showMenu();
}

// Acts on the dictation state found before the key press: listening, idle or still starting. The
// app is brought forward first, even when there turns out to be no dictation service.
void StatusItemController::dictateFromHotkey()
{
    if (!ports_.hasButton()) return;
    if (ports_.activate) ports_.activate();
    const std::shared_ptr<FieldDictationSession> d = ports_.dictation ? ports_.dictation() : nullptr;
    if (!d) return;
    d->refresh("refresh");
    const auto openUnlessVisible = [this] {
        if (!ports_.popoverVisible()) ports_.showMenu();
    };
    // Already listening: the press goes to the session first, then the popover opens if it was
    // hidden.
    if (d->listening() && !d->starting()) {
        d->shortcutPressed();
        openUnlessVisible();
    } else if (!d->listening() && !d->starting()) {
        // The idle field is presented before the press reaches the session, and only when the
        // microphone is offered and not denied.
        if (d->showsMic && !d->denied) model_.presentIdleField();
        d->shortcutPressed();
        openUnlessVisible();
        if (ports_.notices) ports_.notices->post(AppNotificationNames::dictateTimers);
    } else {
        // Read before the press, which may change it. While starting, the popover opens only if
        // the session was already listening.
        const bool wasListening = d->listening();
        d->shortcutPressed();
        if (wasListening) openUnlessVisible();
    }
}

// revealMenu keeps the page the popover last showed; showMenu is the fallback when the shell
// provides none.
void StatusItemController::reopenForDictation()
{
    if (!ports_.hasButton()) return;
    if (ports_.activate) ports_.activate();
    if (ports_.revealMenu)
        ports_.revealMenu();
    else
        ports_.showMenu();
}

// A finished timer is dismissed and a phase waiting at its start is resumed. A timer in another
// state, such as one already running, is left as it is, and an unknown id does nothing.
void StatusItemController::continueFromBreakScreen(const Uuid& id)
{
    const auto t = model_.slot(id);
    if (!t) return;
    if (t->phase.get() == TimerPhase::finished)
        model_.dismissFinished(id);
    else if (t->waitsAtStart())
        // The phase the screen announced waited for the user: going on starts it.
        model_.resume(id);
}

bool StatusItemController::breakScreenVisible() const
{
    return breakScreen_ && breakScreen_->visible();
}

// The break screen is hidden only after the notch accepted the timer; a refusal returns false and
// leaves the screen up.
bool StatusItemController::showTimesUpInNotch(const Uuid& id)
{
    if (!ports_.presentTimesUp || !ports_.presentTimesUp(id)) return false;
    if (breakScreen_) breakScreen_->hide();
    return true;
}

// With four rounds per set, work ending in round 3 leads to a short break and in round 4 to a long
// one. Either kind of break leads back to work.
PomodoroPhase StatusItemController::screenPhase(PomodoroPhase ended, const Timer& timer)
{
    if (ended != PomodoroPhase::work) return PomodoroPhase::work;
    // The run's own rounds: a change of the setting mid-run, or another
    // device's session, must not turn a short break into a long one.
    return timer.pomodoroRound.get() < timer.roundsPerSet() ? PomodoroPhase::shortBreak : PomodoroPhase::longBreak;
}

BreakScreenContent StatusItemController::breakContent(TimerModel& model, PomodoroPhase phase, const Timer* timer)
{
    BreakScreenContent content;
    content.phase = phase;
    const Accent coral = Accent::coral;
    content.accent = accentColor(coral);
    content.ink = accentCardInk(coral);
    content.showsBexo = model.settings().showBexo.get();
    content.line = BreakScreenCopy::line(phase);
    switch (phase) {
    case PomodoroPhase::work:
        content.still = "bexo-work";
        break;
    case PomodoroPhase::shortBreak:
        content.still = "bexo-break";
        break;
    case PomodoroPhase::longBreak:
        content.still = "bexo-long-break";
        break;
    }
    // The remark is optional; without one the mood fields stay at their defaults and the phase's
    // still image is set regardless.
    if (const std::optional<MascotRemark> remark = model.mascotLines().forBreakScreen(phase)) {
        content.moodImage = remark->imageName;
        content.moodLine = remark->text;
    }
    content.nextLabel = BreakScreenCopy::nextLabel(phase, model.settings().workMinutes.get(),
        model.settings().breakMinutes.get(), model.settings().longBreakMinutes.get());
    content.moreTime = BreakScreenCopy::moreTime(phase);
    // The time left is filled in only when the timer is really in the announced phase; otherwise
    // the seconds would belong to a different phase.
    if (content.moreTime && timer && timer->pomodoroPhase.get() == phase)
        content.timeLeft = BreakScreenCopy::timeLeft(timer->displayedSeconds());
    return content;
}

// The announced phase is computed from the one that ended, not read from the timer. An id the
// model doesn't know falls back to the focused timer, and with neither nothing shows.
void StatusItemController::showBreakScreen(const Uuid& id, PomodoroPhase endedPhase)
{
    if (!breakScreen_) return;
    TimerModel::Slot timer = model_.slot(id);
    if (!timer) timer = model_.focused();
    if (!timer) return;
    const PomodoroPhase phase = screenPhase(endedPhase, *timer);
    // After a break the screen shows only once the next work phase started.
    const TimerPhase now = timer->phase.get();
    // A break that ended while its timer isn't yet in a running or paused work phase shows no
    // screen. The end of a work phase skips this check.
    if (endedPhase != PomodoroPhase::work
        && (timer->pomodoroPhase.get() != PomodoroPhase::work
            || (now != TimerPhase::running && now != TimerPhase::paused)))
        return;
    kLog.info("break screen phase=" + std::string(toText(phase)));
    breakScreen_->show(id, phase, breakContent(model_, phase, timer.get()));
}

// Runs with each redraw, so it returns early unless a screen with a timer is up. The slot may be
// null when the timer is gone, and shouldDismiss gets that null too.
void StatusItemController::followBreakScreen()
{
    if (!breakScreen_ || !breakScreen_->timerID()) return;
    const TimerModel::Slot slot = model_.slot(*breakScreen_->timerID());
    if (breakScreen_->shouldDismiss(slot.get())) {
        breakScreen_->hide();
        return;
    }
    // A break's screen counts down with it.
    const auto shown = breakScreen_->handoffPhase();
    // Updates the countdown only while the timer is still in the phase on show, and only for
    // phases that offer more time, the same condition breakContent used to fill it.
    if (slot && shown && BreakScreenCopy::moreTime(*shown) && slot->pomodoroPhase.get() == *shown)
        breakScreen_->showTimeLeft(BreakScreenCopy::timeLeft(slot->displayedSeconds()));
}

} // namespace bexo
