/*
 * Builds what a device shows, rings, schedules and publishes for a run. open() and receive()
 * derive the state through RunDerivation, and effectOf() adds the sounds due now and the coming
 * phase ends. A record is made by snapshot() only when a run is opened or a user action is added.
 * The functions take the moment as an argument and keep no state.
 */
#include "core/devices/livesync/RunEngine.h"

#include <algorithm>

#include "core/foundation/EnumText.h"
#include "core/timer/RingDecision.h"

namespace bexo {

namespace {

// Converts through the shared text; a text without a match falls back to work.
PomodoroPhase pomodoroPhase(DerivedPhase phase)
{
    return fromText<PomodoroPhase>(toText(phase)).value_or(PomodoroPhase::work);
}

// A run that has not begun yet has none of these flags and is recorded as running.
TimerRunState recordState(const DerivedRun& state)
{
    if (state.stopped) return TimerRunState::stopped;
    if (state.finished) return TimerRunState::finished;
    if (state.paused) return TimerRunState::paused;
    return TimerRunState::running;
}

// A Pomodoro record lists its three kinds of phase, not every phase of every round. The record's
// phaseIndex counts expanded phases, so it is no index into this list: with 4 rounds it reaches 7.
std::vector<TimerRunPhase> recordPhases(const RunPlan& plan)
{
    if (plan.kind != TimerRunKind::pomodoro) return { TimerRunPhase(plan.label, plan.lengths.work) };
    return {
        TimerRunPhase("work", plan.lengths.work),
        TimerRunPhase("shortBreak", plan.lengths.shortBreak),
        TimerRunPhase("longBreak", plan.lengths.longBreak),
    };
}

RunEffect effectOf(const RunPlan& plan, DerivedRun state, Instant now, const std::optional<DeviceInfo>& computer)
{
    RunEffect effect;
    effect.sounds = RunEngine::sounds(plan, now, computer);
    effect.schedule = RunEngine::schedule(plan, state, now, computer);
    // Moved last, because schedule() above still reads the state.
    effect.state = std::move(state);
    return effect;
}

} // namespace

std::vector<double> RunEngine::durations(const RunPlan& plan)
{
    const RunSchedule phases(plan);
    std::vector<double> lengths;
    lengths.reserve(static_cast<std::size_t>(phases.count()));
    for (std::int64_t k = 0; k < phases.count(); ++k) lengths.push_back(phases.seconds(k));
    return lengths;
}

// For work 1500, short break 300, long break 900 and 2 rounds the ends lie 1500, 1800, 3300 and
// 4200 seconds after the start. Events are not considered.
std::vector<Instant> RunEngine::phaseEndDates(const RunPlan& plan)
{
    std::vector<Instant> ends;
    Instant end = plan.startedAt;
    for (double length : durations(plan)) {
        end += length;
        ends.push_back(end);
    }
    return ends;
}

std::vector<RunSound> RunEngine::sounds(const RunPlan& plan, Instant now, const std::optional<DeviceInfo>& computer)
{
    const RunSchedule phases(plan);
    const bool companionRings = RingDecision::companionRings(computer, now);
    std::vector<RunSound> due;
    Instant end = plan.startedAt;
    for (std::int64_t k = 0; k < phases.count(); ++k) {
        end += phases.seconds(k);
        if (end > now) break; // ends only move later
        // Only an exact match is due, so the caller has to pass the end moment itself as `now`. A
        // phase of length 0 shares its end with the one before it, and both then give a sound.
        if (end != now) continue;
        RingSound kind = RingSound::alarm;
        if (plan.kind == TimerRunKind::pomodoro)
            kind = k % 2 == 1 && k < phases.count() - 1 ? RingSound::pulseToFocus : RingSound::pulseToBreak;
        due.push_back({ kind, companionRings, true });
    }
    return due;
}

std::vector<ScheduledPhaseEnd> RunEngine::schedule(
    const RunPlan& plan, const DerivedRun& state, Instant now, const std::optional<DeviceInfo>& computer)
{
    std::vector<ScheduledPhaseEnd> scheduled;
    // A paused run that has started has no phaseEnd, so nothing is scheduled until it resumes.
    if (plan.kind != TimerRunKind::pomodoro || !state.phaseEnd || state.stopped || state.finished) return scheduled;
    // Clamped while still 64 bits wide, so a huge round count cannot wrap in the cast to int.
    const auto rounds = static_cast<int>(
        std::clamp<std::int64_t>(plan.rounds, PomodoroLengths::kMinimumRounds, PomodoroLengths::kMaximumRounds));
    const PomodoroLengths lengths(plan.lengths.work, plan.lengths.shortBreak, plan.lengths.longBreak, rounds);
    // Two phases make a round, counted from 1: indexes 0 and 1 are round 1, index 3 is round 2.
    const std::int64_t round = std::max<std::int64_t>(state.phaseIndex / 2 + 1, 1);
    const auto ends = PomodoroSchedule::upcomingEnds(
        pomodoroPhase(state.phase), round, *state.phaseEnd, lengths, scheduleLimit);
    for (std::size_t k = 0; k < ends.size(); ++k)
        scheduled.push_back({ ends[k], RingDecision::companionRings(computer, now, static_cast<int>(k)), true });
    return scheduled;
}

TimerRun RunEngine::snapshot(const RunPlan& plan, const std::vector<RunEvent>& events, const DerivedRun& state,
    Instant now)
{
    const RunSchedule phases(plan);
    const bool pomodoro = plan.kind == TimerRunKind::pomodoro;
    TimerRun record;
    record.runID = plan.runID;
    record.kind = plan.kind;
    record.label = plan.label;
    record.phases = recordPhases(plan);
    record.phaseIndex = state.phaseIndex;
    record.phase = TimerRunPhase(std::string(toText(state.phase)),
        phases.seconds(std::clamp<std::int64_t>(state.phaseIndex, 0, phases.count() - 1)));
    record.phaseStart = state.phaseStart;
    record.phaseEnd = state.phaseEnd;
    if (state.paused) record.pausedRemaining = state.remaining;
    record.state = recordState(state);
    // The version follows the number of events: 1 for a run just opened, 3 after three events. It
    // grows only while events are added and none are dropped.
    record.version = std::max<std::int64_t>(static_cast<std::int64_t>(events.size()), 1);
    record.originDevice = plan.origin;
    record.updatedAt = now;
    if (pomodoro) {
        record.rounds = plan.rounds;
        record.round = state.phaseIndex / 2 + 1;
    }
    record.events = events;
    record.runStartedAt = plan.startedAt;
    return record;
}

RunEngineResult RunEngine::open(const RunPlan& plan, Instant now, const std::optional<DeviceInfo>& computer)
{
    RunEngineResult result;
    // With no events the state comes from the clock alone, so a plan opened late may already be
    // some phases in, or finished.
    RunEffect effect = effectOf(plan, RunDerivation::derive(plan, {}, now), now, computer);
    effect.record = snapshot(plan, {}, effect.state, now);
    result.effect = std::move(effect);
    return result;
}

RunEngineResult RunEngine::receive(const RunPlan& plan, const std::vector<RunEvent>& events, Instant now,
    const std::optional<RunUserAction>& action, const std::string& deviceID, std::int64_t counter,
    const std::optional<DeviceInfo>& computer)
{
    RunEngineResult result;
    if (!action) {
        result.events = events;
        result.effect = effectOf(plan, RunDerivation::derive(plan, events, now), now, computer);
        return result;
    }
    std::vector<RunEvent> joined = events;
    // The counter must be new for this device. If the identity is already in the list, ordered()
    // keeps just one of the two events and the action may be lost.
    joined.emplace_back(RunEventID(deviceID, counter), now, *action);
    result.events = RunDerivation::ordered(std::move(joined));
    result.effect = effectOf(plan, RunDerivation::derive(plan, result.events, now), now, computer);
    // Taken from the ordered list and the derived state, so both must be set first.
    result.effect.record = snapshot(plan, result.events, result.effect.state, now);
    return result;
}

} // namespace bexo
