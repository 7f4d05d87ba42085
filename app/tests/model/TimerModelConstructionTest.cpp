#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ModelTestRig.h"
#include "RecordingFinishSurfaces.h"
#include "app/model/TimerCollectionSnapshot.h"
#include "app/model/TodayCounters.h"
#include "app/model/TodayRecord.h"
#include "app/settings/StoredSettings.h"
#include "core/devices/livesync/SyncTrace.h"
#include "core/water/WaterStore.h"
#include "platform/memory/InMemoryPreferences.h"

using namespace bexo;
using bexo::testing::ModelTestRig;
using bexo::testing::RecordingFinishSurfaces;
using K = SettingsKeys;

namespace {

// Names observed only by a ticking model: the tests expect one observer for each of them when
// ticking and none otherwise.
const std::string_view kInAppNames[]
    = { AppNotificationNames::toggleKeepAwake, AppNotificationNames::shortcutWillPerform,
          AppNotificationNames::shortcutDidPerform, AppNotificationNames::popoverWillHide };

// Sets the zone the system calendar reads for the life of the scope.
class ScopedSystemZone {
public:
    // TZ belongs to the whole process, so the old value is kept for the destructor. tzset() makes
    // the C library take up the new zone.
    explicit ScopedSystemZone(const char* zone)
    {
        // The text is copied at once, because the pointer from getenv() may no longer be valid
        // after the setenv() below.
        if (const char* before = std::getenv("TZ")) before_ = before;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    // Puts the zone back even when an assertion leaves the test early, so later tests in the same
    // process do not run in this zone.
    ~ScopedSystemZone()
    {
        if (before_)
            ::setenv("TZ", before_->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    // A copy would restore TZ a second time, possibly in the middle of another scope.
    ScopedSystemZone(const ScopedSystemZone&) = delete;
    ScopedSystemZone& operator=(const ScopedSystemZone&) = delete;

private:
    // No value means TZ was not set on entry, in which case the destructor removes the variable
    // instead of writing one.
    std::optional<std::string> before_;
};

// Adds up the observers over the whole list, so a result of zero after teardown covers all four
// names in one check.
std::size_t inAppObservers(const AppNotificationCenter& centre)
{
    std::size_t count = 0;
    for (auto name : kInAppNames) count += centre.observerCount(name);
    return count;
}

// Stored timer slots, numbered, and the stored list that holds them.
Uuid id(int n)
{
    // A UUID in text form takes 36 characters and a terminator, so 40 bytes are enough. The number
    // is padded to twelve digits: id(2) ends in 000000000002. The result is dereferenced
    // unchecked, so n has to give text that parses.
    char text[40];
    std::snprintf(text, sizeof text, "00000000-0000-4000-8000-%012d", n);
    return *Uuid::fromText(text);
}

// Armed and remaining start out equal, as for a timer that has not run; callers then change the
// fields their case needs. The default of 300 is also the length of a fresh slot, which matters to
// the sync rows test: an idle slot of 300 can pass for the untouched default, one of 200 cannot.
TimerSnapshot slot(int n, TimerPhase phase, double armed = 300)
{
    TimerSnapshot s;
    s.id = id(n);
    s.armed = armed;
    s.remaining = armed;
    s.phase = phase;
    return s;
}

// Has to run before the rig builds its model, since the timers are restored during construction.
void store(ModelTestRig& rig, std::vector<TimerSnapshot> slots, Uuid focus)
{
    TimerCollectionSnapshot doc;
    doc.slots = std::move(slots);
    doc.focusedID = focus;
    rig.prefs->setData("vesk.timers", *doc.encoded());
}

} // namespace

// The baseline for the other tests: with nothing stored, every value seen here is a fallback, and
// the last checks pin down exactly what construction itself writes.
TEST(TimerModelConstructionTest, EmptyPreferencesGiveOneIdleFocusedSlotAndTheDefaults)
{
    ModelTestRig rig;
    auto model = rig.build(false);

    // An ASSERT, because front() on an empty list would be undefined.
    ASSERT_EQ(model->slots->size(), 1u);
    const auto& only = model->slots->front();
    EXPECT_EQ(only->phase.get(), TimerPhase::idle);
    EXPECT_EQ(only->armed.get(), 300);
    EXPECT_EQ(model->focusedID.get(), only->id);
    // Compares the pointers, so the focused identifier must lead to the very slot in the list and
    // not to an equal one.
    EXPECT_EQ(model->focused(), only);
    // The slot refers back to its model weakly. The reference is live here and must be expired
    // once the model is released, which the release test checks.
    EXPECT_FALSE(only->owner.expired());

    EXPECT_TRUE(model->settings().confirmOnRelease.get());
    EXPECT_EQ(model->settings().workMinutes.get(), 25);
    EXPECT_EQ(model->settings().breakMinutes.get(), 5);
    EXPECT_EQ(model->settings().longBreakMinutes.get(), 15);
    EXPECT_EQ(model->settings().pomodoroRounds.get(), 4);
    EXPECT_EQ(model->settings().accent.get(), Accent::coral);
    EXPECT_EQ(model->settings().focusSound.get(), FocusSound::playOnce);
    EXPECT_EQ(model->settings().trayDisplay.get(), TrayDisplay::icon);
    EXPECT_EQ(model->settings().runningTimerPlace.get(), RunningTimerPlace::liveActivity); // no notch on Linux
    EXPECT_TRUE(model->settings().floatingPill.get());
    EXPECT_FALSE(model->settings().pillOnNotch.get());
    EXPECT_TRUE(model->settings().notificationsEnabled.get());
    EXPECT_EQ(model->settings().keepAwakeOption1Minutes.get(), 60);
    EXPECT_EQ(model->settings().keepAwakeOption2Minutes.get(), 120);
    EXPECT_EQ(model->keepAwake().mode.get(), KeepAwakeMode::off);
    // The mode in force and the mode to return to are kept apart: it is off now, yet the first
    // toggle goes to untilOff, as the observer test shows with a ticking model.
    EXPECT_EQ(model->keepAwake().remembered(), KeepAwakeMode::untilOff);
    EXPECT_FALSE(model->journalLink().syncedAt.get());
    EXPECT_FALSE(model->notchOnScreen());
    EXPECT_FALSE(model->finishSurfaces().breakScreenVisible());

    // A first launch: nothing new to announce, the rope off, the welcome on offer.
    EXPECT_FALSE(model->onboarding().welcomeSeen.get());
    EXPECT_TRUE(model->onboarding().newLookNoteSeen.get());
    EXPECT_TRUE(model->onboarding().featuresNoteSeen.get());
    EXPECT_FALSE(model->settings().ropeEnabled.get());
    EXPECT_TRUE(model->onboarding().offersWelcome());
    EXPECT_TRUE(model->onboarding().showsWelcomeCard());
    EXPECT_FALSE(model->onboarding().showsWhatsNew());
    // The flags are looked up in the store as well as in the model, so settling them only in
    // memory would fail here.
    EXPECT_EQ(rig.prefs->storedValue(K::whatsNewSoft), PreferenceValue(true));
    EXPECT_EQ(rig.prefs->storedValue(K::whatsNew021), PreferenceValue(true));
    EXPECT_EQ(rig.prefs->storedValue(K::ropeOn), PreferenceValue(false));

    // Construction stores only the migration flag, the device identifier
    // and the first-launch flags; no setting and no timers yet.
    EXPECT_EQ(rig.prefs->storedKeys(),
        (std::vector<std::string> { "bexo.sync.deviceID", "vesk.pomodoro.fixedOneMinuteDefault", "vesk.rope.on",
            "vesk.whatsNew.021", "vesk.whatsNew.soft" }));

    // The journal is this computer's, with the installation's identifier.
    EXPECT_EQ(rig.journalsMade, 1);
    EXPECT_EQ(rig.journal->device(), JournalDevice::computer);
    // The store started empty, so this identifier was made during construction. The journal must
    // hold the same text that was stored.
    EXPECT_EQ(rig.journal->deviceID(), rig.prefs->text("bexo.sync.deviceID"));
    EXPECT_TRUE(rig.journal->persists());
    EXPECT_EQ(SyncTrace::device(), "mac");
    // Depth zero means that the restore scope opened during construction has been closed again.
    EXPECT_EQ(SyncTrace::depth(), 0u);

    EXPECT_TRUE(rig.notifications->bannersEnabled);
    // Banners are on by default, so nothing may be removed; the stored-values test shows the one
    // removal that comes with notifications turned off.
    EXPECT_EQ(rig.notifications->removeAllCount, 0);
}

// Listens to the store's change signal from before the build, so each write made by construction
// is caught together with the trace source in force at that moment.
TEST(TimerModelConstructionTest, RestoreWalkIsTracedAsRestore)
{
    ModelTestRig rig;
    std::map<std::string, SyncTrace::Source> sources;
    // A later write to the same key overwrites its entry, so the map ends up with the source of
    // the last write.
    auto sub = rig.prefs->changed.connect([&](const std::string& key) { sources[key] = SyncTrace::source(); });
    // Replaces whatever an earlier test left behind, so reading "mac" further down proves that
    // this construction named the device.
    SyncTrace::setDevice("unknown");
    std::string deviceWhenIdentified;
    // Samples the device name at the moment the identifier is written. That tests the order of the
    // two steps, which a look after construction could not show.
    auto deviceSub = rig.prefs->changed.connect([&](const std::string& key) {
        if (key == "bexo.sync.deviceID") deviceWhenIdentified = SyncTrace::device();
    });
    auto model = rig.build(false);

    // The identifier is made outside the walk, once the device is named;
    // the welcome flags are settled inside it.
    EXPECT_EQ(deviceWhenIdentified, "mac");
    // at() throws for a key that was never written, so a missing write fails the test as surely as
    // a wrong source.
    EXPECT_EQ(sources.at("bexo.sync.deviceID"), SyncTrace::Source::tick);
    EXPECT_EQ(sources.at(std::string(K::whatsNewSoft)), SyncTrace::Source::restore);
    EXPECT_EQ(sources.at(std::string(K::ropeOn)), SyncTrace::Source::restore);
    EXPECT_EQ(SyncTrace::depth(), 0u);
    EXPECT_EQ(SyncTrace::source(), SyncTrace::Source::tick);
}

// Builds the same model both ways and lists the differences. The pass without ticking expects
// live() to be null, so no ticking model from an earlier test may still be around.
TEST(TimerModelConstructionTest, TickingDecidesWhichObserversAndServicesStart)
{
    for (bool autoTick : { false, true }) {
        SCOPED_TRACE(autoTick ? "ticking" : "not ticking");
        ModelTestRig rig;
        auto model = rig.build(autoTick);

        // Termination, clock and zone always; wake only when ticking.
        EXPECT_EQ(rig.events->willTerminate.connectionCount(), 1u);
        EXPECT_EQ(rig.events->clockDidChange.connectionCount(), 1u);
        EXPECT_EQ(rig.events->timeZoneDidChange.connectionCount(), 1u);
        EXPECT_EQ(rig.events->didWake.connectionCount(), autoTick ? 1u : 0u);
        for (auto name : kInAppNames) EXPECT_EQ(rig.appCentre->observerCount(name), autoTick ? 1u : 0u) << name;

        // The list records the argument of each bootstrap call, so this checks both that there was
        // one call and that it was made with true.
        EXPECT_EQ(rig.notifications->bootstraps, autoTick ? std::vector<bool> { true } : std::vector<bool> {});
        EXPECT_EQ(rig.reminders->starts, autoTick ? 1 : 0);
        EXPECT_EQ(TimerModel::live(), autoTick ? model : nullptr);

        // The reminder callbacks are there either way.
        ASSERT_TRUE(rig.reminders->pomodoroBusy && rig.reminders->otherBreakScreen && rig.reminders->onDrank);
        EXPECT_FALSE(rig.reminders->pomodoroBusy());
        EXPECT_FALSE(rig.reminders->otherBreakScreen());
        // The flag is raised after construction, so the callback has to ask the surfaces each time
        // it is called instead of returning a value taken when it was made.
        RecordingFinishSurfaces::on(*model)->breakScreenUp = true;
        EXPECT_TRUE(rig.reminders->otherBreakScreen());
    }
}

// Gives the model something of each kind to hold before it is released: a sync link, a sleep hold,
// observers and slot signals. Then it checks from outside that nothing is left.
TEST(TimerModelConstructionTest, ReleasingTheModelRemovesEveryObserverAndReleasesWhatItHolds)
{
    ModelTestRig rig;
    auto model = rig.build(true);
    model->enableCloudSync(nullptr, "device", false);
    model->keepAwake().mode = KeepAwakeMode::untilOff;
    // apply() is what makes the chosen mode reach the sleep blocker. Without a real hold, the
    // release count of one further down could not be reached.
    model->keepAwake().apply();
    ASSERT_TRUE(rig.sleepless->isHeld());
    // A callback that held the model strongly would keep it alive after reset(), and this pointer
    // would show it.
    std::weak_ptr<TimerModel> weak = model;
    // Keeps the slot alive beyond its model, so its connections and its owner reference can still
    // be inspected afterwards.
    const auto slot = model->slots->front();
    auto reminderBusy = rig.reminders->pomodoroBusy; // a callback that outlives the model

    // Drops the only strong reference the test holds, so teardown must have run in full when this
    // line returns.
    model.reset();

    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(rig.events->observerCount(), 0u);
    EXPECT_EQ(inAppObservers(*rig.appCentre), 0u);
    EXPECT_EQ(TimerModel::live(), nullptr);
    EXPECT_FALSE(rig.sleepless->isHeld());
    EXPECT_EQ(rig.sleepless->releases, 1);
    EXPECT_EQ(rig.scheduler->pendingCount(), 0u);
    EXPECT_EQ(rig.presets->presets.changed.connectionCount(), 0u);
    EXPECT_EQ(rig.presets->presetAccents.changed.connectionCount(), 0u);
    EXPECT_EQ(rig.notifications->objectWillChange.connectionCount(), 0u);
    EXPECT_EQ(slot->phase.changed.connectionCount(), 0u);
    EXPECT_TRUE(slot->owner.expired());
    // Callbacks handed out do nothing once the model is gone.
    EXPECT_FALSE(reminderBusy());
    rig.events->terminate();
    // There is no value to compare here: the two calls only have to return without reaching for
    // the released model.
    rig.notifications->onDismissAlarm(std::nullopt);
}

TEST(TimerModelConstructionTest, ConstructionReadsOnlyTheGivenClock)
{
    // The given clock is years from the real one and the system's zone is
    // far from the given calendar's: a day taken from either differs.
    ScopedSystemZone systemZone("Asia/Kathmandu");
    // One instant falls on three dates. Midnight at UTC+14 on the 17th is 10:00 UTC on the 16th,
    // and 23:00 on the 15th at UTC-11. In the system zone set above it is 15:45 on the 16th, so a
    // day taken from there would not fit the first two rows.
    struct Case {
        const char* zone;
        const char* dayKey;
    } cases[] = {
        { "Pacific/Kiritimati", "2023-03-17" }, // UTC+14: midnight of the next day
        { "Pacific/Pago_Pago", "2023-03-15" }, // UTC-11: still the day before
        { "UTC", "2023-03-16" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        const Calendar calendar(c.zone);
        auto build = [&](ModelTestRig& rig) {
            // Yesterday's counters and water, to be rolled over to the clock's day.
            const Instant yesterday = ModelTestRig::kStart - 86400;
            // Both records are stored before the model is made, because the rollover happens
            // during construction. They are dated with the case's own calendar, so they are
            // exactly one day old in that zone.
            TodayCounters::save(*rig.prefs, TodayRecord::fresh(yesterday, calendar));
            rig.prefs->setData(WaterStore::storageKey,
                bytesOf(dumpJson(WaterLog::fresh(calendar.dayKey(yesterday)).toJson())));
            auto d = rig.dependencies(false);
            // Replaces the rig's calendar before the model is made. The closure owns a copy of the
            // zone name and makes a calendar on each call.
            d.calendar = [zone = std::string(c.zone)] { return Calendar(zone); };
            return TimerModel::make(std::move(d));
        };
        // Collects values that depend on the time or day. Two rigs with the same inputs must give
        // equal tuples, whatever the real clock does between the two builds.
        auto snapshot = [&](ModelTestRig& rig) {
            auto model = build(rig);
            return std::tuple(model->todayCounts().record->day, model->keepAwake().tick.get(), model->water().log->day,
                model->slots->front()->remainingAt(rig.clock->date), model->onboarding().offersWelcome(),
                rig.scheduler->pendingCount());
        };
        ModelTestRig first;
        ModelTestRig second;
        EXPECT_EQ(snapshot(first), snapshot(second));

        ModelTestRig rig;
        auto model = build(rig);
        // The counters keep the start of the day as an instant while the water log keeps a text
        // key, so the same day is checked in both forms.
        EXPECT_EQ(model->todayCounts().record->day, calendar.startOfDay(ModelTestRig::kStart));
        EXPECT_EQ(model->keepAwake().tick.get(), ModelTestRig::kStart);
        EXPECT_EQ(model->water().log->day, c.dayKey);
        // Both rolled-over records were written back for the clock's day.
        auto storedToday = TodayRecord::decoded(rig.prefs->data(TodayRecord::kKey).value_or(Bytes {}));
        auto storedWater = WaterStore::read(rig.prefs.get());
        // Stops here if either record cannot be read back, since both are dereferenced next.
        ASSERT_TRUE(storedToday && storedWater);
        EXPECT_EQ(storedToday->day, calendar.startOfDay(ModelTestRig::kStart));
        EXPECT_EQ(storedWater->day, c.dayKey);
    }
}

// Stores values inside and outside the accepted ranges, then checks what the model makes of them:
// 40 passes unchanged, 12 rounds become 8, and 1000 minutes become 720, which is twelve hours.
TEST(TimerModelConstructionTest, StoredValuesAreReadThroughTheirRules)
{
    ModelTestRig rig;
    rig.prefs->setInteger(K::workMinutes, 1); // migrated to 25
    rig.prefs->setInteger(K::breakMinutes, 0); // 0 reads as the fallback
    rig.prefs->setInteger(K::longBreakMinutes, 40);
    rig.prefs->setInteger(K::pomodoroRounds, 12);
    rig.prefs->setText(K::accent, "violet"); // not read back by the model
    rig.prefs->setText(K::focusSound, "silent");
    rig.prefs->setText(K::runningTimerPlace, "notch");
    rig.prefs->setBool(K::pillOnNotch, true);
    rig.prefs->setBool(K::notifications, false);
    rig.prefs->setBool(K::confirmOnRelease, false);
    rig.prefs->setInteger(K::keepAwakeOption1Minutes, 1000);
    rig.prefs->setNumber(K::journalSyncedAt, 700000000.5);
    auto model = rig.build(false);

    EXPECT_EQ(model->settings().workMinutes.get(), 25);
    // The migration from 1 to 25 is also written to the store, not just applied to the value in
    // memory.
    EXPECT_EQ(rig.prefs->integer(K::workMinutes), 25);
    EXPECT_EQ(model->settings().breakMinutes.get(), 5);
    EXPECT_EQ(model->settings().longBreakMinutes.get(), 40);
    EXPECT_EQ(model->settings().pomodoroRounds.get(), 8);
    EXPECT_EQ(model->settings().accent.get(), Accent::coral);
    // The model shows its default accent but leaves the stored text alone, so construction must
    // not write the default over it.
    EXPECT_EQ(rig.prefs->text(K::accent), "violet");
    EXPECT_EQ(model->settings().focusSound.get(), FocusSound::silent);
    EXPECT_EQ(model->settings().runningTimerPlace.get(), RunningTimerPlace::notch);
    EXPECT_TRUE(model->settings().pillOnNotch.get());
    EXPECT_FALSE(model->settings().confirmOnRelease.get());
    EXPECT_EQ(model->settings().keepAwakeOption1Minutes.get(), 720);
    // The stored number is seconds from the reference date, and the half second has to survive the
    // reading.
    EXPECT_EQ(model->journalLink().syncedAt.get(), Instant::sinceReferenceDate(700000000.5));

    // Notifications off: the service is told and every notification goes.
    EXPECT_FALSE(model->settings().notificationsEnabled.get());
    EXPECT_FALSE(rig.notifications->bannersEnabled);
    // Compare the baseline test, where notifications are on and nothing is removed.
    EXPECT_EQ(rig.notifications->removeAllCount, 1);
}

// Here the store looks like that of an earlier user: the welcome and one of the two notes have
// been seen. The remaining note may then be shown, whereas a first launch marks both as seen.
TEST(TimerModelConstructionTest, ASeenWelcomeTurnsTheRopeOnAndMayShowWhatsNew)
{
    ModelTestRig rig;
    rig.prefs->setBool(K::welcomeSeen, true);
    rig.prefs->setBool(K::whatsNewSoft, true);
    rig.prefs->setText(K::journalSyncedAt, "yesterday"); // not a date
    auto model = rig.build(false);

    EXPECT_TRUE(model->settings().ropeEnabled.get());
    // The rope value derived from the seen welcome is stored, so the next construction finds a
    // choice already made.
    EXPECT_EQ(rig.prefs->storedValue(K::ropeOn), PreferenceValue(true));
    EXPECT_TRUE(model->onboarding().newLookNoteSeen.get());
    EXPECT_FALSE(model->onboarding().featuresNoteSeen.get());
    // The unseen note is not written as seen during construction; that happens only on a first
    // launch.
    EXPECT_FALSE(rig.prefs->hasStoredValue(K::whatsNew021));
    EXPECT_FALSE(model->onboarding().offersWelcome());
    EXPECT_FALSE(model->onboarding().showsWelcomeCard());
    EXPECT_TRUE(model->onboarding().showsWhatsNew());
    EXPECT_FALSE(model->journalLink().syncedAt.get());

    // A stored rope choice is kept.
    ModelTestRig again;
    again.prefs->setBool(K::welcomeSeen, true);
    // The seen welcome alone would turn the rope on, so this false can only hold if the stored
    // choice goes first.
    again.prefs->setBool(K::ropeOn, false);
    EXPECT_FALSE(again.build(false)->settings().ropeEnabled.get());
}

// Fires the system events by hand on two models, one without ticking and one with it, and tells
// from the counters which events got through.
TEST(TimerModelConstructionTest, ObserversReachTheModelEvenWithoutTicking)
{
    ModelTestRig rig;
    auto model = rig.build(false);
    // Termination saves; clock and zone changes re-base and save.
    rig.events->terminate();
    // The cleanup count stands in for the number of saves. It is already 1 before the queue runs,
    // so termination saves at once; the clock and zone changes are each given a run of the queue,
    // which brings it to 3.
    EXPECT_EQ(rig.notifications->legacyCleanups, 1);
    rig.events->changeClock();
    rig.scheduler->runDue();
    rig.events->changeTimeZone();
    rig.scheduler->runDue();
    EXPECT_EQ(rig.notifications->legacyCleanups, 3);
    // Not ticking: wake and the hot key are not observed.
    rig.events->wake();
    rig.appCentre->post(AppNotificationNames::toggleKeepAwake);
    EXPECT_EQ(rig.reminders->clockResets, 0);
    EXPECT_EQ(model->keepAwake().mode.get(), KeepAwakeMode::off);

    ModelTestRig ticking;
    auto live = ticking.build(true);
    ticking.events->wake();
    EXPECT_EQ(ticking.reminders->clockResets, 1);
    ticking.appCentre->post(AppNotificationNames::toggleKeepAwake);
    EXPECT_EQ(live->keepAwake().mode.get(), KeepAwakeMode::untilOff);
    // Raw value 2 is the toggle. The notice comes before the action is performed, so the feedback
    // keeps the action and a shot of the focused timer, with its full length of 300, for later
    // use.
    ticking.appCentre->post(AppNotificationNames::shortcutWillPerform, Json { { "action", 2 } });
    EXPECT_EQ(live->hotKeyFeedback().pendingAction(), HotkeyAction::toggle);
    ASSERT_TRUE(live->hotKeyFeedback().pendingShot());
    EXPECT_EQ(live->hotKeyFeedback().pendingShot()->id, live->focusedID.get());
    EXPECT_EQ(live->hotKeyFeedback().pendingShot()->fullLength, 300);
    ticking.appCentre->post(AppNotificationNames::shortcutWillPerform, Json { { "action", 5 } });
    // The rig's clock has not been moved, so the time noted for action 5 is still the start time.
    EXPECT_EQ(live->hotKeyFeedback().dictateKeyAt(), ModelTestRig::kStart);
}

// The journal's offer is not applied inside its callback but queued, so the test looks once before
// and once after the queue runs.
TEST(TimerModelConstructionTest, JournalOfferArrivesOnTheNextTurnOfTheQueue)
{
    ModelTestRig rig;
    auto model = rig.build(false);
    JournalEntry entry;
    entry.id = Uuid::random();
    entry.durationSeconds = 1500;
    int changes = 0;
    auto sub = model->objectWillChange.connect([&] { ++changes; });
    // Set beforehand so that the check below can see the arriving offer clear it.
    model->journalLink().engaged = true;

    rig.journal->onOffer(JournalOffer { entry });
    EXPECT_FALSE(model->journalLink().reflection.get());
    rig.scheduler->runDue();
    EXPECT_EQ(model->journalLink().reflection.get(), entry);
    EXPECT_FALSE(model->journalLink().engaged);
    // Only some signal is required, as the number sent for one offer is not part of the rule.
    EXPECT_GT(changes, 0);

    // An offer for a model that is gone does nothing.
    rig.journal->onOffer(JournalOffer { entry });
    model.reset();
    // The count of 1 shows that the queued task still ran after the model was released. It
    // therefore has to find out for itself that the model is gone.
    EXPECT_EQ(rig.scheduler->runDue(), 1);
}

// Four services fire, so at least four signals must reach the model's listeners. More are allowed,
// since one change may signal more than once.
TEST(TimerModelConstructionTest, ChangeSignalsOfServicesAndSlotsAreForwarded)
{
    ModelTestRig rig;
    auto model = rig.build(false);
    int changes = 0;
    auto sub = model->objectWillChange.connect([&] { ++changes; });
    rig.notifications->objectWillChange.emit();
    rig.reminders->objectWillChange.emit();
    rig.journal->objectWillChange.emit();
    rig.presets->reset();
    EXPECT_GE(changes, 4);
    const int before = changes;
    model->slots->front()->arm(600);
    EXPECT_GT(changes, before);
}

// Each part fires its own signal before it changes, and the model's before
// that, so a view of one part hears it alone and a view of the whole model
// hears it as well.
TEST(TimerModelConstructionTest, EachPartTellsItsOwnChangesAfterTheModel)
{
    ModelTestRig rig;
    auto model = rig.build(false);
    std::vector<std::string> heard;
    // Holds the subscriptions until the test ends, so all seven listeners stay connected for every
    // case.
    std::vector<Subscription> subs;
    subs.push_back(model->objectWillChange.connect([&] { heard.push_back("model"); }));
    subs.push_back(model->settings().willChange.connect([&] { heard.push_back("settings"); }));
    subs.push_back(model->keepAwake().willChange.connect([&] { heard.push_back("keepAwake"); }));
    subs.push_back(model->water().willChange.connect([&] { heard.push_back("water"); }));
    subs.push_back(model->journalLink().willChange.connect([&] { heard.push_back("journalLink"); }));
    subs.push_back(model->todayCounts().willChange.connect([&] { heard.push_back("todayCounts"); }));
    subs.push_back(model->onboarding().willChange.connect([&] { heard.push_back("onboarding"); }));

    struct Case {
        std::string part;
        std::function<void(TimerModel&)> change;
    };
    // The rows run on one model and their changes add up. Where the starting value is known, the
    // new one differs from it, such as 25 to 40 work minutes or the rope from off to on.
    const std::vector<Case> cases {
        { "settings", [](TimerModel& m) { m.settings().workMinutes = 40; } },
        { "settings", [](TimerModel& m) { m.settings().keepAwakeOption2Minutes = 90; } },
        { "settings", [](TimerModel& m) { m.settings().ropeEnabled = true; } },
        { "keepAwake", [](TimerModel& m) { m.keepAwake().tick = m.clock().now() + 60; } },
        { "keepAwake", [](TimerModel& m) { m.keepAwake().held = true; } },
        { "water", [](TimerModel& m) { m.water().setGoal(9); } },
        { "journalLink", [](TimerModel& m) { m.journalLink().syncFailed = true; } },
        { "journalLink", [](TimerModel& m) { m.journalLink().presentReflection(JournalEntry {}); } },
        { "todayCounts",
            [](TimerModel& m) { m.todayCounts().record = TodayRecord::fresh(m.clock().now() + 86400, m.calendar()); } },
        { "onboarding", [](TimerModel& m) { m.onboarding().welcomeSeen = true; } },
        { "onboarding", [](TimerModel& m) { m.onboarding().replayingIntro = true; } },
    };
    for (const auto& c : cases) {
        heard.clear();
        c.change(*model);
        // Makes sure the first two entries exist before they are read by index.
        ASSERT_GE(heard.size(), 2u) << c.part;
        EXPECT_EQ(heard[0], "model") << c.part;
        EXPECT_EQ(heard[1], c.part);
        // Further signals may follow the first pair, but they may come only from the model or from
        // the part that was changed.
        for (const auto& name : heard) {
            if (name != "model") {
                EXPECT_EQ(name, c.part) << "a change of " << c.part << " told " << name;
            }
        }
    }
    // A slot's change is the model's alone.
    heard.clear();
    model->slots->front()->arm(600);
    ASSERT_FALSE(heard.empty());
    // std::count gives a signed number, so the size is cast to match. Equal numbers mean that no
    // part was heard at all.
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "model"), static_cast<std::ptrdiff_t>(heard.size()));
}

// Calls enableCloudSync() twice with different identifiers. Everything must still belong to the
// first call: one link, DEVICE-1 and a single start.
TEST(TimerModelConstructionTest, CloudSyncIsTurnedOnOnce)
{
    ModelTestRig rig;
    auto model = rig.build(true);
    // Comes after the build, which names the device itself, so "mac" further down must have been
    // set by turning sync on.
    SyncTrace::setDevice("unknown");
    model->enableCloudSync(nullptr, "DEVICE-1", true);
    auto* first = rig.link;
    model->enableCloudSync(nullptr, "DEVICE-2", true);
    EXPECT_EQ(rig.linksMade, 1);
    EXPECT_EQ(model->cloudSyncLink(), first);
    EXPECT_EQ(first->deviceID, "DEVICE-1");
    EXPECT_EQ(first->starts, 1);
    EXPECT_EQ(rig.cloud->starts, 1);
    EXPECT_EQ(SyncTrace::device(), "mac");
    ASSERT_TRUE(first->timer);
    EXPECT_EQ(first->timer(), model->focused());

    // The harness copy leaves the journal's cloud off; saving publishes.
    ModelTestRig harness;
    auto preview = harness.build(false);
    // The last argument decides whether the journal's cloud is started. The link is made either
    // way, which is why the save below can still publish.
    preview->enableCloudSync(nullptr, "DEVICE-3", false);
    EXPECT_EQ(harness.cloud->starts, 0);
    preview->storedTimers().persist();
    harness.scheduler->runDue();
    EXPECT_EQ(harness.link->publishes.size(), 1u);
}

TEST(TimerModelConstructionTest, HotkeyActionIsReadAsAnUnsignedRawValue)
{
    // Whole numbers count whatever their JSON form, so 1.0 is read as 1. A fraction, a negative
    // number, text or a missing entry gives no action, and 0 and 7 lie just outside the accepted
    // values.
    struct Case {
        Json info;
        std::optional<HotkeyAction> action;
    } cases[] = {
        { Json { { "action", 3 } }, HotkeyAction::stopAlarm },
        { Json { { "action", 6u } }, HotkeyAction::keepAwake },
        { Json { { "action", 1.0 } }, HotkeyAction::open },
        { Json { { "action", 7 } }, std::nullopt },
        { Json { { "action", 0 } }, std::nullopt },
        { Json { { "action", -1 } }, std::nullopt },
        { Json { { "action", 2.5 } }, std::nullopt },
        { Json { { "action", "3" } }, std::nullopt },
        { Json::object(), std::nullopt },
    };
    for (const auto& c : cases)
        EXPECT_EQ(HotkeyFeedback::actionFrom(AppNotification { "vesk.shortcutWillPerform", c.info }), c.action)
            << c.info.dump();
}

// Completes the stored-values test with the lengths not tried there at zero. A work length of 0
// reaches 25 through the fallback, while the 1 used there got the same result through the
// migration.
TEST(TimerModelConstructionTest, StoredLengthsOfZeroAndTheTrayChoiceAtConstruction)
{
    ModelTestRig rig;
    rig.prefs->setInteger(K::workMinutes, 0);
    rig.prefs->setInteger(K::longBreakMinutes, 0);
    rig.prefs->setText(K::trayDisplay, "timer");
    rig.prefs->setInteger(K::keepAwakeOption2Minutes, 1000);
    auto model = rig.build(false);
    EXPECT_EQ(model->settings().workMinutes.get(), 25);
    EXPECT_EQ(model->settings().longBreakMinutes.get(), 15);
    EXPECT_EQ(model->settings().trayDisplay.get(), TrayDisplay::timer);
    EXPECT_EQ(model->settings().keepAwakeOption2Minutes.get(), 720);
}

TEST(TimerModelConstructionTest, ABusyRestoredTimerOfAnyKindBlocksTheWelcome)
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
        // The busy timer is the second slot while the focus is on the idle first one, so the check
        // has to go through all the slots and not only the focused one.
        TimerSnapshot busy = slot(2, c.phase, 600);
        busy.remaining = c.phase == TimerPhase::finished ? 0 : 120;
        busy.alarming = c.alarming;
        store(rig, { slot(1, TimerPhase::idle, 600), busy }, id(1));
        auto model = rig.build(false);
        EXPECT_FALSE(model->onboarding().offersWelcome()) << c.what;
        EXPECT_FALSE(model->onboarding().welcomeSlotClear()) << c.what;
        EXPECT_FALSE(model->onboarding().showsWelcomeCard()) << c.what;
        // Replaying the intro is held back less strictly than the welcome: a paused timer blocks
        // the welcome but not the replay, while a finished or alarming one blocks both.
        EXPECT_EQ(model->onboarding().introReplayBlocked(), c.phase == TimerPhase::finished || c.alarming) << c.what;
    }
}

TEST(TimerModelConstructionTest, PreparePlainIdleSavesTheTimers)
{
    ModelTestRig rig;
    auto model = rig.build(false);
    // Occupies the only slot, so preparing a plain idle timer has to add a second one.
    model->slots->front()->startPomodoro(25, *rig.clock);
    // Taken just before the call, so the later count measures the writes from here on: exactly one
    // once the queue has run.
    const int writes = rig.prefs->writeCount("vesk.timers");
    model->preparePlainIdle();
    ASSERT_EQ(model->slots->size(), 2u);
    rig.scheduler->runDue();
    EXPECT_EQ(rig.prefs->writeCount("vesk.timers"), writes + 1);
    const auto stored = TimerCollectionSnapshot::load(*rig.prefs);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->slots.size(), 2u);
}

TEST(TimerModelConstructionTest, PomodoroBusyCallbackSeesRunningAndPausedPomodoros)
{
    ModelTestRig rig;
    auto model = rig.build(false);
    auto first = model->slots->front();
    first->start(*rig.clock);
    EXPECT_FALSE(rig.reminders->pomodoroBusy()); // a plain timer is not a Pomodoro
    // Returns the slot to idle, so the same timer can next be started as a Pomodoro.
    first->reset();
    first->startPomodoro(25, *rig.clock);
    EXPECT_TRUE(rig.reminders->pomodoroBusy());
    first->pause(*rig.clock);
    // A paused Pomodoro still counts as busy, so pausing alone does not free the reminders.
    EXPECT_TRUE(rig.reminders->pomodoroBusy());
}

TEST(TimerModelConstructionTest, TheJournalTakesTheStoredInstallationIdentifier)
{
    ModelTestRig rig;
    // Stored before the build, so construction has to find and keep this identifier instead of
    // making one as it does with an empty store.
    rig.prefs->setText("bexo.sync.deviceID", "5E1F1A2B-0000-4000-8000-000000000042");
    auto model = rig.build(false);
    EXPECT_EQ(rig.journal->deviceID(), "5E1F1A2B-0000-4000-8000-000000000042");
    EXPECT_EQ(rig.prefs->text("bexo.sync.deviceID"), "5E1F1A2B-0000-4000-8000-000000000042");
}

TEST(TimerModelConstructionTest, TearDownStopsTheTickAndClearsOnlyItsOwnLiveReference)
{
    ModelTestRig rig;
    {
        auto model = rig.build(true);
        model->start(model->focusedID.get());
        // Confirms that a tick was really queued; otherwise the empty queue after the scope would
        // prove nothing.
        ASSERT_TRUE(model->tickScheduled());
    }
    EXPECT_EQ(rig.scheduler->pendingCount(), 0u);

    // The rigs are declared before their models, so the models are destroyed first and their
    // services are still there during teardown.
    ModelTestRig older;
    ModelTestRig newer;
    auto first = older.build(true);
    auto second = newer.build(true);
    EXPECT_EQ(TimerModel::live(), second);
    // The newer model has taken over the live reference, so the older one must leave it alone when
    // it goes.
    first.reset();
    EXPECT_EQ(TimerModel::live(), second);
}

// Needs no rig, as restoredSync() works on the document alone. Pomodoros give no rows, a lone
// untouched default gives none either, but two defaults give two.
TEST(TimerModelConstructionTest, RestoredSyncRowsOfADefaultTimerAmongOthers)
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
    // In the last row the idle timer is armed for 200 instead of 300, so it no longer counts as
    // the untouched default and gets its row.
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
        const StackSync sync = StoredTimers::restoredSync(doc);
        EXPECT_EQ(sync.timers.size(), c.rows) << c.what;
        EXPECT_EQ(sync.focusedID, c.focusedRow) << c.what;
    }
}

TEST(TimerModelConstructionTest, ARestoredAlarmingTimerRingsAgain)
{
    ModelTestRig rig;
    TimerSnapshot ringing = slot(1, TimerPhase::finished, 60);
    ringing.remaining = 0;
    ringing.runLength = 60;
    ringing.alarming = true;
    store(rig, { ringing }, id(1));
    // Built without ticking, so the alarm has to be started by the restore itself and not by a
    // later tick.
    auto model = rig.build(false);
    EXPECT_EQ(model->slot(id(1))->phase.get(), TimerPhase::finished);
    EXPECT_EQ(rig.sound->alarmStarts, 1);
    EXPECT_TRUE(rig.sound->looping());
}

TEST(TimerModelConstructionTest, CountersOfALaterDayAreReplacedToo)
{
    // The clock was set back: the stored record is for tomorrow.
    const Calendar utc("UTC");
    TodayRecord ahead;
    ahead.day = utc.startOfDay(ModelTestRig::kStart) + 86400;
    // Two Pomodoros make this record differ from a fresh one in more than its day, so keeping the
    // old count would be noticed.
    ahead.pomodoros = 2;
    ModelTestRig rig;
    rig.prefs->setData("vesk.today", *ahead.encoded());
    auto model = rig.build(false);
    // Any day other than the clock's leads to a fresh record. A rule that replaced only older days
    // would keep tomorrow's count until the clock caught up.
    EXPECT_EQ(model->todayCounts().record.get(), TodayRecord::fresh(ModelTestRig::kStart, utc));
    EXPECT_EQ(TodayRecord::decoded(*rig.prefs->data("vesk.today")), model->todayCounts().record.get());
}
