/*
 * Checks when the water reminder warns that its nudge cannot appear, when switching a reminder on
 * asks for notification permission, and the texts and picture that go with them. The warning is
 * tested first from plain values, then through a model whose scheduler and notification service
 * supply the same facts. The permission tests write through the bindings and count requests on the
 * fake service: one is expected only when water is switched on while the user is still undecided.
 */
#include <gtest/gtest.h>

#include "app/settings/ReminderSettings.h"
#include "core/text/TextLookup.h"
#include "model/ModelTestRig.h"

using namespace bexo;
using bexo::testing::ModelTestRig;

TEST(ReminderSettingsTest, NudgeWarningMatrix)
{
    TextTables::setCurrentLanguage(TextLanguage::english);
    using A = NotificationAuthorization;
    struct Case {
        WaterReminderStyle style;
        A status;
        bool appSwitch;
        std::optional<std::string> warning;
    };
    const std::optional<std::string> none;
    // For a nudge, a denied status outranks the app's own switch: denied with the switch off gives
    // the general text, not the "in Bexo" one. An undecided status gives no warning even with the
    // switch off.
    const Case cases[] = {
        // The break screen needs no banner, whatever the status.
        { WaterReminderStyle::screen, A::denied, true, none },
        { WaterReminderStyle::screen, A::authorized, false, none },
        { WaterReminderStyle::screen, A::notDetermined, false, none },
        { WaterReminderStyle::nudge, A::denied, true, "Notifications are off" },
        { WaterReminderStyle::nudge, A::denied, false, "Notifications are off" },
        { WaterReminderStyle::nudge, A::authorized, true, none },
        { WaterReminderStyle::nudge, A::authorized, false, "Notifications are off in Bexo" },
        { WaterReminderStyle::nudge, A::provisional, false, "Notifications are off in Bexo" },
        { WaterReminderStyle::nudge, A::ephemeral, true, none },
        { WaterReminderStyle::nudge, A::notDetermined, false, none },
        { WaterReminderStyle::nudge, A::notDetermined, true, none },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReminderSettings::waterNudgeWarning(c.style, c.status, c.appSwitch), c.warning)
            << int(c.style) << " " << int(c.status) << " " << c.appSwitch;

    TextTables::setCurrentLanguage(TextLanguage::spanish);
    EXPECT_EQ(ReminderSettings::waterNudgeWarning(WaterReminderStyle::nudge, A::denied, true),
        "Las notificaciones están desactivadas");
    TextTables::setCurrentLanguage(TextLanguage::english);
}

TEST(ReminderSettingsTest, TheModelsWarningReadsTheSchedulerAndTheService)
{
    ModelTestRig rig;
    auto model = rig.build();
    // The desktop allows banners here, so the app's switch is the only thing left to warn about.
    // No style is set, so the expected warning also relies on the rig starting with the nudge.
    rig.notifications->present(NotificationAuthorization::authorized, std::nullopt);
    model->settings().notificationsEnabled = false;
    EXPECT_EQ(ReminderSettings::waterNudgeWarning(*model), "Notifications are off in Bexo");
    // Only the style changes, and the next call already answers differently, so the warning is
    // worked out on each call and not remembered.
    rig.reminders->setWaterStyle(WaterReminderStyle::screen);
    EXPECT_EQ(ReminderSettings::waterNudgeWarning(*model), std::nullopt);
}

TEST(ReminderSettingsTest, TurningWaterOnAsksOnlyWhileUndecided)
{
    ModelTestRig rig;
    auto model = rig.build();
    const Binding<bool> water = ReminderSettings::waterOnBinding(*model);

    // No status has been presented, so the service is still undecided: the reminder is stored as
    // on and one request goes out.
    water.set(true);
    EXPECT_TRUE(rig.reminders->water);
    EXPECT_EQ(rig.notifications->permissionRequests, 1);

    // Turning it off never asks.
    water.set(false);
    // Reads back through the binding, which shows that its getter follows what its setter stored.
    EXPECT_FALSE(water());
    EXPECT_EQ(rig.notifications->permissionRequests, 1);

    // Once the user answered, nothing is asked again, and the reminder stays on.
    rig.notifications->present(NotificationAuthorization::denied, std::string("denied"));
    // The binding goes from off to on again, as in the first step, so the denied status is the
    // only reason the count stays at 1.
    water.set(true);
    EXPECT_TRUE(water());
    EXPECT_EQ(rig.notifications->permissionRequests, 1);
}

TEST(ReminderSettingsTest, TheEyeReminderAndTheStyleNeverAsk)
{
    ModelTestRig rig;
    auto model = rig.build();
    const Binding<bool> eyes = ReminderSettings::eyesOnBinding(*model);
    eyes.set(true);
    EXPECT_TRUE(rig.reminders->eyes);
    EXPECT_TRUE(eyes());
    rig.reminders->setWaterStyle(WaterReminderStyle::screen);
    // Covers both changes above at once. The status is still undecided, so a request would have
    // been possible, and its absence is down to which setting was changed.
    EXPECT_EQ(rig.notifications->permissionRequests, 0);
    // Calls the helper directly with the reminder off: being undecided is not enough, the reminder
    // must also be turning on.
    requestWaterNotificationsIfUndecided(*model, false);
    EXPECT_EQ(rig.notifications->permissionRequests, 0);
}

TEST(ReminderSettingsTest, ChoiceTexts)
{
    TextTables::setCurrentLanguage(TextLanguage::english);
    EXPECT_EQ(ReminderSettings::intervalTitle(45), "45 min");
    // A chip shows the bare number, so its spoken form has to add the unit that the eye gets from
    // elsewhere.
    EXPECT_EQ(ReminderSettings::chipTitle(60), "60");
    EXPECT_EQ(ReminderSettings::chipSpoken(60), "60 minutes");
    EXPECT_EQ(ReminderSettings::styleSpoken(WaterReminderStyle::nudge), "Show as Quiet nudge");
    TextTables::setCurrentLanguage(TextLanguage::spanish);
    EXPECT_EQ(ReminderSettings::chipSpoken(30), "30 minutos");
    EXPECT_EQ(ReminderSettings::styleSpoken(WaterReminderStyle::screen), "Mostrar como Pantalla de descanso");
    TextTables::setCurrentLanguage(TextLanguage::english);
}

TEST(ReminderSettingsTest, HintArtFallsBackToTheBreakStill)
{
    // The predicate says whether a picture exists. With both present the water glass wins, the
    // break picture is used when it is the only one, and with neither there is no picture name at
    // all.
    EXPECT_EQ(WaterNudgeHint::art([](const std::string&) { return true; }), "bexo-water-glass");
    EXPECT_EQ(WaterNudgeHint::art([](const std::string& name) { return name == "bexo-break"; }), "bexo-break");
    EXPECT_EQ(WaterNudgeHint::art([](const std::string&) { return false; }), std::nullopt);
    // This test sets no language, so it depends on English being current. The tests above that
    // switch to Spanish go back to English for this reason.
    EXPECT_EQ(WaterNudgeHint::text(), "Notifications are off, so the water reminder stayed quiet.");
}
