/*
 * Converts a live run's record to and from JSON and derives Pomodoro lengths from its phase list.
 * Writing gathers the parts that can fail before it builds the object, so one non-finite number
 * gives no value. Reading fills a local run key by key, returns the first error it meets, and
 * applies the size limits last, once the fields they concern are known. Phases are strict in both
 * directions, while event entries are read leniently.
 */
#include "core/devices/livesync/TimerRun.h"

#include <algorithm>
#include <cmath>

#include "core/devices/livesync/LiveRunLimits.h"
#include "core/devices/livesync/PlannedRun.h"

namespace bexo {

namespace {

// An absent instant counts as finite, because an optional date that is not set must not stop the
// record from being written.
bool finite(const std::optional<Instant>& instant)
{
    return !instant || std::isfinite(instant->secondsSinceReferenceDate());
}

// With duplicate names the first entry wins. The pointer leads into the caller's vector and holds
// only while that vector is alive and unchanged; it is null when no name matches.
const TimerRunPhase* firstNamed(const std::vector<TimerRunPhase>& phases, std::string_view name)
{
    auto it = std::find_if(phases.begin(), phases.end(), [&](const TimerRunPhase& p) { return p.name == name; });
    return it == phases.end() ? nullptr : &*it;
}

} // namespace

TimerRunPhase::TimerRunPhase(std::string name, double seconds)
    : name(std::move(name))
    , seconds(seconds)
{
}

std::optional<Json> TimerRunPhase::toJson() const
{
    if (!std::isfinite(seconds)) return std::nullopt;
    Json out = Json::object();
    out["name"] = name;
    out["seconds"] = numberJson(seconds);
    return out;
}

Decoded<TimerRunPhase> TimerRunPhase::fromJson(const Json& json)
{
    using Result = Decoded<TimerRunPhase>;
    if (!json.is_object()) return Result::failure("a phase is not an object");
    TimerRunPhase phase;
    if (!readRequired(json, "name", phase.name)) return Result::failure(missingOrMistypedKey("name"));
    if (!readRequired(json, "seconds", phase.seconds)) return Result::failure(missingOrMistypedKey("seconds"));
    return phase;
}

// Parameters follow field order. Neighbours such as phaseStart and phaseEnd, or rounds and round,
// share a type, so swapping them still compiles. Nothing is validated here; a non-finite number
// only shows when toJson gives no value.
TimerRun::TimerRun(Uuid runID, TimerRunKind kind, std::optional<Uuid> presetRef, std::string label,
    std::vector<TimerRunPhase> phases, std::int64_t phaseIndex, TimerRunPhase phase, std::optional<Instant> phaseStart,
    std::optional<Instant> phaseEnd, std::optional<double> pausedRemaining,
    std::optional<std::int64_t> silencedPhaseIndex, TimerRunState state, std::int64_t version, std::string originDevice,
    Instant updatedAt, std::optional<std::int64_t> rounds, std::optional<std::int64_t> round,
    std::vector<RunEvent> events, std::optional<Uuid> slotID, std::optional<Instant> runStartedAt)
    : runID(runID)
    , kind(kind)
    , presetRef(presetRef)
    , label(std::move(label))
    , phases(std::move(phases))
    , phaseIndex(phaseIndex)
    , phase(std::move(phase))
    , phaseStart(phaseStart)
    , phaseEnd(phaseEnd)
    , pausedRemaining(pausedRemaining)
    , silencedPhaseIndex(silencedPhaseIndex)
    , state(state)
    , version(version)
    , originDevice(std::move(originDevice))
    , updatedAt(updatedAt)
    , rounds(rounds)
    , round(round)
    , events(std::move(events))
    , slotID(slotID)
    , runStartedAt(runStartedAt)
{
}

std::optional<PomodoroLengths> TimerRun::pomodoroLengths() const
{
    if (kind != TimerRunKind::pomodoro || !rounds) return std::nullopt;
    const TimerRunPhase* work = firstNamed(phases, "work");
    const TimerRunPhase* shortBreak = firstNamed(phases, "shortBreak");
    const TimerRunPhase* longBreak = firstNamed(phases, "longBreak");
    if (!work || !shortBreak || !longBreak) return std::nullopt;
    // The clamp runs in 64 bits before the cast, so a huge count cannot overflow the int. With
    // limits of 1 and 8, 12 rounds become 8 and 0 becomes 1.
    const auto clamped = static_cast<int>(
        std::clamp<std::int64_t>(*rounds, PomodoroLengths::kMinimumRounds, PomodoroLengths::kMaximumRounds));
    return PomodoroLengths(work->seconds, shortBreak->seconds, longBreak->seconds, clamped);
}

std::optional<Json> TimerRun::toJson(InstantForm form) const
{
    // These are the record's own numbers; the phases and events are checked as they are converted
    // below.
    if (!std::isfinite(updatedAt.secondsSinceReferenceDate()) || !finite(phaseStart) || !finite(phaseEnd)
        || !finite(runStartedAt) || (pausedRemaining && !std::isfinite(*pausedRemaining)))
        return std::nullopt;
    Json phaseList = Json::array();
    for (const auto& entry : phases) {
        auto json = entry.toJson();
        // One phase that cannot be written drops the whole run, so a reader never gets a shortened
        // list.
        if (!json) return std::nullopt;
        phaseList.push_back(std::move(*json));
    }
    auto current = phase.toJson();
    auto eventList = eventsJson(events, form);
    // Both optionals are dereferenced further down, so this check has to come first.
    if (!current || !eventList) return std::nullopt;

    Json out = Json::object();
    out["runID"] = runID.text();
    out["kind"] = std::string(toText(kind));
    writeOptional(out, "presetRef", presetRef);
    out["label"] = label;
    out["phases"] = std::move(phaseList);
    out["phaseIndex"] = phaseIndex;
    out["phase"] = std::move(*current);
    writeOptional(out, "phaseStart", phaseStart, form);
    writeOptional(out, "phaseEnd", phaseEnd, form);
    writeOptional(out, "pausedRemaining", pausedRemaining);
    writeOptional(out, "silencedPhaseIndex", silencedPhaseIndex);
    out["state"] = std::string(toText(state));
    out["version"] = version;
    out["originDevice"] = originDevice;
    out["updatedAt"] = instantJson(updatedAt, form);
    writeOptional(out, "rounds", rounds);
    writeOptional(out, "round", round);
    // An empty history leaves the key out altogether, unlike "phases", which is written even as an
    // empty array.
    if (!events.empty()) out["events"] = std::move(*eventList);
    writeOptional(out, "slotID", slotID);
    writeOptional(out, "runStartedAt", runStartedAt, form);
    return out;
}

Decoded<TimerRun> TimerRun::fromJson(const Json& json, InstantForm form)
{
    using Result = Decoded<TimerRun>;
    if (!json.is_object()) return Result::failure("a run record is not an object");
    TimerRun run;
    // These two helpers serve the fields that need no date form; dates call the readers directly
    // so that they can pass it.
    auto required = [&](const char* key, auto& field) { return readRequired(json, key, field); };
    auto optional = [&](const char* key, auto& field) { return readOptional(json, key, field); };

    if (!required("runID", run.runID)) return Result::failure(missingOrMistypedKey("runID"));
    if (!required("kind", run.kind)) return Result::failure(missingOrMistypedKey("kind"));
    // For optional keys the error says mistyped only, since leaving the key out is allowed.
    if (!optional("presetRef", run.presetRef)) return Result::failure(mistypedKey("presetRef"));
    if (!required("label", run.label)) return Result::failure(missingOrMistypedKey("label"));

    // An absent or null list reads as no phases, and any other non-array is an error. The first
    // bad entry fails the whole run.
    if (const Json* list = findKey(json, "phases"); list && !list->is_null()) {
        if (!list->is_array()) return Result::failure(mistypedKey("phases"));
        for (const auto& element : *list) {
            auto entry = TimerRunPhase::fromJson(element);
            if (!entry) return Result::failure(entry.error());
            run.phases.push_back(std::move(*entry));
        }
    }
    if (!required("phaseIndex", run.phaseIndex)) return Result::failure(missingOrMistypedKey("phaseIndex"));
    // The current phase is stored on its own beside the list and is required even when the list is
    // absent. It is not compared with the entry at phaseIndex.
    const Json* current = findKey(json, "phase");
    if (!current || current->is_null()) return Result::failure(missingOrMistypedKey("phase"));
    auto phase = TimerRunPhase::fromJson(*current);
    if (!phase) return Result::failure(phase.error());
    run.phase = std::move(*phase);
    if (!readOptional(json, "phaseStart", run.phaseStart, form)) return Result::failure(mistypedKey("phaseStart"));
    if (!readOptional(json, "phaseEnd", run.phaseEnd, form)) return Result::failure(mistypedKey("phaseEnd"));
    if (!optional("pausedRemaining", run.pausedRemaining)) return Result::failure(mistypedKey("pausedRemaining"));
    if (!optional("silencedPhaseIndex", run.silencedPhaseIndex))
        return Result::failure(mistypedKey("silencedPhaseIndex"));
    if (!required("state", run.state)) return Result::failure(missingOrMistypedKey("state"));
    if (!required("version", run.version)) return Result::failure(missingOrMistypedKey("version"));
    if (!required("originDevice", run.originDevice)) return Result::failure(missingOrMistypedKey("originDevice"));
    if (!readRequired(json, "updatedAt", run.updatedAt, form))
        return Result::failure(missingOrMistypedKey("updatedAt"));
    if (!optional("rounds", run.rounds)) return Result::failure(mistypedKey("rounds"));
    if (!optional("round", run.round)) return Result::failure(mistypedKey("round"));
    // A false result here fails the record, while single entries that do not read are dropped and
    // the rest kept.
    if (!readLenientEvents(findKey(json, "events"), form, run.events)) return Result::failure(mistypedKey("events"));
    if (!optional("slotID", run.slotID)) return Result::failure(mistypedKey("slotID"));
    if (!readOptional(json, "runStartedAt", run.runStartedAt, form))
        return Result::failure(mistypedKey("runStartedAt"));

    // Every reader expands a run into its phases: a record claiming more
    // rounds than any real run would cost any device reading it dearly.
    if ((run.rounds && *run.rounds > LiveRunLimits::maximumRounds)
        || (run.round && *run.round > LiveRunLimits::maximumRounds) || run.phaseIndex >= LiveRunLimits::phaseIndexLimit)
        return Result::failure("a run record with too many rounds");
    // Here rounds and round, where present, are at most maximumRounds, which itself is allowed,
    // while phaseIndex is strictly below phaseIndexLimit.
    return run;
}

} // namespace bexo
