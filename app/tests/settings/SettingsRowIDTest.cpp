/*
 * Pins the settings row ids: their declared order, the text of each and the reading of that text
 * back into an id. The list of texts must change together with the enum, at the same position.
 */
#include <gtest/gtest.h>

#include "app/settings/SettingsRowID.h"

using namespace bexo;

TEST(SettingsRowIDTest, AllCasesInOrderWithTheirRawTexts)
{
    const std::string_view expected[] = { "openAtLogin", "showBexo", "confirmOnRelease", "autostartTimers",
        "floatingPill", "notchTimesUp", "notifications", "pullSound", "pullHaptics", "breakScreen", "waterReminder",
        "eyesReminder", "presets", "resetPresets", "workLength", "breakLength", "longLength", "rounds", "autoStart",
        "alarmVolume", "alarmAutoStop", "focusSound", "alarmSound", "shortcutOpen", "shortcutToggle", "shortcutStop",
        "shortcutPomodoro", "shortcutKeepAwake", "keepAwakeOption1", "keepAwakeOption2", "bar", "runningPlace",
        "accent", "loginWarning", "quit" };
    const auto all = allCases<SettingsRowID>();
    // Stops here on a count mismatch, since the loop indexes expected by the enum's size.
    ASSERT_EQ(all.size(), std::size(expected));
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(settingsRowId(all[i]), expected[i]);
        EXPECT_EQ(settingsRow(expected[i]), all[i]);
    }
}

TEST(SettingsRowIDTest, ReadsOnlyTheExactWholeText)
{
    EXPECT_EQ(settingsRow("quit"), SettingsRowID::quit);
    // Case and spaces count: nothing is folded or trimmed before the match.
    EXPECT_EQ(settingsRow("showbexo"), std::nullopt);
    EXPECT_EQ(settingsRow("Quit"), std::nullopt);
    EXPECT_EQ(settingsRow("quit "), std::nullopt);
    EXPECT_EQ(settingsRow(""), std::nullopt);
}
