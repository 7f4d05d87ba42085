/*
 * Works the reminders page through its switches and pickers and checks the stored keys, the next
 * due time and the warning. A reminder's pickers exist only while it is switched on, so settle()
 * has to run after a switch before they are asked for. Notification permission concerns water
 * alone, and the request counter shows that it is asked for once.
 */
#include <gtest/gtest.h>

#include "settings/ReminderPageRig.h"
#include "ui/controls/ControlRow.h"
#include "ui/controls/KitLabel.h"
#include "ui/controls/SegmentedControl.h"
#include "ui/controls/SettingLabel.h"
#include "ui/controls/ToggleRow.h"
#include "ui/settings/RemindersSettingsPage.h"
#include "ui/water/WaterSettingsView.h"

using namespace bexo;
using bexo::testing::ReminderPageRig;

TEST(RemindersSettingsPage, BothOffShowsTheTwoSwitchesAroundTheWaterSettings)
{
    ReminderPageRig rig;
    RemindersSettingsPage page(rig.model);
    EXPECT_TRUE(page.waterToggle());
    EXPECT_TRUE(page.eyesToggle());
    EXPECT_TRUE(page.waterSettings());
    // With the reminder off the page has no picker for it, and the accessor gives null.
    EXPECT_FALSE(page.waterInterval());
    EXPECT_FALSE(page.waterStyle());
    EXPECT_FALSE(page.eyesInterval());
    EXPECT_FALSE(page.waterToggle()->isOn());
}

TEST(RemindersSettingsPage, EveryControlWritesItsKeyThroughTheScheduler)
{
    ReminderPageRig rig;
    RemindersSettingsPage page(rig.model);
    page.waterToggle()->click();
    EXPECT_TRUE(rig.rig.prefs->boolean("vesk.waterReminder"));
    // Undecided notifications: switching water on asks once.
    EXPECT_EQ(rig.rig.notifications->permissionRequests, 1);
    ReminderPageRig::settle();
    ASSERT_TRUE(page.waterInterval());
    ASSERT_TRUE(page.waterStyle());

    // 90 is stored and the water clock starts again from now.
    rig.rig.clock->date = rig.rig.clock->date + 120;
    // The clock moved on by 120 seconds since water was switched on, so the two possible starting
    // points differ. Counting from the pick gives now + 5400; counting from the switch would come
    // out 120 seconds earlier.
    page.waterInterval()->pick(3);
    EXPECT_EQ(rig.rig.prefs->integer("vesk.waterReminder.minutes"), 90);
    ASSERT_TRUE(rig.reminders->waterNext());
    EXPECT_EQ(*rig.reminders->waterNext(), rig.rig.clock->now() + 90 * 60);
    page.waterStyle()->pick(1);
    EXPECT_EQ(rig.rig.prefs->text("vesk.waterReminder.style"), "screen");

    page.eyesToggle()->click();
    EXPECT_TRUE(rig.rig.prefs->boolean("vesk.eyesReminder"));
    ReminderPageRig::settle();
    ASSERT_TRUE(page.eyesInterval());
    // Segment 0 is the shortest interval offered to the eyes, 15 minutes.
    page.eyesInterval()->pick(0);
    EXPECT_EQ(rig.rig.prefs->integer("vesk.eyesReminder.minutes"), 15);
    // The eyes never ask for notifications.
    EXPECT_EQ(rig.rig.notifications->permissionRequests, 1);

    // Off and on again after the user answered: no second prompt.
    rig.rig.notifications->present(NotificationAuthorization::authorized, std::nullopt);
    page.waterToggle()->click();
    // The page has to settle between the two clicks, so that the second one acts on a switch that
    // shows off.
    ReminderPageRig::settle();
    page.waterToggle()->click();
    EXPECT_EQ(rig.rig.notifications->permissionRequests, 1);
}

TEST(RemindersSettingsPage, ABuiltPageShowsTheStoredValuesAndTheWarning)
{
    ReminderPageRig rig([](Preferences& p) {
        p.setBool("vesk.waterReminder", true);
        p.setInteger("vesk.waterReminder.minutes", 45);
        p.setBool("vesk.eyesReminder", true);
        p.setInteger("vesk.eyesReminder.minutes", 17); // not offered: 20
    });
    // Presented before the page is built, so the warning must be there from the start and not only
    // after a change.
    rig.rig.notifications->present(NotificationAuthorization::denied, std::string("denied"));
    RemindersSettingsPage page(rig.model);
    ASSERT_TRUE(page.waterInterval());
    EXPECT_EQ(page.waterInterval()->selection(), std::size_t(1));
    EXPECT_EQ(page.waterInterval()->title(1), "45 min");
    // No style was seeded, so this is the default, the quiet one.
    EXPECT_EQ(page.waterStyle()->selection(), std::size_t(0));
    EXPECT_EQ(page.warningShown(), QString("Notifications are off"));
    ASSERT_TRUE(page.eyesInterval());
    EXPECT_EQ(page.eyesInterval()->selection(), std::size_t(1));

    // The warning follows the status and the style as they change.
    rig.rig.notifications->present(NotificationAuthorization::authorized, std::nullopt);
    // The system now allows notifications but the app's own setting is off, which gets a wording
    // of its own.
    rig.model->settings().notificationsEnabled = false;
    ReminderPageRig::settle();
    EXPECT_EQ(page.warningShown(), QString("Notifications are off in Bexo"));
    // The app's setting is still off here. The warning goes because a reminder shown on the screen
    // does not depend on notifications.
    rig.reminders->setWaterStyle(WaterReminderStyle::screen);
    ReminderPageRig::settle();
    EXPECT_EQ(page.warningShown(), std::nullopt);
}
