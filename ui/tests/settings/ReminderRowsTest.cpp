/*
 * Checks a single reminder card, water or eyes, against the stored keys. Clicks go through the
 * real scheduler to the preferences, and the chips follow once settle() has run the queued
 * redraws. The chips are fetched again after that, since a redraw can add or replace them.
 */
#include <gtest/gtest.h>

#include "app/settings/SettingsFrame.h"
#include "settings/ReminderPageRig.h"
#include "ui/settings/ReminderRows.h"
#include "support/SpokenValue.h"

using bexo::testing::spokenValue;
using namespace bexo;
using bexo::testing::ReminderPageRig;

TEST(ReminderRowCard, TheCurrentIntervalIsSelectedAndSpokenInMinutes)
{
    ReminderPageRig rig([](Preferences& p) { p.setBool("vesk.waterReminder", true); });
    ReminderRowCard water(rig.model, ReminderRowCard::Kind::water, nullptr);
    ASSERT_EQ(water.intervalChips().size(), 4u);
    // The seed only switches water on, so the checked 60 comes from the registered default.
    ReminderChip* sixty = water.intervalChips()[2];
    EXPECT_EQ(sixty->text(), "60");
    EXPECT_EQ(sixty->accessibleName(), "60 minutes");
    EXPECT_TRUE(sixty->isChecked());
    EXPECT_FALSE(water.intervalChips()[0]->isChecked());
    ASSERT_EQ(water.styleChips().size(), 2u);
    EXPECT_EQ(water.styleChips()[0]->accessibleName(), "Show as Quiet nudge");
    EXPECT_EQ(spokenValue(water.header()), "On");

    water.intervalChips()[3]->click();
    EXPECT_EQ(rig.rig.prefs->integer("vesk.waterReminder.minutes"), 90);
    water.styleChips()[1]->click();
    EXPECT_EQ(rig.rig.prefs->text("vesk.waterReminder.style"), "screen");
    ReminderPageRig::settle();
    EXPECT_TRUE(water.intervalChips()[3]->isChecked());
    EXPECT_EQ(water.warningShown(), std::nullopt);
}

TEST(ReminderRowCard, TheHeaderTogglesThroughTheBindingAndEyesNeverAsk)
{
    ReminderPageRig rig;
    int taps = 0;
    SettingsHaptics haptics([] { return true; }, rig.rig.scheduler, [&](HapticPattern) { ++taps; });
    ReminderRowCard eyes(rig.model, ReminderRowCard::Kind::eyes, &haptics);
    EXPECT_TRUE(eyes.intervalChips().empty());
    eyes.header()->click();
    EXPECT_TRUE(rig.rig.prefs->boolean("vesk.eyesReminder"));
    // The scheduler is driven by hand, so time has to be moved on for a tap that waits on it to be
    // played.
    rig.rig.scheduler->advance(0.1);
    EXPECT_EQ(taps, 1);
    ReminderPageRig::settle();
    EXPECT_EQ(eyes.intervalChips().size(), 3u);
    // Switching the eyes on must not prompt. The water card below shares the same notifications,
    // so its one request is what brings the count to 1.
    EXPECT_EQ(rig.rig.notifications->permissionRequests, 0);

    ReminderRowCard water(rig.model, ReminderRowCard::Kind::water, &haptics);
    water.header()->click();
    EXPECT_EQ(rig.rig.notifications->permissionRequests, 1);
    rig.rig.notifications->present(NotificationAuthorization::denied, std::string("denied"));
    ReminderPageRig::settle();
    // The card was built before the answer came, so the warning has to appear on a live card.
    EXPECT_EQ(water.warningShown(), QString("Notifications are off"));
}
