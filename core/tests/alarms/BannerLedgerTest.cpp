/*
 * Tests which pending banner identifiers count as stale against the live timers, and how a push's
 * identifier is found in its payload and then checked against a list of identifiers.
 */
#include <gtest/gtest.h>

#include "core/alarms/BannerLedger.h"
#include "core/alarms/PhaseBannerGate.h"

using namespace bexo;

TEST(BannerLedgerTest, StaleKeepsTheGivenOrderAndNeverTouchesOtherIdentifiers)
{
    // With A live, "vesk.done.B" and the bare "vesk.done." are stale. "vesk.doneC" lacks the
    // second dot and "bexo.phase.7" lacks "pulse", so both are left alone.
    const std::vector<std::string> pending { "vesk.done.A", "bexo.phase.pulse.9", "vesk.water.nudge", "vesk.done.B",
        "bexo.phase.7", "vesk.done.", "vesk.doneC" };
    EXPECT_EQ(BannerLedger::stale(pending, { "A" }),
        (std::vector<std::string> { "bexo.phase.pulse.9", "vesk.done.B", "vesk.done." }));
    EXPECT_EQ(BannerLedger::stale(pending, {}),
        (std::vector<std::string> { "vesk.done.A", "bexo.phase.pulse.9", "vesk.done.B", "vesk.done." }));
    // Identifiers are compared as given: a lower-case form is another timer.
    EXPECT_EQ(BannerLedger::stale({ "vesk.done.a" }, { "A" }), std::vector<std::string> { "vesk.done.a" });
}

TEST(PhaseBannerGateTest, PushIdentifierAndDelivery)
{
    // The nested id wins. If it is empty, or "bexo" is not an object, "bexo.id" is used; an empty
    // or non-text value there gives none, and so does a payload that is not an object.
    const struct {
        Json payload;
        std::optional<std::string> id;
    } cases[] = {
        { Json { { "bexo", { { "id", "p1" } } }, { "bexo.id", "p2" } }, "p1" },
        { Json { { "bexo", { { "id", "" } } }, { "bexo.id", "p2" } }, "p2" },
        { Json { { "bexo", "p1" }, { "bexo.id", "p2" } }, "p2" },
        { Json { { "bexo.id", "" } }, std::nullopt },
        { Json { { "bexo.id", 5 } }, std::nullopt },
        { Json::array(), std::nullopt },
        { Json::object(), std::nullopt },
    };
    for (const auto& c : cases) EXPECT_EQ(PhaseBannerGate::pushID(c.payload), c.id) << c.payload.dump();

    EXPECT_TRUE(PhaseBannerGate::deliverPush("p1", {}));
    // Only the whole identifier in the same case blocks a push, so neither "p10" nor "P1" holds
    // back "p1".
    EXPECT_TRUE(PhaseBannerGate::deliverPush("p1", { "p10", "P1" }));
    EXPECT_FALSE(PhaseBannerGate::deliverPush("p1", { "x", "p1" }));
}
