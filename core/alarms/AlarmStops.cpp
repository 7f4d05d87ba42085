/*
 * Decides what stopping an alarm does to its timer, picks the ringing route from system support
 * and permission, and queues stops in preferences. The decisions depend on their arguments alone;
 * the queue's state lives wholly in the store passed in. Enqueue and drain both start from load,
 * so each call reads the array afresh.
 */
#include "core/alarms/AlarmStops.h"

#include "platform/Preferences.h"

namespace bexo {

namespace {

// A missing value, text that does not parse and JSON that does not read as stops all give an empty
// list, so callers cannot tell them apart.
std::vector<AlarmStop> load(const Preferences& defaults)
{
    auto bytes = defaults.data(AlarmMailbox::key);
    if (!bytes) return {};
    auto json = parseJson(textOf(*bytes));
    std::vector<AlarmStop> stops;
    if (!json || !readValue(*json, stops)) return {};
    return stops;
}

void save(const std::vector<AlarmStop>& stops, Preferences& defaults)
{
    defaults.setData(AlarmMailbox::key, bytesOf(dumpJson(toJsonValue(stops))));
}

} // namespace

AlarmStopPlan AlarmStops::plan(AlarmKind kind, std::optional<TimerPhase> phase, bool finishClaimed)
{
    // A chime is settled before the phase is looked at, so it is only silenced even when no phase
    // is given.
    if (kind == AlarmKind::phaseChime) return AlarmStopPlan::silenceOnly;
    if (!phase) return AlarmStopPlan::ignore;
    switch (*phase) {
    case TimerPhase::idle:
    case TimerPhase::next:
        return AlarmStopPlan::ignore;
    case TimerPhase::running:
    case TimerPhase::paused:
        // With the finish already claimed the stop does nothing, so one finish is not carried out
        // twice.
        return finishClaimed ? AlarmStopPlan::ignore : AlarmStopPlan::finishThenDismiss;
    case TimerPhase::finished:
        return AlarmStopPlan::dismissFinished;
    }
    return AlarmStopPlan::ignore;
}

AlarmPath AlarmGate::path(bool systemAvailable, AlarmAuthorization authorization, bool postponed)
{
    if (!systemAvailable) return AlarmPath::fallback;
    switch (authorization) {
    case AlarmAuthorization::authorized:
        return AlarmPath::alarmKit;
    case AlarmAuthorization::denied:
        return AlarmPath::fallback;
    case AlarmAuthorization::notDetermined:
        return postponed ? AlarmPath::fallback : AlarmPath::ask;
    }
    return AlarmPath::fallback;
}

bool AlarmGate::showsSettingsRow(bool systemAvailable, AlarmAuthorization authorization, bool postponed)
{
    // Undetermined permission shows the row only once postponed; before that, path answers ask.
    return systemAvailable && authorization != AlarmAuthorization::authorized
        && (authorization == AlarmAuthorization::denied || postponed);
}

Json AlarmStop::toJson() const
{
    Json out = Json::object();
    out["id"] = id.text();
    out["dismiss"] = dismiss;
    return out;
}

std::optional<AlarmStop> AlarmStop::fromJson(const Json& json)
{
    AlarmStop stop;
    if (!readRequired(json, "id", stop.id) || !readRequired(json, "dismiss", stop.dismiss)) return std::nullopt;
    return stop;
}

void AlarmMailbox::enqueue(const AlarmStop& stop, Preferences& defaults)
{
    auto stops = load(defaults);
    stops.push_back(stop);
    save(stops, defaults);
}

std::vector<AlarmStop> AlarmMailbox::drain(Preferences& defaults)
{
    auto stops = load(defaults);
    if (!stops.empty()) defaults.remove(key);
    return stops;
}

} // namespace bexo
