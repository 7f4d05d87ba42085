/*
 * Builds the running card as plain values from a timer, then carries its buttons back to the
 * model. of reads the timer once and fills in the texts, the fill and the list of controls; each
 * control holds an action, which perform turns into a call on the model for the timer's id.
 * looksLike compares two such cards so that the caller can tell whether a redraw is needed. The
 * order in which controls are added is their order in the list.
 */
#include "app/pomodoro/RunningCardContent.h"

#include <algorithm>
#include <cmath>

#include "app/cards/CardTexts.h"
#include "app/cards/ProgressFillGeometry.h"
#include "app/cards/TimerLooks.h"
#include "app/text/ViewTexts.h"
#include "core/duration/DurationFormat.h"
#include "core/foundation/UnicodeText.h"
#include "core/text/CoreTextTable.h"

namespace bexo {

RoundDashes RoundDashes::of(int roundsPerSet, int pomodoroRound, PomodoroPhase phase)
{
    RoundDashes dashes;
    const int rounds = std::max(roundsPerSet, 1);
    const int round = std::max(pomodoroRound, 1);
    dashes.total = rounds;
    // A long break fills every dash; otherwise the round is capped, so round 6 of a set of 4 fills
    // 4.
    dashes.filled = phase == PomodoroPhase::longBreak ? rounds : std::min(rounds, round);
    dashes.accessibilityLabel = cardText("Focus block %lld of %lld",
        { std::to_string(std::min(dashes.total, dashes.filled)), std::to_string(dashes.total) });
    return dashes;
}

std::string RunningCardContent::taskNameOf(const Timer& timer)
{
    // Emptiness is tested before trimming: an intention of spaces wins and
    // trims to nothing.
    if (timer.pomodoroActive.get() && timer.pomodoroPhase.get() == PomodoroPhase::work && timer.journalIntention
        && !timer.journalIntention->empty())
        return text::trimmed(*timer.journalIntention);
    return text::trimmed(timer.name.get());
}

std::string RunningCardContent::spoken(double displayedSeconds)
{
    // Rounding comes before the split into minutes and seconds, so 59.6 becomes 60 and reads as 1
    // minute 0 seconds, not 0 minutes 60 seconds. A value that is not finite counts as 0.
    const long long whole = std::isfinite(displayedSeconds) ? std::llround(displayedSeconds) : 0;
    // Each count takes its own plural form ("1 minute 1 second left").
    return cardText("%@ %@ left",
        { localizedCount("%lld minute", "%lld minutes", whole / 60),
            localizedCount("%lld second", "%lld seconds", whole % 60) });
}

RunningCardContent RunningCardContent::of(
    const Timer& timer, Instant now, bool reduceMotion, const std::function<std::string(Instant)>& shortTime)
{
    RunningCardContent card;
    const bool pomodoro = timer.pomodoroActive.get();
    const TimerPhase phase = timer.phase.get();
    const PomodoroPhase pomodoroPhase = timer.pomodoroPhase.get();
    // A plain timer is painted as work, so a phase left in its Pomodoro field has no effect on the
    // colour.
    card.paintPhase = pomodoro ? pomodoroPhase : PomodoroPhase::work;
    if (pomodoro) {
        card.phaseLine = TimerLooks::pomodoroLine(timer);
        card.dashes = RoundDashes::of(timer.roundsPerSet(), timer.pomodoroRound.get(), pomodoroPhase);
    } else {
        card.phaseLine = phase == TimerPhase::paused ? cardText("Paused") : cardText("Timer");
    }
    card.taskName = taskNameOf(timer);
    card.clock = DurationFormat::clock(timer.displayedSeconds());
    card.spokenRemaining = spoken(timer.displayedSeconds());
    // A phase that waits to be started is named by what starting it does,
    // as the pill and the notification name it.
    const bool waits = timer.waitsAtStart();
    const std::string startWords = cardText(pomodoroPhase == PomodoroPhase::work ? "Start focus" : "Start break");
    // Waiting is tested before paused, so a phase that waits to be started shows a blank end line
    // even if it is also paused. The blank is a space, not an empty string, here and where no end
    // time is known.
    if (waits)
        card.endLine = " ";
    else if (phase == TimerPhase::paused)
        card.endLine = cardText("Paused");
    else if (const auto ends = timer.endsAt(); !ends)
        card.endLine = " ";
    else
        card.endLine = cardText("Ends %@", { shortTime ? shortTime(*ends) : std::string() });
    // The fill is worked out for the moment passed in, whereas the clock and the spoken text come
    // from the timer's displayed seconds.
    card.fillFraction = ProgressFillGeometry::shareElapsed(timer.countdownProgress(now));
    card.animatesFill = phase == TimerPhase::running && !reduceMotion;

    using C = RunningCardControl;
    const bool running = phase == TimerPhase::running;
    // Running comes first, then waiting: a waiting work phase offers "Start focus", a waiting
    // break "Start break", and anything else that stands still "Resume".
    const std::string runWords = running ? cardText("Pause") : waits ? startWords : cardText("Resume");
    // The same words serve as title and label, and the pill is coral whenever the timer is not
    // running.
    card.controls.push_back({ C::Kind::pill, runWords, {}, runWords, !running, C::Action::toggleRun });
    // Both kinds of break get this button; a work phase and a plain timer do not.
    if (pomodoro && pomodoroPhase != PomodoroPhase::work)
        card.controls.push_back(
            { C::Kind::roundText, "+5", {}, ViewTexts::t("Five more minutes"), false, C::Action::extendBreak });
    if (pomodoro)
        card.controls.push_back(
            { C::Kind::icon, {}, "forward.end.fill", cardText("Skip"), false, C::Action::skipPhase });
    card.controls.push_back({ C::Kind::icon, {}, "arrow.counterclockwise",
        (pomodoro ? cardText("Start this phase over") : cardText("Start this timer over")), false, C::Action::reset });
    card.controls.push_back({ C::Kind::icon, {}, "stop.fill", cardText("Stop"), false, C::Action::stop });
    card.showsParkThought = pomodoro && pomodoroPhase == PomodoroPhase::work;
    return card;
}

void RunningCardContent::perform(TimerModel& model, RunningCardControl::Action action, const Uuid& id)
{
    using A = RunningCardControl::Action;
    switch (action) {
    case A::toggleRun:
        model.toggleRun(id);
        break;
    case A::extendBreak:
        // The 300 is in step with the "+5" and "Five more minutes" of the button above; change
        // them together.
        model.extendBreak(id, 300);
        break;
    case A::skipPhase:
        model.skipPhase(id);
        break;
    case A::reset:
        model.reset(id);
        break;
    case A::stop:
        model.stop(id);
        break;
    }
}

// The spoken time is left out because it comes from the same displayed seconds as the clock. A new
// field that the card draws must be added here, or a change in it alone would count as looking the
// same.
bool RunningCardContent::looksLike(const RunningCardContent& other) const
{
    const auto sameDashes = [](const std::optional<RoundDashes>& a, const std::optional<RoundDashes>& b) {
        if (a.has_value() != b.has_value()) return false;
        // The dashes' label is skipped, as its numbers follow from these two counts.
        return !a || (a->filled == b->filled && a->total == b->total);
    };
    return paintPhase == other.paintPhase && phaseLine == other.phaseLine && sameDashes(dashes, other.dashes)
        && taskName == other.taskName && clock == other.clock && endLine == other.endLine
        && controls == other.controls && showsParkThought == other.showsParkThought;
}

} // namespace bexo
