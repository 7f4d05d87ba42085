/*
 * Exercises the stored water log from end to end: loading with the change of day, logging drinks,
 * settings, own drinks, the queue of health records, and the JSON form. Most operations read the
 * log from a preferences object, change it, write it back and return it, so tests compare the
 * returned log, the stored one, or both. Operations given an instant and a calendar first move the
 * log to that day; those without a calendar leave its day alone. Further tests cover amount texts,
 * unit conversion and the next midnight in a time zone.
 */
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "WaterTestLogs.h"

#include "core/water/WaterAmount.h"
#include "core/water/WaterStore.h"
#include "platform/memory/InMemoryPreferences.h"

using namespace bexo;
using namespace bexo::watertest;

namespace {

// GoogleTest builds a new fixture for each test, so the preferences start out empty and nothing
// carries over between tests.
struct WaterFixture : ::testing::Test {
    InMemoryPreferences prefs;
    // Must stay above the next member, whose initialiser uses it; members are initialised in the
    // order they are declared.
    Calendar calendar { "Europe/Madrid" };
    Instant today = calendar.date(2026, 3, 10, 12, 0);

    // Stores the log as given, without moving it to the current day, which lets a test plant
    // yesterday's log.
    void store(const WaterLog& log) { WaterStore::replace(log, &prefs); }
    // Needs a readable stored log, since the optional is dereferenced unchecked.
    WaterLog stored() { return *WaterStore::read(&prefs); }
    // Adding 10 keeps the tail at two digits for n from 0 to 89, as the text form needs: id(1)
    // ends in 11.
    Uuid id(int n) { return *Uuid::fromText("00000000-0000-4000-8000-0000000000" + std::to_string(10 + n)); }
};

} // namespace

TEST_F(WaterFixture, FreshLogIsServedWithoutWriting)
{
    auto loaded = WaterStore::load(today, calendar, &prefs);
    EXPECT_FALSE(loaded.rolledOver);
    EXPECT_EQ(loaded.log, WaterLog::fresh("2026-03-10"));
    EXPECT_EQ(loaded.log.goal, 8);
    EXPECT_EQ(loaded.log.glassMilliliters, 250);
    EXPECT_EQ(loaded.log.intervalMinutes, 60);
    EXPECT_EQ(loaded.log.accentID, "coral");
    EXPECT_TRUE(loaded.log.soundOn);
    EXPECT_FALSE(loaded.log.remindersOn);
    // Reading must not create a document; a fresh log is stored only once some operation changes
    // it.
    EXPECT_EQ(prefs.writeCount(WaterStore::storageKey), 0);
}

TEST_F(WaterFixture, NewDayResetsCountsAndKeepsSettings)
{
    WaterLog old = WaterLog::fresh("2026-03-09");
    old.glasses = 5;
    old.drunk = 1250;
    old.goal = 10;
    old.intervalMinutes = 45;
    // This is 22:00 on the previous evening. It must survive the new day, unlike the two counts.
    old.lastDrink = today - 3600 * 14;
    old.drinks = std::vector<Drink> { { id(1), "Bottle", 500 } };
    store(old);

    // 00:10 the next day in Madrid is still 23:10 the day before in UTC.
    Instant justAfterMidnight = calendar.date(2026, 3, 10, 0, 10);
    auto loaded = WaterStore::load(justAfterMidnight, calendar, &prefs);
    EXPECT_TRUE(loaded.rolledOver);
    EXPECT_EQ(loaded.log.glasses, 0);
    // The total becomes a stored 0 rather than an absent value.
    EXPECT_EQ(loaded.log.drunk, 0);
    EXPECT_EQ(loaded.log.day, "2026-03-10");
    EXPECT_EQ(loaded.log.goal, 10);
    EXPECT_EQ(loaded.log.intervalMinutes, 45);
    EXPECT_EQ(loaded.log.lastDrink, old.lastDrink);
    EXPECT_EQ(stored(), loaded.log);

    // The first load wrote the new day back, so a second one finds nothing left to roll over.
    auto again = WaterStore::load(justAfterMidnight, calendar, &prefs);
    EXPECT_FALSE(again.rolledOver);
    WaterLog lateEvening = WaterLog::fresh("2026-03-09");
    store(lateEvening);
    EXPECT_FALSE(WaterStore::load(calendar.date(2026, 3, 9, 23, 59), calendar, &prefs).rolledOver);
}

TEST_F(WaterFixture, LoggingTurnsGlassesIntoMillilitres)
{
    WaterLog log = WaterLog::fresh("2026-03-10");
    log.glasses = 3;
    store(log);
    auto after = WaterStore::log(330, today, calendar, id(1), &prefs);
    // The log had no total yet, so its glasses are converted first: 3 x 250 + 330 = 1080. The
    // count then follows from the total: 1080 / 250 = 4.32 gives 4.
    EXPECT_EQ(after.drunk, 1080);
    EXPECT_EQ(after.glasses, 4);
    EXPECT_EQ(after.lastDrink, today);
    EXPECT_TRUE(after.needsArm);
    // A fresh log has health off, so the drink is not queued.
    EXPECT_TRUE(after.pendingHealth.empty());
    // An amount of 0 is logged as 1 ml, hence 1081; the glass after it adds 250.
    EXPECT_EQ(WaterStore::log(0, today, calendar, id(2), &prefs).drunk, 1081);
    EXPECT_EQ(WaterStore::logGlass(today, calendar, id(3), &prefs).drunk, 1331);
}

TEST_F(WaterFixture, HealthQueueKeepsTheLatestForty)
{
    WaterLog log = WaterLog::fresh("2026-03-10");
    log.healthOn = true;
    // Amounts 1 to 40 make each record recognisable, so the check below can tell which one was
    // pushed out.
    for (int i = 0; i < 40; ++i) log.pendingHealth.push_back({ Uuid::random(), today, i + 1 });
    store(log);
    auto after = WaterStore::log(200, today, calendar, id(7), &prefs);
    ASSERT_EQ(after.pendingHealth.size(), 40u);
    // The 41st record drops the oldest, the one of 1 ml.
    EXPECT_EQ(after.pendingHealth.front().milliliters, 2);
    EXPECT_EQ(after.pendingHealth.back(), (WaterSip { id(7), today, 200 }));

    // With health on but denied, drinks still count but are not queued, so the last record remains
    // id(7).
    WaterStore::setHealth(true, true, today, calendar, &prefs);
    EXPECT_EQ(WaterStore::log(200, today, calendar, id(8), &prefs).pendingHealth.back().id, id(7));
    EXPECT_FALSE(WaterStore::addHealthOnly(100, today, id(9), &prefs));

    WaterStore::setHealth(true, false, today, calendar, &prefs);
    // Unlike a logged drink, a health-only amount of 0 is refused and not raised to 1.
    EXPECT_FALSE(WaterStore::addHealthOnly(0, today, id(9), &prefs));
    EXPECT_TRUE(WaterStore::addHealthOnly(100, today, id(9), &prefs));
    // The queue was full, so adding id(9) dropped another old record and left 40; removing two
    // gives 38.
    auto trimmed = WaterStore::removePending({ id(9), id(7) }, &prefs);
    EXPECT_EQ(trimmed.pendingHealth.size(), 38u);

    // With nothing stored, the call is refused and must not leave a document behind.
    InMemoryPreferences empty;
    EXPECT_FALSE(WaterStore::addHealthOnly(100, today, id(1), &empty));
    EXPECT_EQ(empty.writeCount(WaterStore::storageKey), 0);
}

TEST_F(WaterFixture, SettingsAreClampedOnTheWayIn)
{
    struct GoalCase {
        int glasses, expected;
    } glassGoals[] = { { 0, 1 }, { 20, 16 }, { 5, 5 } };
    for (const auto& c : glassGoals) {
        // Sets a goal volume first, so the check below shows that a goal in glasses clears it.
        WaterStore::setGoalMilliliters(3000, today, calendar, &prefs);
        auto log = WaterStore::setGoal(c.glasses, today, calendar, &prefs);
        EXPECT_EQ(log.goal, c.expected);
        EXPECT_FALSE(log.goalVolume);
    }
    auto volume = WaterStore::setGoalMilliliters(2125, today, calendar, &prefs);
    EXPECT_EQ(volume.goalVolume, 2125);
    // 2125 / 250 = 8.5 glasses.
    EXPECT_EQ(volume.goal, 9); // 8.5 rounds up
    // Goal volumes are held to 250 to 8000 ml, glass sizes to 50 to 1000 ml and intervals to 1 to
    // 240 minutes.
    EXPECT_EQ(WaterStore::setGoalMilliliters(100, today, calendar, &prefs).goalVolume, 250);
    EXPECT_EQ(WaterStore::setGoalMilliliters(9000, today, calendar, &prefs).goalVolume, 8000);
    EXPECT_EQ(WaterStore::setGlassMilliliters(40, today, calendar, &prefs).glassMilliliters, 50);
    EXPECT_EQ(WaterStore::setGlassMilliliters(4000, today, calendar, &prefs).glassMilliliters, 1000);
    EXPECT_EQ(WaterStore::configure(0, "lime", false, true, &prefs).intervalMinutes, 1);
    EXPECT_EQ(WaterStore::configure(500, "lime", false, true, &prefs).intervalMinutes, 240);
}

TEST_F(WaterFixture, GlassSizeMovesCountOrTotal)
{
    WaterLog withDrinks = WaterLog::fresh("2026-03-10");
    withDrinks.drunk = 1000;
    withDrinks.drinks = std::vector<Drink> { { id(1), "Mug", 300 } };
    store(withDrinks);
    auto a = WaterStore::setGlassMilliliters(300, today, calendar, &prefs);
    // With own drinks the total is what counts, so it stays and the glasses are worked out again:
    // 1000 / 300 gives 3.
    EXPECT_EQ(a.glasses, 3);
    EXPECT_EQ(a.drunk, 1000);

    WaterLog plain = WaterLog::fresh("2026-03-10");
    plain.glasses = 4;
    store(plain);
    auto b = WaterStore::setGlassMilliliters(300, today, calendar, &prefs);
    EXPECT_EQ(b.glasses, 4);
    // Without own drinks the glass count stays and the total follows it: 4 x 300 = 1200.
    EXPECT_EQ(b.drunk, 1200);
}

TEST_F(WaterFixture, OwnDrinksAreCutAndCleaned)
{
    // Five entries against a limit of three, with one name too long and padded, and one amount
    // below and one above the range of 30 to 3000.
    std::vector<Drink> five { { id(1), "  " + std::string(30, 'a'), 10 }, { id(2), "Big", 5000 },
        { id(3), "Cup", 250 }, { id(4), "Four", 250 }, { id(5), "Five", 250 } };
    // A default has to name a listed drink, so this call leaves it unset.
    WaterStore::setDefaultDrink(id(3), today, calendar, &prefs);
    EXPECT_FALSE(WaterStore::read(&prefs)->defaultDrink); // no drinks yet
    auto log = WaterStore::setDrinks(five, today, calendar, &prefs);
    ASSERT_EQ(log.ownDrinks().size(), 3u);
    // The leading spaces go before the cut; otherwise they would take up two of the 24 characters.
    EXPECT_EQ(log.ownDrinks()[0].name, std::string(24, 'a'));
    EXPECT_EQ(log.ownDrinks()[0].milliliters, 30);
    EXPECT_EQ(log.ownDrinks()[1].milliliters, 3000);
    EXPECT_EQ(log.drunk, 0);

    EXPECT_EQ(WaterStore::setDefaultDrink(id(3), today, calendar, &prefs).defaultDrink, id(3));
    EXPECT_EQ(WaterStore::logDefault(today, calendar, &prefs).drunk, 250);
    auto cleared = WaterStore::setDrinks({}, today, calendar, &prefs);
    // Clearing leaves an empty list, which is not the same as no list at all.
    ASSERT_TRUE(cleared.drinks);
    EXPECT_TRUE(cleared.drinks->empty());
    EXPECT_FALSE(cleared.defaultDrink);
    // The default went with its drink, so the 250 ml glass is added to the 250 already logged.
    EXPECT_EQ(WaterStore::logDefault(today, calendar, &prefs).drunk, 500); // glass size
}

TEST_F(WaterFixture, UnitTextAndUnreadableDocuments)
{
    // A text that is not a known unit is stored as no unit.
    EXPECT_FALSE(WaterStore::setVolumeUnit(std::string("litre"), today, calendar, &prefs).volumeUnit);
    auto oz = WaterStore::setVolumeUnit(std::string("oz"), today, calendar, &prefs);
    // A stored unit wins over the region; only without one does the region decide, as the two
    // checks below show.
    EXPECT_TRUE(oz.usesOunces("es_ES"));
    WaterLog follow = oz;
    follow.volumeUnit.reset();
    EXPECT_TRUE(follow.usesOunces("en_US"));
    EXPECT_FALSE(follow.usesOunces("en_GB"));

    // A document missing a required key reads as none; its bytes are kept aside once.
    InMemoryPreferences damaged;
    damaged.setData(WaterStore::storageKey, bytesOf(R"({"glasses":1})"));
    EXPECT_FALSE(WaterStore::read(&damaged));
    // The first write would overwrite the unreadable text, so it is copied to the damaged key
    // beforehand. Logging then starts from a fresh log, which is why the total is just 100.
    WaterStore::log(100, today, calendar, id(1), &damaged);
    EXPECT_EQ(textOf(*damaged.data(WaterStore::damagedKey)), R"({"glasses":1})");
    EXPECT_EQ(WaterStore::read(&damaged)->drunk, 100);
}

TEST_F(WaterFixture, JsonFormLeavesAbsentFieldsOut)
{
    WaterLog log = WaterLog::fresh("2026-03-10");
    // The text is compared whole, so the order of keys is part of the expected form.
    EXPECT_EQ(dumpJson(log.toJson()),
        R"({"glasses":0,"goal":8,"day":"2026-03-10","glassMilliliters":250,"healthOn":false,"healthDenied":false,)"
        R"("pendingHealth":[],"intervalMinutes":60,"accentID":"coral","soundOn":true,"remindersOn":false,"needsArm":false})");
    log.lastDrink = Instant::sinceReferenceDate(1.5);
    log.drinks = std::vector<Drink> { { id(1), "Mug", 300 } };
    EXPECT_EQ(WaterLog::fromJson(log.toJson()), log);
    Json missing = log.toJson();
    missing.erase("needsArm");
    EXPECT_FALSE(WaterLog::fromJson(missing));
    Json nulled = log.toJson();
    // A null in a required field counts as missing and fails the document, whereas a null in an
    // optional field reads as absent.
    nulled["soundOn"] = nullptr;
    EXPECT_FALSE(WaterLog::fromJson(nulled));
    Json optionalNull = log.toJson();
    optionalNull["drunk"] = nullptr;
    EXPECT_TRUE(WaterLog::fromJson(optionalNull));
    Json wrongType = log.toJson();
    // Being optional does not excuse a wrong type: a number here makes the whole document
    // unreadable.
    wrongType["volumeUnit"] = 3;
    EXPECT_FALSE(WaterLog::fromJson(wrongType));

    // Every optional field present: dates in seconds since 2001, upper-case identifiers, stored order.
    log.nextReminder = Instant::sinceReferenceDate(800000000.25);
    log.drunk = 300;
    log.defaultDrink = id(1);
    log.volumeUnit = "oz";
    log.goalVolume = 2000;
    // The identifier goes in as lower case to show that writing changes it to upper case. The
    // whole-second date is written as 2, without a fraction.
    log.pendingHealth
        = { { *Uuid::fromText("aaaaaaaa-0000-4000-8000-00000000000b"), Instant::sinceReferenceDate(2), 300 } };
    EXPECT_EQ(dumpJson(log.toJson()),
        R"({"glasses":0,"goal":8,"lastDrink":1.5,"day":"2026-03-10","glassMilliliters":250,"healthOn":false,)"
        R"("healthDenied":false,"pendingHealth":[{"id":"AAAAAAAA-0000-4000-8000-00000000000B","date":2,)"
        R"("milliliters":300}],"nextReminder":800000000.25,"intervalMinutes":60,"accentID":"coral","soundOn":true,)"
        R"("remindersOn":false,"needsArm":false,"drunk":300,"drinks":[{"id":"00000000-0000-4000-8000-000000000011",)"
        R"("name":"Mug","milliliters":300}],"defaultDrink":"00000000-0000-4000-8000-000000000011","volumeUnit":"oz",)"
        R"("goalVolume":2000})");
    EXPECT_EQ(WaterLog::fromJson(log.toJson()), log);
}

TEST_F(WaterFixture, WithoutPreferencesTheSharedSuiteThenTheStandardOneIsUsed)
{
    InMemoryPreferences suite, standard;
    WaterStore::setStandardPreferences(&standard);
    // Passes no preferences, so the store has to choose: the standard one while no shared suite is
    // set, and the suite once there is one.
    WaterStore::setGoal(5, today, calendar);
    EXPECT_EQ(WaterStore::read(&standard)->goal, 5);
    WaterStore::setSharedSuite(&suite);
    WaterStore::setGoal(6, today, calendar);
    EXPECT_EQ(WaterStore::read(&suite)->goal, 6);
    // The suite took the second write alone; the standard preferences still hold the earlier goal.
    EXPECT_EQ(WaterStore::read(&standard)->goal, 5);
    // The store keeps both pointers beyond this test, and they point at locals, so they must be
    // cleared before the function returns.
    WaterStore::setSharedSuite(nullptr);
    WaterStore::setStandardPreferences(nullptr);
}

TEST(WaterAmount, TextsAndConversions)
{
    // 250 / 29.5735 = 8.45, shown as 8.5. In metric a size changes from millilitres to litres at
    // exactly 1000.
    EXPECT_EQ(WaterAmount::size(250, true, "en_US"), "8.5 oz");
    EXPECT_EQ(WaterAmount::size(250, false, "en_US"), "250 ml");
    EXPECT_EQ(WaterAmount::size(999, false, "en_US"), "999 ml");
    EXPECT_EQ(WaterAmount::size(1000, false, "en_US"), "1 L");
    EXPECT_EQ(WaterAmount::total(2000, true, "en_US"), "67.6 oz");
    EXPECT_EQ(WaterAmount::total(1500, false, "en_US"), "1.5 L");
    EXPECT_EQ(WaterAmount::total(2000, false, "en_US"), "2 L");
    EXPECT_EQ(WaterAmount::total(1234, false, "en_US"), "1.23 L");
    EXPECT_EQ(WaterAmount::total(1500, false, "es_ES"), "1,5 L");
    EXPECT_EQ(WaterAmount::label(250, "en_US"), "8.5 oz");
    // 236 ml is 7.98 oz, which rounds to 8.0 and loses its empty fraction.
    EXPECT_EQ(WaterAmount::label(236, "en_US"), "8 oz");
    // One rule: a glass of 8.5 oz is 8.5 oz as a size, a total and a label.
    EXPECT_EQ(WaterAmount::total(251, true, "en_US"), "8.5 oz");
    EXPECT_EQ(WaterAmount::label(251, "en_US"), "8.5 oz");
    EXPECT_EQ(WaterAmount::label(250, "de_DE"), "250 ml");
    // Totals and sizes group thousands; the label is a plain "%.1f".
    EXPECT_EQ(WaterAmount::total(100000, true, "en_US"), "3,381.4 oz");
    EXPECT_EQ(WaterAmount::size(100000, true, "en_US"), "3,381.4 oz");
    EXPECT_EQ(WaterAmount::label(100000, "en_US"), "3381.4 oz");
    // 8 x 29.5735 = 236.59, rounded to the nearest whole millilitre.
    EXPECT_EQ(WaterAmount::milliliters(8), 237);
    EXPECT_NEAR(WaterAmount::ounces(2000), 67.628, 0.001);
}

TEST(WaterDay, NextMidnightAcrossDst)
{
    Calendar madrid("Europe/Madrid");
    Instant lateSaturday = madrid.date(2024, 3, 30, 23, 59);
    EXPECT_EQ(WaterDay::nextMidnight(lateSaturday, madrid), madrid.date(2024, 3, 31));
    // Clocks go forward on this day, so it lasts 23 hours; adding 24 hours to its midnight would
    // give 01:00 on the Monday.
    Instant lateSunday = madrid.date(2024, 3, 31, 23, 59);
    EXPECT_EQ(WaterDay::nextMidnight(lateSunday, madrid), madrid.date(2024, 4, 1));
}

TEST(WaterStore, NewDayKeepsEveryOtherField)
{
    // Outside the fixture, "today" is a shared test value that falls on 2025-03-05, not the
    // fixture's day in 2026.
    WaterLog old = WaterLog::fresh("2025-03-04");
    old.glasses = 5;
    old.drunk = 1250;
    old.goalVolume = 2500;
    old.glassMilliliters = 300;
    old.healthOn = true;
    old.healthDenied = true;
    old.pendingHealth = { { num(1), today - 86400, 300 } };
    old.nextReminder = today - 3600;
    old.accentID = "mint";
    old.soundOn = false;
    old.remindersOn = true;
    old.needsArm = true;
    old.drinks = std::vector<Drink> { drink(2, 500) };
    old.defaultDrink = num(2);
    old.volumeUnit = "oz";
    Stored store(old);
    auto loaded = WaterStore::load(today, utc, &store.prefs);
    // Copies the whole old log and changes three fields, so any other field reset by the new day
    // shows up as a difference.
    WaterLog expected = old;
    expected.glasses = 0;
    expected.drunk = 0;
    expected.day = "2025-03-05";
    EXPECT_TRUE(loaded.rolledOver);
    EXPECT_EQ(loaded.log, expected);
    EXPECT_EQ(store.read(), expected);
}

TEST(WaterStore, EveryDatedOperationStartsTheNewDayFirst)
{
    WaterLog old = WaterLog::fresh("2025-03-04");
    old.glasses = 6;
    Stored store(old);
    // The goal is changed on a log from yesterday; without the new day coming first, the 6 old
    // glasses would be carried into today.
    WaterLog changed = WaterStore::setGoal(12, today, utc, &store.prefs);
    EXPECT_EQ(changed.glasses, 0);
    EXPECT_EQ(changed.drunk, 0);
    EXPECT_EQ(changed.day, "2025-03-05");
    EXPECT_EQ(changed.goal, 12);
    EXPECT_EQ(store.read(), changed);
}

TEST(WaterStore, DrinkAmountsAndGlassSizesBelowOne)
{
    Stored store(todayLog());
    EXPECT_EQ(WaterStore::log(-50, today, utc, num(1), &store.prefs).drunk, 1);

    // Only a stored log can hold a glass of 0 ml; it counts as 1.
    WaterLog zero = todayLog();
    zero.glasses = 2;
    zero.glassMilliliters = 0;
    Stored odd(zero);
    WaterLog logged = WaterStore::log(330, today, utc, num(1), &odd.prefs);
    // The earlier total uses the stored size, 2 x 0 = 0, so only the 330 counts. The division
    // takes the size as 1, giving 330 glasses.
    EXPECT_EQ(logged.drunk, 330);
    EXPECT_EQ(logged.glasses, 330);
    // 2000 / 1 is far above the limit, so the goal stops at 16.
    EXPECT_EQ(WaterStore::setGoalMilliliters(2000, today, utc, &odd.prefs).goal, 16);

    WaterLog off = todayLog();
    off.healthOn = false;
    Stored noHealth(off);
    EXPECT_TRUE(WaterStore::log(250, today, utc, num(1), &noHealth.prefs).pendingHealth.empty());
}

TEST(WaterStore, GoalFromMillilitres)
{
    struct Case {
        int ml, glass, volume, goal;
    };
    // The glasses are rounded to the nearest and then held to 1 to 16: 2000 / 300 = 6.67 gives 7,
    // 2375 / 250 = 9.5 gives 10, 250 / 1000 would give 0 and becomes 1, and 8000 / 50 = 160
    // becomes 16.
    for (const auto& c : std::vector<Case> {
             { 2000, 300, 2000, 7 }, { 2375, 250, 2375, 10 }, { 250, 1000, 250, 1 }, { 8000, 50, 8000, 16 } }) {
        WaterLog log = todayLog();
        log.glassMilliliters = c.glass;
        Stored store(log);
        WaterLog after = WaterStore::setGoalMilliliters(c.ml, today, utc, &store.prefs);
        EXPECT_EQ(after.goalVolume, c.volume) << c.ml << " of " << c.glass;
        EXPECT_EQ(after.goal, c.goal) << c.ml << " of " << c.glass;
    }
}

TEST(WaterStore, GlassSizeWithoutATotalOrWithAStaleOne)
{
    struct Case {
        const char* what;
        int glasses;
        std::optional<int> drunk;
        bool ownDrinks;
        int expectGlasses;
        std::optional<int> expectDrunk;
    };
    // In the first case the total is taken as 4 x 250 = 1000, which makes 3 glasses of 300, yet no
    // total is stored. In the second the stored 1100 gives way to 4 x 300 = 1200.
    const std::vector<Case> cases {
        { "own drinks, glass count only", 4, std::nullopt, true, 3, std::nullopt },
        { "no own drinks, with a total", 4, 1100, false, 4, 1200 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WaterLog log = todayLog();
        log.glasses = c.glasses;
        log.drunk = c.drunk;
        if (c.ownDrinks) log.drinks = std::vector<Drink> { drink(1, 330) };
        Stored store(log);
        WaterLog after = WaterStore::setGlassMilliliters(300, today, utc, &store.prefs);
        EXPECT_EQ(after.glassMilliliters, 300);
        EXPECT_EQ(after.glasses, c.expectGlasses);
        EXPECT_EQ(after.drunk, c.expectDrunk);
    }
}

TEST(WaterStore, OwnDrinkNamesAndTheDayTotal)
{
    WaterLog log = todayLog();
    log.glasses = 3;
    // Names the fourth drink of the list below, which falls to the limit of three.
    log.defaultDrink = num(4);
    Stored store(log);
    WaterLog after
        = WaterStore::setDrinks({ drink(1, 330, "\nBig\n"), drink(2, 330, std::string(23, 'x') + " tail"),
                                        drink(3, 330, "Cup"), drink(4, 500) },
            today, utc, &store.prefs);
    ASSERT_EQ(after.ownDrinks().size(), 3u);
    EXPECT_EQ(after.ownDrinks()[0].name, "Big");
    EXPECT_EQ(after.ownDrinks()[1].name, std::string(23, 'x') + " "); // the cut is not trimmed again
    // 3 x 250 = 750.
    EXPECT_EQ(after.drunk, 750); // the glasses' total is fixed before the drinks change
    EXPECT_FALSE(after.defaultDrink); // its drink was the fourth

    // Shows that the name limit counts characters and not bytes: 24 of these take 72 bytes, while
    // a cut at 24 bytes would leave 8.
    const std::string mug = "\xE2\x98\x95"; // one character, three bytes
    std::string thirtyMugs, twentyFourMugs;
    for (int i = 0; i < 30; ++i) thirtyMugs += mug;
    for (int i = 0; i < 24; ++i) twentyFourMugs += mug;
    WaterStore::setDefaultDrink(num(6), today, utc, &store.prefs);
    WaterStore::setDrinks({ drink(6, 400, thirtyMugs) }, today, utc, &store.prefs);
    // Repeated because the drink is listed only now; the list is then set once more to show that
    // the default outlives it.
    WaterStore::setDefaultDrink(num(6), today, utc, &store.prefs);
    after = WaterStore::setDrinks({ drink(6, 400, thirtyMugs) }, today, utc, &store.prefs);
    EXPECT_EQ(after.ownDrinks()[0].name, twentyFourMugs);
    EXPECT_EQ(after.defaultDrink, num(6)); // still one of the kept drinks
}

TEST(WaterStore, UnitTexts)
{
    InMemoryPreferences prefs;
    struct Case {
        std::optional<std::string> unit;
        std::optional<std::string> stored;
        bool us, germany;
    };
    // The cases share one store, so their order matters: "OZ" follows a stored "oz" and must clear
    // it, leaving the region to decide.
    for (const auto& c : std::vector<Case> { { "ml", "ml", false, false }, { "oz", "oz", true, true },
             { "OZ", std::nullopt, true, false }, { "", std::nullopt, true, false },
             { std::nullopt, std::nullopt, true, false } }) {
        WaterLog after = WaterStore::setVolumeUnit(c.unit, today, utc, &prefs);
        EXPECT_EQ(after.volumeUnit, c.stored) << c.unit.value_or("<none>");
        EXPECT_EQ(after.usesOunces("en_US"), c.us) << c.unit.value_or("<none>");
        EXPECT_EQ(after.usesOunces("de_DE"), c.germany) << c.unit.value_or("<none>");
    }
}

TEST(WaterStore, ReminderOperationsKeepTheStoredDay)
{
    WaterLog old = WaterLog::fresh("2020-01-01");
    old.glasses = 5;
    old.needsArm = true;
    Stored store(old);
    // These calls take no date, so they cannot start a new day; the log stays on its 2020 day with
    // its 5 glasses.
    for (auto [minutes, expected] : std::vector<std::pair<int, int>> { { -5, 1 }, { 1, 1 }, { 240, 240 } }) {
        WaterLog after = WaterStore::configure(minutes, "sky", false, true, &store.prefs);
        EXPECT_EQ(after.intervalMinutes, expected) << minutes;
        EXPECT_EQ(after.accentID, "sky");
        EXPECT_FALSE(after.soundOn);
        EXPECT_TRUE(after.remindersOn);
        EXPECT_EQ(after.day, "2020-01-01");
        EXPECT_EQ(after.glasses, 5);
    }
    // Noting the scheduled time also lowers needsArm, which was set in the stored log.
    WaterLog scheduled = WaterStore::noteScheduled(today + 3600, &store.prefs);
    EXPECT_EQ(scheduled.nextReminder, today + 3600);
    EXPECT_FALSE(scheduled.needsArm);
    EXPECT_EQ(scheduled.day, "2020-01-01");
    EXPECT_EQ(store.read(), scheduled);
    // Passing no time clears the one stored before.
    EXPECT_FALSE(WaterStore::noteScheduled(std::nullopt, &store.prefs).nextReminder);
}

TEST(WaterStore, HealthOnlyRecords)
{
    WaterLog log = todayLog();
    log.glasses = 2;
    Stored store(log);
    EXPECT_FALSE(WaterStore::addHealthOnly(250, today, num(1), &store.prefs)); // health off
    log.healthOn = true;
    // The first store holds its own written copy, so the changed log has to be stored again to
    // take effect.
    WaterStore::replace(log, &store.prefs);
    // 45 records against a limit of 40 drop the first five, so the sixth is now at the front.
    for (std::uint8_t i = 1; i <= 45; ++i) EXPECT_TRUE(WaterStore::addHealthOnly(i, today, num(i), &store.prefs));
    WaterLog kept = store.read();
    ASSERT_EQ(kept.pendingHealth.size(), 40u);
    EXPECT_EQ(kept.pendingHealth.front().id, num(6));
    // A health-only record touches neither the glass count, the total nor the time of the last
    // drink.
    EXPECT_EQ(kept.glasses, 2);
    EXPECT_FALSE(kept.drunk);
    EXPECT_FALSE(kept.lastDrink);

    // Identifiers not in the queue are ignored, and the records that remain keep their order.
    WaterLog after = WaterStore::removePending({ num(6), num(8), num(99) }, &store.prefs);
    ASSERT_EQ(after.pendingHealth.size(), 38u);
    EXPECT_EQ(after.pendingHealth[0].id, num(7));
    EXPECT_EQ(after.pendingHealth[1].id, num(9));
}

TEST(WaterAmount, MoreAmountTexts)
{
    EXPECT_EQ(WaterAmount::milliliters(8.5), 251);
    EXPECT_EQ(WaterAmount::milliliters(1), 30);
    // Negative amounts are not clamped; -29.57 rounds to -30, mirroring the positive case.
    EXPECT_EQ(WaterAmount::milliliters(-1), -30);
    EXPECT_EQ(WaterAmount::size(296, true, "en_US"), "10 oz"); // no fraction digit when whole
    EXPECT_EQ(WaterAmount::size(250, true, "de_DE"), "8,5 oz");
    EXPECT_EQ(WaterAmount::size(1500, false, "en_US"), "1.5 L");
    // A total is given in litres even below 1000 ml, where a size would read "250 ml".
    EXPECT_EQ(WaterAmount::total(250, false, "en_US"), "0.25 L");
    EXPECT_EQ(WaterAmount::total(1234567, false, "en_US"), "1,234.57 L");
    EXPECT_EQ(WaterAmount::label(296, "en_US"), "10 oz");
    EXPECT_EQ(WaterAmount::label(500, "en_GB"), "500 ml");
}

TEST(WaterDay, NextMidnightInTheCalendarsZone)
{
    // Clocks go back on this day, so it lasts 25 hours and a fixed step of 24 would miss the
    // midnight.
    EXPECT_EQ(WaterDay::nextMidnight(berlin.date(2025, 10, 26, 23, 59), berlin), berlin.date(2025, 10, 27));
    EXPECT_EQ(WaterDay::nextMidnight(utc.date(2025, 12, 31, 23, 59), utc), utc.date(2026, 1, 1));
    // 23:30 UTC is already the next day in Berlin.
    EXPECT_EQ(WaterDay::nextMidnight(utc.date(2025, 3, 5, 23, 30), berlin), berlin.date(2025, 3, 7));
}
