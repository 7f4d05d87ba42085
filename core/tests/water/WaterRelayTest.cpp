/*
 * Checks the plan that carries other devices' water shares into health records without counting
 * any amount twice. A ledger holds the highest millilitres seen per day and device; each plan
 * takes the previous ledger, writes just the growth above it and returns the ledger for the next
 * call. The tests chain these calls by hand, passing one result's ledger into the next.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/foundation/Calendar.h"
#include "core/water/WaterRelay.h"

using namespace bexo;

namespace {

using Write = WaterRelay::Write;
using Ledger = WaterRelay::Ledger;

const Calendar utc("UTC");
const Instant now = utc.date(2025, 3, 5, 15);

JournalWaterShare share(std::string day, std::string device, std::optional<long long> ml, Instant updated = now - 60)
{
    // The two counts are the same in each share, so results differ only by day, device,
    // millilitres and stamp.
    return JournalWaterShare { std::move(day), std::move(device), 3, 8, updated, ml };
}

WaterRelay::Plan plan(
    const std::vector<JournalWaterShare>& shares, const Ledger& ledger, bool healthOn = true, int days = 1)
{
    // "phone" is the device doing the planning, so shares under that name are its own.
    return WaterRelay::plan(shares, "phone", ledger, healthOn, now, days, utc);
}

} // namespace

TEST(WaterRelay, GrowthIsWrittenOnce)
{
    const auto first = plan({ share("2025-03-05", "mac", 750) }, {});
    EXPECT_EQ(first.writes, (std::vector<Write> { { "2025-03-05|mac", 750, now - 60 } }));
    EXPECT_EQ(first.ledger, (Ledger { { "2025-03-05|mac", 750 } }));

    const auto again = plan({ share("2025-03-05", "mac", 750) }, first.ledger);
    EXPECT_TRUE(again.writes.empty());
    EXPECT_EQ(again.ledger, first.ledger);

    const auto grown = plan({ share("2025-03-05", "mac", 1000) }, again.ledger);
    // Only the difference is written: 1000 - 750 = 250.
    EXPECT_EQ(grown.writes, (std::vector<Write> { { "2025-03-05|mac", 250, now - 60 } }));
    EXPECT_EQ(grown.ledger, (Ledger { { "2025-03-05|mac", 1000 } }));
}

TEST(WaterRelay, ShrinkWritesNothingAndKeepsTheMark)
{
    const Ledger held { { "2025-03-05|mac", 1000 } };
    const auto shrunk = plan({ share("2025-03-05", "mac", 800) }, held);
    EXPECT_TRUE(shrunk.writes.empty());
    EXPECT_EQ(shrunk.ledger, held);
    // The mark stayed at 1000, so 1100 writes 100. Lowering it to 800 would have written 300 and
    // counted 200 ml twice.
    const auto regrown = plan({ share("2025-03-05", "mac", 1100) }, shrunk.ledger);
    EXPECT_EQ(regrown.writes, (std::vector<Write> { { "2025-03-05|mac", 100, now - 60 } }));
}

TEST(WaterRelay, HealthOffStillAdvancesTheLedger)
{
    // Amounts seen while health is off are marked as handled, so turning it on later does not
    // write them after the fact.
    const auto off = plan({ share("2025-03-05", "mac", 750), share("2025-03-05", "ipad", 300) }, {}, false);
    EXPECT_TRUE(off.writes.empty());
    EXPECT_EQ(off.ledger, (Ledger { { "2025-03-05|mac", 750 }, { "2025-03-05|ipad", 300 } }));
    EXPECT_TRUE(plan({ share("2025-03-05", "mac", 750) }, off.ledger).writes.empty());
}

TEST(WaterRelay, WhatIsSkipped)
{
    // Our own share, a share without health millilitres and one outside the
    // window never write nor enter the ledger.
    const auto result = plan({ share("2025-03-05", "phone", 500), share("2025-03-05", "mac", std::nullopt),
                                 share("2025-03-04", "ipad", 200), share("2025-03-05", "ipad", 0) },
        {});
    // The share of 0 ml is no growth over a missing mark, so it leaves no ledger entry either.
    EXPECT_TRUE(result.writes.empty());
    EXPECT_TRUE(result.ledger.empty());
}

TEST(WaterRelay, WindowOfDaysAndWriteDates)
{
    // With a window of two days the mark for 2025-03-03 is too old and drops out of the returned
    // ledger.
    const Ledger old { { "2025-03-03|mac", 900 }, { "2025-03-04|mac", 100 }, { "2025-03-05|mac", 50 } };
    const auto twoDays = plan({ share("2025-03-04", "mac", 400, now - 86400), share("2025-03-05", "mac", 50),
                                  share("2025-03-05", "ipad", 300, now + 3600) },
        old, true, 2);
    // In share order; a share stamped in the future is dated now.
    EXPECT_EQ(twoDays.writes,
        (std::vector<Write> { { "2025-03-04|mac", 300, now - 86400 }, { "2025-03-05|ipad", 300, now } }));
    EXPECT_EQ(
        twoDays.ledger, (Ledger { { "2025-03-04|mac", 400 }, { "2025-03-05|mac", 50 }, { "2025-03-05|ipad", 300 } }));

    // Zero days count as today only.
    const auto today = plan({ share("2025-03-04", "mac", 400) }, old, true, 0);
    EXPECT_TRUE(today.writes.empty());
    // Yesterday's mark is dropped with its day, while today's stays although no share came in for
    // it.
    EXPECT_EQ(today.ledger, (Ledger { { "2025-03-05|mac", 50 } }));
}
