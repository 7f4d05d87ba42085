// The timer actions, the tick and finish and the slot list of the model,
// checked from the outside on a model built on fakes: the cases the other
// model tests leave open.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ModelActionRig.h"

namespace bexo::testing {
namespace {

// Drives the model's actions, its tick and its slot list on a set of fakes, then reads the outcome
// from the slots, the journal, the notifications, the sound and the number of saves. The fixture
// starts with a model that has no ticker, so time moves when a test advances the clock, and a
// finish happens when it then calls tick. The two tests that need the ticker rebuild with it and
// advance the scheduler instead. Slots in a chosen phase come from the shared helper, which works
// on the timers directly, while runs that must be in the journal are started through the model.
// The save counter is read before and after an action, so what matters is the difference.
class ModelActionsExam : public ::testing::Test {
public:
    void SetUp() override { build(false); }

    void build(bool autoTick)
    {
        // Order matters: the subscription is attached to the old rig's preferences and the model
        // was built on its fakes, so both are released before the rig is replaced.
        writes.reset();
        model.reset();
        rig = ModelTestRig {};
        timerWrites = 0;
        model = rig.build(autoTick);
        // Connected after the model is built, so saves made during construction are not counted
        // and the counter starts at zero for the test.
        writes = rig.prefs->changed.connect([this](const std::string& key) {
            if (key == "vesk.timers") ++timerWrites;
        });
    }

    const Clock& clock() const { return *rig.clock; }
    // Needs a list that is not empty. A freshly built model already has one slot, which is why
    // tests can call this without adding one.
    TimerModel::Slot first() const { return model->slots.get().front(); }
    // The phase is set on the timer itself and not by the model's start or pause, so such a slot
    // has no journal run until a model action opens one.
    TimerModel::Slot plain(TimerPhase phase, double armed = 600) { return addSlot(*model, clock(), phase, armed); }
    // The 600 seconds are the armed length of a finished or idle Pomodoro, which is restored. The
    // other phases start with the model's own work minutes.
    TimerModel::Slot pomodoro(TimerPhase phase) { return addSlot(*model, clock(), phase, 600, true); }
    std::vector<Uuid> ids() const
    {
        std::vector<Uuid> out;
        for (const auto& s : model->slots.get()) out.push_back(s->id);
        return out;
    }
    bool holds(const Uuid& id) const { return model->slot(id) != nullptr; }
    // Runs the clock to the slot's end and ticks once by hand.
    void runOut(const TimerModel::Slot& s, double late = 0)
    {
        // The remaining time is read before the clock moves, so the tick sees the slot exactly at
        // its end, or `late` seconds past it.
        rig.clock->advance(s->remainingAt(rig.clock->now()) + late);
        model->tick();
    }
    // A Pomodoro started by the model, moved on by `skips` skipped phases.
    TimerModel::Slot pomodoroAfterSkips(int skips)
    {
        model->startPomodoro();
        TimerModel::Slot s = model->focused();
        // No skip leaves the first work phase, one skip the break after it, and two skips the next
        // work phase.
        for (int i = 0; i < skips; ++i) model->skipPhase(s->id);
        return s;
    }

    ModelTestRig rig;
    std::shared_ptr<TimerModel> model;
    int timerWrites = 0;
    // Declared last and so destroyed first: the callback that captures the fixture is gone before
    // the model and the rig are.
    Subscription writes;
};

// ---- actions ---------------------------------------------------------------

TEST_F(ModelActionsExam, DismissAndSilenceFallBackOnlyWhenTheIdentifierNamesNoSlot)
{
    TimerModel::Slot running = plain(TimerPhase::running);
    const int written = timerWrites;
    // No finished slot: nothing to fall back on.
    model->dismissFinished(Uuid::random());
    model->silenceDismissedAlarm(Uuid::random());
    model->dismissTimesUp();
    EXPECT_EQ(timerWrites, written);
    EXPECT_TRUE(rig.notifications->removed.empty());
    // Calls that find nothing to do must leave the trace of sync sources as empty as they found
    // it.
    EXPECT_EQ(SyncTrace::depth(), 0u);

    TimerModel::Slot done = plain(TimerPhase::finished);
    // With a finished slot now in the list, a fallback has a target, so this call tells a live
    // identifier from an unknown one.
    model->dismissFinished(running->id); // names a live slot: no fallback
    EXPECT_TRUE(holds(done->id));
    EXPECT_EQ(running->phase.get(), TimerPhase::running);
    EXPECT_EQ(timerWrites, written);
    model->dismissFinished(Uuid::random()); // names no slot: the first finished
    EXPECT_FALSE(holds(done->id));
}

TEST_F(ModelActionsExam, StartClearsTheConfirmSlotAndKeepsANameNotGiven)
{
    TimerModel::Slot s = plain(TimerPhase::idle);
    // The name is set on the timer beforehand and start gets the identifier alone, so a missing
    // name must not be taken as an empty one.
    s->name.set("kept");
    model->confirmSlotID = s->id;
    model->start(s->id);
    EXPECT_EQ(s->name.get(), "kept");
    EXPECT_FALSE(model->confirmSlotID.has_value());
}

TEST_F(ModelActionsExam, StartPomodoroClipsTheIntention)
{
    // The text is 74 characters: two spaces, 70 letters, two spaces. Trimming comes first and
    // leaves 70, then the cut leaves 60 letters. Cutting first would keep the leading spaces and
    // give 58 letters.
    model->intention = "  " + std::string(70, 'a') + "  ";
    model->startPomodoro();
    const std::optional<std::string> clipped = std::string(60, 'a');
    EXPECT_EQ(model->pomodoroIntention.get(), clipped);
    EXPECT_EQ(model->focused()->journalIntention, clipped);
    // An assertion that stops the test, because front() on an empty list is undefined.
    ASSERT_EQ(rig.journal->pendings().size(), 1u);
    EXPECT_EQ(rig.journal->pendings().front().name, clipped);
}

TEST_F(ModelActionsExam, SkippingABreakShowsTheBreakScreenOnlyWithAllThreeSettings)
{
    // The index picks the one setting that is off: 0 the break screen, 1 showBexo, 2 bexoTalks.
    // The other two stay on, so a pass fails if the model overlooks the one that is off.
    for (int off = 0; off < 3; ++off) {
        SCOPED_TRACE(off);
        build(false);
        int screens = 0;
        model->onBreakScreen = [&](const Uuid&, PomodoroPhase) { ++screens; };
        model->breakScreen = off != 0;
        model->showBexo = off != 1;
        model->bexoTalks = off != 2;
        // One skip brings the Pomodoro to its break, and the next line skips that break, which is
        // the step under test.
        TimerModel::Slot p = pomodoroAfterSkips(1);
        model->skipPhase(p->id);
        EXPECT_EQ(screens, 0);
        EXPECT_FALSE(model->bexoSkippedBreak);
    }
}

TEST_F(ModelActionsExam, FocusAndSlotChangesAnnounceThemselves)
{
    int changes = 0;
    Subscription watch = model->objectWillChange.connect([&] { ++changes; });
    model->spawnSlot(60);
    EXPECT_GT(changes, 0);
    // Cleared between the actions so that an earlier announcement can't pass for a later one. The
    // checks ask for more than zero because one action may announce itself more than once.
    changes = 0;
    const int written = timerWrites;
    model->focus(*model->slots->back());
    EXPECT_GT(changes, 0);
    EXPECT_EQ(timerWrites, written + 1);
    changes = 0;
    model->removeSlot(model->slots->back()->id, false);
    EXPECT_GT(changes, 0);
}

TEST_F(ModelActionsExam, LookupsOfTheSurfaces)
{
    TimerModel::Slot a = first();
    // The focus names a slot that is not in the list, and focused() then falls back to the first
    // slot instead of returning null.
    model->focusedID = Uuid::random();
    EXPECT_EQ(model->focused(), a);
    EXPECT_EQ(model->slot(Uuid::random()), nullptr);
    EXPECT_TRUE(model->activeTimers().empty());
    EXPECT_FALSE(model->notchOnScreen()); // no notched display, no override

    TimerModel::Slot queued = plain(TimerPhase::next);
    TimerModel::Slot paused = plain(TimerPhase::paused);
    // Queued and paused timers count as active though neither runs, the idle first slot does not,
    // and the result keeps the order of the list.
    EXPECT_EQ(model->activeTimers(), (TimerModel::Slots { queued, paused }));
    EXPECT_FALSE(model->anyRunning());
    EXPECT_FALSE(model->anyAlarming());
    // The helper restores a finished slot with its alarm flag set, which is what anyAlarming looks
    // for.
    pomodoro(TimerPhase::finished);
    EXPECT_TRUE(model->anyAlarming());
}

TEST_F(ModelActionsExam, ToggleRunStartsWithoutPruningOrJournal)
{
    TimerModel::Slot a = first();
    TimerModel::Slot b = plain(TimerPhase::idle);
    // Both slots are idle and plain, so the first is a spare that a pruning start could remove.
    // Here it has to stay, and no journal run is opened.
    model->toggleRun(b->id);
    EXPECT_EQ(b->phase.get(), TimerPhase::running);
    EXPECT_TRUE(holds(a->id)); // the spare idle slot stays
    EXPECT_TRUE(rig.journal->pendings().empty());
}

TEST_F(ModelActionsExam, StartOrPauseTopTimerLeavesOtherPhasesAlone)
{
    // An idle Pomodoro, a finished plain timer and a queued one: three focused slots that the call
    // must neither start, pause, remove nor save.
    for (const auto& [phase, pomodoroSlot] : std::vector<std::pair<TimerPhase, bool>> {
             { TimerPhase::idle, true }, { TimerPhase::finished, false }, { TimerPhase::next, false } }) {
        build(false);
        TimerModel::Slot s = addSlot(*model, clock(), phase, 600, pomodoroSlot);
        model->focusedID = s->id;
        const auto before = ids();
        const int written = timerWrites;
        model->startOrPauseTopTimer();
        EXPECT_EQ(ids(), before) << int(phase);
        EXPECT_EQ(s->phase.get(), phase) << int(phase);
        EXPECT_EQ(timerWrites, written) << int(phase);
    }
}

TEST_F(ModelActionsExam, ResetJournalsTheRestartedRun)
{
    model->intention = "Plan";
    TimerModel::Slot p = pomodoroAfterSkips(0);
    const Uuid before = rig.journal->pendings().at(0).id;
    // Moves the clock away from the first start, so the new run's start time can't be mistaken for
    // the old one.
    rig.clock->advance(100);
    model->reset(p->id);
    ASSERT_EQ(rig.journal->pendings().size(), 1u);
    const JournalPending run = rig.journal->pendings().front();
    EXPECT_NE(run.id, before);
    EXPECT_EQ(run.id, *p->journalEntryID());
    EXPECT_EQ(run.kind, JournalKind::pomodoro);
    EXPECT_EQ(run.name, std::optional<std::string>("Plan"));
    EXPECT_EQ(run.startedAt, rig.clock->now());
    EXPECT_EQ(rig.notifications->removed.back(), p->id);

    model->skipPhase(p->id); // a break: its reset journals nothing
    ASSERT_TRUE(rig.journal->pendings().empty());
    model->reset(p->id);
    EXPECT_TRUE(rig.journal->pendings().empty());

    // Started on the timer itself, so the journal holds no run for it yet. The single run found
    // below therefore comes from the reset.
    TimerModel::Slot t = plain(TimerPhase::running, 600);
    rig.clock->advance(50);
    model->reset(t->id);
    ASSERT_EQ(rig.journal->pendings().size(), 1u);
    EXPECT_EQ(rig.journal->pendings().front().kind, JournalKind::timer);
    // After 50 of the 600 seconds the reset gives the full length again from now, not the 550 that
    // were left.
    EXPECT_EQ(rig.journal->pendings().front().endsAt, rig.clock->now() + 600);
    // Runs cut off by a reset or a skip are dropped and do not turn into finished entries.
    EXPECT_TRUE(rig.journal->snapshot().entries.empty());
}

TEST_F(ModelActionsExam, StopResetsTheReminderClocksOnlyForAPomodoro)
{
    TimerModel::Slot t = plain(TimerPhase::running);
    model->stop(t->id);
    EXPECT_EQ(rig.reminders->clockResets, 0);
    TimerModel::Slot p = pomodoroAfterSkips(0);
    model->stop(p->id);
    EXPECT_EQ(rig.reminders->clockResets, 1);
}

TEST_F(ModelActionsExam, StoppingAQueuedTimerStartsItsOwnFollowers)
{
    TimerModel::Slot a = plain(TimerPhase::running);
    TimerModel::Slot b = model->spawnSlot(100);
    // Builds a chain: b waits for a, and c waits for b. Stopping b must start c at once, although
    // a, at the head of the chain, is still running.
    b->queue(a->id);
    TimerModel::Slot c = model->spawnSlot(50);
    c->queue(b->id);
    rig.clock->advance(10);
    model->stop(b->id);
    EXPECT_EQ(c->phase.get(), TimerPhase::running);
    // The follower counts from the moment of the stop, ten seconds after the chain was built, and
    // runs its full 50 seconds.
    EXPECT_EQ(c->endsAt(), std::optional<Instant>(rig.clock->now() + 50));
    EXPECT_EQ(a->phase.get(), TimerPhase::running);
}

TEST_F(ModelActionsExam, SilenceWithoutIdentifierTakesTheFirstRingingFinishedSlot)
{
    TimerModel::Slot quiet = plain(TimerPhase::finished);
    // The silent slot comes first in the list, so a search that looked at the finished phase alone
    // would take the wrong one.
    quiet->alarming.set(false);
    TimerModel::Slot ringing = plain(TimerPhase::finished);
    model->silenceDismissedAlarm(std::nullopt);
    EXPECT_TRUE(holds(quiet->id));
    EXPECT_FALSE(holds(ringing->id)); // a plain timer is dismissed

    const int written = timerWrites;
    model->silenceDismissedAlarm(std::nullopt); // none rings
    EXPECT_TRUE(holds(quiet->id));
    EXPECT_EQ(timerWrites, written);
}

TEST_F(ModelActionsExam, AFinishedPomodoroBlocksAnotherButAnIdleOneDoesNot)
{
    TimerModel::Slot done = pomodoro(TimerPhase::finished);
    // Compares the identifiers and not just the size, so a slot swapped for a new one would show
    // as well.
    const auto before = ids();
    model->startPomodoro();
    EXPECT_EQ(ids(), before);

    build(false);
    pomodoro(TimerPhase::idle);
    model->startPomodoro();
    EXPECT_TRUE(model->focused()->pomodoroActive.get());
    EXPECT_EQ(model->focused()->phase.get(), TimerPhase::running);
}

TEST_F(ModelActionsExam, ExtendBreakOnAPausedBreak)
{
    TimerModel::Slot b = pomodoroAfterSkips(1);
    model->pause(b->id);
    // Read after the pause, when the value stands still, so the 300 seconds can be checked as an
    // exact sum.
    const double left = b->remaining.get();
    model->extendBreak(b->id, 300);
    EXPECT_DOUBLE_EQ(b->remaining.get(), left + 300);
    EXPECT_EQ(b->phase.get(), TimerPhase::paused);
}

TEST_F(ModelActionsExam, SetLengthOnAPausedPlainTimerButNotAPomodoro)
{
    TimerModel::Slot t = plain(TimerPhase::paused, 600);
    model->setLength(t->id, 120);
    EXPECT_EQ(t->armed.get(), 120);
    TimerModel::Slot p = pomodoro(TimerPhase::paused);
    const double armed = p->armed.get();
    const int written = timerWrites;
    // The call is refused for a Pomodoro: the armed length stays and no save is made.
    model->setLength(p->id, 120);
    EXPECT_EQ(p->armed.get(), armed);
    EXPECT_EQ(timerWrites, written);
}

TEST_F(ModelActionsExam, SkippingWorkDiscardsItsRunAndClearsTheIntention)
{
    model->intention = "Read";
    TimerModel::Slot p = pomodoroAfterSkips(0);
    ASSERT_EQ(rig.journal->pendings().size(), 1u);
    model->skipPhase(p->id);
    EXPECT_TRUE(rig.journal->pendings().empty());
    EXPECT_FALSE(model->pomodoroIntention->has_value());
    // The second skip ends the break and starts work again. That opens a new journal run, although
    // the first skip cleared the intention.
    model->skipPhase(p->id);
    ASSERT_EQ(p->pomodoroPhase.get(), PomodoroPhase::work);
    EXPECT_EQ(rig.journal->pendings().size(), 1u);
    EXPECT_TRUE(rig.journal->snapshot().entries.empty());
}

// Keep-awake that follows one timer ends when an action starts another one,
// so the mode after each action tells which slot the action reported.
TEST_F(ModelActionsExam, EachActionReportsTheSlotItStartedToKeepAwake)
{
    using Setup = std::function<TimerModel::Slot(ModelActionsExam&)>;
    using Act = std::function<void(TimerModel&, const TimerModel::Slot&)>;
    const Setup idlePlain = [](ModelActionsExam& t) { return t.plain(TimerPhase::idle); };
    const Setup runningPlain = [](ModelActionsExam& t) { return t.plain(TimerPhase::running); };
    const Setup pausedPlain = [](ModelActionsExam& t) { return t.plain(TimerPhase::paused); };
    const Setup finishedPomodoro = [](ModelActionsExam& t) { return t.pomodoro(TimerPhase::finished); };
    const Setup finishedPlain = [](ModelActionsExam& t) { return t.plain(TimerPhase::finished); };
    const Setup runningBreak = [](ModelActionsExam& t) {
        TimerModel::Slot p = t.pomodoro(TimerPhase::running);
        // Skips on the timer and not through the model, so reaching the break does not count as a
        // model action.
        p->skipPhase(t.clock());
        return p;
    };
    // `focusIt` puts the focus on the slot acted on instead of the followed one, and
    // `endsKeepAwake` is the expected outcome.
    struct Case {
        const char* name;
        Setup setup;
        Act act;
        bool focusIt;
        bool endsKeepAwake;
    };
    // Pausing, stopping and dismissing a plain timer start nothing here, so keep-awake goes on.
    // Skipping a break starts work, but that ends keep-awake only if the slot has the focus, hence
    // the two rows for it.
    const Case cases[] = {
        { "start", idlePlain, [](TimerModel& m, const TimerModel::Slot& s) { m.start(s->id); }, false, true },
        { "pause", runningPlain, [](TimerModel& m, const TimerModel::Slot& s) { m.pause(s->id); }, false, false },
        { "resume", pausedPlain, [](TimerModel& m, const TimerModel::Slot& s) { m.resume(s->id); }, false, true },
        { "toggleRun", idlePlain, [](TimerModel& m, const TimerModel::Slot& s) { m.toggleRun(s->id); }, false, true },
        { "stop", runningPlain, [](TimerModel& m, const TimerModel::Slot& s) { m.stop(s->id); }, false, false },
        { "reset", runningPlain, [](TimerModel& m, const TimerModel::Slot& s) { m.reset(s->id); }, false, true },
        { "skip, focused", runningBreak, [](TimerModel& m, const TimerModel::Slot& s) { m.skipPhase(s->id); }, true,
            true },
        { "skip, not focused", runningBreak, [](TimerModel& m, const TimerModel::Slot& s) { m.skipPhase(s->id); },
            false, false },
        { "dismiss Pomodoro", finishedPomodoro,
            [](TimerModel& m, const TimerModel::Slot& s) { m.dismissFinished(s->id); }, false, true },
        { "dismiss plain", finishedPlain, [](TimerModel& m, const TimerModel::Slot& s) { m.dismissFinished(s->id); },
            false, false },
        { "startPomodoro", idlePlain, [](TimerModel& m, const TimerModel::Slot&) { m.startPomodoro(); }, true, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        build(false);
        // The timer that keep-awake follows. The clock stands still in this test, so it can't
        // finish by itself and end the mode.
        TimerModel::Slot followed = plain(TimerPhase::running, 3000);
        TimerModel::Slot s = c.setup(*this);
        model->focusedID = c.focusIt ? s->id : followed->id;
        model->keepAwake = KeepAwakeMode::whileTimer;
        model->keepAwakeSlotID = followed->id;
        model->applyKeepAwake();
        // Makes sure that keep-awake really holds before the action. Otherwise a mode that was off
        // from the start would pass for one that was ended.
        ASSERT_TRUE(rig.sleepless->isHeld());
        c.act(*model, s);
        // Compares two truth values, so a row fails both when the mode ends without reason and
        // when it stays on wrongly.
        EXPECT_EQ(model->keepAwake.get() == KeepAwakeMode::off, c.endsKeepAwake);
    }
}

// ---- tick and finish -------------------------------------------------------

TEST_F(ModelActionsExam, EveryTickerSyncRestartsThePeriod)
{
    build(true);
    TimerModel::Slot a = first();
    model->start(a->id);
    rig.scheduler->advance(0.2);
    // Starting another timer at 0.2 seconds restarts the quarter-second period, which moves the
    // next tick from 0.25 to 0.45.
    model->startNew(600);
    const double left = a->remaining.get();
    rig.scheduler->advance(0.1); // the old ticker would have fired at 0.25
    EXPECT_DOUBLE_EQ(a->remaining.get(), left);
    rig.scheduler->advance(0.15);
    // The tick at 0.45 is the first since the restart, so the 300-second timer drops straight to
    // 299.55.
    EXPECT_NEAR(a->remaining.get(), 300 - 0.45, 1e-6);
    // One pending callback shows that the old ticker was cancelled and not left to run beside the
    // new one.
    EXPECT_EQ(rig.scheduler->pendingCount(), 1u);
}

TEST_F(ModelActionsExam, APlainFinishHandsTheFocusToAPausedPomodoroButAPomodoroFinishKeepsIt)
{
    TimerModel::Slot p = pomodoroAfterSkips(0);
    model->pause(p->id);
    model->startNew(30);
    TimerModel::Slot t = model->focused();
    runOut(t);
    EXPECT_EQ(model->focusedID.get(), p->id);

    build(false);
    TimerModel::Slot p1 = pomodoroAfterSkips(0);
    // A paused Pomodoro the focus could move to. Without it, keeping the focus on the first one
    // would prove nothing.
    TimerModel::Slot p2 = pomodoro(TimerPhase::paused);
    model->focus(*p1);
    runOut(p1);
    EXPECT_EQ(model->focusedID.get(), p1->id);
    (void)p2;
}

TEST_F(ModelActionsExam, TwoPlainTimersRingingStartTheLoopOnce)
{
    model->startNew(60);
    model->startNew(60);
    // Both timers are due at the same moment, so one tick has to finish the two together.
    rig.clock->advance(60);
    model->tick();
    EXPECT_EQ(rig.sound->alarmStarts, 1);
    EXPECT_TRUE(rig.sound->looping());
    ASSERT_EQ(rig.notifications->done.size(), 2u);
    EXPECT_TRUE(rig.notifications->done[1].startsAlarm);
}

TEST_F(ModelActionsExam, SilentFinishUnderARingingLoopKeepsTheLoop)
{
    model->startNew(60);
    runOut(model->focused());
    ASSERT_TRUE(rig.sound->looping());
    // Set after the first timer already rings, so the silent plan applies to the second finish
    // alone and must not stop the loop.
    model->focusReading = focusOn;
    model->focusSound = FocusSound::silent;
    model->startNew(60);
    runOut(model->focused());
    EXPECT_FALSE(rig.sound->didAutoStop);
    EXPECT_TRUE(rig.sound->looping());
}

TEST_F(ModelActionsExam, ARingingPomodoroMakesAPlainFinishNotQuiet)
{
    model->focusReading = focusOn;
    model->focusSound = FocusSound::playOnce;
    // Restored with its alarm flag set. Without a ringing slot the play-once plan would give the
    // plain finish a chime.
    pomodoro(TimerPhase::finished);
    model->startNew(60);
    runOut(model->focused());
    EXPECT_EQ(rig.sound->chimes, 0);
}

TEST_F(ModelActionsExam, APlainFinishLeavesTheBannerAlarmFlagAlone)
{
    rig.sound->bannerMayStartAlarm = true;
    // The comma operator starts the first slot and then passes that slot on, so it is running when
    // runOut reads its remaining time.
    runOut((model->start(first()->id), first()));
    EXPECT_TRUE(rig.sound->bannerMayStartAlarm);
}

TEST_F(ModelActionsExam, ASetOfOneRoundOffersEveryWorkPhase)
{
    model->pomodoroRounds = 1;
    TimerModel::Slot p = pomodoroAfterSkips(0);
    runOut(p);
    // Runs what the finish has left on the scheduler before the offer is looked for.
    rig.scheduler->runDue();
    EXPECT_TRUE(model->journalReflection->has_value());
}

TEST_F(ModelActionsExam, AFollowersRunStartsAtThePredecessorsEnd)
{
    TimerModel::Slot a = first();
    model->setLength(a->id, 60);
    model->start(a->id);
    const Instant end = rig.clock->now() + 60;
    TimerModel::Slot b = model->spawnSlot(120);
    b->queue(a->id);
    // The tick comes 30 seconds late, at 90 seconds. The follower is still dated from the planned
    // end at 60, so its 120 seconds end at 180 and not at 210.
    runOut(a, 30);
    ASSERT_EQ(rig.journal->pendings().size(), 1u);
    const JournalPending run = rig.journal->pendings().front();
    EXPECT_EQ(run.timerID, b->id);
    EXPECT_EQ(run.startedAt, end);
    EXPECT_EQ(run.endsAt, end + 120);
}

TEST_F(ModelActionsExam, APomodoroPhaseEndUnderTheSilentPlanPlaysNoPulse)
{
    std::vector<BexoRingSound> pulses;
    model->pomodoroPulse = [&](BexoRingSound sound) { pulses.push_back(sound); };
    model->focusReading = focusOn;
    model->focusSound = FocusSound::silent;
    runOut(pomodoroAfterSkips(0));
    EXPECT_TRUE(pulses.empty());
    model->focusSound = FocusSound::playOnce;
    // The same Pomodoro is now in its break, so this second end leads back to work and gives the
    // one pulse expected.
    runOut(model->focused());
    EXPECT_EQ(pulses, std::vector<BexoRingSound> { BexoRingSound::pulseToFocus });
}

TEST_F(ModelActionsExam, BreakScreenWithoutANotchCallback)
{
    std::vector<std::pair<Uuid, PomodoroPhase>> screens;
    model->onBreakScreen = [&](const Uuid& id, PomodoroPhase phase) { screens.emplace_back(id, phase); };
    model->breakScreen = true;
    TimerModel::Slot p = pomodoroAfterSkips(0);
    runOut(p);
    // The callback gets the phase that has just ended, work, and not the break that follows.
    EXPECT_EQ(screens, (std::vector<std::pair<Uuid, PomodoroPhase>> { { p->id, PomodoroPhase::work } }));
}

// ---- slots -----------------------------------------------------------------

TEST_F(ModelActionsExam, UndoAutostartStopsTheTickAndLeavesTheJournalRuns)
{
    build(true);
    model->startNew(60);
    TimerModel::Slot a = model->focused();
    model->startNew(90);
    TimerModel::Slot b = model->focused();
    ASSERT_TRUE(model->ticker.scheduled());
    // Both started timers go, and the slot that is left has the focus. With nothing running the
    // ticker must stop, yet the two journal runs stay pending.
    model->undoAutostart({ a->id, b->id });
    EXPECT_FALSE(model->ticker.scheduled());
    ASSERT_EQ(model->slots->size(), 1u);
    EXPECT_EQ(model->focusedID.get(), first()->id);
    EXPECT_EQ(rig.journal->pendings().size(), 2u);
}

} // namespace
} // namespace bexo::testing
