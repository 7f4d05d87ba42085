#include <gtest/gtest.h>

#include "app/settings/StoredSettings.h"
#include "platform/memory/InMemoryPreferences.h"

using namespace bexo;
using K = SettingsKeys;

TEST(StoredSettingsTest, RegistersTheFullDefaultTableWithoutStoringIt)
{
    InMemoryPreferences prefs;
    StoredSettings::registerDefaults(prefs);

    struct Row {
        std::string_view key;
        PreferenceValue value;
    };
    const Row expected[] = {
        { "vesk.confirmOnRelease", true },
        { "vesk.pomodoro.workMinutes", 25 },
        { "vesk.pomodoro.breakMinutes", 5 },
        { "vesk.pomodoro.longBreakMinutes", 15 },
        { "vesk.pomodoro.rounds", 4 },
        { "vesk.pomodoro.autoStart", false },
        { "vesk.autostartTimers", false },
        { "vesk.pull.haptics", true },
        { "vesk.pull.sound", true },
        { "vesk.notifications", true },
        { "vesk.accent", "coral" },
        { "vesk.breakScreen", false },
        { "vesk.waterReminder", false },
        { "vesk.waterReminder.minutes", 60 },
        { "vesk.waterReminder.style", "nudge" },
        { "vesk.eyesReminder", false },
        { "vesk.eyesReminder.minutes", 20 },
        { "vesk.pomodoro.showBexo", true },
        { "vesk.bexoTalks", true },
        { "vesk.notch.timesUp", false },
        { "vesk.pill.on", true },
        { "vesk.menuBar.display", "icon" },
        { "vesk.welcomeSeen", false },
        { "vesk.welcomeV2Seen", false },
        { "vesk.alarmVolume", 0.48 },
        { "vesk.alarmAutoStop", 0 },
        { "vesk.focusSound", "playOnce" },
        { "vesk.focusAsked", false },
        { "vesk.keepAwake.option1Minutes", 60 },
        { "vesk.keepAwake.option2Minutes", 120 },
    };
    ASSERT_EQ(StoredSettings::defaults().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(StoredSettings::defaults()[i].first, expected[i].key) << i;
        auto registered = prefs.registeredDefault(expected[i].key);
        ASSERT_TRUE(registered) << expected[i].key;
        EXPECT_EQ(*registered, expected[i].value) << expected[i].key;
        EXPECT_EQ(registered->type(), expected[i].value.type()) << expected[i].key;
    }
    // Only the migration flag is stored.
    EXPECT_EQ(prefs.storedKeys(), std::vector<std::string> { "vesk.pomodoro.fixedOneMinuteDefault" });
    EXPECT_TRUE(prefs.boolean(K::fixedOneMinuteDefault));
    for (std::string_view unregistered : { K::runningTimerPlace, K::pillOnNotch, K::ropeOn, K::idleOnce,
             K::whatsNewSoft, K::whatsNew021, K::timers, K::today })
        EXPECT_FALSE(prefs.value(unregistered)) << unregistered;
}

TEST(StoredSettingsTest, OneMinuteWorkLengthIsMigratedOnce)
{
    struct Case {
        std::optional<int> stored;
        bool flagAlreadySet;
        std::optional<int> after;
    } cases[] = {
        { 1, false, 25 },
        { 1, true, 1 },
        { 0, false, 0 },
        { 2, false, 2 },
        { std::nullopt, false, std::nullopt },
    };
    for (const auto& c : cases) {
        InMemoryPreferences prefs;
        if (c.stored) prefs.setInteger(K::workMinutes, *c.stored);
        if (c.flagAlreadySet) prefs.setBool(K::fixedOneMinuteDefault, true);
        StoredSettings::registerDefaults(prefs);
        auto stored = prefs.storedValue(K::workMinutes);
        EXPECT_EQ(stored ? std::optional<int>(stored->get<int>()) : std::nullopt, c.after);
        EXPECT_TRUE(prefs.boolean(K::fixedOneMinuteDefault));
        // A later 1 is the user's own choice and stays.
        prefs.setInteger(K::workMinutes, 1);
        StoredSettings::registerDefaults(prefs);
        EXPECT_EQ(prefs.integer(K::workMinutes), 1);
    }
}

TEST(StoredSettingsTest, IntegerReadersClampAndFallBack)
{
    struct Case {
        std::optional<PreferenceValue> stored;
        int rounds;
        int option1;
        int option2;
    } cases[] = {
        { std::nullopt, 4, 60, 120 },
        { 0, 4, 60, 120 },
        { 12, 8, 12, 12 },
        { -3, 1, 5, 5 },
        { 3, 3, 5, 5 },
        { 1000, 8, 720, 720 },
        { "7", 7, 7, 7 },
        { "nonsense", 4, 60, 120 },
        { PreferenceValue::array(), 4, 60, 120 },
    };
    for (const auto& c : cases) {
        InMemoryPreferences prefs; // nothing registered: absent is absent
        if (c.stored) {
            prefs.set(K::pomodoroRounds, *c.stored);
            prefs.set(K::keepAwakeOption1Minutes, *c.stored);
            prefs.set(K::keepAwakeOption2Minutes, *c.stored);
        }
        const std::string label = c.stored ? c.stored->dump() : "absent";
        EXPECT_EQ(StoredSettings::pomodoroRounds(prefs), c.rounds) << label;
        EXPECT_EQ(StoredSettings::keepAwakeOption1Minutes(prefs), c.option1) << label;
        EXPECT_EQ(StoredSettings::keepAwakeOption2Minutes(prefs), c.option2) << label;
    }
}

TEST(StoredSettingsTest, TextReadersMatchExactly)
{
    struct Case {
        std::optional<PreferenceValue> stored;
        WaterReminderStyle water;
        TrayDisplay menu;
        FocusSound focus;
    } cases[] = {
        { std::nullopt, WaterReminderStyle::nudge, TrayDisplay::icon, FocusSound::playOnce },
        { "screen", WaterReminderStyle::screen, TrayDisplay::icon, FocusSound::playOnce },
        { "timer", WaterReminderStyle::nudge, TrayDisplay::timer, FocusSound::playOnce },
        { "ring", WaterReminderStyle::nudge, TrayDisplay::icon, FocusSound::ring },
        { "Ring", WaterReminderStyle::nudge, TrayDisplay::icon, FocusSound::playOnce },
        { "silent", WaterReminderStyle::nudge, TrayDisplay::icon, FocusSound::silent },
        { "Screen", WaterReminderStyle::nudge, TrayDisplay::icon, FocusSound::playOnce },
        { 3, WaterReminderStyle::nudge, TrayDisplay::icon, FocusSound::playOnce },
    };
    for (const auto& c : cases) {
        InMemoryPreferences prefs;
        if (c.stored) {
            prefs.set(K::waterReminderStyle, *c.stored);
            prefs.set(K::trayDisplay, *c.stored);
            prefs.set(K::focusSound, *c.stored);
        }
        const std::string label = c.stored ? c.stored->dump() : "absent";
        EXPECT_EQ(StoredSettings::waterStyle(prefs), c.water) << label;
        EXPECT_EQ(StoredSettings::trayDisplay(prefs), c.menu) << label;
        EXPECT_EQ(StoredSettings::focusSound(prefs), c.focus) << label;
    }
}

TEST(StoredSettingsTest, RunningTimerPlaceFallsBackOnTheNotch)
{
    struct Case {
        std::optional<std::string> stored;
        bool hasNotch;
        RunningTimerPlace place;
    } cases[] = {
        { "notch", false, RunningTimerPlace::notch },
        { "liveActivity", true, RunningTimerPlace::liveActivity },
        { "pill", false, RunningTimerPlace::liveActivity },
        { "pill", true, RunningTimerPlace::notch },
        { std::nullopt, true, RunningTimerPlace::notch },
        { std::nullopt, false, RunningTimerPlace::liveActivity },
        { "Notch", true, RunningTimerPlace::notch },
        { "Notch", false, RunningTimerPlace::liveActivity },
    };
    for (const auto& c : cases) {
        InMemoryPreferences prefs;
        if (c.stored) prefs.setText(K::runningTimerPlace, *c.stored);
        EXPECT_EQ(StoredSettings::runningTimerPlace(prefs, c.hasNotch), c.place) << c.stored.value_or("absent");
    }
}

TEST(StoredSettingsTest, OptionEnumerationsKeepTheirRawTexts)
{
    EXPECT_EQ(toText(RunningTimerPlace::liveActivity), "liveActivity");
    EXPECT_EQ(toText(WaterReminderStyle::screen), "screen");
    EXPECT_EQ(toText(TrayDisplay::timer), "timer");
    EXPECT_EQ(fromText<FocusSound>("playOnce"), FocusSound::playOnce);
    EXPECT_EQ(fromText<FocusSound>("PlayOnce"), std::nullopt);
    EXPECT_EQ(title(RunningTimerPlace::liveActivity), "Phone lock screen");
    EXPECT_EQ(pickerTitle(RunningTimerPlace::liveActivity), "Phone");
    EXPECT_EQ(title(TrayDisplay::timer), "Time left");
    EXPECT_EQ(title(WaterReminderStyle::nudge), "Quiet nudge");
}
