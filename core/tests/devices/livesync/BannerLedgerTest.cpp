/*
 * Checks which pending banner names are stale: numbered phase pulses regardless of live timers,
 * and time's-up names whose timer is not in the live list.
 */
#include <gtest/gtest.h>

#include "core/devices/livesync/BannerLedger.h"

using namespace bexo;
using List = std::vector<std::string>;

TEST(BannerLedger, NamesPhaseBannersAndTimesUpOfTimersNoLongerLive)
{
    const std::string live = "6F1C7E36-0D4B-4C0E-9E55-3B2A7C1D9F00";
    // "vesk.done" lacks the final dot and "Vesk" differs in case, so neither matches; a prefix
    // with nothing after it does.
    const List pending { "bexo.phase.pulse.3", "vesk.done." + live, "vesk.done.0AA1", "other.request", "vesk.done",
        "bexo.phase.pulse.", "Vesk.done.0AA1" };
    EXPECT_EQ(
        BannerLedger::stale(pending, { live }), (List { "bexo.phase.pulse.3", "vesk.done.0AA1", "bexo.phase.pulse." }));
}

TEST(BannerLedger, WithNoLiveTimerEveryTimesUpIsStale)
{
    EXPECT_EQ(BannerLedger::stale({ "vesk.done.A", "vesk.done.", "x" }, {}), (List { "vesk.done.A", "vesk.done." }));
    EXPECT_EQ(BannerLedger::stale({}, { "A" }), List {});
}

TEST(BannerLedger, TheLivePartMustMatchWhole)
{
    EXPECT_EQ(BannerLedger::stale({ "vesk.done.AB", "vesk.done.A" }, { "A" }), (List { "vesk.done.AB" }));
}
