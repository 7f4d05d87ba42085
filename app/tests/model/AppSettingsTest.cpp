// The settings part alone, on in-memory preferences.

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

#include "app/model/AppSettings.h"
#include "app/settings/StoredSettings.h"
#include "platform/memory/InMemoryPreferences.h"

using namespace bexo;
using K = SettingsKeys;

namespace {

// The settings announce through the fixture's willChange, and the subscription adds one to
// announced for each signal. The signal and the counter are declared before what uses them,
// because members are built in that order.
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
    // Taken after the test's own writes, so comparing it later shows whether reading added or
    // removed a key.
    const std::vector<std::string> before = prefs.storedKeys();

    settings.read(prefs, false);
    // The stored 0 gives the default of 25, the stored 7 is used as it is, and the long break,
    // never stored, falls back to 15.
    EXPECT_EQ(settings.workMinutes.get(), 25);
    EXPECT_EQ(settings.breakMinutes.get(), 7);
    EXPECT_EQ(settings.longBreakMinutes.get(), 15);
    EXPECT_FALSE(settings.showBexo.get());
    EXPECT_TRUE(settings.bexoTalks.get());
    EXPECT_EQ(settings.focusSound.get(), FocusSound::ring);
    EXPECT_EQ(settings.accent.get(), Accent::coral);
    EXPECT_EQ(announced, 0);
    EXPECT_EQ(prefs.storedKeys(), before);
    // The one write is the test's own setInteger above; read did not replace the 0 with the
    // default it used instead.
    EXPECT_EQ(prefs.writeCount(K::workMinutes), 1);
}

TEST_F(AppSettingsTest, OnlyOnceStoredDoesAnAssignmentWriteItsKeyAndLengthsStayInRange)
{
    settings.read(prefs, false);
    // Before storeIn the assignment changes the value and announces it, but has no preferences to
    // write to.
    settings.workMinutes = 50;
    EXPECT_FALSE(prefs.storedValue(K::workMinutes));
    EXPECT_EQ(announced, 1);

    std::vector<bool> banners;
    // The callback runs inside the assignment to notificationsEnabled, so the check in it sees the
    // preferences at that very moment.
    settings.storeIn(prefs, [&](bool on) {
        // The key is written before the banners hear of it.
        EXPECT_EQ(prefs.storedValue(K::notifications), PreferenceValue(on));
        banners.push_back(on);
    });
    settings.workMinutes = 40;
    // Lengths and rounds are clamped here rather than refused: 12 rounds become 8, and 3 minutes
    // become 5. The stored value and the field must agree on the clamped number.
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
    // A single entry shows that attaching the callback did not call it, and neither did the
    // assignments to the other settings.
    EXPECT_EQ(banners, std::vector<bool> { false });
}

// Another device's desk: each Pomodoro value is taken at the ends of its
// range and refused just past them; the automatic start is always taken.
TEST_F(AppSettingsTest, AnotherDevicesPomodoroIsTakenOnlyWithinItsRange)
{
    settings.read(prefs, false);
    // The numbers are work, break, long break and rounds, in that order, followed by the automatic
    // start.
    settings.takePomodoro(SyncedDesk({}, std::nullopt, 120, 60, 1, 8, true, "iphone"));
    EXPECT_EQ(settings.workMinutes.get(), 120);
    EXPECT_EQ(settings.breakMinutes.get(), 60);
    EXPECT_EQ(settings.longBreakMinutes.get(), 1);
    EXPECT_EQ(settings.pomodoroRounds.get(), 8);
    EXPECT_TRUE(settings.pomodoroAutoStart.get());

    // Values out of range leave the old ones in place instead of being clamped. The break shows
    // the difference: 0 keeps 60, where clamping would have moved it to the low end. The automatic
    // start is still taken from the same desk.
    settings.takePomodoro(SyncedDesk({}, std::nullopt, 121, 0, 61, 0, false, "iphone"));
    EXPECT_EQ(settings.workMinutes.get(), 120);
    EXPECT_EQ(settings.breakMinutes.get(), 60);
    EXPECT_EQ(settings.longBreakMinutes.get(), 1);
    EXPECT_EQ(settings.pomodoroRounds.get(), 8);
    EXPECT_FALSE(settings.pomodoroAutoStart.get());
}

// The rope's default is whether the welcome was seen, stored the first time;
// a stored choice is kept whatever the welcome says.
TEST_F(AppSettingsTest, TheRopeDefaultsToTheWelcomeSeenAndAStoredChoiceIsKept)
{
    struct Case {
        const char* what;
        // Empty means the key was never stored, which differs from a stored false.
        std::optional<bool> stored;
        bool welcomeSeen;
        bool on;
    };
    const std::vector<Case> cases {
        { "a new user", std::nullopt, false, false },
        { "someone who saw the welcome", std::nullopt, true, true },
        { "a rope turned off", false, true, false },
        { "a rope turned on", true, false, true },
    };
    for (const auto& c : cases) {
        InMemoryPreferences store;
        if (c.stored) store.setBool(K::ropeOn, *c.stored);
        // Signal, counter, store and settings are made anew for each case, so the counts below
        // belong to that case alone.
        Signal<> modelWillChange;
        int heard = 0;
        Subscription counting = modelWillChange.connect([&] { ++heard; });
        AppSettings fresh { modelWillChange };
        fresh.read(store, false);
        EXPECT_EQ(store.hasStoredValue(K::ropeOn), c.stored.has_value()) << c.what << ": reading wrote the rope";

        fresh.settle(store, c.welcomeSeen);
        EXPECT_EQ(fresh.ropeEnabled.get(), c.on) << c.what;
        EXPECT_EQ(store.storedValue(K::ropeOn), PreferenceValue(c.on)) << c.what;
        // With a choice already stored, the one write is the setBool above and settle adds none.
        // Without one, the write is settle's own.
        EXPECT_EQ(store.writeCount(K::ropeOn), 1) << c.what;
        // Settling the default is silent; views hear about the rope only when it is assigned
        // later.
        EXPECT_EQ(heard, 0) << c.what;

        // Stored from then on.
        fresh.storeIn(store, nullptr);
        // Assigning the opposite value makes sure there is a real change to write and announce.
        fresh.ropeEnabled = !c.on;
        EXPECT_EQ(store.storedValue(K::ropeOn), PreferenceValue(!c.on)) << c.what;
        EXPECT_EQ(heard, 1) << c.what;
    }
}
