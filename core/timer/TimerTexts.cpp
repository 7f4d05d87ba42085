// The live timer's status and notification texts.

#include <algorithm>
#include <string>

#include "core/foundation/UnicodeText.h"
#include "core/text/CoreTextTable.h"
#include "core/timer/Timer.h"

namespace bexo {

// Yields nothing outside a pomodoro run, and statusLabel() relies on that to fall back to the
// plain phase words.
std::optional<std::string> Timer::pomodoroStatusText() const
{
    if (!pomodoroActive) return std::nullopt;
    const long long rounds = roundsPerSet();
    // The shown round is capped at the set's size, because a round adopted from another device is
    // bounded only from below. With a set of 4, a round of 6 reads 4/4.
    const long long round = std::min<long long>(pomodoroRound.get(), rounds);
    switch (pomodoroPhase.get()) {
    case PomodoroPhase::work:
        return fillPlaceholders(coreText("Focus · %lld/%lld"), { std::to_string(round), std::to_string(rounds) });
    case PomodoroPhase::shortBreak:
        return fillPlaceholders(coreText("Break · %lld/%lld"), { std::to_string(round), std::to_string(rounds) });
    case PomodoroPhase::longBreak:
        // Both numbers are the set's size, so a long break after a set of 4 reads 4/4 whatever
        // pomodoroRound holds.
        return fillPlaceholders(coreText("Long · %lld/%lld"), { std::to_string(rounds), std::to_string(rounds) });
    }
    return std::nullopt;
}

// Pomodoro status comes first and gets a suffix only when paused or finished, as in "Focus · 2/4 ·
// Pause"; in other phases it stands bare.
std::string Timer::statusLabel() const
{
    if (auto status = pomodoroStatusText()) {
        if (phase == TimerPhase::paused) return fillPlaceholders(coreText("%@ · Pause"), { *status });
        if (phase == TimerPhase::finished) return fillPlaceholders(coreText("%@ · Done"), { *status });
        return *status;
    }
    switch (phase.get()) {
    case TimerPhase::idle:
        return coreText("Idle");
    case TimerPhase::running:
        return coreText("Live");
    case TimerPhase::paused:
        return coreText("Pause");
    case TimerPhase::finished:
        return coreText("Done");
    case TimerPhase::next:
        return coreText("Next");
    }
    return coreText("Idle");
}

std::string Timer::notificationTitle() const
{
    // The user's own name is shown as typed, never looked up.
    std::string trimmedName = text::trimmed(name.get());
    // A name with nothing left after trimming counts as no name, so the title falls through to the
    // pomodoro phase.
    if (!trimmedName.empty()) return trimmedName;
    if (pomodoroActive) {
        switch (pomodoroPhase.get()) {
        case PomodoroPhase::work:
            return coreText("Focus");
        case PomodoroPhase::shortBreak:
            return coreText("Break");
        case PomodoroPhase::longBreak:
            return coreText("Long break");
        }
    }
    return coreText("Bexo");
}

} // namespace bexo
