/*
 * Lets the computer silence the companion only on good evidence: without a computer that says it
 * is in use, in a recent status, the companion rings.
 */
#include "core/timer/RingDecision.h"

namespace bexo {

bool RingDecision::computerInUse(bool awake, bool unlocked, double idleSeconds)
{
    // A negative idle time, or one that is not a number, fails this test.
    return awake && unlocked && idleSeconds >= 0 && idleSeconds <= activeWindow;
}

bool RingDecision::companionRings(const std::optional<DeviceInfo>& computer, Instant now)
{
    if (!computer || !computer->isComputer() || computer->inUse != true) return true;
    const double age = now - computer->lastSeen;
    // A status 180 seconds old still silences the companion, one of 181 does not.
    return !(age >= -clockSkew && age <= statusMaxAge);
}

bool RingDecision::companionRings(const std::optional<DeviceInfo>& computer, Instant now, int upcomingIndex)
{
    return upcomingIndex >= 1 || companionRings(computer, now);
}

std::optional<DeviceInfo> RingDecision::latestComputer(const std::vector<DeviceInfo>& devices, std::string_view excluding)
{
    const DeviceInfo* latest = nullptr;
    for (const auto& device : devices) {
        if (!device.isComputer() || device.deviceID == excluding) continue;
        if (!latest || device.lastSeen > latest->lastSeen) latest = &device;
    }
    if (!latest) return std::nullopt;
    return *latest;
}

} // namespace bexo
