/*
 * Keeps a phone from folding its own published records back into its track, and turns scheduled
 * phase ends into numbered pulses. Records that pass the echo test go on to ComputerIngest, which
 * does the merging.
 */
#include "core/devices/livesync/CompanionEngine.h"

#include <algorithm>

#include "core/devices/livesync/LegacyRunSnapshot.h"

namespace bexo {

CompanionPulse::CompanionPulse(std::string identifier, Instant fire, RingSound sound, bool companionRings)
    : identifier(std::move(identifier))
    , fire(fire)
    , sound(sound)
    , companionRings(companionRings)
{
}

bool CompanionRead::isEcho(const TimerRun& record, const std::string& localDeviceID)
{
    // Without a known local ID nothing counts as an echo, so the record is ingested normally.
    if (localDeviceID.empty() || record.originDevice != localDeviceID) return false;
    // One event from another device makes the record news. A record with no events passes this
    // test, so the origin alone decides.
    return std::all_of(record.events.begin(), record.events.end(),
        [&](const RunEvent& event) { return event.id.deviceID == localDeviceID; });
}

ComputerIngestResult CompanionRead::ingest(const std::optional<ComputerWriteTrack>& track, const TimerRun& remote, Instant now,
    const std::optional<Instant>& showingSince, const std::string& localDeviceID)
{
    // The state is still derived afresh at now, so the caller can show current time although
    // applied is false.
    if (isEcho(remote, localDeviceID) && remote.state != TimerRunState::stopped) {
        if (track) return { *track, RunDerivation::derive(track->plan, track->events, now), false };
        PlannedSnapshot snapshot = LegacyRunSnapshot::plannedRun(remote);
        DerivedRun state = RunDerivation::derive(snapshot.plan, snapshot.events, now);
        return { ComputerWriteTrack(std::move(snapshot.plan), std::move(snapshot.events), 1), std::move(state), false };
    }
    return ComputerIngest::apply(track, remote, now, showingSince);
}

std::vector<CompanionPulse> CompanionEffects::pulses(const std::vector<ScheduledPhaseEnd>& schedule)
{
    std::vector<CompanionPulse> pulses;
    pulses.reserve(schedule.size());
    for (std::size_t i = 0; i < schedule.size(); ++i) {
        const ScheduledPhaseEnd& end = schedule[i];
        // The number is a position in the schedule, so later calls reuse identifiers. The prefix
        // must stay equal to BannerLedger::phasePulsePrefix, or stale() would miss these banners.
        pulses.emplace_back(CompanionPulse::identifierPrefix + std::to_string(i), end.end.fire, end.end.sound(),
            end.companionRings);
    }
    return pulses;
}

bool CompanionEffects::schedulesAlarmKit(RingSound sound, bool companionRings)
{
    return sound == RingSound::alarm && companionRings;
}

} // namespace bexo
