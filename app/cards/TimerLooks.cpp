/*
 * Builds a Pomodoro's one-line status and picks the fill colour for its phase. The overload taking
 * a Timer only reads its fields and forwards them, so clamping and wording stay in one place.
 */
#include "app/cards/TimerLooks.h"

#include <algorithm>

#include "app/cards/CardTexts.h"
#include "core/design/DesignTokens.h"

namespace bexo {

std::string TimerLooks::pomodoroLine(int roundsPerSet, int pomodoroRound, PomodoroPhase phase)
{
    const int rounds = std::max(roundsPerSet, 1);
    // Relies on rounds being at least 1 already: of 4 rounds, round 6 shows as 4 and round 0 as 1.
    const int shown = std::min(rounds, std::max(pomodoroRound, 1));
    switch (phase) {
    case PomodoroPhase::work:
        return cardText("Focus · %lld of %lld", { std::to_string(shown), std::to_string(rounds) });
    case PomodoroPhase::shortBreak:
        return cardText("Break · %lld of %lld done", { std::to_string(shown), std::to_string(rounds) });
    case PomodoroPhase::longBreak:
        break;
    }
    return cardText("Long break") + " · " + cardText("Set done");
}

std::string TimerLooks::pomodoroLine(const Timer& timer)
{
    return pomodoroLine(timer.roundsPerSet(), timer.pomodoroRound.get(), timer.pomodoroPhase.get());
}

TimerLookColor TimerLooks::progressFill(PomodoroPhase phase, bool dark)
{
    const DesignTokens::PhasePaint paint = DesignTokens::paint(phase);
    if (dark) return { paint.accent.dark, 0.32 };
    return { paint.wash.light, 1 };
}

} // namespace bexo
