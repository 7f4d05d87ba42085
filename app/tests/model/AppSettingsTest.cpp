// The settings part alone, on in-memory preferences.

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "app/model/AppSettings.h"
#include "app/settings/StoredSettings.h"
#include "platform/memory/InMemoryPreferences.h"

using namespace bexo;
using K = SettingsKeys;

namespace {

struct AppSettingsTest : ::testing::Test {
    Signal<> willChange;
    int announced = 0;
    Subscription counting = willChange.connect([this] { ++announced; });
    InMemoryPreferences prefs;
    AppSettings settings { willChange };
};

} // namespace

TEST_F(AppSettingsTest, ReadingTakesTheStoredValuesAndFallsBackWithoutAWordOrAWrite)
{
    prefs.setInteger(K::workMinutes, 0); // a stored 0 counts as never set
    prefs.setInteger(K::breakMinutes, 7);
    prefs.setBool(K::showBexo, false);
    prefs.setText(K::focusSound, "ring");
    prefs.setText(K::accent, "violet"); // the stored accent is for the views
    const std::vector<std::string> before = prefs.storedKeys();

    settings.read(prefs, false);
    EXPECT_EQ(settings.workMinutes.get(), 25);
    EXPECT_EQ(settings.breakMinutes.get(), 7);
    EXPECT_EQ(settings.longBreakMinutes.get(), 15);
    EXPECT_FALSE(settings.showBexo.get());
    EXPECT_TRUE(settings.bexoTalks.get());
    EXPECT_EQ(settings.focusSound.get(), FocusSound::ring);
    EXPECT_EQ(settings.accent.get(), Accent::coral);
    EXPECT_EQ(announced, 0);
    EXPECT_EQ(prefs.storedKeys(), before);
    EXPECT_EQ(prefs.writeCount(K::workMinutes), 1);
}

TEST_F(AppSettingsTest, OnlyOnceStoredDoesAnAssignmentWriteItsKeyAndLengthsStayInRange)
{
    settings.read(prefs, false);
    settings.workMinutes = 50;
    EXPECT_FALSE(prefs.storedValue(K::workMinutes));
    EXPECT_EQ(announced, 1);

    std::vector<bool> banners;
    settings.storeIn(prefs, [&](bool on) {
        // The key is written before the banners hear of it.
        EXPECT_EQ(prefs.storedValue(K::notifications), PreferenceValue(on));
        banners.push_back(on);
    });
    settings.workMinutes = 40;
    settings.pomodoroRounds = 12;
    settings.keepAwakeOption1Minutes = 3;
    settings.runningTimerPlace = RunningTimerPlace::notch;
    settings.notificationsEnabled = false;
    EXPECT_EQ(prefs.storedValue(K::workMinutes), PreferenceValue(40));
    EXPECT_EQ(prefs.storedValue(K::pomodoroRounds), PreferenceValue(8));
    EXPECT_EQ(settings.pomodoroRounds.get(), 8);
    EXPECT_EQ(prefs.storedValue(K::keepAwakeOption1Minutes), PreferenceValue(5));
    EXPECT_EQ(settings.keepAwakeOption1Minutes.get(), 5);
    EXPECT_EQ(prefs.text(K::runningTimerPlace), "notch");
    EXPECT_EQ(banners, std::vector<bool> { false });
}

// Another device's desk: each Pomodoro value is taken at the ends of its
// range and refused just past them; the automatic start is always taken.
TEST_F(AppSettingsTest, AnotherDevicesPomodoroIsTakenOnlyWithinItsRange)
{
    settings.read(prefs, false);
    settings.takePomodoro(SyncedDesk({}, std::nullopt, 120, 60, 1, 8, true, "iphone"));
    EXPECT_EQ(settings.workMinutes.get(), 120);
    EXPECT_EQ(settings.breakMinutes.get(), 60);
    EXPECT_EQ(settings.longBreakMinutes.get(), 1);
    EXPECT_EQ(settings.pomodoroRounds.get(), 8);
    EXPECT_TRUE(settings.pomodoroAutoStart.get());

    settings.takePomodoro(SyncedDesk({}, std::nullopt, 121, 0, 61, 0, false, "iphone"));
    EXPECT_EQ(settings.workMinutes.get(), 120);
    EXPECT_EQ(settings.breakMinutes.get(), 60);
    EXPECT_EQ(settings.longBreakMinutes.get(), 1);
    EXPECT_EQ(settings.pomodoroRounds.get(), 8);
    EXPECT_FALSE(settings.pomodoroAutoStart.get());
}
