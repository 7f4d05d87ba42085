#pragma once
// Which device rings when several of the user's devices know about a run:
// while a computer in use has reported itself recently, it takes the next phase
// end and the phone stays silent for that one.

#include <optional>
#include <string_view>
#include <vector>

#include "core/foundation/Instant.h"
#include "core/devices/livesync/DeviceInfo.h"

namespace bexo {

struct RingDecision {
    RingDecision() = delete;

    static constexpr double activeWindow = 120; // longest idle time of a computer in use
    static constexpr double statusMaxAge = 180; // oldest computer status still believed
    static constexpr double heartbeat = 60;
    static constexpr double clockSkew = 30; // how far in the future a status may lie

    static bool computerInUse(bool awake, bool unlocked, double idleSeconds);
    static bool companionRings(const std::optional<DeviceInfo>& computer, Instant now);
    // Only the next end (index 0) is left to the computer.
    static bool companionRings(const std::optional<DeviceInfo>& computer, Instant now, int upcomingIndex);
    // The computer seen last, other than `excluding`; of equal times the first.
    static std::optional<DeviceInfo> latestComputer(const std::vector<DeviceInfo>& devices, std::string_view excluding);
};

} // namespace bexo
