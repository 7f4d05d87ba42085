/*
 * Works out which alarms went quiet between two looks, sorts them into chimes and timer stops, and
 * decides what a stop entails and when an activity should end. Each answer depends on the
 * arguments alone; nothing is remembered between calls, so the caller must keep the previous look.
 */
#include "core/devices/activity/BexoAlarmWatch.h"

#include <algorithm>

namespace bexo {

BexoAlarmDismiss BexoAlarmWatch::dismissed(const std::map<Uuid, BexoAlarmPresence>& previous,
    const std::map<Uuid, BexoAlarmPresence>& current, const std::set<Uuid>& ours, const std::set<Uuid>& chimes)
{
    BexoAlarmDismiss dismiss;
    for (const auto& [id, presence] : previous) {
        // Only alarms that were alerting before can be dismissed, and one this device ended itself
        // is skipped even if it was.
        if (presence != BexoAlarmPresence::alerting || ours.count(id)) continue;
        const auto now = current.find(id);
        if (now != current.end() && now->second == BexoAlarmPresence::alerting) continue;
        (chimes.count(id) ? dismiss.chimes : dismiss.stops).push_back(id);
    }
    auto byText = [](const Uuid& a, const Uuid& b) { return a.text() < b.text(); };
    std::sort(dismiss.stops.begin(), dismiss.stops.end(), byText);
    std::sort(dismiss.chimes.begin(), dismiss.chimes.end(), byText);
    return dismiss;
}

BexoAlarmStopEffect BexoAlarmStopRouting::effect(bool dismissTimer)
{
    if (dismissTimer) return { true, true, false };
    return { false, false, true };
}

// Idle ends the activity whatever the alarm flag says; the flag matters for a finished timer
// alone.
bool BexoActivityReconcile::shouldEnd(TimerPhase phase, bool alarming)
{
    switch (phase) {
    case TimerPhase::idle:
        return true;
    case TimerPhase::finished:
        return !alarming;
    case TimerPhase::running:
    case TimerPhase::paused:
    case TimerPhase::next:
        break;
    }
    return false;
}

bool BexoActivityReconcile::shouldEnd(const std::optional<Instant>& phaseEnd, Instant now, bool alerting)
{
    // A sounding alarm or a missing end keeps the activity, however late it is.
    if (alerting || !phaseEnd) return false;
    return !(*phaseEnd > now);
}

} // namespace bexo
