/*
 * Keeps the phone's own returning records from being ingested as news, and turns scheduled phase
 * ends into pulses. Records pass through isEcho first; those that are not set aside go on to
 * MacIngest.
 */
#include "core/devices/livesync/PhoneEngine.h"

#include <algorithm>

#include "core/devices/livesync/LegacyRunSnapshot.h"

namespace bexo {

PhonePulse::PhonePulse(std::string identifier, Instant fire, RingSound sound, bool phoneRings)
    : identifier(std::move(identifier))
    , fire(fire)
    , sound(sound)
    , phoneRings(phoneRings)
{
}

bool PhoneRead::isEcho(const TimerRun& record, const std::string& localDeviceID)
{
    // An empty local identifier matches nothing, so no record is an echo then.
    if (localDeviceID.empty() || record.originDevice != localDeviceID) return false;
    // This holds for an empty list too, so a record without events is judged by its origin alone.
    return std::all_of(record.events.begin(), record.events.end(),
        [&](const RunEvent& event) { return event.id.deviceID == localDeviceID; });
}

MacIngestResult PhoneRead::ingest(const std::optional<MacWriteTrack>& track, const TimerRun& remote, Instant now,
    const std::optional<Instant>& showingSince, const std::string& localDeviceID)
{
    if (isEcho(remote, localDeviceID) && remote.state != TimerRunState::stopped) {
        // The track in hand outranks the echo and comes back unchanged, with its state derived
        // afresh for this moment.
        if (track) return { *track, RunDerivation::derive(track->plan, track->events, now), false };
        PlannedSnapshot snapshot = LegacyRunSnapshot::plannedRun(remote);
        // Derived before the return, which moves the plan and events out of the snapshot.
        DerivedRun state = RunDerivation::derive(snapshot.plan, snapshot.events, now);
        return { MacWriteTrack(std::move(snapshot.plan), std::move(snapshot.events), 1), std::move(state), false };
    }
    return MacIngest::apply(track, remote, now, showingSince);
}

std::vector<PhonePulse> PhoneEffects::pulses(const std::vector<ScheduledPhaseEnd>& schedule)
{
    std::vector<PhonePulse> pulses;
    pulses.reserve(schedule.size());
    for (std::size_t i = 0; i < schedule.size(); ++i) {
        const ScheduledPhaseEnd& end = schedule[i];
        // The identifier follows the position in the schedule: the third entry gets
        // "bexo.phase.pulse.2".
        pulses.emplace_back(PhonePulse::identifierPrefix + std::to_string(i), end.end.fire, end.end.sound(),
            end.phoneRings);
    }
    return pulses;
}

bool PhoneEffects::schedulesAlarmKit(RingSound sound, bool phoneRings)
{
    return sound == RingSound::alarm && phoneRings;
}

} // namespace bexo
