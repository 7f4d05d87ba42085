/*
 * Compares two looks at the system alarms to find those that stopped sounding, and holds the small
 * decisions that follow: what a stop must do and when an activity is over. The functions keep no
 * state, so the caller supplies both looks and the current time.
 */
#include "core/devices/activity/AlarmWatch.h"

#include <algorithm>

namespace bexo {

AlarmDismiss AlarmWatch::dismissed(const std::map<Uuid, AlarmPresence>& previous,
    const std::map<Uuid, AlarmPresence>& current, const std::set<Uuid>& ours, const std::set<Uuid>& chimes)
{
    AlarmDismiss dismiss;
    for (const auto& [id, presence] : previous) {
        if (presence != AlarmPresence::alerting || ours.count(id)) continue;
        // An alarm absent from the current look counts as dismissed, just like one that is present
        // but no longer alerting.
        const auto now = current.find(id);
        if (now != current.end() && now->second == AlarmPresence::alerting) continue;
        (chimes.count(id) ? dismiss.chimes : dismiss.stops).push_back(id);
    }
    auto byText = [](const Uuid& a, const Uuid& b) { return a.text() < b.text(); };
    std::sort(dismiss.stops.begin(), dismiss.stops.end(), byText);
    std::sort(dismiss.chimes.begin(), dismiss.chimes.end(), byText);
    return dismiss;
}

AlarmStopEffect AlarmStopRouting::effect(bool dismissTimer)
{
    if (dismissTimer) return { true, true, false };
    return { false, false, true };
}

bool ActivityReconcile::shouldEnd(TimerPhase phase, bool alarming)
{
    switch (phase) {
    case TimerPhase::idle:
        return true;
    // A finished timer keeps its activity while it still sounds.
    case TimerPhase::finished:
        return !alarming;
    case TimerPhase::running:
    case TimerPhase::paused:
    case TimerPhase::next:
        break;
    }
    return false;
}

bool ActivityReconcile::shouldEnd(const std::optional<Instant>& phaseEnd, Instant now, bool alerting)
{
    if (alerting || !phaseEnd) return false;
    // The end itself counts as passed: end 100 at now 100 is over.
    return !(*phaseEnd > now);
}

} // namespace bexo
