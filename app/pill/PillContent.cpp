/*
 * Derives what the floating pill shows from the model and a timer, without keeping state of its
 * own. subject picks the timer, and the remaining functions turn that timer, or plain
 * measurements, into captions, colours, widths and opacity. PillController uses subject, runKey
 * and targetAlpha to decide on showing, hiding and fading.
 */
#include "app/pill/PillContent.h"

#include <algorithm>
#include <cmath>

#include "app/cards/CardTexts.h"
#include "app/pill/PillTexts.h"
#include "core/foundation/UnicodeText.h"
#include "core/text/TextLookup.h"

namespace bexo {

TimerModel::Slot PillContent::subject(const TimerModel& model)
{
    // Remembered while the search goes on: a ringing Pomodoro further down the list still wins
    // over a plain timer found earlier. A finished timer whose alarm is off is passed over here.
    TimerModel::Slot firstRinging;
    for (const auto& s : model.slots.get()) {
        if (s->phase.get() != TimerPhase::finished || !s->alarming.get()) continue;
        if (s->pomodoroActive.get()) return s;
        if (!firstRinging) firstRinging = s;
    }
    if (firstRinging) return firstRinging;
    return model.glanceLive();
}

// The order of the checks matters: waiting to start is tested before paused, and paused before the
// Pomodoro phase, so a paused focus reads "Paused" and not its intention. An intention or name of
// nothing but blanks falls back to the general word.
std::string PillContent::caption(const Timer& slot)
{
    // A phase that waits to be started is named by what starting it does.
    if (slot.waitsAtStart())
        return pillText(slot.pomodoroPhase.get() == PomodoroPhase::work ? "Start focus" : "Start break");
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

std::string PillContent::breakCaption(int pomodoroRound, int roundsPerSet)
{
    // The numbers travel as text to fill the placeholders. Zero rounds per set is shown as 1, so
    // the line never reads "of 0".
    return pillText(
        "Break · %lld of %lld done", { std::to_string(pomodoroRound), std::to_string(std::max(roundsPerSet, 1)) });
}

double PillContent::fillFraction(double progress)
{
    // NaN needs its own test because it compares false with everything and would pass through
    // std::min. A progress of 0.25 gives 0.75, and 1.4 gives 0.
    if (std::isnan(progress) || progress < 0) return 1;
    return 1 - std::min(progress, 1.0);
}

double PillContent::fillFraction(const Timer& slot, Instant now)
{
    return fillFraction(slot.countdownProgress(now));
}

TimerLookColor PillContent::fillColor(const Timer& slot, bool dark)
{
    // The stored phase of a timer that is not in Pomodoro mode is ignored, so it cannot tint a
    // plain timer.
    const PomodoroPhase phase = slot.pomodoroActive.get() ? slot.pomodoroPhase.get() : PomodoroPhase::work;
    return TimerLooks::progressFill(phase, dark);
}

bool PillContent::fillAnimates(const Timer& slot, bool reduceMotion)
{
    return slot.phase.get() == TimerPhase::running && !reduceMotion;
}

PillContent::Button PillContent::pauseButton(const Timer& slot)
{
    if (slot.phase.get() == TimerPhase::running) return { "pause.fill", shownText("Pause"), false };
    if (slot.waitsAtStart())
        return { "play.fill",
            slot.pomodoroPhase.get() == PomodoroPhase::work ? shownText("Start focus") : shownText("Start break"),
            false };
    return { "play.fill", shownText("Resume"), false };
}

PillContent::Button PillContent::hideButton()
{
    return { "xmark", shownText("Hide until the next timer"), true };
}

std::string PillContent::ringingName(const Timer& slot)
{
    return text::trimmed(slot.name.get());
}

std::string PillContent::ringingAction(const Timer& slot)
{
    return slot.pomodoroActive.get() ? "Continue" : "Stop";
}

std::string PillContent::runKey(const Timer& slot)
{
    // PillController compares this key with the one it hid, so a new runID brings the pill back.
    // Without a runID the key is the timer's id.
    return slot.runID.value_or(slot.id).text();
}

double PillContent::targetAlpha(bool inside, bool ringing, bool pressing, bool revealed, bool reduceTransparency)
{
    if (!inside || ringing || pressing || revealed) return 1;
    return reduceTransparency ? 0.45 : 0.15;
}

double PillContent::ringingWidth(double timesUpWidth, double nameWidth, double buttonWidth)
{
    // The gaps after "Time's up" and the name, and the spacer's.
    const double gaps = 3 * ringingSpacing;
    // Widths are rounded up so that a fraction of a pixel does not clip a text. Texts of 60.2 and
    // 80 with a button of 70 need 14 + 61 + 80 + 24 + 70 + 5 = 254, which becomes 280; a name of
    // 300 needs 474 and is held at 440.
    const double needed = ringingLeading + std::ceil(timesUpWidth) + std::ceil(std::max(0.0, nameWidth)) + gaps
        + std::ceil(buttonWidth) + ringingTrailing;
    return std::clamp(needed, width, widest);
}

} // namespace bexo
