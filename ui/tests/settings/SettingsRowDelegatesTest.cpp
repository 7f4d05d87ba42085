// The rows the settings pages lend the row builder.

#include <gtest/gtest.h>

#include "app/settings/SettingsFieldCommit.h"
#include "settings/ReminderPageRig.h"
#include "ui/field/SettingsMinuteFields.h"
#include "ui/settings/AboutPage.h"
#include "ui/settings/KeepAwakeSettingsPage.h"
#include "ui/settings/ModelBindings.h"
#include "ui/settings/QuickTimersSettingsPage.h"
#include "ui/settings/ReminderRows.h"
#include "ui/settings/SettingsRowDelegates.h"

using namespace bexo;
using bexo::testing::ReminderPageRig;

TEST(SettingsRowDelegates, ThePagesLendTheirRows)
{
    ReminderPageRig rig;
    // The delegates are given this object's address, so it is declared before them, and before the
    // parent whose rows may use it.
    SettingsFieldCommit commit;
    int abouts = 0;
    const auto delegates = SettingsRowDelegates::make(rig.model, nullptr, { &commit, [&] { ++abouts; } });
    QWidget parent;

    // The delegates return plain widgets. The cast gives null for another type, so the assertion
    // checks which row was lent, not just that one was.
    auto* water = dynamic_cast<ReminderRowCard*>(delegates.waterReminderRow(&parent));
    ASSERT_TRUE(water);
    EXPECT_TRUE(dynamic_cast<ReminderRowCard*>(delegates.eyesReminderRow(&parent)));
    auto* presets = dynamic_cast<PresetFieldsRow*>(delegates.presetsRow(&parent));
    ASSERT_TRUE(presets);
    EXPECT_EQ(presets->fields().size(), 3u);

    auto* about = dynamic_cast<AboutEntry*>(delegates.aboutEntry(&parent));
    ASSERT_TRUE(about);
    about->click();
    EXPECT_EQ(abouts, 1);

    int minutes = 60;
    auto* row = dynamic_cast<KeepAwakeMinutesRow*>(
        delegates.keepAwakeMinutesRow("Timed option 1", Binding<int>::over(minutes), &parent));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->field()->draft(), "60");
    // Setting the text alters only the draft; commit() is what writes to the binding.
    row->field()->edit()->setText("2");
    row->field()->commit();
    // The typed 2 is stored as 5, so a number that is too small is raised to the lowest allowed
    // and not refused, which would have left 60.
    EXPECT_EQ(minutes, 5);
}

// The row listens to the settings alone: a change of its minutes, made
// anywhere, shows without the page being rebuilt.
TEST(SettingsRowDelegates, AKeepAwakeMinutesRowFollowsItsSetting)
{
    ReminderPageRig rig;
    SettingsFieldCommit commit;
    const auto delegates = SettingsRowDelegates::make(rig.model, nullptr, { &commit, [] {} });
    QWidget parent;
    auto* row = dynamic_cast<KeepAwakeMinutesRow*>(delegates.keepAwakeMinutesRow(
        "Timed option 1", intBinding(rig.model, &AppSettings::keepAwakeOption1Minutes), &parent));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->field()->draft(), "60");
    // Written through the model and not the field, so the new draft can only come from the row
    // following its setting.
    rig.model->settings().keepAwakeOption1Minutes = 90;
    ReminderPageRig::settle();
    EXPECT_EQ(row->field()->draft(), "90");
}
