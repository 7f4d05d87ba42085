/*
 * Decides whether an incoming copy of a run replaces the local one, and prepares what that
 * decision needs. One function picks the run a record is meant for, another builds the local copy
 * from storage and screen, and the decision then compares that copy with the remote one. Two
 * further functions choose between a cloud copy and a key-value copy and describe their
 * disagreement. Ties beyond the rules here go to the shared timer merge.
 */
#include "core/devices/livesync/LiveApply.h"

#include <algorithm>
#include <limits>

#include "core/foundation/EnumText.h"
#include "core/devices/livesync/LiveMerge.h"
#include "core/devices/livesync/CompanionEngine.h"

namespace bexo {

namespace {

bool pomodoro(const TimerRun& run)
{
    return run.kind == TimerRunKind::pomodoro;
}

// The index one past the local one; the largest index has no successor.
std::int64_t nextIndex(std::int64_t index)
{
    return index == std::numeric_limits<std::int64_t>::max() ? index : index + 1;
}

// Compares just the fields that say where a run stands. Records that differ only in, say, the
// label or the update time count as alike, so taking one over the other would not move the timer.
bool standsAlike(const TimerRun& a, const TimerRun& b)
{
    return a.version == b.version && a.phaseIndex == b.phaseIndex && a.state == b.state && a.phaseEnd == b.phaseEnd
        && a.pausedRemaining == b.pausedRemaining;
}

} // namespace

LiveApplyDecision LiveApply::decide(
    const std::optional<TimerRun>& local, const TimerRun& remote, const std::string& localDeviceID)
{
    // The echo test comes first, so a device's own record coming back is dropped even when there
    // is no local copy to compare with.
    if (CompanionRead::isEcho(remote, localDeviceID)) return LiveApplyDecision::ignore("echo");
    if (!local) return LiveApplyDecision::apply(remote);
    if (local->runID != remote.runID) return LiveApplyDecision::ignore("different run");
    if (pomodoro(*local) != pomodoro(remote)) return LiveApplyDecision::ignore("kind changed");
    if (*local == remote) return LiveApplyDecision::ignore("already applied");
    // A final state is not reopened by a running or paused copy, whatever its version. A final
    // remote copy still goes on to the merge.
    if (local->isTerminal() && !remote.isTerminal())
        return LiveApplyDecision::ignore(std::string(toText(local->state)) + " stays final");
    const bool bothPomodoro = pomodoro(*local) && pomodoro(remote);
    if (bothPomodoro && !remote.isTerminal()) {
        if (remote.phaseIndex < local->phaseIndex) return LiveApplyDecision::ignore("phase would go backward");
        // A live Pomodoro may advance by one phase at most: with local index 3, a remote 4 goes on
        // to the merge and a remote 5 is refused. Final copies skip both index checks, so a stop
        // gets through from any phase.
        if (remote.phaseIndex > nextIndex(local->phaseIndex)) return LiveApplyDecision::ignore("would skip a break");
    }
    TimerRun winner = LiveTimerMerge::preferred(*local, remote);
    // The merge chooses by its own rules, so the backward check is repeated on its result.
    if (bothPomodoro && winner.phaseIndex < local->phaseIndex && !winner.isTerminal())
        return LiveApplyDecision::ignore("phase would go backward");
    if (winner == *local || standsAlike(winner, *local)) return LiveApplyDecision::ignore("older than local");
    return LiveApplyDecision::apply(std::move(winner));
}

std::optional<TimerRun> LiveApply::localView(
    const std::optional<TimerRun>& stored, const std::optional<TimerRun>& screen, const TimerRun& remote)
{
    // Points into the caller's screen value and is used only during this call.
    const TimerRun* match = screen && screen->runID == remote.runID ? &*screen : nullptr;
    if (stored && stored->runID == remote.runID) {
        if (!match) return stored;
        TimerRun view = *stored;
        if (match->isTerminal()) {
            // The screen can end a stored run but not revive one. Only the state changes and the
            // paused remainder is cleared; the phase fields stay as stored.
            if (!stored->isTerminal()) {
                view.state = match->state;
                view.pausedRemaining = std::nullopt;
            }
        } else if (stored->kind == TimerRunKind::pomodoro && stored->phaseIndex < match->phaseIndex) {
            // Index, phase and both dates move together, so the view does not pair a new index
            // with the old phase's times.
            view.phaseIndex = match->phaseIndex;
            view.phase = match->phase;
            view.phaseStart = match->phaseStart;
            view.phaseEnd = match->phaseEnd;
        }
        return view;
    }
    if (!match) return std::nullopt;
    TimerRun view = *match;
    // With no stored record the screen's kind gives way to the remote's, so the kind check in the
    // decision cannot refuse it.
    view.kind = remote.kind;
    return view;
}

LiveApply::Target LiveApply::target(const TimerRun& remote, const std::optional<Uuid>& activeRunID,
    bool activeIsLive, const std::optional<Instant>& activeChangedAt)
{
    // The active run is matched before the stop check, because a stop has to reach its own run but
    // is ignored for another one.
    if (activeRunID && *activeRunID == remote.runID) return Target::same();
    if (remote.isTerminal()) return Target::ignore("stop for another run");
    if (!activeIsLive) return Target::adopt();
    // The remote must be strictly newer to displace a live run; on equal times the active run
    // stays. An unknown change time lets the remote in.
    if (!activeChangedAt || remote.updatedAt > *activeChangedAt) return Target::adopt();
    return Target::ignore("older than the running run");
}

TimerRun LiveApply::resolved(const TimerRun& cloud, const TimerRun& kvs)
{
    // Version decides first, so a running copy at version 5 beats a stopped one at 4. At equal
    // versions the final copy wins, and only then does the merge decide.
    if (cloud.version != kvs.version) return cloud.version > kvs.version ? cloud : kvs;
    if (cloud.isTerminal() != kvs.isTerminal()) return cloud.isTerminal() ? cloud : kvs;
    return LiveTimerMerge::preferred(cloud, kvs);
}

std::optional<std::string> LiveApply::conflictLine(const TimerRun& cloud, const TimerRun& kvs)
{
    if (cloud.runID != kvs.runID) return std::nullopt;
    // The version is not compared, so copies that differ in it but stand at the same point give no
    // line.
    if (cloud.state == kvs.state && cloud.phaseIndex == kvs.phaseIndex && cloud.phaseEnd == kvs.phaseEnd
        && cloud.pausedRemaining == kvs.pausedRemaining)
        return std::nullopt;
    const TimerRun winner = resolved(cloud, kvs);
    auto copy = [](const char* name, const TimerRun& run) {
        return std::string(name) + "=v" + std::to_string(run.version) + " " + std::string(toText(run.state))
            + " phaseIndex=" + std::to_string(run.phaseIndex);
    };
    return "livesync conflict runID=" + cloud.runID.text() + " " + copy("cloud", cloud) + " " + copy("kvs", kvs)
        + " " + copy("winner", winner);
}

std::optional<TimerRun> LiveApply::saveAfterApply(const LiveApplyDecision&)
{
    return std::nullopt;
}

} // namespace bexo
