/*
 * Checks the water step's small value type on its own and then against a model. A value is seeded
 * from a stored log and a locale, changed by plus and minus within bounds, turned into captions,
 * and finally saved back as a goal and default drink. Glasses and bottles keep separate counts,
 * and the chosen vessel decides which one the counter, the words and the save use.
 */
#include <gtest/gtest.h>

#include "app/model/TimerModel.h"
#include "app/onboarding/OnboardingWater.h"
#include "app/tests/model/ModelTestRig.h"
#include "app/tests/onboarding/OnboardingTestSupport.h"

using namespace bexo;
using bexo::testing::LanguageScope;
using bexo::testing::ModelTestRig;

namespace {

// Leaving out the unit makes seeding fall back on the locale; passing one overrides it.
WaterLog logWith(int goal, std::optional<std::string> unit = std::nullopt)
{
    WaterLog log = WaterLog::fresh("2023-03-16");
    log.goal = goal;
    log.volumeUnit = std::move(unit);
    return log;
}

WaterLog withDefaultDrink(WaterLog log, int milliliters, std::optional<int> goalVolume)
{
    const Drink drink { Uuid::random(), "Flask", milliliters };
    log.drinks = std::vector<Drink> { drink };
    // The default is stored as an id, so it must name a drink that is in the log's own list.
    log.defaultDrink = drink.id;
    log.goalVolume = goalVolume;
    return log;
}

} // namespace

TEST(OnboardingWater, SeedsFromTheLog)
{
    struct Case {
        const char* what;
        WaterLog log;
        const char* locale;
        // In order: whether a bottle is used, its millilitres, the bottle count and the glass
        // count.
        OnboardingWater seeded;
    };
    // The bottle count is the goal over the bottle size, rounded and kept within 1 to 6. So 2000 /
    // 500 gives 4, 8000 / 500 gives 16 and is cut to 6, 2000 / 750 is about 2.7 and becomes 3, and
    // 250 / 3000 is raised to 1.
    const Case cases[] = {
        { "defaults", logWith(8), "en_GB", { false, 750, 3, 8 } },
        { "14 glasses open on 12", logWith(14), "en_GB", { false, 750, 3, 12 } },
        { "0 glasses open on 1", logWith(0), "en_GB", { false, 750, 3, 1 } },
        { "oz in a metric locale", logWith(8, "oz"), "es_ES", { false, 710, 3, 8 } },
        { "no unit in a US locale", logWith(8), "en_US", { false, 710, 3, 8 } },
        { "ml in a US locale", logWith(8, "ml"), "en_US", { false, 750, 3, 8 } },
        { "500 ml with 2000 ml", withDefaultDrink(logWith(8), 500, 2000), "en_GB", { true, 500, 4, 8 } },
        { "500 ml with 8000 ml", withDefaultDrink(logWith(8), 500, 8000), "en_GB", { true, 500, 6, 8 } },
        // No goal in millilitres: 8 glasses of 250 ml over a 750 ml bottle.
        { "goal from glasses", withDefaultDrink(logWith(8), 750, std::nullopt), "en_GB", { true, 750, 3, 8 } },
        { "a tiny goal", withDefaultDrink(logWith(8), 3000, 250), "en_GB", { true, 3000, 1, 8 } },
    };
    // A default drink switches the seed to the bottle, yet the glass count still comes from the
    // goal in glasses.
    for (const Case& c : cases) {
        const OnboardingWater w = OnboardingWater::seeded(c.log, c.locale);
        EXPECT_EQ(w.fromBottle, c.seeded.fromBottle) << c.what;
        EXPECT_EQ(w.bottleMl, c.seeded.bottleMl) << c.what;
        EXPECT_EQ(w.bottles, c.seeded.bottles) << c.what;
        EXPECT_EQ(w.glasses, c.seeded.glasses) << c.what;
    }
}

// A damaged log may hold a drink of no size: the bottle count divides by at
// least 1 ml and stays within 1 to 6 instead of turning an infinity into an
// integer.
TEST(OnboardingWater, ADrinkOfNoSizeStillSeedsOneToSixBottles)
{
    for (const int milliliters : { 0, -250 }) {
        // Even the smallest goal divided by 1 ml would be 250 bottles, so these cases press on the
        // upper limit.
        for (const int goal : { 250, 2000, 8000 }) {
            const OnboardingWater w = OnboardingWater::seeded(withDefaultDrink(logWith(8), milliliters, goal), "en_GB");
            EXPECT_TRUE(w.fromBottle);
            EXPECT_GE(w.bottles, 1) << milliliters << " " << goal;
            EXPECT_LE(w.bottles, 6) << milliliters << " " << goal;
        }
    }
}

TEST(OnboardingWater, BottleSizesInEachUnit)
{
    EXPECT_EQ(OnboardingWater::bottleSizes(false), (std::vector<int> { 500, 750, 1000, 1200 }));
    // The ounce sizes are kept as whole millilitres: 24 US fluid ounces of about 29.57 ml come to
    // 710.
    EXPECT_EQ(OnboardingWater::bottleSizes(true), (std::vector<int> { 500, 710, 946, 1183 }));
    const OnboardingWater w;
    std::vector<std::string> metric;
    for (int ml : OnboardingWater::bottleSizes(false)) metric.push_back(w.sizeText(ml, logWith(8), "en_GB"));
    EXPECT_EQ(metric, (std::vector<std::string> { "500 ml", "750 ml", "1 L", "1.2 L" }));
    // The log's unit wins over the metric locale here, just as it does when seeding.
    EXPECT_EQ(w.sizeText(710, logWith(8, "oz"), "en_GB"), "24 oz");
}

TEST(OnboardingWater, TheCounterItsBoundsAndWords)
{
    LanguageScope english(TextLanguage::english);
    OnboardingWater w;
    w.glasses = 1;
    w.minus();
    EXPECT_EQ(w.glasses, 1);
    EXPECT_EQ(w.unitWord(), "glass");
    // The counter goes up to 16 although seeding stops at 12, so the two limits must not be
    // merged.
    w.glasses = 16;
    w.plus();
    EXPECT_EQ(w.glasses, 16);
    EXPECT_EQ(w.count(), 16);
    // A glass counts as 250 ml, so 16 of them make 4000 ml, shown as 4 L.
    EXPECT_EQ(w.caption(logWith(8), "en_GB"), "glasses \u00B7 4 L a day");

    w.fromBottle = true;
    w.bottles = 6;
    w.plus();
    EXPECT_EQ(w.bottles, 6);
    EXPECT_EQ(w.unitWord(), "bottles");
    w.bottles = 1;
    w.minus();
    EXPECT_EQ(w.count(), 1);
    EXPECT_EQ(w.unitWord(), "bottle");
    // The bottle size was never set here, so this also pins the default of 750 ml.
    EXPECT_EQ(w.caption(logWith(8), "en_GB"), "bottle \u00B7 0.75 L a day");
    // The glasses count is its own.
    EXPECT_EQ(w.glasses, 16);

    LanguageScope spanish(TextLanguage::spanish);
    w.bottles = 2;
    // The language scope picks the word and the locale argument the decimal comma: 2 x 750 ml is
    // 1.5 L, written 1,5.
    EXPECT_EQ(w.caption(logWith(8), "es_ES"), "botellas \u00B7 1,5 L al día");
}

TEST(OnboardingWater, SavingGlassesOrABottle)
{
    ModelTestRig rig;
    const auto model = rig.build();
    const Drink mug { Uuid::random(), "Mug", 300 };
    const Drink flask { Uuid::random(), "Flask", 750 };
    const Drink cup { Uuid::random(), "Cup", 200 };

    // Glasses: the default drink clears, the drinks stay.
    model->water().setDrinks({ mug, flask });
    // A default is set beforehand, so its absence after the save proves that saving glasses clears
    // it.
    model->water().setDefaultDrink(flask.id);
    OnboardingWater glasses;
    glasses.glasses = 10;
    glasses.save(*model);
    EXPECT_EQ(model->water().log->defaultDrink, std::nullopt);
    EXPECT_EQ(model->water().log->goal, 10);
    EXPECT_EQ(model->water().log->ownDrinks().size(), 2u);

    // A bottle the user already owns becomes the default, nothing is added.
    OnboardingWater owned;
    owned.fromBottle = true;
    owned.bottleMl = 750;
    owned.bottles = 3;
    owned.save(*model);
    // The flask is found by its 750 ml, and 3 bottles of that size give the goal of 2250 ml.
    EXPECT_EQ(model->water().log->defaultDrink, flask.id);
    EXPECT_EQ(model->water().log->goalVolume, 2250);
    EXPECT_EQ(model->water().log->ownDrinks().size(), 2u);

    // A new size with three drinks owned replaces the last of them.
    model->water().setDrinks({ mug, flask, cup });
    OnboardingWater litre;
    litre.fromBottle = true;
    litre.bottleMl = 1000;
    litre.bottles = 2;
    // None of the three drinks holds 1000 ml and the list must stay at three, so the cup gives up
    // its place while the mug and the flask keep theirs.
    litre.save(*model);
    const auto drinks = model->water().log->ownDrinks();
    ASSERT_EQ(drinks.size(), 3u);
    EXPECT_EQ(drinks[0], mug);
    EXPECT_EQ(drinks[1], flask);
    EXPECT_EQ(drinks[2].milliliters, 1000);
    EXPECT_EQ(drinks[2].name, "");
    // The default has to point to the new drink's id, not to that of the cup it replaced.
    EXPECT_EQ(model->water().log->defaultDrink, drinks[2].id);
    EXPECT_EQ(model->water().log->goalVolume, 2000);
}
