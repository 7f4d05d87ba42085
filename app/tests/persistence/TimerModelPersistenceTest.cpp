#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "app/model/TimerCollectionSnapshot.h"
#include "app/model/TodayRecord.h"
#include "model/ModelTestRig.h"

using namespace bexo;
using bexo::testing::ModelTestRig;

namespace {

constexpr std::string_view kTimers = "vesk.timers";
constexpr std::string_view kBackup = "vesk.timers.unreadable";
constexpr std::string_view kToday = "vesk.today";

// Equal numbers give equal ids, so a test can name a slot again without keeping the object: 7
// gives the id ending in twelve digits, 000000000007. Pass no negative number, since the minus
// sign would take the place of a digit and the text would no longer be a UUID.
Uuid id(int n)
{
    char text[40];
    std::snprintf(text, sizeof text, "00000000-0000-4000-8000-%012d", n);
    return *Uuid::fromText(text);
}

// Gives a slot with nothing counted off: remaining time and run length both equal the armed time.
// End, run id and sync stamps stay unset, so a slot that is to be running comes from `running`
// instead.
TimerSnapshot plain(int n, double armed, TimerPhase phase)
{
    TimerSnapshot s;
    s.id = id(n);
    s.name = "slot " + std::to_string(n);
    s.armed = armed;
    s.remaining = armed;
    s.runLength = armed;
    s.phase = phase;
    return s;
}

// Works back from the end: with 600 armed and an end at now + 240, the phase started at now - 360.
// `remaining` stays at the full 600, so a restored model shows the right time left only if it
// derives it from `endsAt`.
TimerSnapshot running(int n, double armed, Instant endsAt)
{
    TimerSnapshot s = plain(n, armed, TimerPhase::running);
    s.endsAt = endsAt;
    s.phaseStart = endsAt - armed;
    s.phaseEnd = endsAt;
    // The offset of 100 keeps run ids apart from the small slot ids; slot 2 gets run id 102.
    s.runID = id(100 + n);
    return s;
}

// Call this before `rig.build()`, because the model reads the key while it is being built. The
// encoded result is dereferenced unchecked, so the slots must hold numbers that encode; a NaN
// would not.
void store(
    ModelTestRig& rig, std::vector<TimerSnapshot> slots, Uuid focus, std::vector<SyncedTimer> tombstones = {})
{
    TimerCollectionSnapshot doc;
    doc.slots = std::move(slots);
    doc.focusedID = focus;
    doc.tombstones = std::move(tombstones);
    rig.prefs->setData(kTimers, *doc.encoded());
}

// A document that fails to load records a test failure but still returns an empty one, so the test
// goes on. Assert the slot count before indexing where that could read past the end.
TimerCollectionSnapshot storedDocument(ModelTestRig& rig)
{
    auto doc = TimerCollectionSnapshot::load(*rig.prefs);
    EXPECT_TRUE(doc);
    return doc.value_or(TimerCollectionSnapshot {});
}

// The two instants are the creation and update stamps, one second apart, and the flag after the
// origin text marks the row as deleted.
SyncedTimer tombstone(int n)
{
    return SyncedTimer(id(n), "gone", 60, TimerPhase::idle, std::nullopt, 60, Instant::sinceReferenceDate(1),
        Instant::sinceReferenceDate(2), "iphone", true, std::nullopt, false, std::nullopt, std::nullopt);
}

} // namespace

// Building a model only reads. The default timer of 300 seconds lives in memory, and the key stays
// empty until termination forces the first save.
TEST(TimerModelPersistenceTest, FirstLaunchHasOneIdleTimerAndStoresNothingUntilASave)
{
    ModelTestRig rig;
    auto model = rig.build();
    ASSERT_EQ(model->slots->size(), 1u);
    const auto& only = model->slots->front();
    EXPECT_EQ(only->phase.get(), TimerPhase::idle);
    EXPECT_EQ(only->armed.get(), 300);
    EXPECT_EQ(model->focusedID.get(), only->id);
    EXPECT_FALSE(rig.prefs->hasStoredValue(kTimers));
    EXPECT_TRUE(model->stackSync().known().empty());

    rig.events->terminate();
    const auto doc = storedDocument(rig);
    ASSERT_EQ(doc.slots.size(), 1u);
    EXPECT_EQ(doc.slots[0].id, only->id);
    EXPECT_TRUE(doc.tombstones.empty());
    EXPECT_FALSE(doc.slots[0].createdAt); // an untouched default timer has no sync row
}

// Covers a paused, a running, a queued and a Pomodoro slot in one document, since each restores
// differently. The first model must write them back correctly after some time has passed, and a
// second model must then reproduce that document exactly.
TEST(TimerModelPersistenceTest, TheDocumentRoundTripsThroughASecondModel)
{
    ModelTestRig rig;
    const Instant now = ModelTestRig::kStart;
    TimerSnapshot paused = plain(1, 900, TimerPhase::paused);
    paused.remaining = 412.5;
    paused.accentOverride = "lime";
    TimerSnapshot ahead = running(2, 600, now + 240);
    TimerSnapshot queued = plain(3, 120, TimerPhase::next);
    queued.waitsFor = id(2);
    TimerSnapshot pomodoro = plain(4, 1500, TimerPhase::idle);
    pomodoro.pomodoroActive = true;
    pomodoro.pomodoroRound = 2;
    pomodoro.name = "";
    // The focus is on the third slot because the first is also the fallback for an unknown focus,
    // so a lost focus would go unnoticed there.
    store(rig, { paused, ahead, queued, pomodoro }, id(3), { tombstone(9) });

    auto first = rig.build();
    ASSERT_EQ(first->slots->size(), 4u);
    EXPECT_EQ(first->focusedID.get(), id(3));
    EXPECT_EQ(first->slots.get()[0]->accentOverride.get(), Accent::lime);
    EXPECT_EQ(first->slots.get()[2]->waitsFor, id(2));
    // The plain slots and the tombstone are known to the stack's sync state,
    // the Pomodoro is not.
    EXPECT_TRUE(first->stackSync().contains(id(1)));
    EXPECT_TRUE(first->stackSync().contains(id(9)));
    EXPECT_FALSE(first->stackSync().contains(id(4)));

    // The running slot ends at now + 240, so 200 seconds are left after these 40. The paused slot
    // must ignore them and keep 412.5.
    rig.clock->advance(40);
    first->storedTimers().persist();
    first->storedTimers().flush();
    const auto written = storedDocument(rig);
    ASSERT_EQ(written.slots.size(), 4u);
    EXPECT_EQ(written.focusedID, id(3));
    EXPECT_DOUBLE_EQ(written.slots[0].remaining, 412.5);
    EXPECT_DOUBLE_EQ(written.slots[1].remaining, 200); // time left now, not when restored
    EXPECT_EQ(written.slots[1].endsAt, now + 240);
    EXPECT_EQ(written.slots[1].runID, id(102));
    EXPECT_EQ(written.slots[2].waitsFor, id(2));
    EXPECT_EQ(written.slots[3].pomodoroRound, 2);
    EXPECT_FALSE(written.slots[3].createdAt); // no sync row for the Pomodoro
    // `plain` sets no origin, so this one comes from the sync state the model set up for the slot
    // while restoring.
    EXPECT_TRUE(written.slots[0].origin);
    ASSERT_EQ(written.tombstones.size(), 1u);
    EXPECT_EQ(written.tombstones[0].id, id(9));

    first.reset();
    ModelTestRig again;
    // Sharing the clock keeps the second model at the same moment, 40 seconds after the start.
    // With a clock of its own it would compute another time left for the running slot, and the
    // documents would differ.
    again.clock = rig.clock;
    // The scheduler has to be made anew on the shared clock, or its idea of what is due would
    // follow the second rig's former clock.
    again.scheduler = std::make_shared<ManualScheduler>(again.clock);
    again.prefs = rig.prefs;
    auto second = again.build();
    second->storedTimers().persist();
    second->storedTimers().flush();
    const auto rewritten = storedDocument(again);
    EXPECT_EQ(rewritten, written);
}

// One bad slot rejects the whole document: the good slot and the tombstone are not rescued. The
// damaged bytes stay under their own key until a save is about to replace them, and only then move
// to the backup key.
TEST(TimerModelPersistenceTest, AnUnreadableDocumentGivesTheDefaultTimerAndIsKeptAsideAtTheNextSave)
{
    ModelTestRig rig;
    TimerCollectionSnapshot doc;
    doc.slots = { plain(1, 60, TimerPhase::paused), plain(2, 90, TimerPhase::idle) };
    doc.focusedID = id(1);
    doc.tombstones = { tombstone(9) };
    // Damaging the JSON of a valid document leaves the phase text as the sole reason for the
    // refusal.
    Json json = doc.toJson();
    json["slots"][1]["phase"] = "ringing"; // one bad slot
    const Bytes damaged = bytesOf(dumpJson(json));
    rig.prefs->setData(kTimers, damaged);

    auto model = rig.build();
    ASSERT_EQ(model->slots->size(), 1u);
    EXPECT_EQ(model->slots->front()->armed.get(), 300);
    EXPECT_EQ(model->slots->front()->phase.get(), TimerPhase::idle);
    EXPECT_EQ(rig.prefs->data(kTimers), damaged); // untouched until a save
    EXPECT_FALSE(rig.prefs->hasStoredValue(kBackup));

    model->storedTimers().persist();

    model->storedTimers().flush();
    EXPECT_EQ(rig.prefs->data(kBackup), damaged);
    EXPECT_EQ(storedDocument(rig).slots.size(), 1u);

    // The main key now holds a readable document, so a second save must not copy it over the
    // backup. The write count of one also rules out a rewrite with the same bytes.
    model->storedTimers().persist();

    model->storedTimers().flush();
    EXPECT_EQ(rig.prefs->data(kBackup), damaged);
    EXPECT_EQ(rig.prefs->writeCount(kBackup), 1);
}

// The same news goes out twice in different shapes: the notification joins headline and
// explanation in one text under the backup key as its identifier, while the toast keeps them as a
// pair.
TEST(TimerModelPersistenceTest, UnreadableTimersAreToldOnceWithWhereTheOldListIsKept)
{
    ModelTestRig rig;
    rig.prefs->setData(kTimers, bytesOf(R"({"slots":[{"phase":"ringing"}]})"));
    // The texts are compared word for word, so the language is fixed before the model builds them.
    TextTables::setCurrentLanguage(TextLanguage::english);

    auto model = rig.build(true);
    ASSERT_EQ(rig.notifications->notices.size(), 1u);
    EXPECT_EQ(rig.notifications->notices[0],
        (std::pair<std::string, std::string> { "vesk.timers.unreadable",
            "Your timers couldn’t be read: Bexo started with one new timer. The old list is kept in its settings "
            "under “vesk.timers.unreadable”." }));
    ASSERT_NE(rig.toast, nullptr);
    ASSERT_EQ(rig.toast->shown.size(), 1u);
    EXPECT_EQ(rig.toast->shown[0],
        (std::pair<std::string, std::string> { "Your timers couldn’t be read",
            "Bexo started with one new timer. The old list is kept in its settings under “vesk.timers.unreadable”." }));

    // Saved once, the list reads again: the next start tells nothing.
    model->storedTimers().persist();
    model->storedTimers().flush();
    ASSERT_TRUE(rig.prefs->hasStoredValue(kBackup));
    // The notices belong to the rig and outlive the model. A count still at one after the second
    // build therefore shows that the second start added none.
    model.reset();
    model = rig.build(true);
    EXPECT_EQ(rig.notifications->notices.size(), 1u);
}

// Encoding comes first in a save, and its failure stops the steps that follow: no write, no
// publish and no legacy cleanup. The model stays usable, and the next save that encodes performs
// each of the three once.
TEST(TimerModelPersistenceTest, ADocumentThatDoesNotEncodeLeavesTheStoredOneAndPublishesNothing)
{
    ModelTestRig rig;
    store(rig, { plain(1, 60, TimerPhase::paused), plain(2, 90, TimerPhase::idle) }, id(1));
    const Bytes before = *rig.prefs->data(kTimers);
    auto model = rig.build();
    model->enableCloudSync(nullptr, "device", false);
    // Both baselines are taken after the build and after sync is enabled, so work done at start-up
    // does not count towards the save under test.
    const int writes = rig.prefs->writeCount(kTimers);
    const int cleanups = rig.notifications->legacyCleanups;

    // JSON has no way to write NaN, which makes this one field enough to fail the whole document.
    model->slot(id(2))->armed = std::numeric_limits<double>::quiet_NaN();
    model->storedTimers().persist();
    model->storedTimers().flush();
    EXPECT_EQ(rig.prefs->writeCount(kTimers), writes);
    EXPECT_EQ(rig.prefs->data(kTimers), before);
    EXPECT_TRUE(rig.link->publishes.empty());
    EXPECT_EQ(rig.notifications->legacyCleanups, cleanups);

    model->slot(id(2))->armed = 90;
    model->storedTimers().persist();
    model->storedTimers().flush();
    EXPECT_EQ(rig.prefs->writeCount(kTimers), writes + 1);
    EXPECT_EQ(rig.link->publishes.size(), 1u);
    EXPECT_EQ(rig.notifications->legacyCleanups, cleanups + 1);
}

// A document without slots counts as no document at all, so even its tombstone is dropped and the
// sync state starts empty.
TEST(TimerModelPersistenceTest, EmptyOrMissingSlotsGiveTheDefaultTimerWithoutSyncState)
{
    ModelTestRig rig;
    store(rig, {}, id(1), { tombstone(9) });
    auto model = rig.build();
    ASSERT_EQ(model->slots->size(), 1u);
    EXPECT_EQ(model->slots->front()->armed.get(), 300);
    EXPECT_TRUE(model->stackSync().known().empty());
}

// Slots 1 and 2 are stored with a focus on 7. The model must repair that to 1 rather than keep an
// id that finds no timer.
TEST(TimerModelPersistenceTest, AStoredFocusThatNamesNoSlotFocusesTheFirst)
{
    ModelTestRig rig;
    store(rig, { plain(1, 60, TimerPhase::idle), plain(2, 90, TimerPhase::paused) }, id(7));
    auto model = rig.build();
    EXPECT_EQ(model->focusedID.get(), id(1));
}

// Restoring leaves an expired timer in the running phase and puts off the finish to the next turn.
// The finish then uses the stored end, not the current time, so a chain of waiting timers keeps
// its real schedule.
TEST(TimerModelPersistenceTest, ATimerThatExpiredWhileAwayFinishesOnTheNextTurnWithItsRealEnd)
{
    ModelTestRig rig;
    const Instant end = ModelTestRig::kStart - 7200; // two hours ago
    // Three hours are longer than the two spent away, so the follower is still running after the
    // catch-up. It starts at kStart - 7200 and ends at kStart + 3600; counted from now it would
    // end at kStart + 10800.
    TimerSnapshot follower = plain(2, 3 * 3600, TimerPhase::next);
    follower.waitsFor = id(1);
    store(rig, { running(1, 600, end), follower }, id(1));

    auto model = rig.build();
    auto expired = model->slot(id(1));
    ASSERT_TRUE(expired);
    // Not finished during construction.
    EXPECT_EQ(expired->phase.get(), TimerPhase::running);
    EXPECT_TRUE(rig.notifications->done.empty());
    EXPECT_EQ(model->slot(id(2))->phase.get(), TimerPhase::next);

    rig.scheduler->runDue();
    EXPECT_EQ(expired->phase.get(), TimerPhase::finished);
    EXPECT_EQ(rig.notifications->done.size(), 1u);
    // The follower began when the timer really ended, two hours ago.
    auto next = model->slot(id(2));
    ASSERT_TRUE(next);
    EXPECT_EQ(next->phase.get(), TimerPhase::running);
    EXPECT_EQ(next->endsAt(), end + 3 * 3600);
}

// The 100 seconds left come from the end instant, although the snapshot says 600 remain. With
// ticking on, the model notices the end by itself as the scheduler moves one second past it.
TEST(TimerModelPersistenceTest, ARunningTimerWithTimeLeftKeepsCountingFromTheWallClock)
{
    ModelTestRig rig;
    store(rig, { running(1, 600, ModelTestRig::kStart + 100) }, id(1));
    auto model = rig.build(/*autoTick=*/true);
    auto timer = model->slot(id(1));
    EXPECT_EQ(timer->phase.get(), TimerPhase::running);
    EXPECT_DOUBLE_EQ(timer->remaining.get(), 100);
    EXPECT_TRUE(model->tickScheduled());

    rig.scheduler->advance(101);
    EXPECT_EQ(timer->phase.get(), TimerPhase::finished);
}

// No timer changes here, yet each event asks for a save, and each save refreshes the time left:
// 300 less the 60 that passed is 240.
TEST(TimerModelPersistenceTest, ClockAndTimeZoneChangesRewriteTheDocument)
{
    ModelTestRig rig;
    store(rig, { running(1, 600, ModelTestRig::kStart + 300) }, id(1));
    auto model = rig.build();
    const int before = rig.prefs->writeCount(kTimers);

    rig.clock->advance(60);
    rig.events->changeTimeZone();
    rig.scheduler->runDue();
    EXPECT_EQ(rig.prefs->writeCount(kTimers), before + 1);
    EXPECT_DOUBLE_EQ(storedDocument(rig).slots[0].remaining, 240);

    rig.events->changeClock();
    rig.scheduler->runDue();
    EXPECT_EQ(rig.prefs->writeCount(kTimers), before + 2);
}

// The counters roll over and are written inside the event itself, before the scheduler runs. The
// timer document waits for the end of the turn as usual.
TEST(TimerModelPersistenceTest, AZoneChangeIntoTheNextDayRollsTheCountersOver)
{
    ModelTestRig rig;
    auto zone = std::make_shared<std::string>("UTC");
    TodayRecord counted;
    counted.day = Calendar("UTC").startOfDay(ModelTestRig::kStart);
    counted.timers = 3;
    rig.prefs->setData(kToday, *counted.encoded());
    auto deps = rig.dependencies(false);
    // The calendar is asked for through a function that reads the shared string at each call, so
    // changing the string later moves the model to another zone without rebuilding it.
    deps.calendar = [zone] { return Calendar(*zone); };
    auto model = TimerModel::make(deps);
    EXPECT_EQ(model->todayCounts().record.get(), counted);

    // 10:00 UTC is already midnight of the next day at UTC+14.
    *zone = "Pacific/Kiritimati";
    rig.events->changeTimeZone();
    const Calendar kiritimati("Pacific/Kiritimati");
    EXPECT_EQ(model->todayCounts().record.get(), TodayRecord::fresh(ModelTestRig::kStart, kiritimati));
    EXPECT_EQ(TodayRecord::decoded(*rig.prefs->data(kToday)), model->todayCounts().record.get());
    rig.scheduler->runDue();
    EXPECT_TRUE(rig.prefs->hasStoredValue(kTimers));
}

// Takes the cases in turn: counters of today, which stay and cause no write; counters of
// yesterday, which are replaced and written during the build; and none stored, which gives fresh
// counters in memory alone.
TEST(TimerModelPersistenceTest, YesterdaysCountersAreReplacedAndWrittenTodaysAreKept)
{
    const Calendar utc("UTC");
    TodayRecord counted;
    counted.pomodoros = 4;
    counted.timers = 2;
    counted.counted = { { id(5), ModelTestRig::kStart - 600 } };

    {
        ModelTestRig rig;
        counted.day = utc.startOfDay(ModelTestRig::kStart);
        rig.prefs->setData(kToday, *counted.encoded());
        const int writes = rig.prefs->writeCount(kToday);
        auto model = rig.build(/*autoTick=*/true);
        EXPECT_EQ(model->todayCounts().record.get(), counted);
        EXPECT_EQ(rig.prefs->writeCount(kToday), writes);
        model->todayCounts().refresh(); // same day: nothing written
        EXPECT_EQ(rig.prefs->writeCount(kToday), writes);

        // Waking on the next day resets the counts and writes them.
        rig.clock->advance(86400);
        rig.events->wake();
        EXPECT_EQ(model->todayCounts().record->day, utc.startOfDay(rig.clock->now()));
        EXPECT_EQ(model->todayCounts().record->pomodoros, 0);
        EXPECT_TRUE(model->todayCounts().record->counted.empty());
        EXPECT_EQ(TodayRecord::decoded(*rig.prefs->data(kToday)), model->todayCounts().record.get());
    }
    {
        ModelTestRig rig;
        counted.day = utc.startOfDay(ModelTestRig::kStart - 86400);
        rig.prefs->setData(kToday, *counted.encoded());
        auto model = rig.build();
        const TodayRecord fresh = TodayRecord::fresh(ModelTestRig::kStart, utc);
        EXPECT_EQ(model->todayCounts().record.get(), fresh);
        EXPECT_EQ(TodayRecord::decoded(*rig.prefs->data(kToday)), fresh);
    }
    {
        ModelTestRig rig; // nothing stored: nothing written at start
        auto model = rig.build();
        EXPECT_EQ(model->todayCounts().record.get(), TodayRecord::fresh(ModelTestRig::kStart, utc));
        EXPECT_FALSE(rig.prefs->hasStoredValue(kToday));
    }
}

// Stands for a process that is killed after its last save. The restored state must match the last
// document written, with no help from a shutdown step.
TEST(TimerModelPersistenceTest, AModelDroppedWithoutTerminatingRestoresTheLastWholeDocument)
{
    ModelTestRig rig;
    auto model = rig.build();
    model->startNew(600);
    // Running the turn to its end clears the pending save. That matters further down, because
    // dropping a model with a save still pending would write.
    rig.scheduler->runDue();
    const Bytes afterFirst = *rig.prefs->data(kTimers);
    rig.clock->advance(30);
    const Uuid started = model->focusedID.get();
    model->pause(started);
    rig.scheduler->runDue();
    const Bytes afterSecond = *rig.prefs->data(kTimers);
    // Without a difference between the two documents, the later comparison could not tell the last
    // save from the first.
    ASSERT_NE(afterFirst, afterSecond);

    // Killed: no termination path runs, nothing more is written.
    const int writes = rig.prefs->writeCount(kTimers);
    model.reset();
    EXPECT_EQ(rig.prefs->writeCount(kTimers), writes);
    EXPECT_EQ(rig.prefs->data(kTimers), afterSecond);

    ModelTestRig relaunch;
    relaunch.clock = rig.clock;
    relaunch.scheduler = std::make_shared<ManualScheduler>(relaunch.clock);
    relaunch.prefs = rig.prefs;
    // Both rigs hold the same clock, so the hour passes for the relaunched model too. The timer
    // was paused after 30 of its 600 seconds and must still show 570.
    rig.clock->advance(3600);
    auto restored = relaunch.build();
    const auto last = *TimerCollectionSnapshot::decoded(afterSecond);
    ASSERT_EQ(restored->slots->size(), last.slots.size());
    EXPECT_EQ(restored->focusedID.get(), last.focusedID);
    auto timer = restored->slot(started);
    ASSERT_TRUE(timer);
    EXPECT_EQ(timer->phase.get(), TimerPhase::paused);
    EXPECT_DOUBLE_EQ(timer->remaining.get(), 570);
}

TEST(TimerModelPersistenceTest, TheChangesOfOneTurnAreSavedOnceAtItsEndAndNeverLost)
{
    ModelTestRig rig;
    auto model = rig.build();
    // Lets anything left over from the build run first, so the baseline counts only saves made by
    // the actions below.
    rig.scheduler->runDue();
    const int writes = rig.prefs->writeCount(kTimers);

    // Three actions in one turn: one save, after them, of where they left.
    model->startNew(60);
    model->startNew(90);
    model->pause(model->focusedID.get());
    EXPECT_EQ(rig.prefs->writeCount(kTimers), writes);
    EXPECT_TRUE(model->storedTimers().savePending());
    rig.scheduler->runDue();
    EXPECT_EQ(rig.prefs->writeCount(kTimers), writes + 1);
    EXPECT_FALSE(model->storedTimers().savePending());
    auto stored = storedDocument(rig);
    ASSERT_EQ(stored.slots.size(), model->slots->size());
    EXPECT_EQ(stored.focusedID, model->focusedID.get());
    EXPECT_EQ(stored.slots.back().phase, TimerPhase::paused);

    // Whatever ends the turn early writes at once: a flush, termination, or
    // the model going.
    const std::vector<std::pair<const char*, std::function<void()>>> ends = {
        { "flush", [&] { model->storedTimers().flush(); } },
        { "termination", [&] { rig.events->terminate(); } },
        { "the model going", [&] { model.reset(); } },
    };
    for (const auto& [name, end] : ends) {
        SCOPED_TRACE(name);
        const int before = rig.prefs->writeCount(kTimers);
        // Read before `end()`, since the model may be gone afterwards; the stored document must
        // hold one slot more, the timer just started.
        const std::size_t slots = model->slots->size();
        model->startNew(120);
        end();
        EXPECT_EQ(rig.prefs->writeCount(kTimers), before + 1);
        EXPECT_EQ(storedDocument(rig).slots.size(), slots + 1);
        // Nothing waits any more: the turn's end writes nothing again.
        rig.scheduler->runDue();
        EXPECT_EQ(rig.prefs->writeCount(kTimers), before + 1);
    }
}

// A publish belongs to a save, so two starts in one turn give one publish. Whether a save may
// publish is settled when it is requested, not when it is written.
TEST(TimerModelPersistenceTest, AKeyValuePublishFollowsTheSaveAndNeverEchoesAPull)
{
    ModelTestRig rig;
    auto model = rig.build();
    model->enableCloudSync(nullptr, "device", false);
    auto& link = *rig.link;

    model->startNew(60);
    model->startNew(90);
    EXPECT_TRUE(link.publishes.empty());
    rig.scheduler->runDue();
    EXPECT_EQ(link.publishes.size(), 1u);

    // A pull applying another device's desk saves it, and sends nothing back
    // when the save comes at the turn's end.
    link.applying = true;
    model->storedTimers().persist();
    // The flag is down again before the write happens. The publish count staying at one shows that
    // the pending save remembered it was asked for during a pull.
    link.applying = false;
    rig.scheduler->runDue();
    EXPECT_EQ(link.publishes.size(), 1u);

    // A push right after a change carries it: silencing a ringing Pomodoro
    // publishes before it asks the store to synchronize.
    Timer::Restored ringing;
    ringing.id = id(7);
    ringing.armed = 1500;
    ringing.phase = TimerPhase::finished;
    ringing.pomodoroActive = true;
    ringing.alarming = true;
    ringing.runID = id(8);
    ringing.phaseEnd = rig.clock->now();
    // The ringing timer is put into the list directly, without a model action that would save or
    // publish. `bindSlots()` must follow the new list so that the model takes the added timer into
    // account.
    TimerModel::Slots list = model->slots.get();
    list.push_back(std::make_shared<Timer>(ringing));
    model->slots = list;
    model->bindSlots();
    model->silenceDismissedAlarm(id(7));
    ASSERT_EQ(link.publishesAtSync.size(), 1u);
    // Counts the publishes already made when synchronizing was requested: one from the two starts
    // and one for the silenced alarm. No turn ended in between, so the second was pushed out at
    // once.
    EXPECT_EQ(link.publishesAtSync.back(), 2u);
}
