/*
 * Pins the fixed limits of the water log, the amounts it derives from its fields, and the rule
 * that a stored document lacking a required key is refused whole.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "WaterTestLogs.h"
#include "core/foundation/Json.h"
#include "core/water/WaterAmount.h"

using namespace bexo;
using namespace bexo::watertest;

TEST(WaterLog, Constants)
{
    EXPECT_EQ(WaterLog::defaultGoal, 8);
    EXPECT_EQ(WaterLog::defaultGlassMilliliters, 250);
    EXPECT_EQ(Drink::maximum, 3);
    EXPECT_TRUE(Drink::range.contains(30));
    EXPECT_TRUE(Drink::range.contains(3000));
    EXPECT_FALSE(Drink::range.contains(29));
    EXPECT_FALSE(Drink::range.contains(3001));
    EXPECT_STREQ(WaterStore::storageKey, "bexo.water.log");
    EXPECT_EQ(WaterAmount::millilitersPerOunce, 29.5735);
}

TEST(WaterLog, DerivedValues)
{
    WaterLog log = todayLog();
    log.glasses = 3;
    // With no stored total or volume, both amounts are products of the glass size: 3 x 250 = 750
    // and 8 x 250 = 2000.
    EXPECT_EQ(log.milliliters(), 750);
    EXPECT_EQ(log.goalMilliliters(), 2000);
    EXPECT_TRUE(log.ownDrinks().empty());
    EXPECT_FALSE(log.defaultDrinkItem());
    EXPECT_EQ(log.defaultMilliliters(), 250);
    log.drunk = 900;
    log.goalVolume = 2125;
    log.drinks = std::vector<Drink> { drink(1, 330), drink(2, 500) };
    log.defaultDrink = num(2);
    // A stored total and goal volume win over the products, which would still be 750 and 2000.
    EXPECT_EQ(log.milliliters(), 900);
    EXPECT_EQ(log.goalMilliliters(), 2125);
    EXPECT_EQ(log.defaultDrinkItem(), drink(2, 500));
    EXPECT_EQ(log.defaultMilliliters(), 500);
    // An identifier that matches no listed drink gives no item, and the amount falls back to the
    // 250 ml glass.
    log.defaultDrink = num(9);
    EXPECT_FALSE(log.defaultDrinkItem());
    EXPECT_EQ(log.defaultMilliliters(), 250);
}

TEST(WaterLog, EveryRequiredKeyIsRequired)
{
    for (const char* key : { "glasses", "goal", "day", "glassMilliliters", "healthOn", "healthDenied", "pendingHealth",
             "intervalMinutes", "accentID", "soundOn", "remindersOn", "needsArm" }) {
        SCOPED_TRACE(key);
        WaterLog log = todayLog();
        // Makes the stored log differ from a fresh one, so the comparison below proves that
        // nothing was salvaged from the document.
        log.glasses = 4;
        Json doc = log.toJson();
        doc.erase(key);
        EXPECT_FALSE(WaterLog::fromJson(doc));
        InMemoryPreferences prefs;
        prefs.setData(WaterStore::storageKey, bytesOf(dumpJson(doc)));
        auto loaded = WaterStore::load(today, utc, &prefs);
        EXPECT_EQ(loaded.log, todayLog());
        EXPECT_FALSE(loaded.rolledOver);
    }
}
