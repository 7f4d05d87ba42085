/*
 * Checks what a tick does to running timers: counting down, finishing, starting followers, moving
 * Pomodoro phases on, and choosing between alarm, chime, pulse, notice, notch and break screen.
 * Most tests move the clock and call tick by hand, which makes late ticks easy to stage; a few
 * build with automatic ticks and let the scheduler drive them. A finish goes from the slot to the
 * journal, the notifications, the sound and the finish surfaces, each replaced by a recorder.
 * Saves and the reflection offer wait for the scheduler, so runDue must come before they are
 * checked. The sound tests also depend on state left by earlier finishes, such as a playing chime
 * or a loop still owed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModelActionRig.h"
#include "RecordingFinishSurfaces.h"

using namespace bexo;
using namespace bexo::testing;

namespace {

// Kept apart from the gtest base class so that table tests can create a fresh one for each row.
// Its notch handler captures this, so an instance must stay where it was created.
struct TickFixture {
    ModelTestRig rig;
    std::shared_ptr<TimerModel> model;
    std::shared_ptr<RecordingFinishSurfaces> surfaces;
    std::vector<SyncTrace::Source> notchSources;

    void build(bool autoTick)
    {
        // Each build replaces the model and attaches new recorders to it. Handles to slots or
        // surfaces taken before a rebuild belong to the old model.
        model = rig.build(autoTick);
        surfaces = RecordingFinishSurfaces::on(*model);
        surfaces->notch = [this](const Uuid&) {
            // Notes which source is in force while the finish is handled, so a test can tell work
            // done by a tick from work done by a user action.
            notchSources.push_back(SyncTrace::source());
            return surfaces->notchTakes;
        };
    }
    TickFixture() { build(false); }

    TimerModel::Slot add(TimerPhase phase, double armed = 600, bool pomodoro = false)
    {
        return addSlot(*model, *rig.clock, phase, armed, pomodoro);
    }
    // Moves the clock on and ticks once, as a late tick would.
    void tickAfter(double seconds)
    {
        // Only the clock moves here. Turns queued on the scheduler, such as saves, still wait for
        // runDue.
        rig.clock->advance(seconds);
        model->tick();
    }
};

// Gives gtest the same fixture that the table tests create on the stack.
struct TickTest : ::testing::Test, TickFixture { };

class TimerModelTick : public ModelFixture { };

} // namespace

TEST_F(TickTest, TheTickerRunsExactlyWhileSomethingRuns)
{
    // The constructor has already built a model without automatic ticks; this one replaces it.
    build(true);
    const auto s = model->slots->front();
    EXPECT_FALSE(model->tickScheduled());
    model->start(s->id);
    EXPECT_TRUE(model->tickScheduled());
    rig.scheduler->runDue(); // the turn's save
    // The save has run, so the one entry left is the ticker.
    EXPECT_EQ(rig.scheduler->pendingCount(), 1u);
    // Ticks every 0.25 seconds from the action on.
    EXPECT_EQ(rig.scheduler->advance(1.0), 4);
    // The default length is 300 seconds and four ticks cover one second.
    EXPECT_DOUBLE_EQ(s->remaining.get(), 299);

    model->pause(s->id);
    EXPECT_FALSE(model->tickScheduled());
    model->resume(s->id);
    EXPECT_TRUE(model->tickScheduled());

    // The finish stops the tick when nothing else runs.
    rig.scheduler->advance(300);
    EXPECT_EQ(s->phase.get(), TimerPhase::finished);
    EXPECT_FALSE(model->tickScheduled());
    // Neither a ticker nor a save is left, since the advance also ran the turn queued by the
    // finish.
    EXPECT_EQ(rig.scheduler->pendingCount(), 0u);
}

TEST_F(TickTest, WithoutAutoTickNoTickerButAHandTickStillFinishes)
{
    const auto s = model->slots->front();
    model->start(s->id);
    EXPECT_FALSE(model->tickScheduled());
    rig.scheduler->runDue(); // the turn's save
    EXPECT_EQ(rig.scheduler->pendingCount(), 0u);
    // The tick falls exactly on the end of the 300 seconds, and that already counts as finished.
    tickAfter(300);
    EXPECT_EQ(s->phase.get(), TimerPhase::finished);
    EXPECT_EQ(surfaces->offeredToNotch, std::vector<Uuid> { s->id });
}

TEST_F(TickTest, APlainFinishJournalsNotifiesRingsAndSavesAsTheTick)
{
    const auto s = model->slots->front();
    model->start(s->id, "Tea");
    rig.scheduler->runDue();
    // Read after the start's own save has run, so only saves from the finish can raise it.
    const int savesBefore = rig.notifications->legacyCleanups;
    // Set up after the start for the same reason: changes made by the user's action would carry
    // another source and spoil the check.
    SourceRecorder changes(*model);
    // The tick comes 100 seconds after the end, which keeps the scheduled end and the time of the
    // tick apart in the checks below.
    tickAfter(400);
    rig.scheduler->runDue();
    EXPECT_TRUE(changes.allAre(SyncTrace::Source::tick));
    EXPECT_EQ(notchSources, std::vector<SyncTrace::Source> { SyncTrace::Source::tick });

    ASSERT_EQ(rig.journal->snapshot().entries.size(), 1u);
    const auto& entry = rig.journal->snapshot().entries.front();
    EXPECT_EQ(entry.kind, JournalKind::timer);
    EXPECT_EQ(entry.endedAt, ModelTestRig::kStart + 300); // the scheduled end, not the tick's time

    ASSERT_EQ(rig.notifications->done.size(), 1u);
    EXPECT_EQ(rig.notifications->done[0], (MemoryNotificationService::Done { "Tea", s->id, true, true }));
    EXPECT_EQ(rig.sound->alarmStarts, 1);
    // A finish asks for the loop to begin afresh, unlike syncAlarms, which starts it without a
    // restart.
    EXPECT_TRUE(rig.sound->lastRestart);
    EXPECT_GT(rig.notifications->legacyCleanups, savesBefore);
    EXPECT_TRUE(surfaces->breakScreens.empty());
}

TEST_F(TickTest, WithNowhereToPlayTheFirstRingingFinishSaysSoOnce)
{
    // No sound can be played, while Focus is on, so the focusSound setting decides whether a
    // finish is meant to ring.
    rig.sound->output = false;
    model->focusAccess().reading = focusOn;
    // Silent by choice: nothing to tell.
    model->settings().focusSound = FocusSound::silent;
    add(TimerPhase::running, 60);
    tickAfter(61);
    // The silent finish must not use up the single message, or the ringing one below would say
    // nothing.
    EXPECT_TRUE(rig.toast->shown.empty());

    model->settings().focusSound = FocusSound::ring;
    add(TimerPhase::running, 60);
    add(TimerPhase::running, 90);
    // Two ringing finishes in separate ticks, at 61 and 91 seconds, but only the first one shows a
    // toast.
    tickAfter(61);
    tickAfter(30);
    ASSERT_EQ(rig.toast->shown.size(), 1u);
    EXPECT_EQ(rig.toast->shown[0].first, "No sound: this desktop has no sound server running.");
    EXPECT_EQ(rig.toast->shown[0].second, "Timers still end on time, with their notification.");
}

TEST_F(TickTest, WithoutItsSoundModuleTheFirstRingingFinishNamesTheModuleNotTheDesktop)
{
    rig.sound->output = false;
    // The reason the module could not be loaded. It selects the other message and is quoted at the
    // end of the toast's second text.
    rig.sound->missing = "/usr/lib/x86_64-linux-gnu/bexo/bexo-sound.so: no such file";
    model->focusAccess().reading = focusOn;
    model->settings().focusSound = FocusSound::ring;
    add(TimerPhase::running, 60);
    tickAfter(61);
    ASSERT_EQ(rig.toast->shown.size(), 1u);
    EXPECT_EQ(rig.toast->shown[0].first, "No sound: Bexo couldn't load its sound module.");
    EXPECT_EQ(rig.toast->shown[0].second,
        "Timers still end on time, with their notification. Reinstalling Bexo brings the sound back "
        "(/usr/lib/x86_64-linux-gnu/bexo/bexo-sound.so: no such file).");
}

TEST_F(TickTest, ATickThatOnlyCountsDownTellsTheModelsViewsNothingButAFinishTellsThem)
{
    const auto first = add(TimerPhase::running, 600);
    // Fifty running timers in all, so a notice sent for each slot would show up clearly in the
    // count.
    for (int i = 1; i < 50; ++i) add(TimerPhase::running, 600 + i);
    const auto paused = add(TimerPhase::paused, 300);
    int changes = 0;
    int countdowns = 0;
    Subscription views = model->objectWillChange.connect([&] { ++changes; });
    // A card that shows the time left follows the slot itself.
    Subscription card = first->remaining.changed.connect([&](const double&) { ++countdowns; });
    tickAfter(1);
    // Views of the whole model hear nothing of a plain countdown, while the card that follows its
    // own slot is told once. Forwarding each slot's change would redraw everything at every tick.
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(countdowns, 1);

    const auto ending = add(TimerPhase::running, 2);
    // Adding a slot may announce itself, so the count starts again before the tick under test.
    changes = 0;
    tickAfter(5);
    EXPECT_EQ(ending->phase.get(), TimerPhase::finished);
    // A lower bound only: the finish has to reach the views, but the number of notices is not
    // fixed.
    EXPECT_GE(changes, 1);

    // Outside the tick every change still reaches them at once, the time
    // left of a paused timer too.
    changes = 0;
    model->slots->back()->name = "Tea";
    EXPECT_EQ(changes, 1);
    paused->remaining = 600;
    // The remaining time is held back only during a tick. Forgetting to end that state would make
    // this count stay at 1.
    EXPECT_EQ(changes, 2);
}

TEST_F(TickTest, TwoPlainTimersFinishingInOneTickUnderPlayOncePlayOneSound)
{
    model->settings().focusSound = FocusSound::playOnce;
    model->focusAccess().reading = focusOn;
    const auto a = add(TimerPhase::running, 60);
    const auto b = add(TimerPhase::running, 90);
    // Both ends, at 60 and 90 seconds, have passed by this one tick, so the second finish meets
    // the chime the first has just started.
    tickAfter(120);
    EXPECT_EQ(a->phase.get(), TimerPhase::finished);
    EXPECT_EQ(b->phase.get(), TimerPhase::finished);
    // One chime serves both timers, and the second finish does not turn it into a loop either.
    EXPECT_EQ(rig.sound->chimes, 1);
    EXPECT_EQ(rig.sound->alarmStarts, 0);
    // Both banners say the alarm may not loop.
    ASSERT_EQ(rig.notifications->done.size(), 2u);
    EXPECT_FALSE(rig.notifications->done[0].startsAlarm);
    EXPECT_FALSE(rig.notifications->done[1].startsAlarm);
}

TEST_F(TickTest, FocusPlanDecidesTheSoundOfAPlainFinish)
{
    struct Case {
        FocusSound setting;
        FocusReading reading;
        int alarmStarts;
        int chimes;
        bool didAutoStop;
        bool loopsAfterSync;
    };
    // The setting counts only when Focus is both authorised and on. In the second row Focus is off
    // and in the third permission is undecided, so both ring although the setting says silent or
    // play once.
    const Case cases[] = {
        { FocusSound::silent, focusOn(), 0, 0, true, false },
        { FocusSound::silent, FocusReading { FocusPermission::authorized, false }, 1, 0, false, true },
        { FocusSound::playOnce, FocusReading { FocusPermission::notDetermined, true }, 1, 0, false, true },
        // The chime plays: the alarm sync does not start the loop over it.
        { FocusSound::playOnce, focusOn(), 0, 1, false, false },
        { FocusSound::ring, focusOn(), 1, 0, false, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(toText(c.setting)));
        // A fresh model and sound recorder for each row, because a loop or chime left from the row
        // before would change the outcome.
        TickFixture t;
        t.model->settings().focusSound = c.setting;
        const FocusReading reading = c.reading;
        t.model->focusAccess().reading = [reading] { return reading; };
        const auto s = t.add(TimerPhase::running, 60);
        t.tickAfter(60);
        EXPECT_EQ(t.rig.sound->alarmStarts, c.alarmStarts);
        EXPECT_EQ(t.rig.sound->chimes, c.chimes);
        // Under the silent plan this flag records that the ringing was already dealt with, which
        // keeps the sync below from starting the loop.
        EXPECT_EQ(t.rig.sound->didAutoStop, c.didAutoStop);
        // Under the silent plan the alarm stays off even though the slot rings.
        t.model->syncAlarms();
        EXPECT_EQ(t.rig.sound->looping(), c.loopsAfterSync);
        EXPECT_EQ(t.rig.sound->alarmStarts, c.alarmStarts);
        // The plan decides only about sound. The slot rings in every row until it is dismissed.
        EXPECT_TRUE(s->alarming.get());
    }
}

TEST_F(TickTest, APlayOnceChimeThatEndsQuietlyKeepsTheAlarmSyncFromLooping)
{
    model->settings().focusSound = FocusSound::playOnce;
    model->focusAccess().reading = focusOn;
    const auto s = add(TimerPhase::running, 60);
    const auto other = add(TimerPhase::running, 600);
    tickAfter(60);
    ASSERT_EQ(rig.sound->chimes, 1);
    // The chime was started with the request to fall quiet afterwards if nothing else wants the
    // loop.
    EXPECT_TRUE(rig.sound->lastQuietIfIdle);
    model->stop(other->id); // an action that syncs the alarm while the chime plays
    // The finished slot is still alarming, so a sync that looked only at slots would start the
    // loop over the chime.
    EXPECT_EQ(rig.sound->alarmStarts, 0);

    rig.sound->finishChime(); // nothing owed a loop: it falls quiet
    // The ended chime leaves the same mark as a silent finish, so later syncs stay quiet although
    // the slot is still alarming.
    EXPECT_TRUE(rig.sound->didAutoStop);
    model->syncAlarms();
    EXPECT_EQ(rig.sound->alarmStarts, 0);
    EXPECT_FALSE(rig.sound->looping());
    EXPECT_TRUE(s->alarming.get());

    model->dismissFinished(s->id);
    EXPECT_EQ(rig.sound->alarmStops, 1);
    // Dismissing the last ringing slot clears the mark. If it stayed, the sync would hold back the
    // loop for later timers too.
    EXPECT_FALSE(rig.sound->didAutoStop);
}

TEST_F(TickTest, ARingingFinishDuringAPlayOnceChimeLoopsWhenTheChimeEnds)
{
    model->settings().focusSound = FocusSound::playOnce;
    model->focusAccess().reading = focusOn;
    add(TimerPhase::running, 60);
    tickAfter(60);
    ASSERT_EQ(rig.sound->chimes, 1);
    // Focus ends; the next finish is to ring but a chime plays.
    model->focusAccess().reading = nullptr;
    add(TimerPhase::running, 30);
    // This timer began at 60 seconds and ends at 90. With no reading in place it is to ring in
    // full, but the first chime has not ended yet.
    tickAfter(30);
    // The loop is noted as owed and not started over the chime; it begins when the chime ends.
    EXPECT_TRUE(rig.sound->loopOwed);
    model->syncAlarms();
    EXPECT_EQ(rig.sound->alarmStarts, 0);
    rig.sound->finishChime();
    EXPECT_TRUE(rig.sound->looping());
    EXPECT_TRUE(rig.sound->lastRestart);
}

TEST_F(TickTest, AChimeThatIsPlayingOwesTheLoopInstead)
{
    // A chime started by hand, with no finish behind it. Its callback asks at the end of the chime
    // whether a loop has come to be owed meanwhile.
    rig.sound->playAlarmOnce(true, [this] { return rig.sound->loopOwed; });
    add(TimerPhase::running, 60);
    tickAfter(60);
    EXPECT_TRUE(rig.sound->loopOwed);
    EXPECT_EQ(rig.sound->alarmStarts, 0);
    rig.sound->finishChime();
    EXPECT_TRUE(rig.sound->looping());
}

TEST_F(TickTest, FollowersStartFromThePredecessorsEndEvenWhenTheTickIsLate)
{
    const auto head = add(TimerPhase::running, 60);
    const auto first = model->spawnSlot(120);
    const auto second = model->spawnSlot(300);
    first->queue(head->id);
    second->queue(head->id);
    // The head ended at 60, so the first follower ends at 180 and has 80 seconds left at 100.
    // Starting it from the tick would give it 120 and let the whole chain drift.
    tickAfter(100); // 40 seconds late
    const Instant end = ModelTestRig::kStart + 60;
    EXPECT_EQ(first->phase.get(), TimerPhase::running);
    EXPECT_EQ(first->endsAt(), end + 120);
    EXPECT_EQ(second->endsAt(), end + 300);
    EXPECT_DOUBLE_EQ(first->remaining.get(), 80);
    // Both followers have an open run in the journal; the head's own is closed or was never
    // opened.
    EXPECT_EQ(rig.journal->pendings().size(), 2u);
}

TEST_F(TickTest, AFollowerWhoseTimeIsAlsoOverFinishesInTheSameTick)
{
    const auto head = add(TimerPhase::running, 60);
    const auto follower = model->spawnSlot(30);
    follower->queue(head->id);
    // The head ends at 60 and its follower at 90, both long past. Without handling the follower in
    // this tick, its finish would come one tick later.
    tickAfter(200);
    EXPECT_EQ(head->phase.get(), TimerPhase::finished);
    EXPECT_EQ(follower->phase.get(), TimerPhase::finished);
    EXPECT_EQ(rig.notifications->done.size(), 2u);
}

TEST_F(TickTest, APlainFinishHandsTheFocusToARunningPomodoro)
{
    const auto pomodoro = add(TimerPhase::running, 1500, true);
    const auto plain = add(TimerPhase::running, 60);
    // Set explicitly, so that the move to the Pomodoro below can only come from the finish.
    model->focusedID = plain->id;
    tickAfter(60);
    EXPECT_EQ(model->focusedID.get(), pomodoro->id);
}

TEST_F(TickTest, PomodoroFinishJournalsWorkPhasesAndOffersOnlyTheLastRound)
{
    model->settings().pomodoroAutoStart = true;
    model->settings().pomodoroRounds = 2;
    model->settings().workMinutes = 25;
    model->settings().breakMinutes = 5;
    model->startPomodoro();
    const auto p = model->focused();

    tickAfter(25 * 60); // work 1 ends
    EXPECT_EQ(rig.journal->snapshot().entries.size(), 1u);
    EXPECT_EQ(p->pomodoroPhase.get(), PomodoroPhase::shortBreak);
    EXPECT_EQ(p->phase.get(), TimerPhase::running);
    rig.scheduler->runDue();
    // The first round is journalled but not offered for reflection. The offer is queued, so
    // checking before runDue would prove nothing.
    EXPECT_FALSE(model->journalLink().reflection.get());
    EXPECT_EQ(rig.reminders->breaksStarted, 1);
    EXPECT_EQ(surfaces->pulses, std::vector<RingSound> { RingSound::pulseToBreak });
    ASSERT_EQ(rig.notifications->done.size(), 1u);
    // The phase end is reported with both flags off, so this path posts no banner and starts no
    // alarm. The short pulse takes the alarm's place.
    EXPECT_FALSE(rig.notifications->done[0].postsBanner);
    EXPECT_FALSE(rig.notifications->done[0].startsAlarm);
    EXPECT_FALSE(rig.sound->bannerMayStartAlarm);

    tickAfter(5 * 60); // the break ends: no journal call, round 2 begins
    EXPECT_EQ(rig.journal->snapshot().entries.size(), 1u);
    EXPECT_EQ(p->pomodoroRound.get(), 2);
    EXPECT_EQ(surfaces->pulses.back(), RingSound::pulseToFocus);
    // The run that is open now belongs to round 2; the break had none.
    ASSERT_EQ(rig.journal->pendings().size(), 1u);

    tickAfter(25 * 60); // the last work round of the set
    EXPECT_EQ(rig.journal->snapshot().entries.size(), 2u);
    rig.scheduler->runDue();
    // With two rounds set, this was the last focus round, so now the reflection is offered.
    EXPECT_TRUE(model->journalLink().reflection.get());
    EXPECT_EQ(p->pomodoroPhase.get(), PomodoroPhase::longBreak);
    // No phase end in the whole set started the looping alarm.
    EXPECT_EQ(rig.sound->alarmStarts, 0);
}

TEST_F(TickTest, NotchAndBreakScreenAfterAPomodoroPhase)
{
    struct Case {
        const char* name;
        PomodoroPhase ending;
        bool autoStart;
        bool notchAnswers;
        bool notchAsked;
        bool breakScreen;
    };
    // With auto start the next phase is already running, so the notch is not asked. The end of a
    // long break is the exception, as the session is over and nothing follows. The break screen is
    // left out when the notch has taken the finish.
    const Case cases[] = {
        { "work, no auto start, notch shows", PomodoroPhase::work, false, true, true, false },
        { "work, no auto start, no notch", PomodoroPhase::work, false, false, true, true },
        { "work, auto start", PomodoroPhase::work, true, true, false, true },
        { "short break, auto start", PomodoroPhase::shortBreak, true, true, false, true },
        { "long break, auto start", PomodoroPhase::longBreak, true, true, true, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TickFixture t;
        t.model->settings().breakScreen = true;
        t.model->settings().pomodoroAutoStart = c.autoStart;
        t.model->settings().pomodoroRounds = 2;
        t.surfaces->notchTakes = c.notchAnswers;
        t.model->startPomodoro();
        const auto p = t.model->focused();
        // Bring the cycle to the phase under test by skipping.
        for (int i = 0; i < 4 && p->pomodoroPhase.get() != c.ending; ++i) t.model->skipPhase(p->id);
        // With two rounds the cycle is focus, short break, focus, long break, so three skips reach
        // the last phase. The bound of four keeps a broken cycle from looping forever.
        ASSERT_EQ(p->pomodoroPhase.get(), c.ending);
        t.surfaces->breakScreens.clear(); // a skipped break may show one too
        // Ticks exactly at the end of the phase, whatever length it has.
        t.tickAfter(p->remainingAt(t.rig.clock->now()));
        EXPECT_EQ(!t.surfaces->offeredToNotch.empty(), c.notchAsked);
        // After the long break the session is over: no break screen.
        const bool expectScreen = c.breakScreen && p->pomodoroActive.get();
        EXPECT_EQ(!t.surfaces->breakScreens.empty(), expectScreen);
        if (!t.surfaces->breakScreens.empty()) {
            // The screen is told which phase has ended, not which one begins.
            EXPECT_EQ(t.surfaces->breakScreens[0].second, c.ending);
        }
    }
}

TEST_F(TickTest, SyncAlarmsFollowsOnlyRingingPlainTimers)
{
    const auto pomodoro = add(TimerPhase::finished, 1500, true);
    // Started by hand while only a finished Pomodoro exists. Such a slot does not keep the loop
    // alive, so the sync has to stop it.
    rig.sound->startAlarm(false);
    model->syncAlarms();
    EXPECT_FALSE(rig.sound->looping());

    const auto plain = add(TimerPhase::finished, 60);
    model->syncAlarms();
    EXPECT_TRUE(rig.sound->looping());
    // The sync starts a missing loop without asking for a restart, so it cannot make a playing one
    // begin again.
    EXPECT_FALSE(rig.sound->lastRestart);

    model->dismissFinished(plain->id);
    EXPECT_FALSE(rig.sound->looping());
    EXPECT_TRUE(model->slot(pomodoro->id));
}

TEST_F(TickTest, TheTickWalksTheSlotsAsTheyWereWhenItBegan)
{
    // A finish that drops every other slot: they are still ticked from the
    // list the tick began with, and nothing dangles.
    const auto a = add(TimerPhase::running, 60);
    const auto b = add(TimerPhase::running, 61);
    // Replaces the fixture's handler. While a is being finished it throws b out of the model's
    // list, which a loop over the live list would not survive.
    surfaces->notch = [&](const Uuid& id) {
        if (id == a->id) model->slots = TimerModel::Slots { a };
        return false;
    };
    tickAfter(70);
    // b is no longer in the model but is ticked all the same, from the list held by the tick.
    EXPECT_EQ(b->phase.get(), TimerPhase::finished);
    // The test's own handle is the last one, so the tick has also let go of its copy of the list.
    EXPECT_EQ(b.use_count(), 1); // the model no longer holds it
}

TEST_F(TickTest, StartingAnotherTimerEndsKeepAwakeForThisTimer)
{
    const auto s = model->slots->front();
    model->start(s->id);
    model->keepAwake().mode = KeepAwakeMode::whileTimer;
    // The mode and the followed slot are set before apply, which then takes the hold that the next
    // check looks for.
    model->keepAwake().follow(s->id);
    model->keepAwake().apply();
    EXPECT_TRUE(rig.sleepless->isHeld());
    // Starting another timer ends "while this timer runs".
    model->startNew(600);
    EXPECT_EQ(model->keepAwake().mode.get(), KeepAwakeMode::off);
    // The followed slot is forgotten together with the mode, so turning the mode on later does not
    // pick up the old timer.
    EXPECT_FALSE(model->keepAwake().followed());
}

TEST_F(TimerModelTick, EveryTickerSyncRestartsThePeriod)
{
    build(true);
    TimerModel::Slot a = first();
    model->start(a->id);
    rig.scheduler->advance(0.2);
    // Starting a second timer at 0.2 seconds schedules the ticker again, so the next tick comes at
    // 0.45 and not at 0.25.
    model->startNew(600);
    const double left = a->remaining.get();
    rig.scheduler->advance(0.1); // the old ticker would have fired at 0.25
    EXPECT_DOUBLE_EQ(a->remaining.get(), left);
    // The steps 0.2, 0.1 and 0.15 add up to 0.45, when the new ticker fires for the first time.
    rig.scheduler->advance(0.15);
    EXPECT_NEAR(a->remaining.get(), 300 - 0.45, 1e-6);
    // Only one entry is pending, so the old ticker was cancelled and not left to run beside the
    // new one.
    EXPECT_EQ(rig.scheduler->pendingCount(), 1u);
}

TEST_F(TimerModelTick, APlainFinishHandsTheFocusToAPausedPomodoroButAPomodoroFinishKeepsIt)
{
    TimerModel::Slot p = pomodoroAfterSkips(0);
    // Paused, so the handover below cannot depend on the Pomodoro running.
    model->pause(p->id);
    model->startNew(30);
    TimerModel::Slot t = model->focused();
    runOut(t);
    EXPECT_EQ(model->focusedID.get(), p->id);

    // Starts over with a new model, so slots from the first half play no part.
    build(false);
    TimerModel::Slot p1 = pomodoroAfterSkips(0);
    TimerModel::Slot p2 = pomodoro(TimerPhase::paused);
    model->focus(*p1);
    // The other Pomodoro is paused and would be a candidate, yet a finishing phase keeps its own
    // slot in focus.
    runOut(p1);
    EXPECT_EQ(model->focusedID.get(), p1->id);
    (void)p2;
}

TEST_F(TimerModelTick, TwoPlainTimersRingingStartTheLoopOnce)
{
    model->startNew(60);
    model->startNew(60);
    rig.clock->advance(60);
    model->tick();
    // Both timers finish in the same tick. The second finds the loop running and does not start it
    // again, although its notice still carries the alarm flag.
    EXPECT_EQ(rig.sound->alarmStarts, 1);
    EXPECT_TRUE(rig.sound->looping());
    ASSERT_EQ(rig.notifications->done.size(), 2u);
    EXPECT_TRUE(rig.notifications->done[1].startsAlarm);
}

TEST_F(TimerModelTick, SilentFinishUnderARingingLoopKeepsTheLoop)
{
    model->startNew(60);
    runOut(model->focused());
    ASSERT_TRUE(rig.sound->looping());
    model->focusAccess().reading = focusOn;
    model->settings().focusSound = FocusSound::silent;
    model->startNew(60);
    runOut(model->focused());
    // Had the silent finish set this mark, the sync would treat the ringing of the first timer as
    // dealt with and stop it.
    EXPECT_FALSE(rig.sound->didAutoStop);
    EXPECT_TRUE(rig.sound->looping());
}

TEST_F(TimerModelTick, ARingingPomodoroMakesAPlainFinishNotQuiet)
{
    model->focusAccess().reading = focusOn;
    model->settings().focusSound = FocusSound::playOnce;
    // A finished Pomodoro is in place beforehand. It keeps the plain finish from counting as the
    // only ringing one, so no quiet chime is played.
    pomodoro(TimerPhase::finished);
    model->startNew(60);
    runOut(model->focused());
    EXPECT_EQ(rig.sound->chimes, 0);
}

TEST_F(TimerModelTick, APlainFinishLeavesTheBannerAlarmFlagAlone)
{
    rig.sound->bannerMayStartAlarm = true;
    // The comma expression starts the timer first and then hands the same slot to runOut.
    runOut((model->start(first()->id), first()));
    EXPECT_TRUE(rig.sound->bannerMayStartAlarm);
}

TEST_F(TimerModelTick, ASetOfOneRoundOffersEveryWorkPhase)
{
    model->settings().pomodoroRounds = 1;
    TimerModel::Slot p = pomodoroAfterSkips(0);
    runOut(p);
    rig.scheduler->runDue();
    // With a single round each focus phase is also the last of its set, so the very first one is
    // already offered.
    EXPECT_TRUE(model->journalLink().reflection->has_value());
}

TEST_F(TimerModelTick, AFollowersRunStartsAtThePredecessorsEnd)
{
    TimerModel::Slot a = first();
    model->setLength(a->id, 60);
    model->start(a->id);
    const Instant end = rig.clock->now() + 60;
    TimerModel::Slot b = model->spawnSlot(120);
    b->queue(a->id);
    // Run out 30 seconds late. The follower's journal run must begin at the end of a, not 30
    // seconds after it.
    runOut(a, 30);
    ASSERT_EQ(rig.journal->pendings().size(), 1u);
    const JournalPending run = rig.journal->pendings().front();
    EXPECT_EQ(run.timerID, b->id);
    EXPECT_EQ(run.startedAt, end);
    EXPECT_EQ(run.endsAt, end + 120);
}

TEST_F(TimerModelTick, APomodoroPhaseEndUnderTheSilentPlanPlaysNoPulse)
{
    const auto surfaces = RecordingFinishSurfaces::on(*model);
    // A reference to the recorder's list, so pulses added later can be seen through it.
    const std::vector<RingSound>& pulses = surfaces->pulses;
    model->settings().pomodoroAutoStart = true;
    model->focusAccess().reading = focusOn;
    model->settings().focusSound = FocusSound::silent;
    runOut(pomodoroAfterSkips(0));
    EXPECT_TRUE(pulses.empty());
    model->settings().focusSound = FocusSound::playOnce;
    // Auto start has set the break running, so the focused slot can be run out again. With the
    // plan changed to play once, its end does give a pulse, the one that leads back to focus.
    runOut(model->focused());
    EXPECT_EQ(pulses, std::vector<RingSound> { RingSound::pulseToFocus });
}

TEST_F(TimerModelTick, BreakScreenWhenTheNotchTakesNothing)
{
    const auto surfaces = RecordingFinishSurfaces::on(*model);
    const auto& screens = surfaces->breakScreens;
    model->settings().breakScreen = true;
    TimerModel::Slot p = pomodoroAfterSkips(0);
    runOut(p);
    // One screen only, for the slot and the phase that ended. The setting is on and the notch has
    // not taken the finish.
    EXPECT_EQ(screens, (std::vector<std::pair<Uuid, PomodoroPhase>> { { p->id, PomodoroPhase::work } }));
}

TEST_F(TickTest, KeepGoingOnItsOwnDecidesWhetherTheNextPhaseRunsOrWaitsAtItsFullLength)
{
    for (const bool keepGoing : { false, true }) {
        SCOPED_TRACE(keepGoing ? "keep going on" : "keep going off");
        TickFixture t;
        t.model->settings().pomodoroAutoStart = keepGoing;
        t.model->settings().pomodoroRounds = 2;
        t.model->settings().workMinutes = 25;
        t.model->settings().breakMinutes = 5;
        t.model->startPomodoro();
        const auto p = t.model->focused();
        // The whole difference between the two runs: after a phase end the next phase is either
        // running or paused at its full length.
        const TimerPhase next = keepGoing ? TimerPhase::running : TimerPhase::paused;

        t.tickAfter(25 * 60 + 0.5); // focus 1 ends, a late tick
        EXPECT_EQ(p->pomodoroPhase.get(), PomodoroPhase::shortBreak);
        EXPECT_EQ(p->phase.get(), next);
        t.tickAfter(60); // a minute later the break has run, or still waits whole
        // The break counts from the scheduled end of the focus phase. The late half second and the
        // minute make 60.5, which leaves 239.5; a waiting break still has its 300.
        EXPECT_EQ(p->remainingAt(t.rig.clock->now()), keepGoing ? 300 - 60.5 : 300);
        EXPECT_EQ(t.model->anyRunning(), keepGoing);

        if (!keepGoing) {
            t.model->toggleRun(p->id); // the pill's or the card's start
            EXPECT_EQ(p->phase.get(), TimerPhase::running);
            EXPECT_EQ(p->remainingAt(t.rig.clock->now()), 300);
            // Starting the waiting phase takes away the notice that asked for it.
            EXPECT_EQ(t.rig.notifications->removed.back(), p->id);
        }
        t.tickAfter(p->remainingAt(t.rig.clock->now())); // the break ends
        EXPECT_EQ(p->pomodoroPhase.get(), PomodoroPhase::work);
        EXPECT_EQ(p->pomodoroRound.get(), 2);
        EXPECT_EQ(p->phase.get(), next);
        // A waiting focus round is not in the journal until it begins.
        EXPECT_EQ(t.rig.journal->pendings().size(), keepGoing ? 1u : 0u);

        if (!keepGoing) {
            t.tickAfter(30);
            t.model->resume(p->id); // the banner's, the hot key's or the break screen's start
            ASSERT_EQ(t.rig.journal->pendings().size(), 1u);
            // The round waited 30 seconds before it was started. Its run is measured from this
            // start, so the waiting is not counted as focus time.
            EXPECT_EQ(t.rig.journal->pendings()[0].endsAt, t.rig.clock->now() + 25 * 60);
            EXPECT_FALSE(t.rig.journal->pendings()[0].paused);
        }
        t.tickAfter(p->remainingAt(t.rig.clock->now())); // focus 2 ends
        EXPECT_EQ(p->pomodoroPhase.get(), PomodoroPhase::longBreak);
        EXPECT_EQ(p->phase.get(), next);
        EXPECT_EQ(t.rig.journal->snapshot().entries.size(), 2u);
        // A waiting long break must be started first, because a tick does not count down a paused
        // phase.
        if (!keepGoing) t.model->resume(p->id);
        t.tickAfter(p->remainingAt(t.rig.clock->now())); // the set is done either way
        EXPECT_FALSE(p->pomodoroActive.get());
        EXPECT_EQ(p->phase.get(), TimerPhase::idle);
    }
}

TEST_F(TickTest, EveryPhaseEndPostsItsNoticeAndItsButtonsStartOrSkipThePhase)
{
    using B = PomodoroPhaseNotice::Buttons;
    model->settings().pomodoroRounds = 2;
    model->settings().workMinutes = 25;
    model->settings().breakMinutes = 5;
    model->settings().longBreakMinutes = 15;
    model->startPomodoro();
    const auto p = model->focused();
    // Refers to the recorder's list, so each new notice appears here without being fetched again.
    const auto& phases = rig.notifications->phases;

    tickAfter(25 * 60); // focus 1 ends; the break waits
    ASSERT_EQ(phases.size(), 1u);
    EXPECT_EQ(phases[0].id, p->id);
    EXPECT_EQ(phases[0].notice,
        (PomodoroPhaseNotice { "Focus done. Break: 5 min.", "Start it when you're ready.", B::startBreak }));
    // Calls the hook directly, as a press on the banner's button would.
    rig.notifications->onStartPhase(p->id); // "Start break"
    EXPECT_EQ(p->phase.get(), TimerPhase::running);
    // A press that comes too late must not act as a toggle, or it would pause the running break.
    rig.notifications->onStartPhase(p->id); // a second press finds it running
    EXPECT_EQ(p->phase.get(), TimerPhase::running);

    tickAfter(5 * 60); // the break ends; focus 2 waits
    ASSERT_EQ(phases.size(), 2u);
    EXPECT_EQ(phases[1].notice,
        (PomodoroPhaseNotice { "Break over. Focus round 2 of 2.", "Start it when you're ready.", B::startFocus }));

    // The setting is changed between phases and takes effect at the next phase end. The long break
    // then starts by itself, and its notice offers to skip it and no longer to start it.
    model->settings().pomodoroAutoStart = true;
    rig.notifications->onStartPhase(p->id); // "Start focus"
    tickAfter(25 * 60); // focus 2 ends; the long break runs on its own
    ASSERT_EQ(phases.size(), 3u);
    EXPECT_EQ(
        phases[2].notice, (PomodoroPhaseNotice { "Focus done. Long break: 15 min.", "Already under way.", B::skip }));
    EXPECT_EQ(p->phase.get(), TimerPhase::running);
    rig.notifications->onSkipPhase(p->id); // "Skip": the set is done
    EXPECT_FALSE(p->pomodoroActive.get());

    model->startPomodoro();
    const auto q = model->focused();
    model->skipPhase(q->id);
    model->skipPhase(q->id);
    // The skips lead from focus 1 through the break and focus 2 to the long break, given the two
    // rounds set above.
    model->skipPhase(q->id); // to the long break
    ASSERT_EQ(q->pomodoroPhase.get(), PomodoroPhase::longBreak);
    tickAfter(q->remainingAt(rig.clock->now()));
    // The session ends here, so the notice carries no buttons: there is no phase left to start or
    // skip.
    EXPECT_EQ(phases.back().notice, (PomodoroPhaseNotice { "Pomodoro set done.", "Nice work.", B::none }));
}

TEST_F(TickTest, APhaseEndTheBreakScreenShowsPostsNoBanner)
{
    // The screen is marked as up from inside the tick, while the phase end is still being handled.
    // The notice is then left out, since the screen already tells the user.
    surfaces->whileBreakScreenShows = [&](const Uuid&, PomodoroPhase) { surfaces->breakScreenUp = true; };
    model->settings().breakScreen = true;
    model->startPomodoro();
    const auto p = model->focused();
    tickAfter(p->remainingAt(rig.clock->now()));
    EXPECT_TRUE(surfaces->breakScreenUp);
    EXPECT_TRUE(rig.notifications->phases.empty());

    model->settings().notificationsEnabled = false; // banners off: nothing either
    model->settings().breakScreen = false;
    // Auto start is off, so the break is waiting and has to be resumed before it can end.
    model->resume(p->id);
    tickAfter(p->remainingAt(rig.clock->now()));
    EXPECT_TRUE(rig.notifications->phases.empty());
}

TEST_F(TickTest, ABannersClickOpensThePopoverOnItsTimerAndFiveMoreRunsItAgain)
{
    int shows = 0;
    const auto watch
        = rig.appCentre->observe(AppNotificationNames::showTimer, [&](const AppNotification&) { ++shows; });
    const auto tea = add(TimerPhase::running, 60);
    tea->name = "Tea";
    const auto other = add(TimerPhase::running, 600);
    // The focus is on the other timer, so the click has something to change.
    model->focusedID = other->id;
    tickAfter(60);
    ASSERT_EQ(tea->phase.get(), TimerPhase::finished);

    rig.notifications->onOpenTimer(tea->id);
    EXPECT_EQ(model->focusedID.get(), tea->id);
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(tea->phase.get(), TimerPhase::finished) << "a click does not stop the alarm";
    rig.notifications->onOpenTimer(std::nullopt);
    // A click without a timer still opens the popover; it just has none to focus.
    EXPECT_EQ(shows, 2);

    rig.notifications->onFiveMore(tea->id);
    // The finished slot is replaced, not run again: the new timer takes over its name, has 300
    // seconds and gets the focus.
    EXPECT_FALSE(model->slot(tea->id));
    const auto again = model->focused();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->name.get(), "Tea");
    EXPECT_EQ(again->phase.get(), TimerPhase::running);
    EXPECT_EQ(again->remainingAt(rig.clock->now()), 300);
    rig.notifications->onFiveMore(other->id); // a running timer takes no "+5 min" here
    // 600 less the 60 seconds that have passed. The hook leaves a running timer as it is, so no
    // time is added.
    EXPECT_EQ(other->remainingAt(rig.clock->now()), 540);
}
