#pragma once
// The companion phone's side of a live run. Writing and choosing a slot are
// the desktop adapters unchanged; reading adds a filter for the phone's own
// records coming back, and Pomodoro phase ends become the phone's pulses.

#include <optional>
#include <string>
#include <vector>

#include "core/foundation/Instant.h"
#include "core/devices/livesync/ComputerRead.h"
#include "core/devices/livesync/ComputerWriteAdapter.h"
#include "core/devices/livesync/RunEngine.h"
#include "core/timer/RingSound.h"

namespace bexo {

using CompanionWriteAdapter = ComputerWriteAdapter;

struct CompanionPulse {
    static constexpr const char* identifierPrefix = "bexo.phase.pulse.";

    std::string identifier;
    Instant fire;
    RingSound sound = RingSound::pulseToBreak;
    bool companionRings = true;

    CompanionPulse(std::string identifier, Instant fire, RingSound sound, bool companionRings);

    bool operator==(const CompanionPulse&) const = default;
};

struct CompanionRead {
    CompanionRead() = delete;

    static ComputerSlotChoice target(const std::vector<ComputerShownTimer>& shown, const TimerRun& remote,
        const ComputerRead::RetiredUntil& retiredUntil, const ComputerRead::RetiredRuns& retiredRuns)
    {
        return ComputerRead::target(shown, remote, retiredUntil, retiredRuns);
    }

    // The phone's own record come back: written by it, holding only its events.
    static bool isEcho(const TimerRun& record, const std::string& localDeviceID);
    // An echo that is not a stop is set aside; everything else is ingested.
    static ComputerIngestResult ingest(const std::optional<ComputerWriteTrack>& track, const TimerRun& remote, Instant now,
        const std::optional<Instant>& showingSince, const std::string& localDeviceID);
};

struct CompanionEffects {
    CompanionEffects() = delete;

    // One pulse per scheduled end, numbered from 0 on every call.
    static std::vector<CompanionPulse> pulses(const std::vector<ScheduledPhaseEnd>& schedule);
    // Only an alarm the phone rings for goes to the system's alarm service.
    static bool schedulesAlarmKit(RingSound sound, bool companionRings);
};

} // namespace bexo
