/*
 * Locates the phase a moment falls in by adding up phase lengths, and prepares the copy of a run
 * that records a silenced phase. For the latter, base picks the copy and marking stamps it.
 */
#include "core/devices/livesync/PomodoroPlace.h"

#include <algorithm>

namespace bexo {

std::optional<PomodoroPlace> PomodoroPhaseMath::place(
    Instant at, Instant phaseStart, const std::vector<TimerRunPhase>& phases, std::int64_t floor)
{
    if (phases.empty()) return std::nullopt;
    const auto last = static_cast<std::int64_t>(phases.size()) - 1;
    const std::int64_t first = std::clamp<std::int64_t>(floor, 0, last);
    // With phases of 1500, 300 and 1500 seconds and floor 0, the limit is 1. A moment at 1900 lies
    // past the second phase's end at 1800, yet phase 1 is returned.
    const std::int64_t limit = std::min(first + 1, last);
    Instant start = phaseStart;
    for (std::int64_t i = 0; i < first; ++i) start += phases[static_cast<std::size_t>(i)].seconds;
    for (std::int64_t i = first;; ++i) {
        const TimerRunPhase& phase = phases[static_cast<std::size_t>(i)];
        const Instant end = start + phase.seconds;
        // An end is exclusive, so a moment exactly on it belongs to the next phase unless the
        // limit is reached.
        if (at < end || i == limit) return PomodoroPlace { i, phase.name, start, end };
        start = end;
    }
}

std::optional<TimerRun> LiveSilence::base(
    const std::optional<TimerRun>& stored, const std::optional<TimerRun>& current, const Uuid& runID)
{
    const TimerRun* storedRun = stored && stored->runID == runID ? &*stored : nullptr;
    const TimerRun* currentRun = current && current->runID == runID ? &*current : nullptr;
    // A finished stored copy settles it, even if the current copy still runs.
    if (storedRun && storedRun->isTerminal()) return std::nullopt;
    const TimerRun* chosen = currentRun ? currentRun : storedRun;
    if (!chosen) return std::nullopt;
    // The current copy wins a tie; the stored one must be in a later phase.
    if (storedRun && storedRun->phaseIndex > chosen->phaseIndex) chosen = storedRun;
    TimerRun run = *chosen;
    if (storedRun) {
        // These two come from the stored copy whichever was chosen.
        run.kind = storedRun->kind;
        run.silencedPhaseIndex = storedRun->silencedPhaseIndex;
    }
    return run;
}

TimerRun LiveSilence::marking(TimerRun run, std::int64_t phaseIndex, Instant at, const std::string& deviceID)
{
    run.silencedPhaseIndex = phaseIndex;
    run.originDevice = deviceID;
    run.updatedAt = at;
    return run;
}

} // namespace bexo
