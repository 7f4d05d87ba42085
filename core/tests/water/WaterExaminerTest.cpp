// Water cases the store's own suite leaves out: the stated constants, the
// derived values, every required key, what survives a new day, the clamps
// of derived counts, the reminder operations that keep the day, and a few
// more amount texts.

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/foundation/Calendar.h"
#include "core/foundation/Json.h"
#include "core/water/BexoDrink.h"
#include "core/water/BexoWaterAmount.h"
#include "core/water/BexoWaterLog.h"
#include "core/water/BexoWaterStore.h"
#include "platform/memory/InMemoryPreferences.h"

namespace bexo {
namespace {

// Equal numbers give equal IDs, so a test can rebuild the ID it expects. The number fills the last
// byte and byte 6 carries the UUID version, 4; the rest stay zero.
Uuid num(std::uint8_t n)
{
    Uuid::Bytes b {};
    b[6] = 0x40;
    b[15] = n;
    return Uuid(b);
}

const Calendar utc("UTC");
const Calendar berlin("Europe/Berlin");
// Built from utc, so it must stay below it: globals in one file are initialised in order of
// definition.
const Instant today = utc.date(2025, 3, 5, 12);

BexoWaterLog todayLog()
{
    return BexoWaterLog::fresh("2025-03-05");
}

BexoDrink drink(std::uint8_t id, int ml, std::string name = "Mug")
{
    return BexoDrink { num(id), std::move(name), ml };
}

// A store holding `log`.
struct Stored {
    InMemoryPreferences prefs;
    // Each Stored owns its preferences, so cases do not see one another's logs. read() can
    // dereference its result because a log was written here.
    explicit Stored(const BexoWaterLog& log) { BexoWaterStore::replace(log, &prefs); }
    BexoWaterLog read() { return *BexoWaterStore::read(&prefs); }
};

} // namespace

TEST(WaterExaminer, Constants)
{
    EXPECT_EQ(BexoWaterLog::defaultGoal, 8);
    EXPECT_EQ(BexoWaterLog::defaultGlassMilliliters, 250);
    EXPECT_EQ(BexoDrink::maximum, 3);
    EXPECT_TRUE(BexoDrink::range.contains(30));
    EXPECT_TRUE(BexoDrink::range.contains(3000));
    EXPECT_FALSE(BexoDrink::range.contains(29));
    EXPECT_FALSE(BexoDrink::range.contains(3001));
    EXPECT_STREQ(BexoWaterStore::storageKey, "bexo.water.log");
    EXPECT_EQ(BexoWaterAmount::millilitersPerOunce, 29.5735);
}

TEST(WaterExaminer, DerivedValues)
{
    BexoWaterLog log = todayLog();
    log.glasses = 3;
    // With neither volume set, both totals come from the glass size: 3 x 250 = 750 and 8 x 250 =
    // 2000. Once set, the volumes win over the counts.
    EXPECT_EQ(log.milliliters(), 750);
    EXPECT_EQ(log.goalMilliliters(), 2000);
    EXPECT_TRUE(log.ownDrinks().empty());
    EXPECT_FALSE(log.defaultDrinkItem());
    EXPECT_EQ(log.defaultMilliliters(), 250);
    log.drunk = 900;
    log.goalVolume = 2125;
    log.drinks = std::vector<BexoDrink> { drink(1, 330), drink(2, 500) };
    log.defaultDrink = num(2);
    EXPECT_EQ(log.milliliters(), 900);
    EXPECT_EQ(log.goalMilliliters(), 2125);
    EXPECT_EQ(log.defaultDrinkItem(), drink(2, 500));
    EXPECT_EQ(log.defaultMilliliters(), 500);
    log.defaultDrink = num(9);
    EXPECT_FALSE(log.defaultDrinkItem());
    EXPECT_EQ(log.defaultMilliliters(), 250);
}

TEST(WaterExaminer, EveryRequiredKeyIsRequired)
{
    for (const char* key : { "glasses", "goal", "day", "glassMilliliters", "healthOn", "healthDenied", "pendingHealth",
             "intervalMinutes", "accentID", "soundOn", "remindersOn", "needsArm" }) {
        SCOPED_TRACE(key);
        BexoWaterLog log = todayLog();
        log.glasses = 4;
        Json doc = log.toJson();
        doc.erase(key);
        EXPECT_FALSE(BexoWaterLog::fromJson(doc));
        InMemoryPreferences prefs;
        prefs.setData(BexoWaterStore::storageKey, bytesOf(dumpJson(doc)));
        // A record that does not decode is treated as absent: load returns a fresh log for today
        // and does not report a new day.
        auto loaded = BexoWaterStore::load(today, utc, &prefs);
        EXPECT_EQ(loaded.log, todayLog());
        EXPECT_FALSE(loaded.rolledOver);
    }
}

TEST(WaterExaminer, NewDayKeepsEveryOtherField)
{
    BexoWaterLog old = BexoWaterLog::fresh("2025-03-04");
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
    old.drinks = std::vector<BexoDrink> { drink(2, 500) };
    old.defaultDrink = num(2);
    old.volumeUnit = "oz";
    Stored store(old);
    auto loaded = BexoWaterStore::load(today, utc, &store.prefs);
    // The queued entry from the day before and the past reminder time are carried over. The total
    // becomes 0 rather than empty, and load also writes the new log back to the store.
    BexoWaterLog expected = old;
    expected.glasses = 0;
    expected.drunk = 0;
    expected.day = "2025-03-05";
    EXPECT_TRUE(loaded.rolledOver);
    EXPECT_EQ(loaded.log, expected);
    EXPECT_EQ(store.read(), expected);
}

TEST(WaterExaminer, EveryDatedOperationStartsTheNewDayFirst)
{
    BexoWaterLog old = BexoWaterLog::fresh("2025-03-04");
    old.glasses = 6;
    Stored store(old);
    // setGoal rolls the stored log over before changing it, so the 6 glasses of the day before do
    // not count towards the new day's goal.
    BexoWaterLog changed = BexoWaterStore::setGoal(12, today, utc, &store.prefs);
    EXPECT_EQ(changed.glasses, 0);
    EXPECT_EQ(changed.drunk, 0);
    EXPECT_EQ(changed.day, "2025-03-05");
    EXPECT_EQ(changed.goal, 12);
    EXPECT_EQ(store.read(), changed);
}

TEST(WaterExaminer, DrinkAmountsAndGlassSizesBelowOne)
{
    Stored store(todayLog());
    EXPECT_EQ(BexoWaterStore::log(-50, today, utc, num(1), &store.prefs).drunk, 1);

    // Only a stored log can hold a glass of 0 ml; it counts as 1.
    BexoWaterLog zero = todayLog();
    zero.glasses = 2;
    zero.glassMilliliters = 0;
    Stored odd(zero);
    // The 2 glasses hold 2 x 0 = 0 ml, so the total is just the 330. The count is that total
    // divided by a size raised to 1, which also avoids a division by zero. The goal below has a
    // cap that the count lacks: 2000 / 1 stops at 16.
    BexoWaterLog logged = BexoWaterStore::log(330, today, utc, num(1), &odd.prefs);
    EXPECT_EQ(logged.drunk, 330);
    EXPECT_EQ(logged.glasses, 330);
    EXPECT_EQ(BexoWaterStore::setGoalMilliliters(2000, today, utc, &odd.prefs).goal, 16);

    BexoWaterLog off = todayLog();
    off.healthOn = false;
    Stored noHealth(off);
    EXPECT_TRUE(BexoWaterStore::log(250, today, utc, num(1), &noHealth.prefs).pendingHealth.empty());
}

TEST(WaterExaminer, GoalFromMillilitres)
{
    struct Case {
        int ml, glass, volume, goal;
    };
    // The volume is stored as given, while the goal in glasses is rounded and held between 1 and
    // 16: 2000 / 300 = 6.67 gives 7, 2375 / 250 = 9.5 gives 10, 250 / 1000 = 0.25 is raised to 1
    // and 8000 / 50 = 160 is cut to 16.
    for (const auto& c : std::vector<Case> {
             { 2000, 300, 2000, 7 }, { 2375, 250, 2375, 10 }, { 250, 1000, 250, 1 }, { 8000, 50, 8000, 16 } }) {
        BexoWaterLog log = todayLog();
        log.glassMilliliters = c.glass;
        Stored store(log);
        BexoWaterLog after = BexoWaterStore::setGoalMilliliters(c.ml, today, utc, &store.prefs);
        EXPECT_EQ(after.goalVolume, c.volume) << c.ml << " of " << c.glass;
        EXPECT_EQ(after.goal, c.goal) << c.ml << " of " << c.glass;
    }
}

TEST(WaterExaminer, GlassSizeWithoutATotalOrWithAStaleOne)
{
    struct Case {
        const char* what;
        int glasses;
        std::optional<int> drunk;
        bool ownDrinks;
        int expectGlasses;
        std::optional<int> expectDrunk;
    };
    // Own drinks decide what a new glass size preserves. With them the volume stands: 4 x 250 =
    // 1000 ml is 3.33 glasses of 300, so 3, and the total stays empty. Without them the count
    // stands: 4 x 300 = 1200 replaces the 1100.
    const std::vector<Case> cases {
        { "own drinks, glass count only", 4, std::nullopt, true, 3, std::nullopt },
        { "no own drinks, with a total", 4, 1100, false, 4, 1200 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BexoWaterLog log = todayLog();
        log.glasses = c.glasses;
        log.drunk = c.drunk;
        if (c.ownDrinks) log.drinks = std::vector<BexoDrink> { drink(1, 330) };
        Stored store(log);
        BexoWaterLog after = BexoWaterStore::setGlassMilliliters(300, today, utc, &store.prefs);
        EXPECT_EQ(after.glassMilliliters, 300);
        EXPECT_EQ(after.glasses, c.expectGlasses);
        EXPECT_EQ(after.drunk, c.expectDrunk);
    }
}

TEST(WaterExaminer, OwnDrinkNamesAndTheDayTotal)
{
    BexoWaterLog log = todayLog();
    log.glasses = 3;
    log.defaultDrink = num(4);
    Stored store(log);
    // Names are trimmed first and then cut to 24 characters, which leaves 23 x and the space. The
    // list stops at three drinks, so the default, number 4, is cleared.
    BexoWaterLog after
        = BexoWaterStore::setDrinks({ drink(1, 330, "\nBig\n"), drink(2, 330, std::string(23, 'x') + " tail"),
                                        drink(3, 330, "Cup"), drink(4, 500) },
            today, utc, &store.prefs);
    ASSERT_EQ(after.ownDrinks().size(), 3u);
    EXPECT_EQ(after.ownDrinks()[0].name, "Big");
    EXPECT_EQ(after.ownDrinks()[1].name, std::string(23, 'x') + " "); // the cut is not trimmed again
    EXPECT_EQ(after.drunk, 750); // the glasses' total is fixed before the drinks change
    EXPECT_FALSE(after.defaultDrink); // its drink was the fourth

    const std::string mug = "\xE2\x98\x95"; // one character, three bytes
    std::string thirtyMugs, twentyFourMugs;
    // The limit counts characters, not bytes: 24 mugs take 72 bytes, whereas a cut at 24 bytes
    // would leave 8.
    for (int i = 0; i < 30; ++i) thirtyMugs += mug;
    for (int i = 0; i < 24; ++i) twentyFourMugs += mug;
    BexoWaterStore::setDefaultDrink(num(6), today, utc, &store.prefs);
    BexoWaterStore::setDrinks({ drink(6, 400, thirtyMugs) }, today, utc, &store.prefs);
    // Drink 6 is now in the stored list, so this default names a real drink, and the next
    // setDrinks, which keeps that ID, must leave it set.
    BexoWaterStore::setDefaultDrink(num(6), today, utc, &store.prefs);
    after = BexoWaterStore::setDrinks({ drink(6, 400, thirtyMugs) }, today, utc, &store.prefs);
    EXPECT_EQ(after.ownDrinks()[0].name, twentyFourMugs);
    EXPECT_EQ(after.defaultDrink, num(6)); // still one of the kept drinks
}

TEST(WaterExaminer, UnitTexts)
{
    InMemoryPreferences prefs;
    struct Case {
        std::optional<std::string> unit;
        std::optional<std::string> stored;
        bool us, germany;
    };
    // Just the exact ml and oz are stored; the other values clear the unit and leave the choice to
    // the locale. The cases share one store, so OZ coming after oz also shows that the earlier
    // unit is not kept.
    for (const auto& c : std::vector<Case> { { "ml", "ml", false, false }, { "oz", "oz", true, true },
             { "OZ", std::nullopt, true, false }, { "", std::nullopt, true, false },
             { std::nullopt, std::nullopt, true, false } }) {
        BexoWaterLog after = BexoWaterStore::setVolumeUnit(c.unit, today, utc, &prefs);
        EXPECT_EQ(after.volumeUnit, c.stored) << c.unit.value_or("<none>");
        EXPECT_EQ(after.usesOunces("en_US"), c.us) << c.unit.value_or("<none>");
        EXPECT_EQ(after.usesOunces("de_DE"), c.germany) << c.unit.value_or("<none>");
    }
}

TEST(WaterExaminer, ReminderOperationsKeepTheStoredDay)
{
    BexoWaterLog old = BexoWaterLog::fresh("2020-01-01");
    old.glasses = 5;
    old.needsArm = true;
    Stored store(old);
    // configure takes no date, so it has nothing to start a new day from and the old day keeps its
    // 5 glasses. An interval below 1 becomes 1.
    for (auto [minutes, expected] : std::vector<std::pair<int, int>> { { -5, 1 }, { 1, 1 }, { 240, 240 } }) {
        BexoWaterLog after = BexoWaterStore::configure(minutes, "sky", false, true, &store.prefs);
        EXPECT_EQ(after.intervalMinutes, expected) << minutes;
        EXPECT_EQ(after.accentID, "sky");
        EXPECT_FALSE(after.soundOn);
        EXPECT_TRUE(after.remindersOn);
        EXPECT_EQ(after.day, "2020-01-01");
        EXPECT_EQ(after.glasses, 5);
    }
    // Noting a time also clears needsArm; passing no time clears the stored one.
    BexoWaterLog scheduled = BexoWaterStore::noteScheduled(today + 3600, &store.prefs);
    EXPECT_EQ(scheduled.nextReminder, today + 3600);
    EXPECT_FALSE(scheduled.needsArm);
    EXPECT_EQ(scheduled.day, "2020-01-01");
    EXPECT_EQ(store.read(), scheduled);
    EXPECT_FALSE(BexoWaterStore::noteScheduled(std::nullopt, &store.prefs).nextReminder);
}

TEST(WaterExaminer, HealthOnlyRecords)
{
    BexoWaterLog log = todayLog();
    log.glasses = 2;
    Stored store(log);
    EXPECT_FALSE(BexoWaterStore::addHealthOnly(250, today, num(1), &store.prefs)); // health off
    log.healthOn = true;
    BexoWaterStore::replace(log, &store.prefs);
    // The queue holds 40 entries and drops the oldest: of the 45 added, 1 to 5 go and 6 moves to
    // the front. The calls still return true, and glasses, total and last drink stay untouched.
    for (std::uint8_t i = 1; i <= 45; ++i) EXPECT_TRUE(BexoWaterStore::addHealthOnly(i, today, num(i), &store.prefs));
    BexoWaterLog kept = store.read();
    ASSERT_EQ(kept.pendingHealth.size(), 40u);
    EXPECT_EQ(kept.pendingHealth.front().id, num(6));
    EXPECT_EQ(kept.glasses, 2);
    EXPECT_FALSE(kept.drunk);
    EXPECT_FALSE(kept.lastDrink);

    // An ID that is not queued, 99 here, is ignored, so 40 - 2 = 38 remain. Order is kept: with 6
    // and 8 gone, 7 and 9 lead.
    BexoWaterLog after = BexoWaterStore::removePending({ num(6), num(8), num(99) }, &store.prefs);
    ASSERT_EQ(after.pendingHealth.size(), 38u);
    EXPECT_EQ(after.pendingHealth[0].id, num(7));
    EXPECT_EQ(after.pendingHealth[1].id, num(9));
}

TEST(WaterExaminer, MoreAmountTexts)
{
    // Rounded to the nearest, not cut: 8.5 x 29.5735 = 251.37 gives 251 and 29.57 gives 30; -1
    // mirrors 1.
    EXPECT_EQ(BexoWaterAmount::milliliters(8.5), 251);
    EXPECT_EQ(BexoWaterAmount::milliliters(1), 30);
    EXPECT_EQ(BexoWaterAmount::milliliters(-1), -30);
    // 296 / 29.5735 = 10.01 is 10.0 at one digit, which size shortens to 10 while label keeps the
    // digit. The locale sets the decimal mark and, for label, which takes no unit flag, the unit
    // too.
    EXPECT_EQ(BexoWaterAmount::size(296, true, "en_US"), "10 oz"); // no fraction digit when whole
    EXPECT_EQ(BexoWaterAmount::size(250, true, "de_DE"), "8,5 oz");
    EXPECT_EQ(BexoWaterAmount::size(1500, false, "en_US"), "1.5 L");
    EXPECT_EQ(BexoWaterAmount::total(250, false, "en_US"), "0.25 L");
    EXPECT_EQ(BexoWaterAmount::total(1234567, false, "en_US"), "1,234.57 L");
    EXPECT_EQ(BexoWaterAmount::label(296, "en_US"), "10.0 oz");
    EXPECT_EQ(BexoWaterAmount::label(500, "en_GB"), "500 ml");
}

TEST(WaterExaminer, NextMidnightInTheCalendarsZone)
{
    // This Berlin day has 25 hours because summer time ends, so adding 24 hours to its start would
    // give 23:00 rather than the next midnight.
    EXPECT_EQ(BexoWaterDay::nextMidnight(berlin.date(2025, 10, 26, 23, 59), berlin), berlin.date(2025, 10, 27));
    EXPECT_EQ(BexoWaterDay::nextMidnight(utc.date(2025, 12, 31, 23, 59), utc), utc.date(2026, 1, 1));
    // 23:30 UTC is already the next day in Berlin.
    EXPECT_EQ(BexoWaterDay::nextMidnight(utc.date(2025, 3, 5, 23, 30), berlin), berlin.date(2025, 3, 7));
}

} // namespace bexo
