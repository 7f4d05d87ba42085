/*
 * Turns a timer's state into the finished content of one row, so the view has only values to lay
 * out. A timer in the next phase is settled first and returns early with its own title, caption
 * and background. The others share one path, where the phase decides the caption, the buttons and
 * whether the background shows progress. Titles fall back step by step, so a row has words even
 * when the timer has no name.
 */
#include "app/cards/OtherTimerRowContent.h"

#include "app/cards/CardTexts.h"
#include "app/cards/ProgressFillGeometry.h"
#include "app/cards/TimerLooks.h"
#include "core/duration/DurationFormat.h"
#include "core/foundation/UnicodeText.h"

namespace bexo {

namespace {

std::string numbered(int listNumber)
{
    return cardText("Timer %lld", { std::to_string(listNumber) });
}

} // namespace

std::string OtherTimerRowContent::rowTitle(const Timer& timer, int listNumber)
{
    if (std::string name = text::trimmed(timer.name.get()); !name.empty()) return name;
    if (timer.pomodoroActive.get()) return TimerLooks::pomodoroLine(timer);
    const TimerPhase phase = timer.phase.get();
    // Idle, finished and next timers show their status here; only a running or paused one falls
    // through to its number.
    if (phase != TimerPhase::running && phase != TimerPhase::paused) return timer.statusLabel();
    return numbered(listNumber);
}

// Skips the Pomodoro and status fallbacks of rowTitle: an unnamed queued timer goes straight to
// its number.
std::string OtherTimerRowContent::queuedName(const Timer& timer, int listNumber)
{
    if (std::string name = text::trimmed(timer.name.get()); !name.empty()) return name;
    return numbered(listNumber);
}

std::optional<std::string> OtherTimerRowContent::queuedAfter(const Timer& timer, const TimerModel::Slots& slots)
{
    if (!timer.waitsFor) return std::nullopt;
    for (const auto& slot : slots) {
        // Slots can be empty, so each is checked before its id is read.
        if (!slot || slot->id != *timer.waitsFor) continue;
        std::string name = text::trimmed(slot->name.get());
        // A predecessor without a name gives no caption, the same as one that is no longer in the
        // list.
        if (name.empty()) return std::nullopt;
        return name;
    }
    return std::nullopt;
}

OtherTimerRowContent OtherTimerRowContent::of(
    const Timer& timer, const TimerModel::Slots& slots, int listNumber, Instant now, bool reduceMotion)
{
    OtherTimerRowContent row;
    const TimerPhase phase = timer.phase.get();
    row.clock = DurationFormat::clock(timer.displayedSeconds());
    if (phase == TimerPhase::next) {
        row.queued = true;
        row.tappable = false;
        row.title = queuedName(timer, listNumber);
        const auto after = queuedAfter(timer, slots);
        if (after) row.caption = cardText("after %@", { *after });
        row.accessibilityLabel = after ? cardText("%@ · after %@", { row.title, *after }) : row.title;
        row.softClock = true;
        row.last = { "xmark", cardText("Remove from queue") };
        row.background = Background::dashed;
        // Leaves pauseOrResume, the hint and the tooltip unset: a queued row offers removal only.
        return row;
    }
    row.title = rowTitle(timer, listNumber);
    // A Pomodoro phase that waits to be started reads as the pill reads it.
    const bool waits = timer.waitsAtStart();
    // Used for both the caption and the button label, so a paused row that waits at its start says
    // the same thing twice instead of "Paused" and "Resume".
    const std::string startWords
        = cardText(timer.pomodoroPhase.get() == PomodoroPhase::work ? "Start focus" : "Start break");
    if (phase == TimerPhase::paused) row.caption = waits ? startWords : cardText("Paused");
    row.softClock = phase == TimerPhase::paused;
    // A finished timer has nothing to pause, so its row keeps only the stop button.
    if (phase != TimerPhase::finished) {
        const bool running = phase == TimerPhase::running;
        row.pauseOrResume = Button { running ? "pause.fill" : "play.fill",
            (running ? cardText("Pause") : waits ? startWords : cardText("Resume")) };
    }
    row.last = { "stop.fill", cardText("Stop") };
    if (phase == TimerPhase::finished) {
        row.background = Background::coral;
    } else {
        row.background = Background::progress;
        // The countdown progress is the share left, so it is turned round: 0.25 left fills 0.75 of
        // the row.
        row.fillFraction = ProgressFillGeometry::shareElapsed(timer.countdownProgress(now));
        // The timer's Pomodoro phase counts only while a Pomodoro is active; a plain timer fills
        // as work.
        row.fillPhase = timer.pomodoroActive.get() ? timer.pomodoroPhase.get() : PomodoroPhase::work;
        row.animatesFill = phase == TimerPhase::running && !reduceMotion;
    }
    row.accessibilityLabel = row.title;
    row.accessibilityHint = cardText("Show on top");
    row.tooltip = cardText("Show on top");
    return row;
}

} // namespace bexo
