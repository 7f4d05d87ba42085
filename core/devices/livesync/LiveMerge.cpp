/*
 * Merges what several devices hold about timer runs, settings and water into one result. Runs are
 * grouped by identifier: a group with events is rebuilt by replaying the joined events on one
 * chosen plan, and a group without events is reduced copy by copy with preferred(). Settings are
 * merged field by field, and water keeps one share per day and device. Versions or times decide
 * first in most choices, with device text or another value settling ties, so that the order in
 * which copies arrive matters little. The functions keep no state between calls.
 */
#include "core/devices/livesync/LiveMerge.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <unordered_map>

#include "core/devices/livesync/LegacyRunSnapshot.h"
#include "core/devices/livesync/LiveTextOrder.h"

namespace bexo {

namespace {

constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();

std::int64_t saturatingAdd(std::int64_t a, std::int64_t b)
{
    std::int64_t sum = 0;
    // A sum can only overflow when both numbers have the same sign, so the sign of `b` tells which
    // limit was passed.
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? kLargest : std::numeric_limits<std::int64_t>::min();
    return sum;
}

// The flags are tested in order of weight, so a run that is both stopped and paused reads as
// stopped.
TimerRunState stateOf(const DerivedRun& derived)
{
    if (derived.stopped) return TimerRunState::stopped;
    if (derived.finished) return TimerRunState::finished;
    if (derived.paused) return TimerRunState::paused;
    return TimerRunState::running;
}

// The plan that stands for a group: the earliest start, then the greater
// origin, then the greater label, then the shorter work phase.
bool replacesPlan(const RunPlan& candidate, const RunPlan& current)
{
    if (candidate.startedAt != current.startedAt) return candidate.startedAt < current.startedAt;
    if (const int order = liveTextCompare(candidate.origin, current.origin)) return order > 0;
    if (const int order = liveTextCompare(candidate.label, current.label)) return order > 0;
    return candidate.lengths.work < current.lengths.work;
}

bool hasEvents(const std::vector<TimerRun>& runs)
{
    return std::any_of(runs.begin(), runs.end(), [](const TimerRun& run) { return !run.events.empty(); });
}

} // namespace

// One above both sides, so the new version outranks either: 4 and 7 give 8. At the largest value
// it stays there instead of wrapping to a negative number that would lose every comparison.
std::int64_t LiveVersion::next(std::int64_t local, std::int64_t remote)
{
    return saturatingAdd(std::max(local, remote), 1);
}

// Higher version, then later update, then greater device text. On a full tie `a` is returned. The
// result refers to an argument, so it must not outlive them.
const TimerRun& LiveTimerMerge::rank(const TimerRun& a, const TimerRun& b)
{
    if (a.version != b.version) return a.version > b.version ? a : b;
    if (a.updatedAt != b.updatedAt) return a.updatedAt > b.updatedAt ? a : b;
    if (liveTextGreater(b.originDevice, a.originDevice)) return b;
    return a;
}

TimerRun LiveTimerMerge::preferred(const TimerRun& a, const TimerRun& b)
{
    if (a == b) return a;
    if (a.runID != b.runID) return rank(a, b);
    // With events on either side no copy is chosen whole; the run is rebuilt, so events known to
    // only one copy are kept.
    if (!a.events.empty() || !b.events.empty()) return mergedGroup({ a, b });
    // An ended run wins before versions are compared, so a stopped copy at version 3 beats a
    // running one at version 5 and the run does not come back to life.
    if (a.isTerminal() != b.isTerminal()) return a.isTerminal() ? a : b;
    if (a.version != b.version) return a.version > b.version ? a : b;
    if (a.phaseIndex != b.phaseIndex) return a.phaseIndex > b.phaseIndex ? a : b;
    return rank(a, b);
}

std::vector<TimerRun> LiveTimerMerge::merge(const std::vector<TimerRun>& runs)
{
    // Keyed by identifier text, so the groups come out in that order.
    std::map<std::string, std::vector<TimerRun>> groups;
    for (const TimerRun& run : runs) groups[run.runID.text()].push_back(run);
    std::vector<TimerRun> merged;
    merged.reserve(groups.size());
    for (auto& [id, group] : groups) {
        // One copy with events is enough to send the whole group this way, and even a single copy
        // is rebuilt from its events.
        if (hasEvents(group)) {
            merged.push_back(mergedGroup(group));
            continue;
        }
        TimerRun kept = group.front();
        for (std::size_t i = 1; i < group.size(); ++i) kept = preferred(kept, group[i]);
        merged.push_back(std::move(kept));
    }
    return merged;
}

TimerRun LiveTimerMerge::mergedGroup(const std::vector<TimerRun>& group)
{
    std::vector<RunEvent> events = group.front().events;
    if (group.size() > 1) {
        // Ordering once after joining all keeps the same events as ordering
        // after each copy: replay order is stable and keeps the earliest.
        for (std::size_t i = 1; i < group.size(); ++i)
            events.insert(events.end(), group[i].events.begin(), group[i].events.end());
        events = RunDerivation::ordered(std::move(events));
    }

    // The plan is chosen as a whole from one copy, never mixed from several, so its lengths and
    // start belong together.
    RunPlan plan = LegacyRunSnapshot::plannedRun(group.front()).plan;
    for (std::size_t i = 1; i < group.size(); ++i) {
        RunPlan candidate = LegacyRunSnapshot::plannedRun(group[i]).plan;
        if (replacesPlan(candidate, plan)) plan = std::move(candidate);
    }

    // The replay time is the latest moment found in the data, not the clock, so the same copies
    // give the same state whenever they are merged. Updates at 100 and 120 with an event at 130
    // give 130, which also becomes the record's `updatedAt`.
    Instant now = group.front().updatedAt;
    for (const TimerRun& run : group) now = std::max(now, run.updatedAt);
    for (const RunEvent& event : events) now = std::max(now, event.at);

    // Only joined events went through ordered() above, so a single copy's events take the other
    // entry point.
    const DerivedRun derived = group.size() > 1 ? RunDerivation::deriveOrdered(plan, events, now)
                                                : RunDerivation::derive(plan, events, now);
    return record(derived, plan, events, group, now);
}

// Phase, times and state come from the replay, and kind, label and lengths from the plan. What
// neither supplies, such as the preset, slot and silenced phase, is picked from the copies, each
// by its own rule.
TimerRun LiveTimerMerge::record(const DerivedRun& derived, const RunPlan& plan, const std::vector<RunEvent>& events,
    const std::vector<TimerRun>& runs, Instant now)
{
    const bool pomodoro = plan.kind == TimerRunKind::pomodoro;
    TimerRun run;
    run.runID = plan.runID;
    run.kind = plan.kind;
    run.presetRef = pickPreset(runs);
    run.label = plan.label;
    if (pomodoro)
        run.phases = { TimerRunPhase("work", plan.lengths.work), TimerRunPhase("shortBreak", plan.lengths.shortBreak),
            TimerRunPhase("longBreak", plan.lengths.longBreak) };
    else
        run.phases = { TimerRunPhase(plan.label, plan.lengths.work) };
    run.phaseIndex = derived.phaseIndex;
    run.phase = TimerRunPhase(std::string(toText(derived.phase)), phaseSeconds(plan, derived.phaseIndex));
    run.phaseStart = derived.phaseStart;
    run.phaseEnd = derived.phaseEnd;
    if (derived.paused) run.pausedRemaining = derived.remaining;
    run.silencedPhaseIndex = pickSilence(runs);
    run.state = stateOf(derived);
    // The highest version is kept and not raised, so merging the same copies again does not look
    // like a new change: 2 and 5 give 5.
    run.version = 0;
    for (const TimerRun& copy : runs) run.version = std::max(run.version, copy.version);
    if (runs.empty()) {
        run.originDevice = plan.origin;
    } else {
        // The greatest device text among the copies, which need not be the origin of the chosen
        // plan.
        run.originDevice = runs.front().originDevice;
        for (const TimerRun& copy : runs)
            if (liveTextGreater(copy.originDevice, run.originDevice)) run.originDevice = copy.originDevice;
    }
    run.updatedAt = now;
    if (pomodoro) {
        run.rounds = plan.rounds;
        // Work and the break after it share a round: phases 0 and 1 are round 1, phases 2 and 3
        // round 2, and phase 7 is round 4.
        run.round = derived.phaseIndex / 2 + 1;
    }
    run.events = events;
    run.slotID = pickSlot(runs);
    // The latest start held by a copy wins; copies without one are passed over.
    for (const TimerRun& copy : runs)
        if (copy.runStartedAt && (!run.runStartedAt || *copy.runStartedAt > *run.runStartedAt))
            run.runStartedAt = copy.runStartedAt;
    return run;
}

// Copies without a preset do not take part, even if they are newer. Neither version nor time
// counts here, only device text and then the preset's own text.
std::optional<Uuid> LiveTimerMerge::pickPreset(const std::vector<TimerRun>& runs)
{
    const TimerRun* best = nullptr;
    for (const TimerRun& run : runs) {
        if (!run.presetRef) continue;
        if (!best) {
            best = &run;
            continue;
        }
        int order = liveTextCompare(run.originDevice, best->originDevice);
        if (order == 0) order = liveTextCompare(run.presetRef->text(), best->presetRef->text());
        if (order > 0) best = &run;
    }
    return best ? best->presetRef : std::nullopt;
}

// Unlike the preset, the slot follows the most recently updated copy that has one, with device
// text deciding between equal times.
std::optional<Uuid> LiveTimerMerge::pickSlot(const std::vector<TimerRun>& runs)
{
    const TimerRun* best = nullptr;
    for (const TimerRun& run : runs) {
        if (!run.slotID) continue;
        if (!best || run.updatedAt > best->updatedAt
            || (run.updatedAt == best->updatedAt && liveTextGreater(run.originDevice, best->originDevice)))
            best = &run;
    }
    return best ? best->slotID : std::nullopt;
}

// The highest index wins, so a silence known to one copy survives the merge: 2, none and 4 give 4.
std::optional<std::int64_t> LiveTimerMerge::pickSilence(const std::vector<TimerRun>& runs)
{
    std::optional<std::int64_t> highest;
    for (const TimerRun& run : runs)
        if (run.silencedPhaseIndex && (!highest || *run.silencedPhaseIndex > *highest))
            highest = run.silencedPhaseIndex;
    return highest;
}

double LiveTimerMerge::phaseSeconds(const RunPlan& plan, std::int64_t phaseIndex)
{
    double seconds = plan.lengths.work;
    if (plan.kind == TimerRunKind::pomodoro) {
        // With 4 rounds the last index is 7: phases 0, 2, 4 and 6 are work, 1, 3 and 5 short
        // breaks, and 7 onward the long break. A count below 1 is read as 1, which makes phase 1
        // the long break.
        const std::int64_t rounds = std::max<std::int64_t>(plan.rounds, 1);
        // Doubling saturates: no real run comes near it.
        const std::int64_t last = rounds > kLargest / 2 ? kLargest : rounds * 2 - 1;
        if (phaseIndex >= last)
            seconds = plan.lengths.longBreak;
        else
            seconds = phaseIndex % 2 == 0 ? plan.lengths.work : plan.lengths.shortBreak;
    }
    return countedSeconds(seconds);
}

const SettingsField& LiveSettingsMerge::preferred(const SettingsField& a, const SettingsField& b)
{
    if (a.version != b.version) return a.version > b.version ? a : b;
    return liveTextGreater(b.device, a.device) ? b : a;
}

// A key missing on one side is not a deletion: fields held only locally stay, and those held only
// remotely are added.
SettingsGroup LiveSettingsMerge::merge(const SettingsGroup& local, const SettingsGroup& remote)
{
    SettingsGroup merged = local;
    for (const auto& [key, field] : remote.fields) {
        auto found = merged.fields.find(key);
        if (found == merged.fields.end())
            merged.fields.emplace(key, field);
        else
            found->second = preferred(found->second, field);
    }
    return merged;
}

std::size_t LiveWaterMerge::ShareKeyHash::operator()(const ShareKey& key) const noexcept
{
    // The day's hash is mixed in again by shifts, because a plain XOR would give 0 whenever day
    // and device hash alike.
    const std::size_t day = std::hash<std::string>()(key.day);
    return day ^ (std::hash<std::string>()(key.deviceID) + 0x9e3779b97f4a7c15ULL + (day << 6) + (day >> 2));
}

std::vector<WaterShare> LiveWaterMerge::merge(const std::vector<WaterShare>& local, const std::vector<WaterShare>& remote)
{
    std::vector<WaterShare> kept;
    std::unordered_map<ShareKey, std::size_t, ShareKeyHash> slots;
    auto take = [&](const WaterShare& share) {
        // The index offered is the place the share will take in `kept` if its key is new;
        // otherwise the earlier index comes back. Indices are stored because push_back may move
        // the elements.
        const auto [found, isNew] = slots.try_emplace(ShareKey { share.day, share.deviceID }, kept.size());
        if (isNew) {
            kept.push_back(share);
            return;
        }
        WaterShare& current = kept[found->second];
        // The later share wins even with less water, so an amount can be corrected downward. At
        // equal times the larger one wins: 300 over 250.
        if (share.updatedAt > current.updatedAt || (share.updatedAt == current.updatedAt && share.ml > current.ml))
            current = share;
    };
    for (const WaterShare& share : local) take(share);
    for (const WaterShare& share : remote) take(share);
    // Sorted only after both lists are taken in, since the indices in `slots` refer to the
    // unsorted positions.
    std::sort(kept.begin(), kept.end(), [](const WaterShare& a, const WaterShare& b) {
        if (const int order = liveTextCompare(a.day, b.day)) return order < 0;
        return liveTextCompare(a.deviceID, b.deviceID) < 0;
    });
    return kept;
}

// Adds up the shares of all devices for the day. It does not look for duplicates, so the list
// should come from merge(), or two copies of one device's share would both count.
std::int64_t LiveWaterMerge::total(const std::vector<WaterShare>& shares, const std::string& day)
{
    std::int64_t sum = 0;
    for (const WaterShare& share : shares)
        if (share.day == day) sum = saturatingAdd(sum, share.ml);
    return sum;
}

} // namespace bexo
