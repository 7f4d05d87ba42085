#include <gtest/gtest.h>

#include "core/water/BexoWaterAmount.h"
#include "core/water/BexoWaterStore.h"
#include "platform/memory/InMemoryPreferences.h"

using namespace bexo;

namespace {

struct WaterFixture : ::testing::Test {
    InMemoryPreferences prefs;
    Calendar calendar { "Europe/Madrid" };
    Instant today = calendar.date(2026, 3, 10, 12, 0);

    void store(const BexoWaterLog& log) { BexoWaterStore::replace(log, &prefs); }
    BexoWaterLog stored() { return *BexoWaterStore::read(&prefs); }
    Uuid id(int n) { return *Uuid::fromText("00000000-0000-4000-8000-0000000000" + std::to_string(10 + n)); }
};

} // namespace

TEST_F(WaterFixture, FreshLogIsServedWithoutWriting)
{
    auto loaded = BexoWaterStore::load(today, calendar, &prefs);
    EXPECT_FALSE(loaded.rolledOver);
    EXPECT_EQ(loaded.log, BexoWaterLog::fresh("2026-03-10"));
    EXPECT_EQ(loaded.log.goal, 8);
    EXPECT_EQ(loaded.log.glassMilliliters, 250);
    EXPECT_EQ(loaded.log.intervalMinutes, 60);
    EXPECT_EQ(loaded.log.accentID, "coral");
    EXPECT_TRUE(loaded.log.soundOn);
    EXPECT_FALSE(loaded.log.remindersOn);
    EXPECT_EQ(prefs.writeCount(BexoWaterStore::storageKey), 0);
}

TEST_F(WaterFixture, NewDayResetsCountsAndKeepsSettings)
{
    BexoWaterLog old = BexoWaterLog::fresh("2026-03-09");
    old.glasses = 5;
    old.drunk = 1250;
    old.goal = 10;
    old.intervalMinutes = 45;
    old.lastDrink = today - 3600 * 14;
    old.drinks = std::vector<BexoDrink> { { id(1), "Bottle", 500 } };
    store(old);

    // 00:10 the next day in Madrid is still 23:10 the day before in UTC.
    Instant justAfterMidnight = calendar.date(2026, 3, 10, 0, 10);
    auto loaded = BexoWaterStore::load(justAfterMidnight, calendar, &prefs);
    EXPECT_TRUE(loaded.rolledOver);
    EXPECT_EQ(loaded.log.glasses, 0);
    EXPECT_EQ(loaded.log.drunk, 0);
    EXPECT_EQ(loaded.log.day, "2026-03-10");
    EXPECT_EQ(loaded.log.goal, 10);
    EXPECT_EQ(loaded.log.intervalMinutes, 45);
    EXPECT_EQ(loaded.log.lastDrink, old.lastDrink);
    EXPECT_EQ(stored(), loaded.log);

    auto again = BexoWaterStore::load(justAfterMidnight, calendar, &prefs);
    EXPECT_FALSE(again.rolledOver);
    BexoWaterLog lateEvening = BexoWaterLog::fresh("2026-03-09");
    store(lateEvening);
    EXPECT_FALSE(BexoWaterStore::load(calendar.date(2026, 3, 9, 23, 59), calendar, &prefs).rolledOver);
}

TEST_F(WaterFixture, LoggingTurnsGlassesIntoMillilitres)
{
    BexoWaterLog log = BexoWaterLog::fresh("2026-03-10");
    log.glasses = 3;
    store(log);
    auto after = BexoWaterStore::log(330, today, calendar, id(1), &prefs);
    EXPECT_EQ(after.drunk, 1080);
    EXPECT_EQ(after.glasses, 4);
    EXPECT_EQ(after.lastDrink, today);
    EXPECT_TRUE(after.needsArm);
    EXPECT_TRUE(after.pendingHealth.empty());
    EXPECT_EQ(BexoWaterStore::log(0, today, calendar, id(2), &prefs).drunk, 1081);
    EXPECT_EQ(BexoWaterStore::logGlass(today, calendar, id(3), &prefs).drunk, 1331);
}

TEST_F(WaterFixture, HealthQueueKeepsTheLatestForty)
{
    BexoWaterLog log = BexoWaterLog::fresh("2026-03-10");
    log.healthOn = true;
    for (int i = 0; i < 40; ++i) log.pendingHealth.push_back({ Uuid::random(), today, i + 1 });
    store(log);
    auto after = BexoWaterStore::log(200, today, calendar, id(7), &prefs);
    ASSERT_EQ(after.pendingHealth.size(), 40u);
    EXPECT_EQ(after.pendingHealth.front().milliliters, 2);
    EXPECT_EQ(after.pendingHealth.back(), (BexoWaterSip { id(7), today, 200 }));

    BexoWaterStore::setHealth(true, true, today, calendar, &prefs);
    EXPECT_EQ(BexoWaterStore::log(200, today, calendar, id(8), &prefs).pendingHealth.back().id, id(7));
    EXPECT_FALSE(BexoWaterStore::addHealthOnly(100, today, id(9), &prefs));

    BexoWaterStore::setHealth(true, false, today, calendar, &prefs);
    EXPECT_FALSE(BexoWaterStore::addHealthOnly(0, today, id(9), &prefs));
    EXPECT_TRUE(BexoWaterStore::addHealthOnly(100, today, id(9), &prefs));
    auto trimmed = BexoWaterStore::removePending({ id(9), id(7) }, &prefs);
    EXPECT_EQ(trimmed.pendingHealth.size(), 38u);

    InMemoryPreferences empty;
    EXPECT_FALSE(BexoWaterStore::addHealthOnly(100, today, id(1), &empty));
    EXPECT_EQ(empty.writeCount(BexoWaterStore::storageKey), 0);
}

TEST_F(WaterFixture, SettingsAreClampedOnTheWayIn)
{
    struct GoalCase {
        int glasses, expected;
    } glassGoals[] = { { 0, 1 }, { 20, 16 }, { 5, 5 } };
    for (const auto& c : glassGoals) {
        BexoWaterStore::setGoalMilliliters(3000, today, calendar, &prefs);
        auto log = BexoWaterStore::setGoal(c.glasses, today, calendar, &prefs);
        EXPECT_EQ(log.goal, c.expected);
        EXPECT_FALSE(log.goalVolume);
    }
    auto volume = BexoWaterStore::setGoalMilliliters(2125, today, calendar, &prefs);
    EXPECT_EQ(volume.goalVolume, 2125);
    EXPECT_EQ(volume.goal, 9); // 8.5 rounds up
    EXPECT_EQ(BexoWaterStore::setGoalMilliliters(100, today, calendar, &prefs).goalVolume, 250);
    EXPECT_EQ(BexoWaterStore::setGoalMilliliters(9000, today, calendar, &prefs).goalVolume, 8000);
    EXPECT_EQ(BexoWaterStore::setGlassMilliliters(40, today, calendar, &prefs).glassMilliliters, 50);
    EXPECT_EQ(BexoWaterStore::setGlassMilliliters(4000, today, calendar, &prefs).glassMilliliters, 1000);
    EXPECT_EQ(BexoWaterStore::configure(0, "lime", false, true, &prefs).intervalMinutes, 1);
    EXPECT_EQ(BexoWaterStore::configure(500, "lime", false, true, &prefs).intervalMinutes, 240);
}

TEST_F(WaterFixture, GlassSizeMovesCountOrTotal)
{
    BexoWaterLog withDrinks = BexoWaterLog::fresh("2026-03-10");
    withDrinks.drunk = 1000;
    withDrinks.drinks = std::vector<BexoDrink> { { id(1), "Mug", 300 } };
    store(withDrinks);
    auto a = BexoWaterStore::setGlassMilliliters(300, today, calendar, &prefs);
    EXPECT_EQ(a.glasses, 3);
    EXPECT_EQ(a.drunk, 1000);

    BexoWaterLog plain = BexoWaterLog::fresh("2026-03-10");
    plain.glasses = 4;
    store(plain);
    auto b = BexoWaterStore::setGlassMilliliters(300, today, calendar, &prefs);
    EXPECT_EQ(b.glasses, 4);
    EXPECT_EQ(b.drunk, 1200);
}

TEST_F(WaterFixture, OwnDrinksAreCutAndCleaned)
{
    std::vector<BexoDrink> five { { id(1), "  " + std::string(30, 'a'), 10 }, { id(2), "Big", 5000 },
        { id(3), "Cup", 250 }, { id(4), "Four", 250 }, { id(5), "Five", 250 } };
    BexoWaterStore::setDefaultDrink(id(3), today, calendar, &prefs);
    EXPECT_FALSE(BexoWaterStore::read(&prefs)->defaultDrink); // no drinks yet
    auto log = BexoWaterStore::setDrinks(five, today, calendar, &prefs);
    ASSERT_EQ(log.ownDrinks().size(), 3u);
    EXPECT_EQ(log.ownDrinks()[0].name, std::string(24, 'a'));
    EXPECT_EQ(log.ownDrinks()[0].milliliters, 30);
    EXPECT_EQ(log.ownDrinks()[1].milliliters, 3000);
    EXPECT_EQ(log.drunk, 0);

    EXPECT_EQ(BexoWaterStore::setDefaultDrink(id(3), today, calendar, &prefs).defaultDrink, id(3));
    EXPECT_EQ(BexoWaterStore::logDefault(today, calendar, &prefs).drunk, 250);
    auto cleared = BexoWaterStore::setDrinks({}, today, calendar, &prefs);
    ASSERT_TRUE(cleared.drinks);
    EXPECT_TRUE(cleared.drinks->empty());
    EXPECT_FALSE(cleared.defaultDrink);
    EXPECT_EQ(BexoWaterStore::logDefault(today, calendar, &prefs).drunk, 500); // glass size
}

TEST_F(WaterFixture, UnitTextAndUnreadableDocuments)
{
    EXPECT_FALSE(BexoWaterStore::setVolumeUnit(std::string("litre"), today, calendar, &prefs).volumeUnit);
    auto oz = BexoWaterStore::setVolumeUnit(std::string("oz"), today, calendar, &prefs);
    EXPECT_TRUE(oz.usesOunces("es_ES"));
    BexoWaterLog follow = oz;
    follow.volumeUnit.reset();
    EXPECT_TRUE(follow.usesOunces("en_US"));
    EXPECT_FALSE(follow.usesOunces("en_GB"));

    // A document missing a required key reads as none; its bytes are kept aside once.
    InMemoryPreferences damaged;
    damaged.setData(BexoWaterStore::storageKey, bytesOf(R"({"glasses":1})"));
    EXPECT_FALSE(BexoWaterStore::read(&damaged));
    BexoWaterStore::log(100, today, calendar, id(1), &damaged);
    EXPECT_EQ(textOf(*damaged.data(BexoWaterStore::damagedKey)), R"({"glasses":1})");
    EXPECT_EQ(BexoWaterStore::read(&damaged)->drunk, 100);
}

TEST_F(WaterFixture, JsonFormLeavesAbsentFieldsOut)
{
    BexoWaterLog log = BexoWaterLog::fresh("2026-03-10");
    EXPECT_EQ(dumpJson(log.toJson()),
        R"({"glasses":0,"goal":8,"day":"2026-03-10","glassMilliliters":250,"healthOn":false,"healthDenied":false,)"
        R"("pendingHealth":[],"intervalMinutes":60,"accentID":"coral","soundOn":true,"remindersOn":false,"needsArm":false})");
    log.lastDrink = Instant::sinceReferenceDate(1.5);
    log.drinks = std::vector<BexoDrink> { { id(1), "Mug", 300 } };
    EXPECT_EQ(BexoWaterLog::fromJson(log.toJson()), log);
    Json missing = log.toJson();
    missing.erase("needsArm");
    EXPECT_FALSE(BexoWaterLog::fromJson(missing));
    Json nulled = log.toJson();
    nulled["soundOn"] = nullptr;
    EXPECT_FALSE(BexoWaterLog::fromJson(nulled));
    Json optionalNull = log.toJson();
    optionalNull["drunk"] = nullptr;
    EXPECT_TRUE(BexoWaterLog::fromJson(optionalNull));
    Json wrongType = log.toJson();
    wrongType["volumeUnit"] = 3;
    EXPECT_FALSE(BexoWaterLog::fromJson(wrongType));

    // Every optional field present: dates in seconds since 2001, upper-case identifiers, stored order.
    log.nextReminder = Instant::sinceReferenceDate(800000000.25);
    log.drunk = 300;
    log.defaultDrink = id(1);
    log.volumeUnit = "oz";
    log.goalVolume = 2000;
    log.pendingHealth
        = { { *Uuid::fromText("aaaaaaaa-0000-4000-8000-00000000000b"), Instant::sinceReferenceDate(2), 300 } };
    EXPECT_EQ(dumpJson(log.toJson()),
        R"({"glasses":0,"goal":8,"lastDrink":1.5,"day":"2026-03-10","glassMilliliters":250,"healthOn":false,)"
        R"("healthDenied":false,"pendingHealth":[{"id":"AAAAAAAA-0000-4000-8000-00000000000B","date":2,)"
        R"("milliliters":300}],"nextReminder":800000000.25,"intervalMinutes":60,"accentID":"coral","soundOn":true,)"
        R"("remindersOn":false,"needsArm":false,"drunk":300,"drinks":[{"id":"00000000-0000-4000-8000-000000000011",)"
        R"("name":"Mug","milliliters":300}],"defaultDrink":"00000000-0000-4000-8000-000000000011","volumeUnit":"oz",)"
        R"("goalVolume":2000})");
    EXPECT_EQ(BexoWaterLog::fromJson(log.toJson()), log);
}

TEST_F(WaterFixture, WithoutPreferencesTheSharedSuiteThenTheStandardOneIsUsed)
{
    InMemoryPreferences suite, standard;
    BexoWaterStore::setStandardPreferences(&standard);
    BexoWaterStore::setGoal(5, today, calendar);
    EXPECT_EQ(BexoWaterStore::read(&standard)->goal, 5);
    BexoWaterStore::setSharedSuite(&suite);
    BexoWaterStore::setGoal(6, today, calendar);
    EXPECT_EQ(BexoWaterStore::read(&suite)->goal, 6);
    EXPECT_EQ(BexoWaterStore::read(&standard)->goal, 5);
    BexoWaterStore::setSharedSuite(nullptr);
    BexoWaterStore::setStandardPreferences(nullptr);
}

TEST(WaterAmount, TextsAndConversions)
{
    EXPECT_EQ(BexoWaterAmount::size(250, true, "en_US"), "8.5 oz");
    EXPECT_EQ(BexoWaterAmount::size(250, false, "en_US"), "250 ml");
    EXPECT_EQ(BexoWaterAmount::size(999, false, "en_US"), "999 ml");
    EXPECT_EQ(BexoWaterAmount::size(1000, false, "en_US"), "1 L");
    EXPECT_EQ(BexoWaterAmount::total(2000, true, "en_US"), "68 oz");
    EXPECT_EQ(BexoWaterAmount::total(1500, false, "en_US"), "1.5 L");
    EXPECT_EQ(BexoWaterAmount::total(2000, false, "en_US"), "2 L");
    EXPECT_EQ(BexoWaterAmount::total(1234, false, "en_US"), "1.23 L");
    EXPECT_EQ(BexoWaterAmount::total(1500, false, "es_ES"), "1,5 L");
    EXPECT_EQ(BexoWaterAmount::label(250, "en_US"), "8.5 oz");
    EXPECT_EQ(BexoWaterAmount::label(236, "en_US"), "8.0 oz");
    EXPECT_EQ(BexoWaterAmount::label(250, "de_DE"), "250 ml");
    // Totals and sizes group thousands; the label is a plain "%.1f".
    EXPECT_EQ(BexoWaterAmount::total(100000, true, "en_US"), "3,381 oz");
    EXPECT_EQ(BexoWaterAmount::size(100000, true, "en_US"), "3,381.4 oz");
    EXPECT_EQ(BexoWaterAmount::label(100000, "en_US"), "3381.4 oz");
    EXPECT_EQ(BexoWaterAmount::milliliters(8), 237);
    EXPECT_NEAR(BexoWaterAmount::ounces(2000), 67.628, 0.001);
}

TEST(WaterDay, NextMidnightAcrossDst)
{
    Calendar madrid("Europe/Madrid");
    Instant lateSaturday = madrid.date(2024, 3, 30, 23, 59);
    EXPECT_EQ(BexoWaterDay::nextMidnight(lateSaturday, madrid), madrid.date(2024, 3, 31));
    Instant lateSunday = madrid.date(2024, 3, 31, 23, 59);
    EXPECT_EQ(BexoWaterDay::nextMidnight(lateSunday, madrid), madrid.date(2024, 4, 1));
}
