/*
 * Rebuilds a plan, and at most one event, from a record that describes only its current phase. The
 * phase lengths and round count give a schedule, the record's times give the start of the current
 * phase, and subtracting the earlier phases gives the start of the run. A pause or stop becomes
 * the single event, so that replaying the plan should arrive at the record's state.
 */
#include "core/devices/livesync/LegacyRunSnapshot.h"

#include <algorithm>
#include <cmath>

#include "core/devices/livesync/RunDerivation.h"

namespace bexo {

namespace {

// A phase's own end may sit this much before its nominal end and still be
// taken as the true end.
constexpr double kEndSlackSeconds = 0.5;

std::optional<double> secondsNamed(const TimerRun& record, std::string_view name)
{
    for (const auto& phase : record.phases)
        if (phase.name == name) return phase.seconds;
    return std::nullopt;
}

// What was left of the phase: the paused remainder (or the whole phase),
// kept within 0 and the phase's length.
double leftOf(const TimerRun& record, double duration)
{
    double left = record.pausedRemaining.value_or(duration);
    // NaN would pass through the min and max below, because comparisons with it are false.
    if (std::isnan(left)) left = 0;
    return std::min(std::max(left, 0.0), duration);
}

} // namespace

RunLengths LegacyRunSnapshot::runLengths(const TimerRun& record)
{
    if (record.kind != TimerRunKind::pomodoro) return RunLengths(record.phase.seconds, 0, 0);
    // A missing work phase falls back to the current phase's length, while missing breaks count as
    // 0 seconds.
    return RunLengths(secondsNamed(record, "work").value_or(record.phase.seconds),
        secondsNamed(record, "shortBreak").value_or(0), secondsNamed(record, "longBreak").value_or(0));
}

std::int64_t LegacyRunSnapshot::runRounds(const TimerRun& record)
{
    if (record.kind != TimerRunKind::pomodoro) return 1;
    const std::int64_t stored = record.rounds ? *record.rounds : record.round.value_or(1);
    // Two phases make a round, so phase index 5 means round 3 has been reached. A stored count of
    // 2 is then raised to 3, so that the schedule reaches the current phase.
    const std::int64_t reached = std::max<std::int64_t>(record.phaseIndex / 2 + 1, 1);
    return std::max({ stored, reached, std::int64_t { 1 } });
}

Instant LegacyRunSnapshot::phaseBegan(const TimerRun& record, double duration)
{
    const double left = leftOf(record, duration);
    switch (record.state) {
    case TimerRunState::paused:
        // Without a start, the time already used is taken off the last update. With 600 of 1500
        // seconds left and an update at 10000, the phase began at 9100.
        return record.phaseStart ? *record.phaseStart : record.updatedAt - (duration - left);
    case TimerRunState::stopped:
        if (record.phaseStart) return *record.phaseStart;
        if (record.phaseEnd) return *record.phaseEnd - duration;
        return record.updatedAt;
    case TimerRunState::running:
    case TimerRunState::finished:
        break;
    }
    // An end well short of the nominal one means the phase was cut short, so the start is trusted.
    // For 1500 seconds from 0, an end at 1400 keeps start 0, but an end at 1800 gives 300 below,
    // which makes the plan end when the record does.
    if (record.phaseStart && record.phaseEnd && *record.phaseEnd < *record.phaseStart + (duration - kEndSlackSeconds))
        return *record.phaseStart;
    if (record.phaseEnd) return *record.phaseEnd - duration;
    if (record.phaseStart) return *record.phaseStart;
    return record.updatedAt;
}

std::vector<RunEvent> LegacyRunSnapshot::events(const TimerRun& record, Instant phaseBegan, double duration)
{
    // The identity depends only on the origin device, so rebuilding the same record gives the same
    // event again.
    const RunEventID id(record.originDevice, 1);
    switch (record.state) {
    case TimerRunState::paused:
        // Dated by the time used: a phase begun at 9100 with 600 of 1500 seconds left was paused
        // at 10000.
        return { RunEvent(id, phaseBegan + (duration - leftOf(record, duration)), RunEventAction::pause()) };
    case TimerRunState::stopped:
        // The stop is dated at the start of the phase, not at the time of the update.
        return { RunEvent(id, phaseBegan, RunEventAction::stop()) };
    case TimerRunState::running:
    case TimerRunState::finished:
        break;
    }
    return {};
}

PlannedSnapshot LegacyRunSnapshot::plannedRun(const TimerRun& record)
{
    const RunLengths lengths = runLengths(record);
    const std::int64_t rounds = runRounds(record);
    // The start is a placeholder, since it can only be worked out once the schedule built from
    // this plan gives the phase's offset.
    RunPlan plan(record.runID, record.kind, Instant(), lengths, record.kind == TimerRunKind::pomodoro ? rounds : 1,
        record.label, record.originDevice);
    const RunSchedule schedule(plan);

    // Clamped so that a negative or too large index still names a phase of the schedule.
    const std::int64_t index = std::min(schedule.count() - 1, std::max<std::int64_t>(record.phaseIndex, 0));
    const double duration = schedule.seconds(index);
    const double before = schedule.secondsBefore(index);
    const Instant began = phaseBegan(record, duration);
    // A recorded run start wins. Otherwise a phase begun at 5000 with 1800 seconds before it puts
    // the start at 3200.
    plan.startedAt = record.runStartedAt ? *record.runStartedAt : began - before;
    return PlannedSnapshot { std::move(plan), events(record, began, duration) };
}

} // namespace bexo
