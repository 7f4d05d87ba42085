// The water settings' values and the editing of an own drink, over the
// model's water store where what is stored matters.

#include <gtest/gtest.h>

#include "app/water/WaterSettingsContent.h"
#include "core/water/WaterStore.h"
#include "model/ModelTestRig.h"

using namespace bexo;
using bexo::testing::ModelTestRig;

namespace {

// A locale that gives metric units and a decimal point, as in "2.25 L".
const std::string kMetric = "en_GB";

// Every call draws a new id, so a test that must find the same drink again keeps the returned
// value.
Drink drink(int ml, std::string name = "Flask")
{
    return Drink { Uuid::random(), std::move(name), ml };
}

// Tests change the water log through the model and can read back what reached the preferences.
// `rig` is declared before `model` because it builds it.
struct WaterSettingsContentTest : ::testing::Test {
    ModelTestRig rig;
    std::shared_ptr<TimerModel> model = rig.build(false);

    // Types `amount` into the row of the first own drink and leaves it.
    void typeAmount(const std::string& amount, bool ounces)
    {
        // Needs at least one own drink, since front() on an empty list is undefined. The copy
        // stands for the drink as it was when its row was loaded.
        const Drink shown = model->water().log->ownDrinks().front();
        DrinkRowDraft draft;
        draft.load(shown, ounces, kMetric);
        draft.amount = amount;
        // A list comes back only when there is something to store. For a rejected amount nothing
        // is written, and the stored drink keeps its old value.
        if (const auto drinks = draft.save(shown, model->water().log->ownDrinks(), ounces, kMetric))
            model->water().setDrinks(*drinks);
    }
    // Reads the preferences rather than the model's log, so it shows the amount after the store's
    // clamping.
    int storedAmount() const { return WaterStore::read(rig.prefs.get())->ownDrinks().front().milliliters; }
};

} // namespace

// The goal moves by 1 within 1 to 16, the glass by 50 ml within 50 to 1000. At a bound the same
// value comes back, and 80 steps down to 50, not 30.
TEST(WaterSettingsStepsTest, StepsStopAtTheirBoundsAskingForTheSameValue)
{
    EXPECT_EQ(WaterSettingsSteps::goalMinus(1), 1);
    EXPECT_EQ(WaterSettingsSteps::goalMinus(8), 7);
    EXPECT_EQ(WaterSettingsSteps::goalPlus(16), 16);
    EXPECT_EQ(WaterSettingsSteps::goalPlus(8), 9);
    EXPECT_EQ(WaterSettingsSteps::glassMinus(50), 50);
    EXPECT_EQ(WaterSettingsSteps::glassMinus(80), 50);
    EXPECT_EQ(WaterSettingsSteps::glassPlus(1000), 1000);
    EXPECT_EQ(WaterSettingsSteps::glassPlus(250), 300);
}

// Comma and point both read as the decimal sign, whatever the locale. Surrounding spaces are
// ignored, but the rest must be one finite number above zero, or no amount results.
TEST(DrinkRowDraftTest, AmountsReadWithoutTheLocale)
{
    struct Case {
        std::string typed;
        bool ounces;
        std::optional<int> milliliters;
    };
    // An empty result, which makes the row go back to the stored amount.
    const std::optional<int> reverts;
    const Case cases[] = {
        { "750", false, 750 },
        { " 750 ", false, 750 },
        { "12,5", true, 370 }, // 12.5 × 29.5735 = 369.67
        { "12.5", true, 370 },
        { "0.5", false, 1 }, // halves away from zero
        { "5000", false, 5000 }, // the store clamps it
        { "1e30", false, 2147483647 }, // finite but past an int: saturates
        { "1e30", true, 2147483647 },
        { "0", false, reverts },
        { "-20", false, reverts },
        { "abc", false, reverts },
        { "12abc", false, reverts },
        { "", false, reverts },
        { "inf", false, reverts },
        { "-inf", false, reverts },
        { "infinity", true, reverts },
        { "nan", false, reverts },
        { "1e400", false, reverts }, // infinite as a double
        { "1e-400", false, reverts }, // zero as a double
        { "1,5,0", false, reverts },
    };
    for (const Case& c : cases)
        EXPECT_EQ(DrinkRowDraft::amountMilliliters(c.typed, c.ounces), c.milliliters) << c.typed;
}

// Ounces are rounded to one decimal and lose a zero decimal: 710 / 29.5735 = 24.01 shows as "24".
// Millilitres show as bare digits without a thousands separator.
TEST(DrinkRowDraftTest, LoadShowsTheDisplayUnit)
{
    DrinkRowDraft draft;
    draft.load(drink(750, "Flask"), true, "en_US");
    EXPECT_EQ(draft.name, "Flask");
    EXPECT_EQ(draft.amount, "25.4");
    draft.load(drink(750), true, "es_ES");
    EXPECT_EQ(draft.amount, "25,4");
    draft.load(drink(710), true, "en_US");
    EXPECT_EQ(draft.amount, "24");
    draft.load(drink(1500), false, "en_US");
    EXPECT_EQ(draft.amount, "1500");
}

TEST_F(WaterSettingsContentTest, TypedAmountsStoreClampedOrRevert)
{
    model->water().setDrinks({ drink(500) });
    typeAmount("12,5", true);
    EXPECT_EQ(storedAmount(), 370);
    typeAmount("5000", false);
    // The draft passes 5000 on as typed; the limit of 3000 is applied when the drinks are set.
    EXPECT_EQ(storedAmount(), 3000);
    // Back to 500 first, so that the next 3000 cannot be left over from the amount before.
    model->water().setDrinks({ drink(500) });
    typeAmount("1e30", false);
    EXPECT_EQ(storedAmount(), 3000);
    model->water().setDrinks({ drink(500) });
    // None of these yields a list to store, so 500 stays throughout.
    for (const std::string bad : { "0", "-3", "abc", "inf", "nan" }) {
        typeAmount(bad, false);
        EXPECT_EQ(storedAmount(), 500) << bad;
    }
}

TEST_F(WaterSettingsContentTest, AnUnreadableAmountSnapsTheFieldsBackAndAnUntouchedOneNeverDrifts)
{
    const Drink flask = drink(750, "Flask");
    model->water().setDrinks({ flask });
    DrinkRowDraft draft;
    draft.load(flask, false, kMetric);
    draft.name = "Big flask";
    draft.amount = "lots";
    // One unreadable amount rejects the whole edit: the new name is dropped with it, and both
    // fields show the stored drink again.
    EXPECT_EQ(draft.save(flask, model->water().log->ownDrinks(), false, kMetric), std::nullopt);
    EXPECT_EQ(draft.name, "Flask");
    EXPECT_EQ(draft.amount, "750");

    // 750 ml shows as 25.4 oz, which would read back as 751 ml.
    draft.load(flask, true, "en_US");
    // Nothing was edited, so there is nothing to save. Reading the field anyway would give 25.4 ×
    // 29.5735 = 751.2 and add a millilitre.
    EXPECT_EQ(draft.save(flask, model->water().log->ownDrinks(), true, "en_US"), std::nullopt);
    draft.name = "Flask 2";
    // Changing only the name saves the drink with its stored 750 ml, not with the rounded ounces
    // in the field.
    const auto renamed = draft.save(flask, model->water().log->ownDrinks(), true, "en_US");
    ASSERT_TRUE(renamed);
    EXPECT_EQ(renamed->front().milliliters, 750);
    EXPECT_EQ(renamed->front().name, "Flask 2");
    // Typed on purpose, the same figure is read.
    draft.amount = "25.5";
    // An edited amount is converted: 25.5 × 29.5735 = 754.1, stored as 754.
    EXPECT_EQ(draft.save(flask, model->water().log->ownDrinks(), true, "en_US")->front().milliliters, 754);
}

// The save looks for the drink in the list as it is now. Here that list is empty, so the edit is
// dropped; adding the drink would bring back one the user had deleted.
TEST_F(WaterSettingsContentTest, ADrinkDeletedMeanwhileIsNotWrittenBack)
{
    const Drink flask = drink(500);
    DrinkRowDraft draft;
    draft.load(flask, false, kMetric);
    draft.amount = "600";
    EXPECT_EQ(draft.save(flask, {}, false, kMetric), std::nullopt);
}

TEST_F(WaterSettingsContentTest, OwnDrinksAddDeleteAndTheReminderChoice)
{
    // A copy, so storing a unit in it leaves the model's own log alone.
    WaterLog log = model->water().log.get();
    log.volumeUnit = "ml";
    WaterSettingsContent content = waterSettingsContent(log, kMetric, TextLanguage::english);
    // Without own drinks the goal is counted in glasses, and there is nothing to pick between.
    EXPECT_EQ(content.goalValue, "8 glasses");
    EXPECT_EQ(content.glassValue, "250 ml");
    EXPECT_TRUE(content.showsAdd);
    EXPECT_FALSE(content.showsPicker);

    const auto added = drinksWithNewOne(log, false, Uuid::random());
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added.back().milliliters, 750);
    EXPECT_EQ(added.back().name, "");
    // In ounces a new drink starts at 710 ml, which shows as an even 24 oz, instead of 750 ml,
    // which would show as 25.4.
    EXPECT_EQ(drinksWithNewOne(log, true, Uuid::random()).back().milliliters, 710);

    // Three own drinks fill the list, which hides the add button. The unnamed one checks the
    // fallback label.
    const Drink a = drink(500, ""), b = drink(750, "Flask"), c = drink(330, "Can");
    model->water().setDrinks({ a, b, c });
    model->water().setDefaultDrink(b.id);
    content = waterSettingsContent(model->water().log.get(), kMetric, TextLanguage::english);
    EXPECT_FALSE(content.showsAdd);
    EXPECT_TRUE(content.showsPicker);
    ASSERT_EQ(content.choices.size(), 4u);
    // The glass comes first and has no id, so choosing it means no default drink.
    EXPECT_EQ(content.choices[0], (DrinkChoice { std::nullopt, "Glass \u00B7 250 ml" }));
    EXPECT_EQ(content.choices[1].title, "Bottle \u00B7 500 ml");
    EXPECT_EQ(content.choices[2].title, "Flask \u00B7 750 ml");
    EXPECT_EQ(content.chosen, b.id);

    // Deleting the chosen drink falls back to the glass, and the add button returns.
    model->water().setDrinks(drinksWithout(model->water().log.get(), b.id));
    content = waterSettingsContent(model->water().log.get(), kMetric, TextLanguage::english);
    EXPECT_EQ(content.chosen, std::nullopt);
    EXPECT_TRUE(content.showsAdd);
    EXPECT_EQ(content.drinks.size(), 2u);

    // An empty name stays empty in the log and gets its label only when shown, so it follows the
    // language.
    content = waterSettingsContent(model->water().log.get(), kMetric, TextLanguage::spanish);
    EXPECT_EQ(content.choices[0].title, "Vaso \u00B7 250 ml");
    EXPECT_EQ(content.choices[1].title, "Botella \u00B7 500 ml");
}

TEST_F(WaterSettingsContentTest, PlusFromAGoalVolumeCountsInGlasses)
{
    model->water().setDrinks({ drink(500) });
    model->water().setGoalMilliliters(2000);
    // 2000 ml at 250 ml a glass.
    ASSERT_EQ(model->water().log->goal, 8);
    EXPECT_EQ(waterSettingsContent(model->water().log.get(), kMetric, TextLanguage::english).goalValue, "2 L");
    // Plus counts on from the 8 glasses. Setting a goal in glasses also clears the goal volume, so
    // the two cannot disagree.
    model->water().setGoal(WaterSettingsSteps::goalPlus(model->water().log->goal));
    EXPECT_EQ(model->water().log->goal, 9);
    EXPECT_EQ(model->water().log->goalVolume, std::nullopt);
    // With an own drink the goal reads as a volume even when it is kept in glasses: 9 × 250 ml.
    EXPECT_EQ(waterSettingsContent(model->water().log.get(), kMetric, TextLanguage::english).goalValue, "2.25 L");
}
