/*
 * Turns a timer's state into what the pill draws: words, fill, buttons, opacity and the width
 * while ringing. subject chooses the timer from the model, and the rest work from that slot or
 * from plain numbers. No result is kept between calls, so a change in the timer shows only once
 * the caller asks again.
 */
#include "app/pill/SoftPillContent.h"

#include <algorithm>
#include <cmath>

#include "app/cards/CardTexts.h"
#include "app/pill/SoftPillTexts.h"
#include "core/foundation/UnicodeText.h"
#include "core/text/TextLookup.h"

namespace bexo {

// A ringing Pomodoro is returned at once, even when a plain timer rings in an earlier slot; the
// first plain one is only remembered until the loop ends. With nothing ringing, glanceLive
// decides.
TimerModel::Slot SoftPillContent::subject(const TimerModel& model)
{
    TimerModel::Slot firstRinging;
    for (const auto& s : model.slots.get()) {
        if (s->phase.get() != TimerPhase::finished || !s->alarming.get()) continue;
        if (s->pomodoroActive.get()) return s;
        if (!firstRinging) firstRinging = s;
    }
    if (firstRinging) return firstRinging;
    return model.glanceLive();
}

std::string SoftPillContent::caption(const Timer& slot)
{
    // Tested first, so a paused Pomodoro reads "Paused" rather than its phase.
    if (slot.phase.get() == TimerPhase::paused) return pillText("Paused");
    if (slot.pomodoroActive.get()) {
        switch (slot.pomodoroPhase.get()) {
        case PomodoroPhase::work: {
            const std::string intention = text::trimmed(slot.journalIntention.value_or(""));
            return intention.empty() ? pillText("Focus") : intention;
        }
        case PomodoroPhase::shortBreak:
            return breakCaption(slot.pomodoroRound.get(), slot.roundsPerSet());
        case PomodoroPhase::longBreak:
            return pillText("Long break");
        }
    }
    const std::string name = text::trimmed(slot.name.get());
    return name.empty() ? pillText("Timer") : name;
}

std::string SoftPillContent::breakCaption(int pomodoroRound, int roundsPerSet)
{
    return pillText(
        "Break · %lld of %lld done", { std::to_string(pomodoroRound), std::to_string(std::max(roundsPerSet, 1)) });
}

double SoftPillContent::fillFraction(double progress)
{
    // NaN must be caught here, since std::min would pass it through. Otherwise the fill is what
    // remains: 0.25 gives 0.75, and 1.2 gives 0.
    if (std::isnan(progress) || progress < 0) return 1;
    return 1 - std::min(progress, 1.0);
}

double SoftPillContent::fillFraction(const Timer& slot, Instant now)
{
    return fillFraction(slot.countdownProgress(now));
}

SoftLookColor SoftPillContent::fillColor(const Timer& slot, bool dark)
{
    // A plain timer takes the work colour, whatever its Pomodoro phase field holds.
    const PomodoroPhase phase = slot.pomodoroActive.get() ? slot.pomodoroPhase.get() : PomodoroPhase::work;
    return SoftLook::progressFill(phase, dark);
}

bool SoftPillContent::fillAnimates(const Timer& slot, bool reduceMotion)
{
    return slot.phase.get() == TimerPhase::running && !reduceMotion;
}

SoftPillContent::Button SoftPillContent::pauseButton(const Timer& slot)
{
    if (slot.phase.get() == TimerPhase::running) return { "pause.fill", shownText("Pause"), false };
    return { "play.fill", shownText("Resume"), false };
}

SoftPillContent::Button SoftPillContent::hideButton()
{
    return { "xmark", shownText("Hide until the next timer"), true };
}

std::string SoftPillContent::ringingName(const Timer& slot)
{
    return text::trimmed(slot.name.get());
}

std::string SoftPillContent::ringingAction(const Timer& slot)
{
    // These are the English words, not yet looked up, unlike the button labels above.
    return slot.pomodoroActive.get() ? "Continue" : "Stop";
}

std::string SoftPillContent::runKey(const Timer& slot)
{
    return slot.runID.value_or(slot.id).text();
}

double SoftPillContent::targetAlpha(bool inside, bool ringing, bool pressing, bool revealed, bool reduceTransparency)
{
    if (!inside || ringing || pressing || revealed) return 1;
    return reduceTransparency ? 0.45 : 0.15;
}

double SoftPillContent::ringingWidth(double timesUpWidth, double nameWidth, double buttonWidth)
{
    // The gaps after "Time's up" and the name, and the spacer's.
    const double gaps = 3 * ringingSpacing;
    // Text widths are rounded up, so 61.2 takes 62 points. All three gaps count even when the name
    // is empty.
    const double needed = ringingLeading + std::ceil(timesUpWidth) + std::ceil(std::max(0.0, nameWidth)) + gaps
        + std::ceil(buttonWidth) + ringingTrailing;
    return std::clamp(needed, width, widest);
}

} // namespace bexo
