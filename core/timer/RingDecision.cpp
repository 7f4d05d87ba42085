#include "core/timer/RingDecision.h"

namespace bexo {

bool RingDecision::macInUse(bool awake, bool unlocked, double idleSeconds)
{
    return awake && unlocked && idleSeconds >= 0 && idleSeconds <= activeWindow;
}

bool RingDecision::phoneRings(const std::optional<DeviceInfo>& mac, Instant now)
{
    if (!mac || !mac->isMac() || mac->inUse != true) return true;
    const double age = now - mac->lastSeen;
    return !(age >= -clockSkew && age <= statusMaxAge);
}

bool RingDecision::phoneRings(const std::optional<DeviceInfo>& mac, Instant now, int upcomingIndex)
{
    return upcomingIndex >= 1 || phoneRings(mac, now);
}

std::optional<DeviceInfo> RingDecision::latestMac(const std::vector<DeviceInfo>& devices, std::string_view excluding)
{
    const DeviceInfo* latest = nullptr;
    for (const auto& device : devices) {
        if (!device.isMac() || device.deviceID == excluding) continue;
        if (!latest || device.lastSeen > latest->lastSeen) latest = &device;
    }
    if (!latest) return std::nullopt;
    return *latest;
}

} // namespace bexo
