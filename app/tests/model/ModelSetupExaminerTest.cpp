// Set-up cases the other suites leave open: the minute choices and titles,
// each Bool setting read from its own key, the welcome offer of restored
// timers by phase, the sync rows of a restored default timer beside others,
// an alarming timer restored, and the live model and tick at tear-down.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ModelTestRig.h"
#include "app/model/TimerCollectionSnapshot.h"
#include "app/model/TodayRecord.h"
#include "app/settings/BexoSettings.h"
#include "platform/memory/InMemoryPreferences.h"

using namespace bexo;
using bexo::testing::ModelTestRig;
using K = SettingsKeys;

namespace {

// Checks what a model takes from stored preferences when it is built, and what it writes back. A
// test usually fills the rig's preferences first and builds the model afterwards, because the
// stored values are read during construction. The helpers here make timer snapshots with
// predictable identifiers and store them as the saved list. Some tests need no model, such as
// those for the fixed choices, the migration and the sync rows, and one follows models to their
// destruction.
Uuid id(int n)
{
    char text[40];
    // Pads the number to twelve digits, so id(2) ends in 000000000002 and can be named again in a
    // check. The text has 36 characters, which fit the buffer with the closing zero.
    std::snprintf(text, sizeof text, "00000000-0000-4000-8000-%012d", n);
    return *Uuid::fromText(text);
}

TimerSnapshot slot(int n, TimerPhase phase, double armed = 300)
{
    TimerSnapshot s;
    s.id = id(n);
    s.armed = armed;
    // The full length is left whatever the phase is, so a test with a finished or partly run timer
    // sets the remaining time itself.
    s.remaining = armed;
    s.phase = phase;
    return s;
}

void store(ModelTestRig& rig, std::vector<TimerSnapshot> slots, Uuid focus)
{
    TimerCollectionSnapshot doc;
    doc.slots = std::move(slots);
    doc.focusedID = focus;
    // Has to happen before the rig builds its model, which restores its slots from this key.
    rig.prefs->setData("vesk.timers", *doc.encoded());
}

} // namespace

TEST(ModelSetupExaminerTest, MinuteChoicesAndOptionTitles)
{
    EXPECT_EQ(std::vector<int>(BexoSettings::waterMinuteChoices.begin(), BexoSettings::waterMinuteChoices.end()),
        (std::vector<int> { 30, 45, 60, 90 }));
    EXPECT_EQ(std::vector<int>(BexoSettings::eyesMinuteChoices.begin(), BexoSettings::eyesMinuteChoices.end()),
        (std::vector<int> { 15, 20, 30 }));
    EXPECT_EQ(title(MenuBarDisplay::icon), "Icon");
    EXPECT_EQ(title(RunningTimerPlace::notch), "Notch");
    EXPECT_EQ(pickerTitle(RunningTimerPlace::notch), "Notch");
    EXPECT_EQ(title(WaterReminderStyle::screen), "Break screen");
}

TEST(ModelSetupExaminerTest, MigrationRunsWhenTheFlagIsStoredFalse)
{
    InMemoryPreferences prefs;
    prefs.setInteger(K::workMinutes, 1);
    // A flag stored as false counts the same as a missing one: the migration still runs, turns the
    // one minute into 25 and sets the flag.
    prefs.setBool(K::fixedOneMinuteDefault, false);
    BexoSettings::registerDefaults(prefs);
    EXPECT_EQ(prefs.storedValue(K::workMinutes), PreferenceValue(25));
    EXPECT_EQ(prefs.storedValue(K::fixedOneMinuteDefault), PreferenceValue(true));
}

TEST(ModelSetupExaminerTest, EachBoolSettingReadsItsOwnKeyAndFallsBack)
{
    // The member pointer lets one loop read a different field of the model for each row.
    struct Row {
        std::string_view key;
        bool fallback;
        ModelField<bool> TimerModel::*field;
    };
    const Row rows[] = {
        { K::confirmOnRelease, true, &TimerModel::confirmOnRelease },
        { K::pomodoroAutoStart, false, &TimerModel::pomodoroAutoStart },
        { K::autostartTimers, false, &TimerModel::autostartTimers },
        { K::pullHaptics, true, &TimerModel::pullHaptics },
        { K::pullSound, true, &TimerModel::pullSound },
        { K::notifications, true, &TimerModel::notificationsEnabled },
        { K::breakScreen, false, &TimerModel::breakScreen },
        { K::showBexo, true, &TimerModel::showBexo },
        { K::bexoTalks, true, &TimerModel::bexoTalks },
        { K::notchTimesUp, false, &TimerModel::notchTimesUp },
        { K::pillOn, true, &TimerModel::floatingPill },
        { K::pillOnNotchMac, false, &TimerModel::pillOnNotchMac },
        { K::welcomeV2Seen, false, &TimerModel::welcomeV2Seen },
        { K::idleOnce, false, &TimerModel::idleOnce },
    };
    ModelTestRig empty;
    auto fresh = empty.build(false);
    // The outer brackets are needed because .get() binds more tightly than the member pointer
    // operator.
    for (const auto& row : rows) EXPECT_EQ(((*fresh).*row.field).get(), row.fallback) << row.key;

    ModelTestRig flipped;
    // Stores the opposite of each fallback before the model is built, so a field that ignored its
    // stored value would still show the fallback.
    for (const auto& row : rows) flipped.prefs->setBool(row.key, !row.fallback);
    auto model = flipped.build(false);
    for (const auto& row : rows) EXPECT_EQ(((*model).*row.field).get(), !row.fallback) << row.key;
}

TEST(ModelSetupExaminerTest, StoredLengthsOfZeroAndTheMenuBarChoiceAtConstruction)
{
    ModelTestRig rig;
    // A stored zero is no usable length, so the model takes 25 and 15 minutes instead. The 1000
    // further down is too long and is cut to 720.
    rig.prefs->setInteger(K::workMinutes, 0);
    rig.prefs->setInteger(K::longBreakMinutes, 0);
    rig.prefs->setText(K::menuBarDisplay, "timer");
    rig.prefs->setInteger(K::keepAwakeOption2Minutes, 1000);
    auto model = rig.build(false);
    EXPECT_EQ(model->workMinutes.get(), 25);
    EXPECT_EQ(model->longBreakMinutes.get(), 15);
    EXPECT_EQ(model->menuBarDisplay.get(), MenuBarDisplay::timer);
    EXPECT_EQ(model->keepAwakeOption2Minutes.get(), 720);
}

TEST(ModelSetupExaminerTest, WhatsNewHidesOnceBothAreSeen)
{
    ModelTestRig rig;
    rig.prefs->setBool(K::welcomeSeen, true);
    rig.prefs->setBool(K::whatsNew021, true);
    auto model = rig.build(false);
    EXPECT_TRUE(model->whatsNew021Seen.get());
    // The stored flag alone does not hide the news. The second flag, set on the next line, has to
    // be there too.
    EXPECT_TRUE(model->showsWhatsNew());
    model->whatsNewSoftSeen = true;
    EXPECT_FALSE(model->showsWhatsNew());
}

TEST(ModelSetupExaminerTest, ABusyRestoredTimerOfAnyKindBlocksTheWelcome)
{
    struct Case {
        const char* what;
        TimerPhase phase;
        bool alarming;
    };
    const Case cases[] = {
        { "paused", TimerPhase::paused, false },
        { "finished", TimerPhase::finished, false },
        { "idle but alarming", TimerPhase::idle, true },
    };
    for (const auto& c : cases) {
        ModelTestRig rig;
        TimerSnapshot busy = slot(2, c.phase, 600);
        // A finished timer has nothing left, while the other cases stand at 120 of 600 seconds.
        busy.remaining = c.phase == TimerPhase::finished ? 0 : 120;
        busy.alarming = c.alarming;
        // The focus is on the idle timer, so the busy one must block the welcome even without the
        // focus.
        store(rig, { slot(1, TimerPhase::idle, 600), busy }, id(1));
        auto model = rig.build(false);
        EXPECT_FALSE(model->offersWelcome()) << c.what;
        EXPECT_FALSE(model->welcomeSlotClear()) << c.what;
        EXPECT_FALSE(model->showsWelcomeCard()) << c.what;
        // A narrower rule than the three above: a paused timer does not block the replay, but a
        // finished or alarming one does.
        EXPECT_EQ(model->introReplayBlocked(), c.phase == TimerPhase::finished || c.alarming) << c.what;
    }
}

TEST(ModelSetupExaminerTest, PreparePlainIdleSavesTheTimers)
{
    ModelTestRig rig;
    auto model = rig.build(false);
    // Makes the single slot a Pomodoro, so there is no plain idle timer to reuse and a second slot
    // has to be added.
    model->slots->front()->startPomodoro(25, *rig.clock);
    // Counted after the Pomodoro start, so the one extra write belongs to preparePlainIdle.
    const int writes = rig.prefs->writeCount("vesk.timers");
    model->preparePlainIdle();
    ASSERT_EQ(model->slots->size(), 2u);
    EXPECT_EQ(rig.prefs->writeCount("vesk.timers"), writes + 1);
    const auto stored = TimerCollectionSnapshot::load(*rig.prefs);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->slots.size(), 2u);
}

TEST(ModelSetupExaminerTest, PomodoroBusyCallbackSeesRunningAndPausedPomodoros)
{
    ModelTestRig rig;
    auto model = rig.build(false);
    auto first = model->slots->front();
    first->start(*rig.clock);
    EXPECT_FALSE(rig.reminders->pomodoroBusy()); // a plain timer is not a Pomodoro
    // Brings the same slot back to idle, so the answer changes because of the Pomodoro and not
    // because of another timer.
    first->reset();
    first->startPomodoro(25, *rig.clock);
    EXPECT_TRUE(rig.reminders->pomodoroBusy());
    first->pause(*rig.clock);
    EXPECT_TRUE(rig.reminders->pomodoroBusy());
}

TEST(ModelSetupExaminerTest, TheJournalTakesTheStoredInstallationIdentifier)
{
    ModelTestRig rig;
    rig.prefs->setText("bexo.sync.deviceID", "5E1F1A2B-0000-4000-8000-000000000042");
    auto model = rig.build(false);
    EXPECT_EQ(rig.journal->deviceID(), "5E1F1A2B-0000-4000-8000-000000000042");
    // The stored identifier is kept as it was and not replaced by a new one.
    EXPECT_EQ(rig.prefs->text("bexo.sync.deviceID"), "5E1F1A2B-0000-4000-8000-000000000042");
}

TEST(ModelSetupExaminerTest, TearDownStopsTheTickAndClearsOnlyItsOwnLiveReference)
{
    ModelTestRig rig;
    {
        // The inner block holds the sole reference, so the model is destroyed at its end, while
        // the rig outlives it and its scheduler can still be asked.
        auto model = rig.build(true);
        model->start(model->focusedID.get());
        ASSERT_TRUE(model->ticker.scheduled());
    }
    EXPECT_EQ(rig.scheduler->pendingCount(), 0u);

    ModelTestRig older;
    ModelTestRig newer;
    auto first = older.build(true);
    auto second = newer.build(true);
    EXPECT_EQ(TimerModel::live(), second);
    // The older model is no longer the live one, so its destruction must leave the reference to
    // the newer one in place.
    first.reset();
    EXPECT_EQ(TimerModel::live(), second);
}

TEST(ModelSetupExaminerTest, RestoredSyncRowsOfADefaultTimerAmongOthers)
{
    TimerSnapshot pomodoro = slot(2, TimerPhase::running, 1500);
    pomodoro.pomodoroActive = true;
    pomodoro.endsAt = Instant::sinceReferenceDate(700000000);
    struct Case {
        const char* what;
        std::vector<TimerSnapshot> slots;
        Uuid focus;
        std::size_t rows;
        std::optional<Uuid> focusedRow;
    };
    // An idle timer of 300 seconds is the untouched default and gets no row as the sole plain
    // timer. Two of them give two rows, and one changed to 200 seconds gives a row even beside a
    // Pomodoro.
    const Case cases[] = {
        // The only plain timer is the untouched default: the Pomodoro beside it changes nothing.
        { "default and a Pomodoro", { slot(1, TimerPhase::idle), pomodoro }, id(2), 0, std::nullopt },
        { "two defaults", { slot(1, TimerPhase::idle), slot(3, TimerPhase::idle) }, id(3), 2, id(3) },
        // A focused Pomodoro has no row to name.
        { "focus on the Pomodoro", { slot(1, TimerPhase::idle, 200), pomodoro }, id(2), 1, std::nullopt },
    };
    for (const auto& c : cases) {
        TimerCollectionSnapshot doc;
        doc.slots = c.slots;
        doc.focusedID = c.focus;
        // Works on the stored document alone, so no model or rig is built.
        const BexoStackSync sync = TimerModel::restoredSync(doc);
        EXPECT_EQ(sync.timers.size(), c.rows) << c.what;
        EXPECT_EQ(sync.focusedID, c.focusedRow) << c.what;
    }
}

TEST(ModelSetupExaminerTest, ARestoredAlarmingTimerRingsAgain)
{
    ModelTestRig rig;
    TimerSnapshot ringing = slot(1, TimerPhase::finished, 60);
    ringing.remaining = 0;
    ringing.runLength = 60;
    ringing.alarming = true;
    store(rig, { ringing }, id(1));
    auto model = rig.build(false);
    EXPECT_EQ(model->slot(id(1))->phase.get(), TimerPhase::finished);
    // Building the model is enough to start the alarm, once, with no tick or action in between.
    EXPECT_EQ(rig.sound->alarmStarts, 1);
    EXPECT_TRUE(rig.sound->looping());
}

TEST(ModelSetupExaminerTest, CountersOfALaterDayAreReplacedToo)
{
    // The clock was set back: the stored record is for tomorrow.
    const Calendar utc("UTC");
    TodayRecord ahead;
    // Adds 86400 seconds, one full day, which in UTC lands exactly on the start of the next day.
    ahead.day = utc.startOfDay(ModelTestRig::kStart) + 86400;
    ahead.pomodoros = 2;
    ModelTestRig rig;
    rig.prefs->setData("vesk.today", *ahead.encoded());
    auto model = rig.build(false);
    EXPECT_EQ(model->today.get(), TodayRecord::fresh(ModelTestRig::kStart, utc));
    // The fresh record must also reach the preferences, or the next start would find the one for
    // tomorrow again.
    EXPECT_EQ(TodayRecord::decoded(*rig.prefs->data("vesk.today")), model->today.get());
}
