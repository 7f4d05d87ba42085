/*
 * Translates between the older session and stack records and live runs, and gives each kind of
 * live record its merge. Runs built here start at version 0, and a separate step stamps them with
 * one past the highest version seen. Settings carry a version per field instead, raised as they
 * are written. The functions keep no state: results depend on the arguments, including the time
 * passed in.
 */
#include "core/devices/livesync/LiveCloudMap.h"

#include <algorithm>
#include <limits>

#include "core/foundation/EnumText.h"
#include "core/devices/livesync/LiveMerge.h"
#include "core/devices/livesync/LiveTextOrder.h"

namespace bexo {

namespace {

constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();

// Stops at the largest value instead of overflowing, which is undefined for signed integers.
std::int64_t nextVersion(std::int64_t version)
{
    return version == kLargest ? version : version + 1;
}

TimerRunState stateOfSession(TimerPhase phase, bool pomodoro)
{
    switch (phase) {
    case TimerPhase::running:
        return TimerRunState::running;
    case TimerPhase::paused:
        return TimerRunState::paused;
    case TimerPhase::finished:
        // A finished phase of a Pomodoro leaves the run running; only a session that is not a
        // Pomodoro becomes finished.
        return pomodoro ? TimerRunState::running : TimerRunState::finished;
    case TimerPhase::idle:
    case TimerPhase::next:
        break;
    }
    return TimerRunState::stopped;
}

// Stack rows have no Pomodoro exception, so finished stays finished here. Idle maps to stopped;
// rows in the next phase are filtered out before this is called.
TimerRunState stateOfStackRow(TimerPhase phase)
{
    switch (phase) {
    case TimerPhase::running:
        return TimerRunState::running;
    case TimerPhase::paused:
        return TimerRunState::paused;
    case TimerPhase::finished:
        return TimerRunState::finished;
    case TimerPhase::idle:
    case TimerPhase::next:
        break;
    }
    return TimerRunState::stopped;
}

} // namespace

std::string LiveCloudMap::waterRecordName(std::string_view day, std::string_view deviceID)
{
    return std::string(day) + "|" + std::string(deviceID);
}

std::vector<TimerRunPhase> LiveCloudMap::pomodoroPhases(
    const TimerRunPhase& current, const std::optional<SyncedDesk>& desk, bool active)
{
    // Without a desk, or outside a Pomodoro, the schedule is just the current phase.
    if (!active || !desk) return { current };
    std::vector<TimerRunPhase> phases {
        { "work", static_cast<double>(std::int64_t { desk->workMinutes } * 60) },
        { "shortBreak", static_cast<double>(std::int64_t { desk->breakMinutes } * 60) },
        { "longBreak", static_cast<double>(std::int64_t { desk->longBreakMinutes } * 60) },
    };
    // The current phase's own length replaces the desk's. With a desk of 25 work minutes and a
    // current work phase of 1800 seconds, work becomes 1800 instead of 1500 and the breaks keep
    // the desk's lengths.
    for (auto& phase : phases)
        if (phase.name == current.name) phase = current;
    return phases;
}

std::optional<TimerRun> LiveCloudMap::run(const SessionSnapshot& session,
    const std::optional<SyncedDesk>& desk, const std::string& deviceID, Instant now)
{
    if (!session.runID) return std::nullopt;
    const std::string phaseName(toText(session.pomodoroPhase));
    // A session that clears a Pomodoro is no longer active but still describes one, so it has to
    // map to a Pomodoro run for the stop to keep the right kind.
    const bool pomodoro = session.pomodoroActive || session.clearsPomodoro;
    const TimerRunState state = stateOfSession(session.phase, pomodoro);
    const std::string label = session.intention && !session.intention->empty() ? *session.intention : phaseName;

    TimerRun run;
    run.runID = *session.runID;
    run.kind = pomodoro ? TimerRunKind::pomodoro : TimerRunKind::single;
    run.label = label;
    const TimerRunPhase current(phaseName, session.presetSeconds);
    // Lengths carried by the session take precedence; the desk is consulted only when they are
    // absent.
    if (pomodoro && session.lengths)
        run.phases = { { "work", session.lengths->work }, { "shortBreak", session.lengths->shortBreak },
            { "longBreak", session.lengths->longBreak } };
    else
        run.phases = pomodoroPhases(current, desk, pomodoro);
    run.phaseIndex = session.phaseIndex;
    run.phase = TimerRunPhase(pomodoro ? phaseName : label, session.presetSeconds);
    run.phaseStart = session.phaseStart;
    // A session without a phase end falls back to its general end time.
    run.phaseEnd = session.phaseEnd ? session.phaseEnd : session.endsAt;
    // The remainder is copied for a paused run only, as a running one is described by its end
    // date.
    if (state == TimerRunState::paused) run.pausedRemaining = session.remaining;
    run.state = state;
    // Zero is a starting value; bumped() replaces it without reading it.
    run.version = 0;
    run.originDevice = deviceID;
    run.updatedAt = session.updatedAt.value_or(now);
    if (pomodoro) {
        if (session.lengths) run.rounds = session.lengths->rounds;
        run.round = session.pomodoroRound;
    }
    return run;
}

std::vector<TimerRun> LiveCloudMap::runs(const StackSync& stack, const std::string& deviceID)
{
    std::vector<const SyncedTimer*> kept;
    // The kept pointers refer to the caller's stack, which must stay unchanged until the loop
    // below is done.
    for (const auto& timer : stack.timers)
        if (timer.runID && timer.phase != TimerPhase::next) kept.push_back(&timer);
    // The kind depends on the rows kept, not on all rows: three rows of which one has a run
    // identifier give a single timer, not a stack.
    const TimerRunKind kind = kept.size() > 1 ? TimerRunKind::stack : TimerRunKind::single;
    std::vector<TimerRun> runs;
    for (const SyncedTimer* timer : kept) {
        TimerRun run;
        run.runID = *timer->runID;
        run.kind = kind;
        run.label = timer->name.empty() ? "Timer" : timer->name;
        run.phases = { TimerRunPhase(run.label, timer->duration) };
        run.phaseIndex = 0;
        run.phase = TimerRunPhase(run.label, timer->duration);
        if (timer->phase == TimerPhase::running) run.phaseEnd = timer->endDate;
        if (timer->phase == TimerPhase::paused && !timer->removed) run.pausedRemaining = timer->remaining;
        // Removal outranks the phase, so a removed row is stopped even if it was paused, and the
        // line above gives it no remainder.
        run.state = timer->removed ? TimerRunState::stopped : stateOfStackRow(timer->phase);
        run.version = 0;
        run.originDevice = deviceID;
        run.updatedAt = timer->updatedAt;
        runs.push_back(std::move(run));
    }
    return runs;
}

SessionSnapshot LiveCloudMap::session(const TimerRun& run)
{
    SessionSnapshot session;
    switch (run.state) {
    case TimerRunState::running:
        session.phase = TimerPhase::running;
        break;
    case TimerRunState::paused:
        session.phase = TimerPhase::paused;
        break;
    case TimerRunState::finished:
        session.phase = TimerPhase::finished;
        break;
    case TimerRunState::stopped:
        session.phase = TimerPhase::idle;
        break;
    }
    const bool pomodoro = run.kind == TimerRunKind::pomodoro;
    // The preset is at least one second, so a phase of length 0 yields 1; the remainder below is
    // not raised this way.
    session.presetSeconds = std::max(run.phase.seconds, 1.0);
    session.pomodoroActive = pomodoro && run.state != TimerRunState::stopped;
    // An unrecognised phase name, such as the label of a single timer, reads as work.
    session.pomodoroPhase = run.phase.name == "shortBreak" ? PomodoroPhase::shortBreak
        : run.phase.name == "longBreak"                    ? PomodoroPhase::longBreak
                                                           : PomodoroPhase::work;
    // The 64-bit round is clamped before it is narrowed to int: a missing round, 0 or a negative
    // one becomes 1, and a huge one becomes the largest int.
    session.pomodoroRound = static_cast<int>(
        std::clamp<std::int64_t>(run.round.value_or(1), 1, std::numeric_limits<int>::max()));
    if (run.state == TimerRunState::running) session.endsAt = run.phaseEnd;
    const bool live = run.state == TimerRunState::running || run.state == TimerRunState::paused;
    // This is not the time left until the end date: a running run without a paused remainder
    // reports its full phase length, and the end date carries the countdown.
    session.remaining = live ? run.pausedRemaining.value_or(run.phase.seconds) : run.phase.seconds;
    session.alarming = run.state == TimerRunState::finished;
    // Paired with the inactive flag above, this lets run() recognise a stopped Pomodoro as a
    // Pomodoro again.
    session.clearsPomodoro = run.state == TimerRunState::stopped && pomodoro;
    session.runID = run.runID;
    session.intention = run.label;
    session.runOrigin = run.originDevice;
    session.phaseIndex = run.phaseIndex;
    session.phaseStart = run.phaseStart;
    session.phaseEnd = run.phaseEnd;
    session.updatedAt = run.updatedAt;
    session.lengths = run.pomodoroLengths();
    return session;
}

bool LiveCloudMap::sameContent(const TimerRun& a, const TimerRun& b)
{
    // Copying the two stamps onto a duplicate leaves the rest to the record's own equality.
    TimerRun left = a;
    left.version = b.version;
    left.updatedAt = b.updatedAt;
    return left == b;
}

// The run's own version is ignored, so the caller must pass the highest version known, its own
// included.
TimerRun LiveCloudMap::bumped(TimerRun run, std::int64_t seen)
{
    run.version = nextVersion(seen);
    return run;
}

SettingsGroup LiveCloudMap::settings(const LiveSettingsSnapshot& snapshot, const SettingsGroup& previous,
    const std::string& deviceID, const std::map<std::string, std::int64_t>& seen)
{
    // Starting from the previous group keeps fields outside the five keys, as well as unchanged
    // ones with their version and device.
    SettingsGroup group = previous;
    const std::pair<const char*, SettingsValue> values[] = {
        { workMinutes, SettingsValue::integer(snapshot.workMinutes) },
        { breakMinutes, SettingsValue::integer(snapshot.breakMinutes) },
        { longBreakMinutes, SettingsValue::integer(snapshot.longBreakMinutes) },
        { rounds, SettingsValue::integer(snapshot.rounds) },
        { autoStart, SettingsValue::flag(snapshot.autoStart) },
    };
    for (const auto& [key, value] : values) {
        const auto old = previous.fields.find(key);
        if (old != previous.fields.end() && old->second.value == value) continue;
        const std::int64_t previousVersion = old != previous.fields.end() ? old->second.version : 0;
        const auto seenVersion = seen.find(key);
        // The new version must exceed both the stored one and the one seen elsewhere: stored 3 and
        // seen 5 give 6, and a field with neither starts at 1.
        const std::int64_t highest = std::max(previousVersion, seenVersion != seen.end() ? seenVersion->second : 0);
        group.fields[key] = SettingsField(value, nextVersion(highest), deviceID);
    }
    return group;
}

TimerRun LiveCloudMap::mergedTimer(const TimerRun& a, const TimerRun& b)
{
    return LiveTimerMerge::preferred(a, b);
}

SettingsGroup LiveCloudMap::mergedSettings(const SettingsGroup& local, const SettingsGroup& remote)
{
    return LiveSettingsMerge::merge(local, remote);
}

WaterShare LiveCloudMap::mergedWater(const WaterShare& a, const WaterShare& b)
{
    const auto merged = LiveWaterMerge::merge({ a }, { b });
    // One share is returned even if the merge yields several, so both arguments should be copies
    // of the same share.
    return merged.empty() ? b : merged.front();
}

DeviceInfo LiveCloudMap::mergedDevice(const DeviceInfo& a, const DeviceInfo& b)
{
    if (a.lastSeen != b.lastSeen) return a.lastSeen > b.lastSeen ? a : b;
    // At equal times the greater device identifier wins, so swapping the arguments gives the same
    // choice for different devices.
    return liveTextGreater(b.deviceID, a.deviceID) ? b : a;
}

LiveNotificationInfo LiveDatabaseSubscription::notificationInfo()
{
    LiveNotificationInfo info;
    info.contentAvailable = true;
    info.badge = false;
    return info;
}

// True when nothing is stored or the stored settings are not purely silent. A text field counts by
// being present, even if it is empty. What notificationInfo() builds needs no resave.
bool LiveDatabaseSubscription::needsResave(const std::optional<LiveNotificationInfo>& stored)
{
    if (!stored) return true;
    return !stored->contentAvailable || stored->badge || stored->alertBody || stored->soundName || stored->title
        || stored->subtitle || stored->alertLocalizationKey;
}

} // namespace bexo
