/*
 * Drives the water settings page with clicks and key presses and compares the page with the
 * model's water log. Each test builds a fresh rig, sets the unit to ml and only then creates the
 * view, so the expected texts do not hang on a default unit. Input goes through the view's own
 * controls. The checks read the stored value from the log and the shown one from the widgets, with
 * settle() in between where the page has to follow a change of the model.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "settings/ReminderPageRig.h"
#include "ui/controls/IconButton.h"
#include "ui/controls/KitLabel.h"
#include "ui/controls/SegmentedControl.h"
#include "ui/water/DrinkRow.h"
#include "ui/water/WaterSettingsView.h"

using namespace bexo;
using bexo::testing::ReminderPageRig;

namespace {

Drink drink(int ml, std::string name)
{
    return Drink { Uuid::random(), std::move(name), ml };
}

} // namespace

TEST(WaterSettingsView, StepsUnitsAndTheGoalValue)
{
    ReminderPageRig rig;
    rig.model->water().setVolumeUnit(std::string("ml"));
    WaterSettingsView view(rig.model);
    EXPECT_EQ(view.goalValue()->text(), "8 glasses");
    EXPECT_EQ(view.glassValue()->text(), "250 ml");
    // One press each: the goal goes up by one, 8 to 9, and the glass goes down by 50 ml, 250 to
    // 200.
    view.goalPlus()->click();
    view.glassMinus()->click();
    ReminderPageRig::settle();
    EXPECT_EQ(rig.model->water().log->goal, 9);
    EXPECT_EQ(view.goalValue()->text(), "9 glasses");
    EXPECT_EQ(view.glassValue()->text(), "200 ml");
    view.units()->pick(1);
    ReminderPageRig::settle();
    EXPECT_EQ(rig.model->water().log->volumeUnit, "oz");
    EXPECT_EQ(view.units()->selection(), std::size_t(1));
    // Only the display is converted: 200 ml / 29.57 is about 6.76, shown with one decimal as 6.8.
    EXPECT_EQ(view.glassValue()->text(), "6.8 oz");
}

TEST(WaterSettingsView, ThreeDrinksHideTheAddButtonAndTheChosenOneFallsBackToTheGlass)
{
    ReminderPageRig rig;
    rig.model->water().setVolumeUnit(std::string("ml"));
    WaterSettingsView view(rig.model);
    ASSERT_TRUE(view.addButton());
    // The picker exists only once there is a drink of one's own to choose, so it is missing here
    // and expected after the first one is added.
    EXPECT_FALSE(view.picker());
    QTest::mouseClick(view.addButton(), Qt::LeftButton, {}, QPoint(10, 10));
    ReminderPageRig::settle();
    ASSERT_EQ(rig.model->water().log->ownDrinks().size(), 1u);
    EXPECT_EQ(rig.model->water().log->ownDrinks()[0].milliliters, 750);
    ASSERT_TRUE(view.picker());

    const Drink first = rig.model->water().log->ownDrinks()[0];
    const Drink second = drink(500, "Flask"), third = drink(330, "Can");
    rig.model->water().setDrinks({ first, second, third });
    // The second drink becomes the default so that deleting row 1 below removes exactly the chosen
    // one.
    rig.model->water().setDefaultDrink(second.id);
    ReminderPageRig::settle();
    EXPECT_FALSE(view.addButton());
    ASSERT_EQ(view.drinkRows().size(), 3u);
    // The row of the first drink is the same widget it was.
    EXPECT_EQ(view.drinkRows()[0]->drink().id, first.id);

    QTest::mouseClick(view.drinkRows()[1]->deleteButton(), Qt::LeftButton);
    ReminderPageRig::settle();
    // Deleting the default drink clears the choice instead of moving it to a neighbour, and with
    // two drinks left the add button is back.
    EXPECT_EQ(rig.model->water().log->defaultDrink, std::nullopt);
    EXPECT_EQ(view.content().chosen, std::nullopt);
    EXPECT_TRUE(view.addButton());
    EXPECT_EQ(view.drinkRows().size(), 2u);
}

TEST(WaterSettingsView, ADrinkRowStoresOnReturnAndRevertsWhatDoesNotRead)
{
    ReminderPageRig rig;
    rig.model->water().setVolumeUnit(std::string("ml"));
    rig.model->water().setDrinks({ drink(500, "Flask") });
    WaterSettingsView view(rig.model);
    ASSERT_EQ(view.drinkRows().size(), 1u);
    DrinkRow* row = view.drinkRows()[0];
    EXPECT_EQ(row->amountField()->text(), "500");
    row->amountField()->setText("5000");
    QTest::keyClick(row->amountField(), Qt::Key_Return);
    // 5000 reads as a number but is above the limit, so 3000 is stored.
    EXPECT_EQ(rig.model->water().log->ownDrinks()[0].milliliters, 3000);
    // The typed text stays until the row loads again.
    EXPECT_EQ(row->amountField()->text(), "5000");
    row->amountField()->setText("inf");
    QTest::keyClick(row->amountField(), Qt::Key_Return);
    EXPECT_EQ(rig.model->water().log->ownDrinks()[0].milliliters, 3000);
    // "inf" is not taken as an amount: the log keeps 3000 and the field is refilled from it.
    EXPECT_EQ(row->amountField()->text(), "3000");
}
