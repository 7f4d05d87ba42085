/*
 * Local actions and incoming records both end in a new track, which the caller must store in place
 * of the old one. A local action appends an event, replays the plan with all known events and
 * snapshots the result as the record to publish. An incoming record with events is merged by
 * union, while one without them is first rebuilt into a plan by LegacyRunSnapshot. Tracks are
 * passed by value or const reference, so nothing changes in place; the only shared state is the
 * set of runs already logged.
 */
#include "core/devices/livesync/ComputerWriteAdapter.h"

#include <algorithm>
#include <limits>
#include <mutex>
#include <unordered_set>

#include "core/foundation/EnumText.h"
#include "core/foundation/Log.h"
#include "core/devices/livesync/LegacyRunSnapshot.h"

namespace bexo {

namespace {

const Log kLog("livesync");

// Events this far past the local clock wait in the derivation until their
// time comes; such a copy is worth one line in the log.
constexpr double kFarFutureSeconds = 24 * 60 * 60;

// Only events more than 24 hours ahead count. The record itself is not altered or refused.
void noteFarFutureEvents(const TimerRun& remote, Instant now)
{
    const bool far = std::any_of(remote.events.begin(), remote.events.end(),
        [&](const RunEvent& event) { return event.at - now > kFarFutureSeconds; });
    if (!far) return;
    // The set lives as long as the process and is shared by all callers, hence the mutex. Each run
    // is logged once, however often its record arrives.
    static std::mutex mutex;
    static std::unordered_set<std::string> noted;
    const std::string run = remote.runID.text();
    const std::lock_guard lock(mutex);
    if (!noted.insert(run).second) return;
    kLog.info("future events wait runID=" + run + " origin=" + remote.originDevice);
}

// Stays at the largest value, since adding one to it would be signed overflow, which is undefined.
std::int64_t nextCounter(std::int64_t counter)
{
    return counter == std::numeric_limits<std::int64_t>::max() ? counter : counter + 1;
}

} // namespace

ComputerWriteTrack::ComputerWriteTrack(RunPlan plan, std::vector<RunEvent> events, std::int64_t counter)
    : plan(std::move(plan))
    , events(std::move(events))
    , counter(counter)
{
}

ComputerIngestResult::ComputerIngestResult(ComputerWriteTrack track, DerivedRun state, bool applied)
    : track(std::move(track))
    , state(std::move(state))
    , applied(applied)
{
}

// With no slot given, a slot already in the record is left as it is.
std::optional<TimerRun> ComputerWriteAdapter::stamped(std::optional<TimerRun> record, const std::optional<Uuid>& slotID)
{
    if (record && slotID) record->slotID = slotID;
    return record;
}

// A fresh run has no events, so its first own event takes counter 1. The device ID is not needed
// until then.
ComputerWrite ComputerWriteAdapter::begin(
    const RunPlan& plan, Instant now, const std::string&, const std::optional<Uuid>& slotID)
{
    const DerivedRun state = RunDerivation::derive(plan, {}, now);
    return { ComputerWriteTrack(plan, {}, 1), stamped(RunEngine::snapshot(plan, {}, state, now), slotID) };
}

ComputerWrite ComputerWriteAdapter::perform(const RunUserAction& action, const ComputerWriteTrack& track, Instant now,
    const std::string& deviceID, const std::optional<Uuid>& slotID)
{
    // The largest counter is never reached (one per own event); past it the
    // event would repeat an identity and drop, which is better than wrapping.
    std::vector<RunEvent> events = track.events;
    // The event's identity is the device and counter together. Performing two actions from the
    // same old track would give both the same identity, so each call must start from the track the
    // last one returned.
    events.emplace_back(RunEventID(deviceID, track.counter), now, action);
    // The clock may be behind events received from other devices, so the new event does not
    // necessarily belong at the end.
    events = RunDerivation::ordered(std::move(events));
    const DerivedRun state = RunDerivation::derive(track.plan, events, now);
    TimerRun record = RunEngine::snapshot(track.plan, events, state, now);
    return { ComputerWriteTrack(track.plan, std::move(events), nextCounter(track.counter)),
        stamped(std::move(record), slotID) };
}

ComputerWrite ComputerWriteAdapter::restart(std::int64_t keeping, const RunPlan& plan, Instant now,
    const std::string& deviceID, const std::optional<Uuid>& slotID)
{
    // Only the start time changes; the run ID and lengths stay those passed in.
    RunPlan again = plan;
    again.startedAt = now;
    ComputerWrite write = begin(again, now, deviceID, slotID);
    // Keeping 2 performs skip(0) and skip(1), both at now, and leaves the counter at 3. Each step
    // needs the previous track, and only the last record is returned. Zero or less gives a plain
    // begin.
    for (std::int64_t i = 0; i < keeping; ++i)
        write = perform(RunUserAction::skip(i), write.track, now, deviceID, slotID);
    return write;
}

DerivedRun ComputerIngest::caughtUp(const TimerRun& remote, const DerivedRun& derived, Instant now)
{
    // Records with events are left to replay, which already accounts for them. A derived phase
    // equal to or past the record's also stands.
    if (!remote.events.empty() || remote.state != TimerRunState::running || derived.phaseIndex >= remote.phaseIndex)
        return derived;
    const Instant start = remote.phaseStart.value_or(now);
    // Counts from the later of start and now. A phase from 700 to 1000 has 200 left at 800, and
    // one from 900 to 1000 has 100 left, not 200. Past the end it is 0.
    const double remaining = remote.phaseEnd ? std::max(*remote.phaseEnd - std::max(start, now), 0.0)
                                             : std::max(remote.phase.seconds, 0.0);
    DerivedRun state;
    // An unknown phase name falls back to the derived phase instead of failing.
    state.phase = fromText<DerivedPhase>(remote.phase.name).value_or(derived.phase);
    state.phaseIndex = remote.phaseIndex;
    state.phaseStart = start;
    state.phaseEnd = remote.phaseEnd ? *remote.phaseEnd : start + remaining;
    state.running = true;
    state.paused = false;
    state.remaining = remaining;
    state.rang = derived.rang;
    return state;
}

ComputerIngestResult ComputerIngest::apply(const std::optional<ComputerWriteTrack>& live, const TimerRun& remote, Instant now,
    const std::optional<Instant>& showingSince)
{
    noteFarFutureEvents(remote, now);
    if (!live) {
        PlannedSnapshot snapshot = LegacyRunSnapshot::plannedRun(remote);
        // The record's real events win over the ones rebuilt from its state; using both could
        // apply one pause twice.
        std::vector<RunEvent> events = remote.events.empty() ? std::move(snapshot.events) : remote.events;
        DerivedRun state = caughtUp(remote, RunDerivation::derive(snapshot.plan, events, now), now);
        return { ComputerWriteTrack(std::move(snapshot.plan), std::move(events), 1), std::move(state), true };
    }
    const DerivedRun local = RunDerivation::derive(live->plan, live->events, now);
    // A track never changes runs here. To show another run in the slot, the caller has to pass no
    // track.
    if (remote.runID != live->plan.runID) return { *live, local, false };
    if (!remote.events.empty()) {
        // Local events not yet in the record survive the merge, and the local plan is kept. The
        // counter stands because no own event was added.
        std::vector<RunEvent> events = RunDerivation::unionEvents(live->events, remote.events);
        DerivedRun state = RunDerivation::derive(live->plan, events, now);
        return { ComputerWriteTrack(live->plan, std::move(events), live->counter), std::move(state), true };
    }
    PlannedSnapshot snapshot = LegacyRunSnapshot::plannedRun(remote);
    const DerivedRun adopted = RunDerivation::derive(snapshot.plan, snapshot.events, now);
    // A missing phase start becomes the lowest possible time, so it can never count as later than
    // the local one.
    const Instant recordStart = remote.phaseStart.value_or(Instant::sinceReferenceDate(std::numeric_limits<double>::lowest()));
    // All the conditions must hold. If the slot has shown the run since 500, a record updated at
    // 400 in phase 1 is set aside when the local phase is 2, unless its phase began later than the
    // local one. With showingSince unknown, nothing is stale.
    const bool stale = showingSince && remote.updatedAt < *showingSince && local.phaseIndex >= remote.phaseIndex
        && !(recordStart > local.phaseStart);
    if (stale) return { *live, local, false };
    DerivedRun state = caughtUp(remote, adopted, now);
    // The rebuilt plan and events replace the local ones, but the counter carries on so that this
    // device's numbers are not handed out again.
    return { ComputerWriteTrack(std::move(snapshot.plan), std::move(snapshot.events), live->counter), std::move(state),
        true };
}

} // namespace bexo
