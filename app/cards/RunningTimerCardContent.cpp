/*
 * Maps a timer's phase and Pomodoro state to the words, buttons and sizes its card shows, and a
 * pressed button back to a call on the model. The mapping functions only read the timer; perform
 * alone reaches the model. Each button carries its CardAction, which the caller hands to perform
 * with the timer's id. The hero is assembled from the same helpers as the plain card, so its pill,
 * clock and pause button can't drift from the card's.
 */
#include "app/cards/RunningTimerCardContent.h"

#include "app/cards/CardTexts.h"
#include "core/duration/DurationFormat.h"
#include "core/foundation/UnicodeText.h"
#include "core/mascot/MascotArtFile.h"
#include "core/text/TextLookup.h"

namespace bexo {

namespace {

CardButton pauseOrResume(const Timer& timer, bool iconOnly)
{
    const bool running = timer.phase.get() == TimerPhase::running;
    // Every phase but running reads as Resume, so callers decide whether the button belongs there
    // at all. The action is the same toggle in both cases, and the model settles which way it
    // goes.
    return { running ? cardText("Pause") : cardText("Resume"), running ? "pause.fill" : "play.fill",
        CardButton::Fill::coral, iconOnly, 40, CardAction::toggleRun };
}

} // namespace

bool RunningTimerCardContent::canEditLength(RunningTimerCardKind kind, const Timer& timer)
{
    const TimerPhase phase = timer.phase.get();
    // A paused Pomodoro fails this test: its length can't be edited from the card, and neither can
    // that of a running, finished or queued timer.
    return kind == RunningTimerCardKind::timer && !timer.pomodoroActive.get()
        && (phase == TimerPhase::idle || phase == TimerPhase::paused);
}

std::string RunningTimerCardContent::pillText(const Timer& timer)
{
    switch (timer.phase.get()) {
    case TimerPhase::idle:
        return cardText("Idle");
    case TimerPhase::running:
        // An active Pomodoro that has no status text falls through to "Live".
        if (timer.pomodoroActive.get())
            if (auto status = timer.pomodoroStatusText()) return *status;
        return cardText("Live");
    case TimerPhase::paused:
        return cardText("Pause");
    case TimerPhase::finished:
        return cardText("Done");
    case TimerPhase::next:
        return cardText("Next");
    }
    // Reached only by a value outside the enumerators. The switch has no default, which lets a
    // compiler warn when a new phase is added without a pill.
    return {};
}

std::optional<std::string> RunningTimerCardContent::phaseHeadline(const Timer& timer)
{
    const TimerPhase phase = timer.phase.get();
    // Checked before the Pomodoro phase, so a break that is idle, finished or queued has no
    // headline. Work has none in any state.
    if (phase != TimerPhase::running && phase != TimerPhase::paused) return std::nullopt;
    switch (timer.pomodoroPhase.get()) {
    case PomodoroPhase::shortBreak:
        return cardText("Take a break.");
    case PomodoroPhase::longBreak:
        return cardText("Long break. Unclench.");
    case PomodoroPhase::work:
        break;
    }
    return std::nullopt;
}

std::string RunningTimerCardContent::idleInvite(bool languageModelAvailable)
{
    return languageModelAvailable ? cardText("Type or say a timer") : cardText("Type a time, like 25m or 1:30");
}

// The first two examples are typed the same in every language; the other two are translated under
// the context "typed example", which keeps what the user types apart from ordinary interface
// words. A translation must itself be a sentence that can be typed.
std::vector<RunningTimerCardContent::TypedExample> RunningTimerCardContent::typedExamples()
{
    // The examples are texts of their own: Spanish has its own words to type.
    return {
        { "25", cardText("25 minutes") },
        { "1:30", cardText("a minute and a half") },
        { localized(inContext("typed example", "tea 3 and pasta 11")), cardText("two timers at once") },
        { localized(inContext("typed example", "focus 25 then break 5")), cardText("one after the other") },
    };
}

std::string RunningTimerCardContent::clockText(const Timer& timer)
{
    return DurationFormat::clock(timer.displayedSeconds());
}

std::string RunningTimerCardContent::nameText(const Timer& timer)
{
    return text::trimmed(timer.name.get());
}

std::string RunningTimerCardContent::doneTitle()
{
    return cardText("Time's up.");
}

std::vector<CardButton> RunningTimerCardContent::buttons(RunningTimerCardKind kind, const Timer& timer)
{
    // The done card is decided by its kind, before the phase is looked at. Its one button
    // dismisses the finished timer; only the word changes, "Continue" for an active Pomodoro and
    // "Stop" otherwise.
    if (kind == RunningTimerCardKind::done)
        return { { cardText(timer.pomodoroActive.get() ? "Continue" : "Stop"), "stop.fill", CardButton::Fill::coral,
            false, 48, CardAction::dismissFinished } };
    switch (timer.phase.get()) {
    case TimerPhase::next:
        // A queued timer has not started, so there is nothing to pause or reset.
        return { { cardText("Stop"), "stop.fill", CardButton::Fill::paperCard, false, 40, CardAction::stop } };
    case TimerPhase::running:
    case TimerPhase::paused:
    case TimerPhase::finished:
        // A finished timer on a plain card keeps all three buttons, the first reading as Resume.
        return { pauseOrResume(timer, true),
            { cardText("Reset"), "arrow.clockwise", CardButton::Fill::paperCard, true, 40, CardAction::reset },
            { cardText("Stop"), "stop.fill", CardButton::Fill::paperCard, true, 40, CardAction::stop } };
    case TimerPhase::idle:
        break;
    }
    // An idle timer gets no buttons.
    return {};
}

// Stop is coral here but paper on the plain card, and Skip is the only one that shows its title.
// The phase is not checked, so the row stays the same in all of them.
std::vector<CardButton> RunningTimerCardContent::pomodoroButtons(const Timer& timer)
{
    return { pauseOrResume(timer, true),
        { cardText("Stop"), "stop.fill", CardButton::Fill::coral, true, 40, CardAction::stop },
        { cardText("Skip"), "forward.fill", CardButton::Fill::paperCard, false, 40, CardAction::skipPhase },
        { cardText("Reset"), "arrow.clockwise", CardButton::Fill::paperCard, true, 40, CardAction::reset } };
}

PomodoroHeroValues RunningTimerCardContent::hero(const Timer& timer, int pomodoroRounds, Instant now)
{
    PomodoroHeroValues values;
    // An idle hero has no pill, although pillText has a word for that phase.
    if (timer.phase.get() != TimerPhase::idle) values.pill = pillText(timer);
    values.headline = phaseHeadline(timer);
    values.time = clockText(timer);
    // The share left, not the share gone that the rows of other timers fill.
    values.fraction = timer.countdownProgress(now);
    values.animateProgress = timer.phase.get() == TimerPhase::running;
    const PomodoroPhase phase = timer.pomodoroPhase.get();
    const bool work = phase == PomodoroPhase::work;
    values.pose = std::string(work               ? MascotArtFile::work
            : phase == PomodoroPhase::shortBreak ? MascotArtFile::shortBreak
                                                 : MascotArtFile::longBreak);
    // Width, reserve and drop are one set per pose: both breaks draw the mascot 18 wider, reserve
    // 18 more for the clock and drop it by 30. Change them together.
    values.bexoWidth = work ? 112 : 130;
    values.timeReserve = work ? 100 : 118;
    values.bexoDrop = work ? 0 : 30;
    // Passed as it stands; the round is not checked against pomodoroRounds here.
    values.segmentsRound = timer.pomodoroRound.get();
    values.rounds = pomodoroRounds;
    values.buttons = pomodoroButtons(timer);
    return values;
}

// A new CardAction needs a case here, or its button would do nothing.
void RunningTimerCardContent::perform(TimerModel& model, CardAction action, const Uuid& id)
{
    switch (action) {
    case CardAction::toggleRun:
        model.toggleRun(id);
        break;
    case CardAction::reset:
        model.reset(id);
        break;
    case CardAction::stop:
        model.stop(id);
        break;
    case CardAction::skipPhase:
        model.skipPhase(id);
        break;
    case CardAction::dismissFinished:
        model.dismissFinished(id);
        break;
    }
}

} // namespace bexo
