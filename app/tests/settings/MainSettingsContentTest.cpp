/*
 * Checks what the main settings page shows for given inputs: the values beside its links, the
 * conditional rows, the links of the More section and the notifications row. Most inputs travel in
 * a MainSettingsInput, from which rows() and linkRows() work out the result. The text language is
 * set by a global call and outlives a test, so the tests that compare words choose English first
 * and go back to it after a Spanish stretch.
 */
#include <gtest/gtest.h>

#include "app/settings/MainSettingsContent.h"
#include "core/text/TextLookup.h"

using namespace bexo;
using Auth = NotificationAuthorization;

TEST(MainSettingsContentTest, LinkValues)
{
    TextTables::setCurrentLanguage(TextLanguage::english);
    EXPECT_EQ(MainSettingsContent::volumeValue(0.48), "48%");
    EXPECT_EQ(MainSettingsContent::volumeValue(0), "0%");
    EXPECT_EQ(MainSettingsContent::volumeValue(1), "100%");
    // 0.125 is exact in binary, so this is a true half: 12.5 has to become 13. Cutting off the
    // fraction or rounding halves to even would both give 12.
    EXPECT_EQ(MainSettingsContent::volumeValue(0.125), "13%");

    // Seconds become whole minutes, rounded down, in the order given: 300 / 60 is 5, 600 / 60 is
    // 10, and 90 / 60 is 1.5, shown as 1. The list is not sorted.
    EXPECT_EQ(MainSettingsContent::presetsValue({ 300, 600, 90 }), "5 · 10 · 1");
    EXPECT_EQ(MainSettingsContent::presetsValue({}), "");

    struct Reminder {
        bool waterOn;
        int water;
        bool eyesOn;
        int eyes;
        std::string value;
    };
    // The minutes of a reminder that is off are ignored and a dash takes their place, so 20 does
    // not appear in the first case. Only when both are off does the whole value turn into "Off".
    const Reminder reminders[] = {
        { true, 60, false, 20, "Every 60 / – min" },
        { false, 60, true, 15, "Every – / 15 min" },
        { true, 45, true, 30, "Every 45 / 30 min" },
        { false, 60, false, 20, "Off" },
    };
    for (const Reminder& r : reminders)
        EXPECT_EQ(MainSettingsContent::remindersValue(r.waterOn, r.water, r.eyesOn, r.eyes), r.value);
    TextTables::setCurrentLanguage(TextLanguage::spanish);
    EXPECT_EQ(MainSettingsContent::remindersValue(true, 90, false, 20), "Cada 90 / – min");
    EXPECT_EQ(MainSettingsContent::remindersValue(false, 90, false, 20), "Desactivado");
    TextTables::setCurrentLanguage(TextLanguage::english);

    EXPECT_EQ(MainSettingsContent::shortcutValue("Ctrl+Alt+T"), "Ctrl+Alt+T");
    // An unset shortcut gives no value at all, not an empty string, so a caller can tell the two
    // apart.
    EXPECT_EQ(MainSettingsContent::shortcutValue(""), std::nullopt);
    EXPECT_STREQ(MainSettingsContent::quitHint, "Ctrl+Q");
}

TEST(MainSettingsContentTest, ConditionalRowsFollowTheirFlags)
{
    struct Case {
        MainSettingsInput input;
        MainSettingsRows rows;
    };
    // Left at its defaults on purpose. The quiet input further down has to switch showBexo and
    // ropeEnabled off to lose the rows that this one gets.
    MainSettingsInput linux;
    MainSettingsInput notch;
    notch.screenHasNotch = true;
    // Differs from notch by one flag, so the pair shows what that flag does: timesUpInNotch goes
    // away while runningTimerShowsIn stays.
    MainSettingsInput notchPill = notch;
    notchPill.pillOnNotch = true;
    MainSettingsInput quiet;
    quiet.showBexo = false;
    quiet.ropeEnabled = false;
    quiet.syncOn = true;
    quiet.loginWarning = "Couldn’t update your startup applications.";
    // Synced with a phone, on a device with haptics: the two rows Linux never shows.
    MainSettingsInput companion = quiet;
    // quiet already has syncOn and still gets no showRunningTimersIn row. The row appears only
    // once companionTimer is set as well.
    companion.companionTimer = true;
    companion.hapticDevice = true;
    // Rows that are not named keep their default, so each case spells out just the rows it expects
    // to see. A login warning text in the input becomes a plain flag here.
    const Case cases[] = {
        { linux, { .floatingTimer = true, .bexoTalks = true, .askBeforeStarting = true, .ropeSound = true } },
        { notch,
            { .timesUpInNotch = true, .runningTimerShowsIn = true, .bexoTalks = true, .askBeforeStarting = true,
                .ropeSound = true } },
        { notchPill, { .runningTimerShowsIn = true, .bexoTalks = true, .askBeforeStarting = true, .ropeSound = true } },
        { quiet, { .loginWarning = true, .floatingTimer = true } },
        { companion, { .loginWarning = true, .floatingTimer = true, .showRunningTimersIn = true, .haptics = true } },
    };
    for (const Case& c : cases) EXPECT_EQ(MainSettingsContent::rows(c.input), c.rows);
}

TEST(MainSettingsContentTest, MoreSectionListsItsLinksAndReplayOnlyWhenAllowed)
{
    TextTables::setCurrentLanguage(TextLanguage::english);
    MainSettingsInput input;
    input.presetSeconds = { 300, 600, 900 };
    input.openHotkey = "Ctrl+Alt+T";
    input.waterOn = true;
    const auto links = MainSettingsContent::linkRows(input);
    // This must be an ASSERT: the loop indexes expected by the size of links, and later lines read
    // fixed positions, so a wrong count has to end the test before anything is read out of bounds.
    ASSERT_EQ(links.size(), 7u);
    const std::vector<std::pair<std::string, SettingsLink>> expected { { "Water & eye reminders",
                                                                           SettingsLink::reminders },
        { "Quick timers", SettingsLink::timers }, { "Keep awake times", SettingsLink::keepAwake },
        { "Shortcuts", SettingsLink::shortcuts }, { "Sync", SettingsLink::sync },
        { "About & updates", SettingsLink::about },
        { "Replay intro", SettingsLink::replayIntro } };
    for (std::size_t i = 0; i < links.size(); ++i) {
        EXPECT_EQ(links[i].title, expected[i].first);
        EXPECT_EQ(links[i].action, expected[i].second);
    }
    EXPECT_EQ(links[0].value, "Every 60 / – min");
    EXPECT_EQ(links[1].value, "5 · 10 · 15");
    // Keep awake times carries no value beside its title, whatever the other rows show.
    EXPECT_EQ(links[2].value, std::nullopt);
    EXPECT_EQ(links[3].value, "Ctrl+Alt+T");
    // The Sync row says where sync goes.
    EXPECT_EQ(links[4].value, "Off");
    // The form of the location picks the word: empty reads "Off", a path reads "Folder" and an
    // https address reads "WebDAV". The location itself is not what the row displays.
    input.syncLocation = "/home/ana/Sync";
    EXPECT_EQ(MainSettingsContent::linkRows(input)[4].value, "Folder");
    input.syncLocation = "https://ana@cloud.example.org/dav/";
    EXPECT_EQ(MainSettingsContent::linkRows(input)[4].value, "WebDAV");
    TextTables::setCurrentLanguage(TextLanguage::spanish);
    EXPECT_EQ(MainSettingsContent::syncValue(""), "Desactivado");
    EXPECT_EQ(MainSettingsContent::syncValue("/home/ana/Sync"), "Carpeta");
    // Each row's title reads as Spanish ("Acerca de y actualizaciones" did not).
    EXPECT_EQ(MainSettingsContent::linkRows(input)[5].title, "Información y actualizaciones");
    TextTables::setCurrentLanguage(TextLanguage::english);
    EXPECT_EQ(links[0].tint, DesignTokens::Swatches::mint);

    // Both changes are made on the same input, which keeps its presets and sync location, so the
    // differences below come from the blocked replay and the cleared shortcut.
    input.introReplayBlocked = true;
    input.openHotkey.clear();
    const auto blocked = MainSettingsContent::linkRows(input);
    // Replay intro is the last of the seven links, so dropping it leaves six and moves no other
    // row. That is why index 3 is still Shortcuts below.
    ASSERT_EQ(blocked.size(), 6u);
    EXPECT_EQ(blocked.back().action, SettingsLink::about);
    EXPECT_EQ(blocked[3].value, std::nullopt);
}

TEST(MainSettingsContentTest, NotificationsRowReadsOnOnlyWhileAllowedAndEnabled)
{
    TextTables::setCurrentLanguage(TextLanguage::english);
    struct Case {
        Auth status;
        bool enabled;
        bool on;
        const char* detail;
    };
    // Being on takes both an allowing status and the app's own switch: authorized with the switch
    // off is off, and so is notDetermined with the switch on. The detail ignores the switch and
    // changes only for denied.
    const Case cases[] = {
        { Auth::authorized, true, true, "A banner when a timer ends." },
        { Auth::provisional, true, true, "A banner when a timer ends." },
        { Auth::ephemeral, true, true, "A banner when a timer ends." },
        { Auth::authorized, false, false, "A banner when a timer ends." },
        { Auth::notDetermined, true, false, "A banner when a timer ends." },
        { Auth::denied, true, false, "Blocked in your desktop’s settings. Click to open them." },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MainSettingsContent::notificationsOn(c.status, c.enabled), c.on) << int(c.status);
        // The true says that something can open the desktop's settings, which is what allows the
        // denied text to ask for a click.
        EXPECT_EQ(MainSettingsContent::notificationsDetail(c.status, true), c.detail);
    }
    // Nothing can open the desktop's settings: the detail says where to look, and asks no click.
    EXPECT_EQ(MainSettingsContent::notificationsDetail(Auth::denied, false),
        "Blocked in your desktop’s notification settings.");
    // For an authorized status the flag makes no difference, since there is nothing to unblock.
    EXPECT_EQ(MainSettingsContent::notificationsDetail(Auth::authorized, false), "A banner when a timer ends.");
}
