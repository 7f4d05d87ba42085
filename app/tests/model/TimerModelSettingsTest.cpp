/*
 * Checks how a TimerModel's settings are clamped, stored, announced and read back, and how the
 * model adds or reserves idle slots. The model tests work on a ModelTestRig, whose in-memory
 * preferences, clock and notification recorder are then inspected directly. An assigned value goes
 * through the settings field into rig.prefs, where the test reads the raw value under its
 * SettingsKeys name. Two models built on one rig share those preferences, which is how a relaunch
 * is played out. The slot tests instead call a model method and compare the list, the focus and
 * the reservation before and after.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "ModelTestRig.h"
#include "app/settings/StoredSettings.h"
#include "platform/memory/InMemoryPreferences.h"

using namespace bexo;
using bexo::testing::ModelTestRig;
using K = SettingsKeys;

// All rows run on one model, one after another, so a key that occurs several times shows
// successive writes: pomodoroRounds goes 0 to 1, 12 to 8, then 6 unchanged. The keep-awake options
// show their own bounds, 3 raised to 5 and 1000 lowered to 720, while 90 passes through.
TEST(TimerModelSettingsTest, AssigningASettingWritesItsKeyAtOnce)
{
    ModelTestRig rig;
    auto model = rig.build(false);

    // One write and its expected trace: assign sets a field, and stored is what the preferences
    // must then hold under key. Enum settings are stored as text, so their rows expect strings.
    struct Case {
        std::function<void(TimerModel&)> assign;
        std::string_view key;
        PreferenceValue stored;
    } cases[] = {
        { [](TimerModel& m) { m.settings().confirmOnRelease = false; }, K::confirmOnRelease, false },
        { [](TimerModel& m) { m.settings().workMinutes = 50; }, K::workMinutes, 50 },
        { [](TimerModel& m) { m.settings().breakMinutes = 0; }, K::breakMinutes, 0 }, // lengths are stored unchanged
        { [](TimerModel& m) { m.settings().longBreakMinutes = 200; }, K::longBreakMinutes, 200 },
        { [](TimerModel& m) { m.settings().pomodoroRounds = 0; }, K::pomodoroRounds, 1 },
        { [](TimerModel& m) { m.settings().pomodoroRounds = 12; }, K::pomodoroRounds, 8 },
        { [](TimerModel& m) { m.settings().pomodoroRounds = 6; }, K::pomodoroRounds, 6 },
        { [](TimerModel& m) { m.settings().pomodoroAutoStart = true; }, K::pomodoroAutoStart, true },
        { [](TimerModel& m) { m.settings().autostartTimers = true; }, K::autostartTimers, true },
        { [](TimerModel& m) { m.settings().pullHaptics = false; }, K::pullHaptics, false },
        { [](TimerModel& m) { m.settings().pullSound = false; }, K::pullSound, false },
        { [](TimerModel& m) { m.settings().focusSound = FocusSound::ring; }, K::focusSound, "ring" },
        { [](TimerModel& m) { m.settings().breakScreen = true; }, K::breakScreen, true },
        { [](TimerModel& m) { m.settings().showBexo = false; }, K::showBexo, false },
        { [](TimerModel& m) { m.settings().bexoTalks = false; }, K::bexoTalks, false },
        { [](TimerModel& m) { m.settings().notchTimesUp = true; }, K::notchTimesUp, true },
        { [](TimerModel& m) { m.settings().floatingPill = false; }, K::pillOn, false },
        { [](TimerModel& m) { m.settings().pillOnNotch = true; }, K::pillOnNotch, true },
        { [](TimerModel& m) { m.settings().accent = Accent::violet; }, K::accent, "violet" },
        { [](TimerModel& m) { m.settings().trayDisplay = TrayDisplay::timer; }, K::trayDisplay, "timer" },
        { [](TimerModel& m) { m.settings().runningTimerPlace = RunningTimerPlace::notch; }, K::runningTimerPlace,
            "notch" },
        { [](TimerModel& m) { m.settings().ropeEnabled = true; }, K::ropeOn, true },
        { [](TimerModel& m) { m.settings().keepAwakeOption1Minutes = 3; }, K::keepAwakeOption1Minutes, 5 },
        { [](TimerModel& m) { m.settings().keepAwakeOption2Minutes = 1000; }, K::keepAwakeOption2Minutes, 720 },
        { [](TimerModel& m) { m.settings().keepAwakeOption2Minutes = 90; }, K::keepAwakeOption2Minutes, 90 },
    };
    for (const auto& c : cases) {
        c.assign(*model);
        // The store is read straight after the assignment, with no scheduler turn in between, so a
        // write put off to a later turn would fail here. The key is printed to tell which row
        // broke.
        EXPECT_EQ(rig.prefs->storedValue(c.key), c.stored) << c.key;
    }
    // The published value is the clamped one.
    model->settings().pomodoroRounds = 12;
    // The table looks only at the store. Reading the field back shows that model and store agree
    // on 8, so a clamp applied only while writing would not be enough.
    EXPECT_EQ(model->settings().pomodoroRounds.get(), 8);
    model->settings().keepAwakeOption1Minutes = 1;
    // The floor of 5 holds for the field too: 1 becomes 5 here, as 3 became 5 in the store above.
    EXPECT_EQ(model->settings().keepAwakeOption1Minutes.get(), 5);
}

TEST(TimerModelSettingsTest, AnAssignmentAnnouncesItselfBeforeTheChange)
{
    ModelTestRig rig;
    auto model = rig.build(false);
    std::vector<bool> seen;
    // The handler reads the setting while the signal is being sent, so it records the value in
    // force at that very moment.
    auto sub = model->objectWillChange.connect([&] { seen.push_back(model->settings().bexoTalks.get()); });
    model->settings().bexoTalks = false;
    // One entry that is true means one announcement, sent while the old value could still be read.
    // Announcing after the change would record false, and announcing twice would give two entries.
    EXPECT_EQ(seen, std::vector<bool> { true });
}

TEST(TimerModelSettingsTest, TurningNotificationsOffClearsThemAndOnClearsNothing)
{
    ModelTestRig rig;
    auto model = rig.build(false);
    model->settings().notificationsEnabled = false;
    EXPECT_FALSE(rig.notifications->bannersEnabled);
    // Turning banners off also clears what has been posted, once.
    EXPECT_EQ(rig.notifications->removeAllCount, 1);
    EXPECT_EQ(rig.prefs->storedValue(K::notifications), PreferenceValue(false));
    model->settings().notificationsEnabled = true;
    EXPECT_TRUE(rig.notifications->bannersEnabled);
    // The count is still 1, so turning banners back on does not clear a second time. Only the
    // switch to off may do that.
    EXPECT_EQ(rig.notifications->removeAllCount, 1);
}

TEST(TimerModelSettingsTest, ChosenAccentIsStoredButNotReadBack)
{
    ModelTestRig rig;
    // The second build reads the same rig.prefs, so it sees whatever the first model stored.
    rig.build(false)->settings().accent = Accent::violet;
    auto relaunched = rig.build(false);
    // The new model starts with coral although violet was chosen. The next check finds violet
    // still in the store, so the value was not lost in writing; it is the reading that leaves it
    // out.
    EXPECT_EQ(relaunched->settings().accent.get(), Accent::coral);
    EXPECT_EQ(rig.prefs->text(K::accent), "violet");
}

TEST(TimerModelSettingsTest, PlainIdleIsAddedOnlyWhenEverySlotIsAPomodoro)
{
    ModelTestRig rig;
    auto model = rig.build(false);
    const auto first = model->slots->front();

    // A plain timer, even a finished one, is enough.
    first->arm(10);
    // Armed for 10 seconds and ticked at 11, the slot is finished and no longer idle, yet it still
    // counts as a plain timer below.
    first->start(*rig.clock);
    rig.clock->advance(11);
    first->tick(*rig.clock);
    ASSERT_EQ(first->phase.get(), TimerPhase::finished);
    model->preparePlainIdle();
    EXPECT_EQ(model->slots->size(), 1u);

    first->reset();
    // The only slot becomes a Pomodoro, so no plain one is left and the next call has to add one.
    first->startPomodoro(25, *rig.clock);
    // Noted before the call, to show at the end that the added slot does not take the focus.
    const auto focus = model->focusedID.get();
    model->preparePlainIdle();
    ASSERT_EQ(model->slots->size(), 2u);
    const auto added = model->slots->back();
    EXPECT_FALSE(added->pomodoroActive.get());
    EXPECT_EQ(added->armed.get(), 300);
    EXPECT_EQ(added->phase.get(), TimerPhase::idle);
    // A live owner shows that the new slot was bound to the model and not merely appended to the
    // list.
    EXPECT_FALSE(added->owner.expired());
    EXPECT_EQ(model->focusedID.get(), focus);
}

TEST(TimerModelSettingsTest, IdleFieldUsesTheFocusedIdleTimerOrReservesANewOne)
{
    ModelTestRig rig;
    auto model = rig.build(false);
    const auto first = model->slots->front();

    // The user's own idle timer: nothing is reserved.
    model->presentIdleField();
    EXPECT_EQ(model->slots->size(), 1u);
    // The focused slot is idle and can be used as it stands, so no reservation is recorded.
    EXPECT_FALSE(model->dictationSlot());

    // A busy focused timer: a fresh 300-second slot is reserved and focused.
    first->start(*rig.clock);
    model->presentIdleField();
    ASSERT_EQ(model->slots->size(), 2u);
    const auto spawned = model->slots->back();
    EXPECT_EQ(spawned->armed.get(), 300);
    EXPECT_EQ(spawned->phase.get(), TimerPhase::idle);
    // The reservation is kept as the slot's identifier, and the same slot takes the focus, so
    // dictation and the idle field work on one timer.
    EXPECT_EQ(model->dictationSlot(), spawned->id);
    EXPECT_EQ(model->focusedID.get(), spawned->id);

    // Already reserved for dictation: kept as it is.
    model->presentIdleField();
    // The second call finds the focused idle slot already reserved. Treating it as the user's own
    // would drop the reservation, and treating it as busy would add a third slot.
    EXPECT_EQ(model->dictationSlot(), spawned->id);
    EXPECT_EQ(model->slots->size(), 2u);

    // The user's own idle timer is focused again: the reservation goes.
    first->reset();
    // The focus is moved by hand to a slot that is idle but not the reserved one, which is what
    // tells this call from the one before.
    model->focusedID = first->id;
    model->presentIdleField();
    EXPECT_FALSE(model->dictationSlot());
    // Only the reservation is dropped; the slot that was reserved stays in the list.
    EXPECT_EQ(model->slots->size(), 2u);
}

// Pins the offered minute values with their order, and the titles shown to the user, so a change
// to either has to be made here as well.
TEST(TimerModelSettingsTest, MinuteChoicesAndOptionTitles)
{
    EXPECT_EQ(std::vector<int>(StoredSettings::waterMinuteChoices.begin(), StoredSettings::waterMinuteChoices.end()),
        (std::vector<int> { 30, 45, 60, 90 }));
    EXPECT_EQ(std::vector<int>(StoredSettings::eyesMinuteChoices.begin(), StoredSettings::eyesMinuteChoices.end()),
        (std::vector<int> { 15, 20, 30 }));
    EXPECT_EQ(title(TrayDisplay::icon), "Icon");
    EXPECT_EQ(title(RunningTimerPlace::notch), "Notch");
    EXPECT_EQ(pickerTitle(RunningTimerPlace::notch), "Notch");
    EXPECT_EQ(title(WaterReminderStyle::screen), "Break screen");
}

TEST(TimerModelSettingsTest, MigrationRunsWhenTheFlagIsStoredFalse)
{
    InMemoryPreferences prefs;
    // A stored work length of 1 together with a flag that is present but false. A migration that
    // only asked whether the flag exists would skip this case.
    prefs.setInteger(K::workMinutes, 1);
    prefs.setBool(K::fixedOneMinuteDefault, false);
    StoredSettings::registerDefaults(prefs);
    // The 1 is replaced by 25 and the flag turns true in the same call.
    EXPECT_EQ(prefs.storedValue(K::workMinutes), PreferenceValue(25));
    EXPECT_EQ(prefs.storedValue(K::fixedOneMinuteDefault), PreferenceValue(true));
}

TEST(TimerModelSettingsTest, EachBoolSettingReadsItsOwnKeyAndFallsBack)
{
    // The pointer to member lets one loop read any of the fields, so a new bool setting needs only
    // a new row.
    struct Row {
        std::string_view key;
        bool fallback;
        ModelField<bool> AppSettings::*setting;
    };
    const Row rows[] = {
        { K::confirmOnRelease, true, &AppSettings::confirmOnRelease },
        { K::pomodoroAutoStart, false, &AppSettings::pomodoroAutoStart },
        { K::autostartTimers, false, &AppSettings::autostartTimers },
        { K::pullHaptics, true, &AppSettings::pullHaptics },
        { K::pullSound, true, &AppSettings::pullSound },
        { K::notifications, true, &AppSettings::notificationsEnabled },
        { K::breakScreen, false, &AppSettings::breakScreen },
        { K::showBexo, true, &AppSettings::showBexo },
        { K::bexoTalks, true, &AppSettings::bexoTalks },
        { K::notchTimesUp, false, &AppSettings::notchTimesUp },
        { K::pillOn, true, &AppSettings::floatingPill },
        { K::pillOnNotch, false, &AppSettings::pillOnNotch },
    };
    const auto value = [](TimerModel& model, const Row& row) { return (model.settings().*row.setting).get(); };
    ModelTestRig empty;
    auto fresh = empty.build(false);
    // With nothing stored under these keys, each setting must show its fallback.
    for (const auto& row : rows) EXPECT_EQ(value(*fresh, row), row.fallback) << row.key;

    ModelTestRig flipped;
    // Each key gets the opposite of its fallback before the model is built. A setting that ignored
    // its key would still show the fallback and fail.
    for (const auto& row : rows) flipped.prefs->setBool(row.key, !row.fallback);
    auto model = flipped.build(false);
    for (const auto& row : rows) EXPECT_EQ(value(*model, row), !row.fallback) << row.key;
}
