#pragma once
// The companion phone's side of a live run. Writing and choosing a slot are
// the desktop adapters unchanged; reading adds a filter for the phone's own
// records coming back, and Pomodoro phase ends become the phone's pulses.

#include <optional>
#include <string>
#include <vector>

#include "core/foundation/Instant.h"
#include "core/devices/livesync/MacRead.h"
#include "core/devices/livesync/MacWriteAdapter.h"
#include "core/devices/livesync/RunEngine.h"
#include "core/timer/RingSound.h"

namespace bexo {

using PhoneWriteAdapter = MacWriteAdapter;

struct PhonePulse {
    static constexpr const char* identifierPrefix = "bexo.phase.pulse.";

    std::string identifier;
    Instant fire;
    RingSound sound = RingSound::pulseToBreak;
    bool phoneRings = true;

    PhonePulse(std::string identifier, Instant fire, RingSound sound, bool phoneRings);

    bool operator==(const PhonePulse&) const = default;
};

struct PhoneRead {
    PhoneRead() = delete;

    static MacSlotChoice target(const std::vector<MacShownTimer>& shown, const TimerRun& remote,
        const MacRead::RetiredUntil& retiredUntil, const MacRead::RetiredRuns& retiredRuns)
    {
        return MacRead::target(shown, remote, retiredUntil, retiredRuns);
    }

    // The phone's own record come back: written by it, holding only its events.
    static bool isEcho(const TimerRun& record, const std::string& localDeviceID);
    // An echo that is not a stop is set aside; everything else is ingested.
    static MacIngestResult ingest(const std::optional<MacWriteTrack>& track, const TimerRun& remote, Instant now,
        const std::optional<Instant>& showingSince, const std::string& localDeviceID);
};

struct PhoneEffects {
    PhoneEffects() = delete;

    // One pulse per scheduled end, numbered from 0 on every call.
    static std::vector<PhonePulse> pulses(const std::vector<ScheduledPhaseEnd>& schedule);
    // Only an alarm the phone rings for goes to the system's alarm service.
    static bool schedulesAlarmKit(RingSound sound, bool phoneRings);
};

} // namespace bexo
