/*
 * Maps a stopped alarm and its timer's phase to a plan, maps a permission state to a ringing
 * route, and keeps pending stops as JSON in a preferences store. plan and the gate functions hold
 * no state and only return an answer for the caller to carry out. A stop goes in through enqueue
 * and comes out through drain, which hands over the whole list at once.
 */
#include "core/alarms/BexoAlarmStops.h"

#include "platform/Preferences.h"

namespace bexo {

namespace {

std::vector<BexoAlarmStop> load(const Preferences& defaults)
{
    auto bytes = defaults.data(BexoAlarmMailbox::key);
    if (!bytes) return {};
    auto json = parseJson(textOf(*bytes));
    std::vector<BexoAlarmStop> stops;
    if (!json || !readValue(*json, stops)) return {};
    return stops;
}

void save(const std::vector<BexoAlarmStop>& stops, Preferences& defaults)
{
    defaults.setData(BexoAlarmMailbox::key, bytesOf(dumpJson(toJsonValue(stops))));
}

} // namespace

BexoAlarmStopPlan BexoAlarmStops::plan(BexoAlarmKind kind, std::optional<TimerPhase> phase, bool finishClaimed)
{
    if (kind == BexoAlarmKind::phaseChime) return BexoAlarmStopPlan::silenceOnly;
    if (!phase) return BexoAlarmStopPlan::ignore;
    switch (*phase) {
    case TimerPhase::idle:
    case TimerPhase::next:
        return BexoAlarmStopPlan::ignore;
    case TimerPhase::running:
    case TimerPhase::paused:
        // finishClaimed matters only here: a running or paused timer is finished first, unless
        // that finish was claimed already.
        return finishClaimed ? BexoAlarmStopPlan::ignore : BexoAlarmStopPlan::finishThenDismiss;
    case TimerPhase::finished:
        return BexoAlarmStopPlan::dismissFinished;
    }
    // Reached only by a value outside the enumerators, since every case above returns.
    return BexoAlarmStopPlan::ignore;
}

BexoAlarmPath BexoAlarmGate::path(bool systemAvailable, BexoAlarmAuthorization authorization, bool postponed)
{
    if (!systemAvailable) return BexoAlarmPath::fallback;
    switch (authorization) {
    case BexoAlarmAuthorization::authorized:
        return BexoAlarmPath::alarmKit;
    case BexoAlarmAuthorization::denied:
        return BexoAlarmPath::fallback;
    case BexoAlarmAuthorization::notDetermined:
        // A postponed question takes the fallback, so the answer is not ask again while postponed
        // stays set.
        return postponed ? BexoAlarmPath::fallback : BexoAlarmPath::ask;
    }
    return BexoAlarmPath::fallback;
}

bool BexoAlarmGate::showsSettingsRow(bool systemAvailable, BexoAlarmAuthorization authorization, bool postponed)
{
    return systemAvailable && authorization != BexoAlarmAuthorization::authorized
        && (authorization == BexoAlarmAuthorization::denied || postponed);
}

Json BexoAlarmStop::toJson() const
{
    Json out = Json::object();
    out["id"] = id.text();
    out["dismiss"] = dismiss;
    return out;
}

std::optional<BexoAlarmStop> BexoAlarmStop::fromJson(const Json& json)
{
    BexoAlarmStop stop;
    if (!readRequired(json, "id", stop.id) || !readRequired(json, "dismiss", stop.dismiss)) return std::nullopt;
    return stop;
}

void BexoAlarmMailbox::enqueue(const BexoAlarmStop& stop, Preferences& defaults)
{
    // The whole array is read, extended and written back; appending at the end keeps the oldest
    // first.
    auto stops = load(defaults);
    stops.push_back(stop);
    save(stops, defaults);
}

std::vector<BexoAlarmStop> BexoAlarmMailbox::drain(Preferences& defaults)
{
    auto stops = load(defaults);
    if (!stops.empty()) defaults.remove(key);
    return stops;
}

} // namespace bexo
