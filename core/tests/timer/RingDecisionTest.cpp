/*
 * Tests the choice of which device rings: the companion stays quiet only while a computer was seen
 * recently and is in use. The other checks cover when a computer counts as in use, and how the
 * latest one is picked from a device list.
 */
#include <gtest/gtest.h>

#include "core/timer/RingDecision.h"

using namespace bexo;

namespace {

const Instant now = Instant::sinceReferenceDate(5000);

DeviceInfo computer(
    double secondsAgo, std::optional<bool> inUse = true, std::string platform = "mac", std::string id = "MAC")
{
    // A negative secondsAgo puts the last sighting in the future, as with clocks that disagree.
    return DeviceInfo(std::move(id), std::move(platform), "Desk", "sandbox", now - secondsAgo, inUse);
}

} // namespace

TEST(RingDecision, CompanionRingsUnlessARecentComputerIsInUse)
{
    struct Case {
        const char* what;
        std::optional<DeviceInfo> device;
        bool companionRings;
    } cases[] = {
        { "no record", std::nullopt, true },
        { "seen a minute ago", computer(60), false },
        { "exactly 180 s", computer(180), false },
        { "181 s", computer(181), true },
        { "30 s in the future", computer(-30), false },
        { "31 s in the future", computer(-31), true },
        { "in use unknown", computer(10, std::nullopt), true },
        { "not in use", computer(10, false), true },
        { "platform Mac", computer(10, true, "Mac"), true },
        { "a phone", computer(10, true, "iphone"), true },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RingDecision::companionRings(c.device, now), c.companionRings) << c.what;
        EXPECT_EQ(RingDecision::companionRings(c.device, now, 0), c.companionRings) << c.what;
        // With 1 as the last argument the companion rings in every row, even beside a computer in
        // use; 0 gives the same answers as leaving it out.
        EXPECT_TRUE(RingDecision::companionRings(c.device, now, 1)) << c.what;
    }
}

TEST(RingDecision, ComputerInUseAndLatestComputer)
{
    EXPECT_TRUE(RingDecision::computerInUse(true, true, 120));
    EXPECT_TRUE(RingDecision::computerInUse(true, true, 0));
    // The limit of 120 seconds is inclusive, and a negative idle time does not count as in use.
    EXPECT_FALSE(RingDecision::computerInUse(true, true, 120.5));
    EXPECT_FALSE(RingDecision::computerInUse(true, true, -1));
    EXPECT_FALSE(RingDecision::computerInUse(false, true, 5));
    EXPECT_FALSE(RingDecision::computerInUse(true, false, 5));

    const std::vector<DeviceInfo> devices { computer(50, true, "iphone", "PHONE"), computer(20, true, "mac", "A"),
        computer(20, true, "mac", "B"), computer(90, true, "mac", "C") };
    // The phone is passed over, and A and B tie at 20 seconds, so the first in the list wins.
    // Passing "A" as the own id leaves it out, and B follows.
    EXPECT_EQ(RingDecision::latestComputer(devices, "ME")->deviceID, "A");
    EXPECT_EQ(RingDecision::latestComputer(devices, "A")->deviceID, "B");
    EXPECT_FALSE(RingDecision::latestComputer({ computer(5, true, "mac", "ME") }, "ME"));
    EXPECT_FALSE(RingDecision::latestComputer({}, "ME"));
}
