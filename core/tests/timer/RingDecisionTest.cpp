#include <gtest/gtest.h>

#include "core/timer/RingDecision.h"

using namespace bexo;

namespace {

const Instant now = Instant::sinceReferenceDate(5000);

DeviceInfo mac(
    double secondsAgo, std::optional<bool> inUse = true, std::string platform = "mac", std::string id = "MAC")
{
    return DeviceInfo(std::move(id), std::move(platform), "Desk", "sandbox", now - secondsAgo, inUse);
}

} // namespace

TEST(RingDecision, PhoneRingsUnlessARecentMacIsInUse)
{
    struct Case {
        const char* what;
        std::optional<DeviceInfo> device;
        bool phoneRings;
    } cases[] = {
        { "no record", std::nullopt, true },
        { "seen a minute ago", mac(60), false },
        { "exactly 180 s", mac(180), false },
        { "181 s", mac(181), true },
        { "30 s in the future", mac(-30), false },
        { "31 s in the future", mac(-31), true },
        { "in use unknown", mac(10, std::nullopt), true },
        { "not in use", mac(10, false), true },
        { "platform Mac", mac(10, true, "Mac"), true },
        { "a phone", mac(10, true, "iphone"), true },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RingDecision::phoneRings(c.device, now), c.phoneRings) << c.what;
        EXPECT_EQ(RingDecision::phoneRings(c.device, now, 0), c.phoneRings) << c.what;
        EXPECT_TRUE(RingDecision::phoneRings(c.device, now, 1)) << c.what;
    }
}

TEST(RingDecision, MacInUseAndLatestMac)
{
    EXPECT_TRUE(RingDecision::macInUse(true, true, 120));
    EXPECT_TRUE(RingDecision::macInUse(true, true, 0));
    EXPECT_FALSE(RingDecision::macInUse(true, true, 120.5));
    EXPECT_FALSE(RingDecision::macInUse(true, true, -1));
    EXPECT_FALSE(RingDecision::macInUse(false, true, 5));
    EXPECT_FALSE(RingDecision::macInUse(true, false, 5));

    const std::vector<DeviceInfo> devices { mac(50, true, "iphone", "PHONE"), mac(20, true, "mac", "A"),
        mac(20, true, "mac", "B"), mac(90, true, "mac", "C") };
    EXPECT_EQ(RingDecision::latestMac(devices, "ME")->deviceID, "A");
    EXPECT_EQ(RingDecision::latestMac(devices, "A")->deviceID, "B");
    EXPECT_FALSE(RingDecision::latestMac({ mac(5, true, "mac", "ME") }, "ME"));
    EXPECT_FALSE(RingDecision::latestMac({}, "ME"));
}
