/*
 * Drives the user actions of TimerModel, such as start, pause, stop, reset, skip and dismiss, on
 * slots placed in chosen phases, and checks the phase, focus, journal run, save, notification and
 * sync they leave. ActionsTest keeps one model on a rig, tests on TimerModelActions use the
 * helpers of ModelFixture and may rebuild between cases, and TracedModel swaps in a sync link that
 * records its calls. A change only marks a save for the end of the turn, so saves are counted
 * after a flush. Time moves when a test advances the rig's clock, and a finish needs a tick()
 * after that.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "ModelActionRig.h"
#include "RecordingFinishSurfaces.h"

using namespace bexo;
using namespace bexo::testing;

namespace {

// gtest makes a new fixture for each test, so each begins with a model holding one idle 300-second
// slot. The rig is declared first because the model is built from it, and is destroyed last
// because the model's factories point back at it.
struct ActionsTest : ::testing::Test {
    ModelTestRig rig;
    std::shared_ptr<TimerModel> model = rig.build(false);

    // Puts a slot in the wanted phase straight away, so a test does not have to act its way there;
    // by default it is a plain ten-minute timer.
    TimerModel::Slot add(TimerPhase phase, double armed = 600, bool pomodoro = false)
    {
        return addSlot(*model, *rig.clock, phase, armed, pomodoro);
    }
    // Each save ends with the legacy clean-up: a cheap save counter. The
    // save this turn owes is made first.
    int saves()
    {
        model->storedTimers().flush();
        return rig.notifications->legacyCleanups;
    }
};

std::string phaseName(TimerPhase phase)
{
    return std::string(toText(phase));
}

// A sync link that notes the sync source and the trace depth at each call.
struct TraceLink final : KeyValueSyncLink {
    // One call as seen from inside the link. The source and depth are copied at that moment, since
    // the scope that set them may have ended by the time a test looks.
    struct Call {
        const char* what;
        SyncTrace::Source source;
        std::size_t depth;
    };
    // Borrowed from the TracedModel, which has to outlive the link.
    std::vector<Call>* calls;
    explicit TraceLink(std::vector<Call>* calls)
        : calls(calls)
    {
    }
    void start() override { }
    void pull() override { }
    void requestSynchronize() override { }
    void publishLocal(std::optional<Instant>) override
    {
        calls->push_back({ "publish", SyncTrace::source(), SyncTrace::depth() });
    }
    void synchronizeNow() override { calls->push_back({ "sync", SyncTrace::source(), SyncTrace::depth() }); }
};

// A model whose key-value sync is on, its link recording into `calls`.
struct TracedModel {
    // `model` is declared last and goes first, so the link can still write to `calls` while the
    // model is torn down. The factory holds `this` and the address of `calls`, so an instance must
    // not be copied or moved.
    ModelTestRig rig;
    std::vector<TraceLink::Call> calls;
    std::shared_ptr<TimerModel> model;
    TracedModel()
    {
        auto d = rig.dependencies(false);
        // Replaces the rig's own link factory before the model is made, so `rig.link` stays null
        // here and a test reads `calls` instead.
        d.makeSyncLink = [this](std::shared_ptr<SyncStore>, const std::string&, PresetStore&,
                             std::function<std::shared_ptr<Timer>()>,
                             const Clock&) { return std::make_unique<TraceLink>(&calls); };
        model = TimerModel::make(std::move(d));
        model->enableCloudSync(nullptr, "device", false);
    }
};

class TimerModelActions : public ModelFixture { };

} // namespace

// The flush and clear before the change drop what set-up sent, and the flush after it plays the
// end of the turn. A setting that published at once and again with the save would count two.
TEST(TimerModelSyncedDesk, APomodoroSettingChangedHereIsPublishedOnceWithTheTurnsSave)
{
    const std::vector<std::pair<const char*, std::function<void(TimerModel&)>>> changes = {
        { "focus minutes", [](TimerModel& m) { m.settings().workMinutes = 40; } },
        { "break minutes", [](TimerModel& m) { m.settings().breakMinutes = 7; } },
        { "long break minutes", [](TimerModel& m) { m.settings().longBreakMinutes = 20; } },
        { "rounds", [](TimerModel& m) { m.settings().pomodoroRounds = 3; } },
        { "keep going on its own", [](TimerModel& m) { m.settings().pomodoroAutoStart = true; } },
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        TracedModel traced;
        traced.model->storedTimers().flush();
        traced.calls.clear();
        change(*traced.model);
        traced.model->storedTimers().flush();
        const auto publishes = std::count_if(traced.calls.begin(), traced.calls.end(),
            [](const TraceLink::Call& c) { return std::string_view(c.what) == "publish"; });
        EXPECT_EQ(publishes, 1);
    }
}

// An action passes when the slot list, focus, saves and pending journal runs match their values
// from before the call and no change was announced. A running and a finished slot stand by, so an
// action that fell back on another slot would be caught.
TEST_F(ActionsTest, ActionsOnAnUnknownIdentifierChangeNothing)
{
    const auto running = add(TimerPhase::running);
    const auto finished = add(TimerPhase::finished);
    const Uuid unknown = Uuid::random();
    // dismissFinished() is left out because an identifier that names no slot sends it to the first
    // finished timer.
    const std::vector<std::pair<const char*, std::function<void()>>> actions = {
        { "start", [&] { model->start(unknown, "x"); } },
        { "pause", [&] { model->pause(unknown); } },
        { "resume", [&] { model->resume(unknown); } },
        { "toggleRun", [&] { model->toggleRun(unknown); } },
        { "stop", [&] { model->stop(unknown); } },
        { "reset", [&] { model->reset(unknown); } },
        { "skipPhase", [&] { model->skipPhase(unknown); } },
        { "setLength", [&] { model->setLength(unknown, 90); } },
        { "extendBreak", [&] { model->extendBreak(unknown, 300); } },
        { "focus",
            [&] {
                Timer stranger(unknown, 60);
                model->focus(stranger);
            } },
    };
    for (const auto& [name, act] : actions) {
        SCOPED_TRACE(name);
        const auto slotsBefore = model->slots.get();
        const Uuid focusBefore = model->focusedID.get();
        // saves() flushes first, so a save still owed by the set-up is not counted against the
        // action.
        const int savesBefore = saves();
        const auto pendingBefore = rig.journal->pendings().size();
        SourceRecorder changes(*model);
        act();
        EXPECT_EQ(model->slots.get(), slotsBefore);
        EXPECT_EQ(model->focusedID.get(), focusBefore);
        EXPECT_EQ(saves(), savesBefore);
        EXPECT_EQ(rig.journal->pendings().size(), pendingBefore);
        EXPECT_TRUE(changes.seen.empty());
        EXPECT_EQ(SyncTrace::depth(), 0u);
    }
    EXPECT_EQ(running->phase.get(), TimerPhase::running);
    EXPECT_EQ(finished->phase.get(), TimerPhase::finished);
}

// The action x phase table of a plain timer: the phase each action leaves.
TEST_F(ActionsTest, PlainTimerActionByPhase)
{
    // "gone": the slot was removed.
    struct Case {
        const char* action;
        TimerPhase from;
        const char* expected;
    };
    // start() accepts a queued timer, while toggleRun() and reset() leave it waiting; stop() on it
    // gives an idle slot. reset() restarts a paused run, but does nothing to an idle or finished
    // one.
    const Case cases[] = {
        { "start", TimerPhase::idle, "running" },
        { "start", TimerPhase::paused, "running" },
        { "start", TimerPhase::finished, "running" },
        { "start", TimerPhase::next, "running" },
        { "toggleRun", TimerPhase::idle, "running" },
        { "toggleRun", TimerPhase::running, "paused" },
        { "toggleRun", TimerPhase::paused, "running" },
        { "toggleRun", TimerPhase::finished, "gone" },
        { "toggleRun", TimerPhase::next, "next" },
        { "stop", TimerPhase::running, "idle" },
        { "stop", TimerPhase::paused, "idle" },
        { "stop", TimerPhase::finished, "gone" },
        { "stop", TimerPhase::next, "idle" },
        { "reset", TimerPhase::idle, "idle" },
        { "reset", TimerPhase::running, "running" },
        { "reset", TimerPhase::paused, "running" },
        { "reset", TimerPhase::finished, "finished" },
        { "reset", TimerPhase::next, "next" },
        { "dismiss", TimerPhase::running, "running" },
        { "dismiss", TimerPhase::finished, "gone" },
        { "pause", TimerPhase::running, "paused" },
        { "resume", TimerPhase::paused, "running" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.action) + " from " + phaseName(c.from));
        ModelTestRig r;
        auto m = r.build(false);
        // Something else runs, so the idle-slot pruning leaves a stopped slot.
        const auto other = addSlot(*m, *r.clock, TimerPhase::running, 3000);
        const auto s = addSlot(*m, *r.clock, c.from, 600);
        const std::string a = c.action;
        // An action name without a line here would run nothing, so a new row may need a new line.
        if (a == "start") m->start(s->id);
        if (a == "toggleRun") m->toggleRun(s->id);
        if (a == "stop") m->stop(s->id);
        if (a == "reset") m->reset(s->id);
        if (a == "dismiss") m->dismissFinished(s->id);
        if (a == "pause") m->pause(s->id);
        if (a == "resume") m->resume(s->id);
        // Looked up again through the model, because the held pointer would keep a removed slot's
        // timer readable.
        const auto now = m->slot(s->id);
        const std::string got = now ? phaseName(now->phase.get()) : "gone";
        // An idle slot among active ones is pruned unless it was kept.
        const bool prunedIdle = c.expected == std::string("idle") && !now;
        EXPECT_TRUE(got == c.expected || prunedIdle) << got;
        EXPECT_EQ(SyncTrace::depth(), 0u);
        EXPECT_EQ(other->phase.get(), TimerPhase::running);
    }
}

// The same table for a Pomodoro slot: start only continues a paused run,
// stop on a finished phase only silences it.
TEST_F(ActionsTest, PomodoroActionByPhase)
{
    struct Case {
        const char* action;
        TimerPhase from;
        TimerPhase expected;
        bool sameRun; // the run identifier is kept
    };
    // A reset from running or paused begins a new run, hence a new identifier; pausing,
    // continuing, stopping and moving on to the break keep the old one.
    const Case cases[] = {
        { "start", TimerPhase::idle, TimerPhase::idle, true },
        { "start", TimerPhase::running, TimerPhase::running, true },
        { "start", TimerPhase::paused, TimerPhase::running, true },
        { "start", TimerPhase::finished, TimerPhase::finished, true },
        { "toggleRun", TimerPhase::running, TimerPhase::paused, true },
        { "toggleRun", TimerPhase::paused, TimerPhase::running, true },
        { "toggleRun", TimerPhase::finished, TimerPhase::running, true }, // dismissed: the break begins
        { "stop", TimerPhase::running, TimerPhase::idle, true },
        { "stop", TimerPhase::paused, TimerPhase::idle, true },
        { "stop", TimerPhase::finished, TimerPhase::finished, true },
        { "reset", TimerPhase::idle, TimerPhase::idle, true },
        { "reset", TimerPhase::running, TimerPhase::running, false },
        { "reset", TimerPhase::paused, TimerPhase::running, false },
        { "reset", TimerPhase::finished, TimerPhase::finished, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.action) + " from " + phaseName(c.from));
        ModelTestRig r;
        auto m = r.build(false);
        const auto other = addSlot(*m, *r.clock, TimerPhase::running, 3000);
        const auto s = addSlot(*m, *r.clock, c.from, 1500, true);
        const auto runID = s->runID;
        const std::string a = c.action;
        if (a == "start") m->start(s->id);
        if (a == "toggleRun") m->toggleRun(s->id);
        if (a == "stop") m->stop(s->id);
        if (a == "reset") m->reset(s->id);
        // A stopped slot is idle, and the idle-slot pruning may take it.
        EXPECT_TRUE(m->slot(s->id) || c.expected == TimerPhase::idle);
        // `s` shares ownership of the timer, so its phase can be read even after pruning has taken
        // the slot.
        EXPECT_EQ(phaseName(s->phase.get()), phaseName(c.expected));
        if (a == "stop" && c.expected == TimerPhase::idle) {
            EXPECT_FALSE(s->pomodoroActive.get()); // the cycle ended
        }
        EXPECT_EQ(s->runID == runID, c.sameRun);
        // Both ways of answering a finished phase end the ringing, though stop leaves the phase
        // finished and toggleRun goes on to the break.
        if (c.from == TimerPhase::finished && (a == "stop" || a == "toggleRun")) {
            EXPECT_FALSE(s->alarming.get());
        }
        EXPECT_EQ(SyncTrace::depth(), 0u);
        EXPECT_EQ(other->phase.get(), TimerPhase::running);
    }
}

// A name of spaces and line breaks trims to empty. The second start() hits a timer already running
// and still takes the new name. An idle Pomodoro is left idle by start(), while a paused one goes
// on with its run identifier intact.
TEST_F(ActionsTest, StartTrimsTheNameAndOnlyContinuesAPausedPomodoro)
{
    const auto plain = add(TimerPhase::idle);
    model->start(plain->id, "  \n ");
    EXPECT_EQ(plain->phase.get(), TimerPhase::running);
    EXPECT_EQ(plain->name.get(), "");

    model->start(plain->id, "  Tea\n");
    EXPECT_EQ(plain->name.get(), "Tea");

    const auto idlePomodoro = add(TimerPhase::idle, 1500, true);
    model->start(idlePomodoro->id);
    EXPECT_EQ(idlePomodoro->phase.get(), TimerPhase::idle);

    const auto pausedPomodoro = add(TimerPhase::paused, 1500, true);
    const auto runID = pausedPomodoro->runID;
    model->start(pausedPomodoro->id);
    EXPECT_EQ(pausedPomodoro->phase.get(), TimerPhase::running);
    EXPECT_EQ(pausedPomodoro->runID, runID);
}

// The first startNew() copies 420 from the idle slot and focuses the new timer, and later ones
// copy it from the timer before. Thirty calls leave thirty slots and not thirty-one, as the idle
// one is gone.
TEST_F(ActionsTest, StartNewCopiesTheFocusedLengthAndAlwaysSucceeds)
{
    model->slots->front()->arm(420);
    for (int i = 0; i < 30; ++i) EXPECT_TRUE(model->startNew());
    EXPECT_EQ(model->slots->size(), 30u); // the idle slot was pruned
    for (const auto& s : model->slots.get()) {
        EXPECT_EQ(s->armed.get(), 420);
        EXPECT_EQ(s->phase.get(), TimerPhase::running);
    }
    EXPECT_EQ(model->focusedID.get(), model->slots->back()->id);

    // A length under one second is raised to one. With the thirty before it this makes 31 pending
    // journal runs.
    EXPECT_TRUE(model->startNew(0.2));
    EXPECT_EQ(model->focused()->armed.get(), 1);
    EXPECT_EQ(rig.journal->pendings().size(), 31u);
}

// The lone slot is reset in place: it keeps its identifier and its 300 seconds and loses its name.
// The pending run is dropped without a journal entry, unlike that of a stopped Pomodoro work
// phase.
TEST_F(ActionsTest, StopRunningNamedTimerResetsItAndDropsItsJournalRun)
{
    const auto idle = model->slots->front();
    model->start(idle->id, "Tea");
    ASSERT_EQ(rig.journal->pendings().size(), 1u);
    model->stop(idle->id);
    ASSERT_EQ(model->slots->size(), 1u);
    const auto s = model->slots->front();
    EXPECT_EQ(s->id, idle->id);
    EXPECT_EQ(s->phase.get(), TimerPhase::idle);
    EXPECT_EQ(s->armed.get(), 300);
    EXPECT_EQ(s->name.get(), "");
    EXPECT_TRUE(rig.journal->pendings().empty());
    EXPECT_TRUE(rig.journal->snapshot().entries.empty());
}

// Stopping here does not end the cycle: the phase stays finished and the slot stays, while the
// alarm and the notification go. The reminder clocks are compared with a count taken before, so
// resets during set-up do not matter.
TEST_F(ActionsTest, StopOnAFinishedPomodoroOnlySilencesIt)
{
    const auto pomodoro = add(TimerPhase::finished, 1500, true);
    const int resetsBefore = rig.reminders->clockResets;
    model->stop(pomodoro->id);
    EXPECT_EQ(pomodoro->phase.get(), TimerPhase::finished);
    EXPECT_TRUE(pomodoro->pomodoroActive.get());
    EXPECT_FALSE(pomodoro->alarming.get());
    EXPECT_EQ(rig.reminders->clockResets, resetsBefore + 1);
    EXPECT_EQ(rig.notifications->removed, std::vector<Uuid> { pomodoro->id });
    EXPECT_TRUE(model->slot(pomodoro->id));
}

TEST_F(ActionsTest, StopOnAFinishedPlainTimerRemovesIt)
{
    const auto running = add(TimerPhase::running);
    const auto finished = add(TimerPhase::finished);
    model->stop(finished->id);
    EXPECT_FALSE(model->slot(finished->id));
    EXPECT_TRUE(model->slot(running->id));
    EXPECT_EQ(rig.notifications->removed, std::vector<Uuid> { finished->id });
}

TEST_F(ActionsTest, DismissingTheLastSlotLeavesOneFocusedFallback)
{
    const auto original = model->slots->front();
    const auto finished = add(TimerPhase::finished);
    // Assigning the list drops the original idle slot, so the finished timer is the last one and
    // its dismissal would leave the model empty.
    model->slots = TimerModel::Slots { finished };
    model->focusedID = finished->id;
    model->dismissFinished(finished->id);
    ASSERT_EQ(model->slots->size(), 1u);
    const auto fallback = model->slots->front();
    EXPECT_NE(fallback->id, finished->id);
    EXPECT_NE(fallback->id, original->id);
    EXPECT_EQ(fallback->phase.get(), TimerPhase::idle);
    EXPECT_EQ(fallback->armed.get(), 300);
    EXPECT_EQ(model->focusedID.get(), fallback->id);
    EXPECT_FALSE(fallback->owner.expired());
}

// The focus is on the second slot, so dismissTimesUp() removes that one although the first stands
// earlier in the list. dismissFinished() without an identifier goes by list order and takes the
// first.
TEST_F(ActionsTest, DismissFinishedWithoutIdentifierTakesTheFirstFinishedAndDismissTimesUpPrefersTheFocus)
{
    const auto first = add(TimerPhase::finished);
    const auto second = add(TimerPhase::finished);
    model->focusedID = second->id;
    model->dismissTimesUp();
    EXPECT_TRUE(model->slot(first->id));
    EXPECT_FALSE(model->slot(second->id));

    const auto third = add(TimerPhase::finished);
    model->dismissFinished(std::nullopt);
    EXPECT_FALSE(model->slot(first->id));
    EXPECT_TRUE(model->slot(third->id));
}

// Sync is enabled first: `rig.link` is null until the model asks the factory for a link.
// Dismissing the finished work phase then begins the short break in the same slot and asks for one
// synchronisation.
TEST_F(ActionsTest, DismissingAFinishedPomodoroMovesItOnAndSyncsWhenItRang)
{
    model->enableCloudSync(nullptr, "device", false);
    model->onboarding().welcomeSeen = true;
    const auto pomodoro = add(TimerPhase::finished, 1500, true);
    model->dismissFinished(pomodoro->id);
    EXPECT_EQ(pomodoro->phase.get(), TimerPhase::running);
    EXPECT_EQ(pomodoro->pomodoroPhase.get(), PomodoroPhase::shortBreak);
    EXPECT_EQ(rig.reminders->breaksStarted, 1);
    EXPECT_EQ(rig.link->synchronizations, 1);
    EXPECT_TRUE(model->slot(pomodoro->id));
    // The Focus prompt is considered on the next turn of the main queue.
    EXPECT_EQ(rig.scheduler->pendingCount(), 1u);
}

TEST_F(ActionsTest, SetLengthRoundsAndClamps)
{
    struct Case {
        double seconds;
        double armed;
    };
    // Rounding comes with a clamp to 1 through 43200 seconds, twelve hours: 0.4 rounds to 0 and is
    // raised to 1, 90.5 goes up to 91, and 43200.4 rounds down to the limit.
    const Case cases[] = { { 0.4, 1 }, { 0.5, 1 }, { 90.5, 91 }, { 50000, 43200 }, { -5, 1 }, { 43200.4, 43200 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        const auto s = add(TimerPhase::idle);
        const int before = saves();
        model->setLength(s->id, c.seconds);
        EXPECT_EQ(s->armed.get(), c.armed);
        EXPECT_EQ(saves(), before + 1);
    }
    // A running timer refuses the length, and nothing is saved.
    const auto running = add(TimerPhase::running, 600);
    const int before = saves();
    model->setLength(running->id, 90);
    EXPECT_EQ(running->armed.get(), 600);
    EXPECT_EQ(saves(), before);
}

// The work phase runs 600 of its 1500 seconds before the stop, so the journal gets one entry of
// 600 seconds that ends at the clock's present time. Stopping also ends the cycle and leaves no
// intention.
TEST_F(ActionsTest, StopOnAPomodoroWorkPhaseJournalsTheElapsedPart)
{
    model->startPomodoro();
    const auto pomodoro = model->focused();
    ASSERT_TRUE(pomodoro->pomodoroActive.get());
    rig.clock->advance(600);
    model->stop(pomodoro->id);
    ASSERT_EQ(rig.journal->snapshot().entries.size(), 1u);
    const auto& entry = rig.journal->snapshot().entries.front();
    EXPECT_EQ(entry.endReason, JournalEndReason::stoppedEarly);
    EXPECT_DOUBLE_EQ(entry.durationSeconds, 600);
    EXPECT_EQ(entry.endedAt, rig.clock->now());
    EXPECT_FALSE(pomodoro->pomodoroActive.get());
    EXPECT_FALSE(model->pomodoroIntention.get());
}

// Skipping the work phase brings the short break; stopping that leaves neither an entry nor a
// pending run, where a stopped work phase would leave an entry.
TEST_F(ActionsTest, StopOnAPomodoroBreakDiscardsItsRun)
{
    const auto pomodoro = add(TimerPhase::running, 1500, true);
    model->skipPhase(pomodoro->id);
    ASSERT_EQ(pomodoro->pomodoroPhase.get(), PomodoroPhase::shortBreak);
    model->stop(pomodoro->id);
    EXPECT_TRUE(rig.journal->snapshot().entries.empty());
    EXPECT_TRUE(rig.journal->pendings().empty());
}

// The focused slot is running, so the Pomodoro gets a slot of its own. The typed intention is
// trimmed and moved to the model's current one and to the timer, and the input is emptied; the
// same text names the pending journal run.
TEST_F(ActionsTest, StartPomodoroTakesTheIntentionAndAFreshSlotWhenTheFocusedOneRuns)
{
    const auto plain = model->slots->front();
    model->start(plain->id);
    model->intention = "  Write the report  ";
    model->startPomodoro();
    ASSERT_EQ(model->slots->size(), 2u);
    const auto pomodoro = model->focused();
    EXPECT_NE(pomodoro->id, plain->id);
    EXPECT_TRUE(pomodoro->pomodoroActive.get());
    EXPECT_EQ(pomodoro->phase.get(), TimerPhase::running);
    EXPECT_EQ(pomodoro->armed.get(), 25 * 60);
    EXPECT_EQ(model->intention.get(), "");
    EXPECT_EQ(model->pomodoroIntention.get(), std::optional<std::string>("Write the report"));
    EXPECT_EQ(pomodoro->journalIntention, std::optional<std::string>("Write the report"));
    EXPECT_EQ(rig.reminders->waterScreenCloses, 1);
    const auto pendings = rig.journal->pendings();
    ASSERT_EQ(pendings.size(), 2u);
    EXPECT_EQ(pendings.back().kind, JournalKind::pomodoro);
    EXPECT_EQ(pendings.back().name, std::optional<std::string>("Write the report"));

    // One Pomodoro at a time.
    model->startPomodoro();
    EXPECT_EQ(model->slots->size(), 2u);
}

// An idle focused slot is used again, so the same timer object becomes the Pomodoro and its old
// accent override is cleared. An open reflection is closed, with one notice to hide the journal
// notch, and an empty intention reads as none.
TEST_F(ActionsTest, StartPomodoroUsesTheIdleFocusedSlotAndClosesAShowingReflection)
{
    JournalEntry entry;
    entry.id = Uuid::random();
    model->journalLink().presentReflection(entry);
    int hides = 0;
    auto watch
        = rig.appCentre->observe(AppNotificationNames::hideJournalNotch, [&](const AppNotification&) { ++hides; });
    const auto idle = model->slots->front();
    idle->accentOverride = Accent::lime;
    model->startPomodoro();
    EXPECT_FALSE(model->journalLink().reflection.get());
    EXPECT_EQ(hides, 1);
    ASSERT_EQ(model->slots->size(), 1u);
    EXPECT_EQ(model->focused(), idle);
    EXPECT_TRUE(idle->pomodoroActive.get());
    EXPECT_FALSE(idle->accentOverride.get());
    EXPECT_FALSE(model->pomodoroIntention.get());
}

// The 300-second timer has 240 left when it is paused after 60. The 600 seconds spent paused do
// not count, so the run, still the only one pending, now ends 240 seconds after the resume.
TEST_F(ActionsTest, PauseAndResumeKeepOneJournalRunInStep)
{
    const auto s = model->slots->front();
    model->start(s->id);
    rig.clock->advance(60);
    model->pause(s->id);
    ASSERT_EQ(rig.journal->pendings().size(), 1u);
    EXPECT_TRUE(rig.journal->pendings().front().paused);
    rig.clock->advance(600);
    model->resume(s->id);
    ASSERT_EQ(rig.journal->pendings().size(), 1u);
    EXPECT_FALSE(rig.journal->pendings().front().paused);
    EXPECT_EQ(rig.journal->pendings().front().endsAt, rig.clock->now() + 240);
}

TEST_F(ActionsTest, StartOrPauseTopTimerByPhase)
{
    const auto top = model->slots->front();
    model->startOrPauseTopTimer(); // idle, nothing active: starts it
    EXPECT_EQ(top->phase.get(), TimerPhase::running);
    model->startOrPauseTopTimer();
    EXPECT_EQ(top->phase.get(), TimerPhase::paused);
    model->startOrPauseTopTimer();
    EXPECT_EQ(top->phase.get(), TimerPhase::running);

    // An idle focused slot while another is active: a new timer of its length.
    const auto idle = add(TimerPhase::idle, 90);
    model->focusedID = idle->id;
    model->startOrPauseTopTimer();
    EXPECT_EQ(idle->phase.get(), TimerPhase::idle);
    EXPECT_EQ(model->focused()->armed.get(), 90);
    EXPECT_EQ(model->focused()->phase.get(), TimerPhase::running);
}

TEST_F(ActionsTest, SkipOfABreakShowsTheBreakScreenWhenTheMascotTalks)
{
    model->settings().breakScreen = true;
    model->settings().showBexo = true;
    model->settings().bexoTalks = true;
    std::vector<PomodoroPhase> shown;
    bool skippedDuringCall = false;
    // on() returns a pointer that is dropped after this statement, so the test counts on the model
    // to keep the surfaces. The check sits in the callback because skippedBreak() is true during
    // the call and false again afterwards.
    RecordingFinishSurfaces::on(*model)->whileBreakScreenShows = [&](const Uuid&, PomodoroPhase phase) {
        shown.push_back(phase);
        skippedDuringCall = model->mascotLines().skippedBreak();
    };
    const auto pomodoro = add(TimerPhase::running, 1500, true);
    model->skipPhase(pomodoro->id); // work -> short break: no screen
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(rig.reminders->breaksStarted, 1);
    model->skipPhase(pomodoro->id); // short break -> work
    // The screen is given the phase that ended, not the work phase that begins.
    EXPECT_EQ(shown, std::vector<PomodoroPhase> { PomodoroPhase::shortBreak });
    EXPECT_TRUE(skippedDuringCall);
    EXPECT_FALSE(model->mascotLines().skippedBreak());
    EXPECT_EQ(pomodoro->pomodoroPhase.get(), PomodoroPhase::work);
    EXPECT_EQ(pomodoro->pomodoroRound.get(), 2);
    // The new work phase has its own journal run.
    ASSERT_EQ(rig.journal->pendings().size(), 1u);
    EXPECT_EQ(rig.journal->pendings().front().id, *pomodoro->journalEntryID());
}

// A plain timer and a work phase keep their 600 and 1500 seconds. After the skip the short break
// has 300, so adding 300 leaves 600.
TEST_F(ActionsTest, ExtendBreakActsOnlyOnAPomodoroBreak)
{
    const auto plain = add(TimerPhase::running, 600);
    model->extendBreak(plain->id, 300);
    EXPECT_DOUBLE_EQ(plain->remainingAt(rig.clock->now()), 600);

    const auto pomodoro = add(TimerPhase::running, 1500, true);
    model->extendBreak(pomodoro->id, 300); // work phase
    EXPECT_DOUBLE_EQ(pomodoro->remainingAt(rig.clock->now()), 1500);
    model->skipPhase(pomodoro->id);
    model->extendBreak(pomodoro->id, 300);
    EXPECT_DOUBLE_EQ(pomodoro->remainingAt(rig.clock->now()), 600);
}

// A paused Pomodoro wins over the focused running timer. With the Pomodoro gone and a focus that
// names no slot, the first live slot is taken; an idle slot alone gives nothing.
TEST_F(ActionsTest, GlanceLivePrefersAPomodoroThenTheFocusedLiveSlot)
{
    EXPECT_FALSE(model->glanceLive());
    const auto first = add(TimerPhase::running);
    const auto focusedRunning = add(TimerPhase::running);
    model->focusedID = focusedRunning->id;
    EXPECT_EQ(model->glanceLive(), focusedRunning);
    const auto pausedPomodoro = add(TimerPhase::paused, 1500, true);
    EXPECT_EQ(model->glanceLive(), pausedPomodoro);
    model->focusedID = Uuid::random();
    model->slots = TimerModel::Slots { first, focusedRunning };
    EXPECT_EQ(model->glanceLive(), first);
}

// The answer depends on settings, focus, notch, sync and phone together, so the steps change a few
// parts at a time. The two rig flags are read through lambdas when asked, which lets them change
// with the model already built.
TEST_F(ActionsTest, TrayShowsTimeOnlyForALiveFocusedSlotWithoutTheNotch)
{
    const auto s = model->slots->front();
    model->settings().trayDisplay = TrayDisplay::timer;
    rig.notchOnScreen = false;
    EXPECT_FALSE(model->trayShowsTime());
    model->start(s->id);
    EXPECT_TRUE(model->trayShowsTime());
    rig.notchOnScreen = true;
    EXPECT_FALSE(model->trayShowsTime());
    rig.notchOnScreen = false;
    model->settings().trayDisplay = TrayDisplay::icon;
    EXPECT_FALSE(model->trayShowsTime());
    // With sync on and no phone, the panel keeps the time.
    model->settings().trayDisplay = TrayDisplay::timer;
    model->enableCloudSync(nullptr, "device", false);
    model->settings().runningTimerPlace = RunningTimerPlace::liveActivity;
    EXPECT_TRUE(model->trayShowsTime());
    // A paired phone shows a synced timer in its Live Activity instead.
    rig.companionPaired = true;
    EXPECT_FALSE(model->trayShowsTime());
}

// The steps share one model and lean on their order: resume needs the pause before it, skip needs
// the Pomodoro just started and focused, and extend needs the break that skip began. A new
// recorder for each step keeps earlier changes out of its check.
TEST_F(ActionsTest, EveryActionIsAUserChangeAndLeavesTheTraceEmpty)
{
    const auto s = model->slots->front();
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        { "start", [&] { model->start(s->id, "Tea"); } },
        { "pause", [&] { model->pause(s->id); } },
        { "resume", [&] { model->resume(s->id); } },
        { "reset", [&] { model->reset(s->id); } },
        { "toggle", [&] { model->toggleRun(s->id); } },
        { "startNew", [&] { model->startNew(120); } },
        { "stop", [&] { model->stop(s->id); } },
        { "startPomodoro", [&] { model->startPomodoro(); } },
        { "skip", [&] { model->skipPhase(model->focusedID.get()); } },
        { "extend", [&] { model->extendBreak(model->focusedID.get(), 300); } },
    };
    for (const auto& [name, act] : steps) {
        SCOPED_TRACE(name);
        SourceRecorder changes(*model);
        act();
        EXPECT_TRUE(changes.allAre(SyncTrace::Source::user));
        EXPECT_EQ(SyncTrace::depth(), 0u);
    }
}

TEST_F(ActionsTest, SilencingAPomodoroAlarmSavesUnderTheAlarmSource)
{
    model->enableCloudSync(nullptr, "device", false);
    const auto pomodoro = add(TimerPhase::finished, 1500, true);
    std::vector<SyncTrace::Source> atSave;
    const int before = saves();
    SourceRecorder changes(*model);
    // Without an identifier the ringing Pomodoro is found. Silencing stops the alarm and leaves
    // the phase finished, where a dismissal would begin the break; the one save brings one publish
    // and one synchronisation.
    model->silenceDismissedAlarm(std::nullopt);
    EXPECT_FALSE(pomodoro->alarming.get());
    EXPECT_EQ(pomodoro->phase.get(), TimerPhase::finished);
    EXPECT_EQ(saves(), before + 1);
    EXPECT_EQ(rig.link->publishes.size(), 1u);
    EXPECT_EQ(rig.link->synchronizations, 1);
    EXPECT_EQ(SyncTrace::depth(), 0u);
}

// The follower does not keep to the head's planned end. With the head stopped at 30 seconds, it
// ends at 30 + 120 = 150 seconds from the start, not at 600 + 120 = 720.
TEST_F(ActionsTest, StoppingATimerStartsItsFollowersNow)
{
    const auto head = add(TimerPhase::running, 600);
    const auto follower = model->spawnSlot(120);
    follower->queue(head->id);
    rig.clock->advance(30);
    model->stop(head->id);
    EXPECT_EQ(follower->phase.get(), TimerPhase::running);
    EXPECT_EQ(follower->endsAt(), rig.clock->now() + 120);
}

TEST_F(ActionsTest, EachActionSavesUnderItsOwnSourceAndSyncsAfterTheTraceEnds)
{
    // `saved` is the source expected on the last publish, and `syncs` tells whether a
    // synchronisation follows it as the last call.
    struct Case {
        const char* name;
        std::function<void(TracedModel&)> act;
        SyncTrace::Source saved;
        bool syncs;
    };
    const auto plainFinished = [](TracedModel& t) { return addSlot(*t.model, *t.rig.clock, TimerPhase::finished); };
    const auto pomodoroFinished
        = [](TracedModel& t) { return addSlot(*t.model, *t.rig.clock, TimerPhase::finished, 1500, true); };
    // Dismissing a ringing Pomodoro, which moves it to its next phase, is saved under the tick
    // source, and silencing it under the alarm source; starting a timer and stopping a finished
    // one count as the user's.
    const Case cases[] = {
        { "start", [](TracedModel& t) { t.model->start(t.model->slots->front()->id); }, SyncTrace::Source::user,
            false },
        { "startNew", [](TracedModel& t) { t.model->startNew(60); }, SyncTrace::Source::user, false },
        { "stop of a finished timer", [&](TracedModel& t) { t.model->stop(plainFinished(t)->id); },
            SyncTrace::Source::user, true },
        { "dismiss of a ringing Pomodoro", [&](TracedModel& t) { t.model->dismissFinished(pomodoroFinished(t)->id); },
            SyncTrace::Source::tick, true },
        { "silence of a ringing Pomodoro",
            [&](TracedModel& t) { t.model->silenceDismissedAlarm(pomodoroFinished(t)->id); }, SyncTrace::Source::alarm,
            true },
        { "finish",
            [](TracedModel& t) {
                t.model->startNew(60);
                // Drops the calls made while starting, so the record begins with the finish. The
                // write that follows publishes under the source of the last change that owed it,
                // the tick.
                t.calls.clear();
                t.rig.clock->advance(60);
                t.model->tick();
            },
            SyncTrace::Source::tick, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TracedModel t;
        c.act(t);
        t.rig.scheduler->runDue(); // the save at the end of the turn
        ASSERT_FALSE(t.calls.empty());
        EXPECT_STREQ(t.calls.back().what, c.syncs ? "sync" : "publish");
        if (c.syncs) {
            EXPECT_EQ(t.calls.back().depth, 0u); // asked for once the trace has ended
        }
        // Searched from the back: the publish of the final save is the one to judge.
        const auto saved = std::find_if(t.calls.rbegin(), t.calls.rend(),
            [](const TraceLink::Call& call) { return std::string(call.what) == "publish"; });
        ASSERT_NE(saved, t.calls.rend());
        EXPECT_EQ(saved->source, c.saved);
        EXPECT_EQ(SyncTrace::depth(), 0u);
    }
}

// The fallback is for identifiers that match nothing. One that names a running timer is taken at
// its word, so the finished timer beside it stays until a call with an unmatched identifier
// removes it.
TEST_F(TimerModelActions, DismissAndSilenceFallBackOnlyWhenTheIdentifierNamesNoSlot)
{
    TimerModel::Slot running = plain(TimerPhase::running);
    const int written = timerWrites();
    // No finished slot: nothing to fall back on.
    model->dismissFinished(Uuid::random());
    model->silenceDismissedAlarm(Uuid::random());
    model->dismissTimesUp();
    EXPECT_EQ(timerWrites(), written);
    EXPECT_TRUE(rig.notifications->removed.empty());
    EXPECT_EQ(SyncTrace::depth(), 0u);

    TimerModel::Slot done = plain(TimerPhase::finished);
    model->dismissFinished(running->id); // names a live slot: no fallback
    EXPECT_TRUE(holds(done->id));
    EXPECT_EQ(running->phase.get(), TimerPhase::running);
    EXPECT_EQ(timerWrites(), written);
    model->dismissFinished(Uuid::random()); // names no slot: the first finished
    EXPECT_FALSE(holds(done->id));
}

// The release at 120 seconds returns a confirmation instead of starting the timer, and the slot
// that waits is known through confirmSlot(). start() without a name leaves the one already set and
// ends the waiting.
TEST_F(TimerModelActions, StartClearsTheConfirmSlotAndKeepsANameNotGiven)
{
    // A pull that asks for confirmation leaves its timer waiting.
    model->settings().confirmOnRelease = true;
    model->beginPull();
    model->pull(120);
    ASSERT_EQ(model->endPull(true), EndPullResult::confirm(120));
    ASSERT_TRUE(model->confirmSlot());
    const TimerModel::Slot s = model->slot(*model->confirmSlot());
    s->name.set("kept");
    model->start(s->id);
    EXPECT_EQ(s->name.get(), "kept");
    EXPECT_EQ(s->phase.get(), TimerPhase::running);
    EXPECT_FALSE(model->confirmSlot().has_value());
}

// Trimming comes before clipping to 60 characters. The other way round, the two leading spaces
// would use up room and leave 58 letters.
TEST_F(TimerModelActions, StartPomodoroClipsTheIntention)
{
    model->intention = "  " + std::string(70, 'a') + "  ";
    model->startPomodoro();
    const std::optional<std::string> clipped = std::string(60, 'a');
    EXPECT_EQ(model->pomodoroIntention.get(), clipped);
    EXPECT_EQ(model->focused()->journalIntention, clipped);
    ASSERT_EQ(rig.journal->pendings().size(), 1u);
    EXPECT_EQ(rig.journal->pendings().front().name, clipped);
}

// Each pass turns one setting off and leaves the other two on: 0 is `breakScreen`, 1 `showBexo`, 2
// `bexoTalks`. The skip leaves a break, the case in which the screen would show with all three on.
TEST_F(TimerModelActions, SkippingABreakShowsTheBreakScreenOnlyWithAllThreeSettings)
{
    for (int off = 0; off < 3; ++off) {
        SCOPED_TRACE(off);
        build(false);
        const auto surfaces = RecordingFinishSurfaces::on(*model);
        model->settings().breakScreen = off != 0;
        model->settings().showBexo = off != 1;
        model->settings().bexoTalks = off != 2;
        TimerModel::Slot p = pomodoroAfterSkips(1);
        model->skipPhase(p->id);
        EXPECT_TRUE(surfaces->breakScreens.empty());
        EXPECT_FALSE(model->mascotLines().skippedBreak());
    }
}

// The counter is cleared before each later action, so a notice from an earlier one cannot pass for
// its own. Focusing also writes the timers once.
TEST_F(TimerModelActions, FocusAndSlotChangesAnnounceThemselves)
{
    int changes = 0;
    Subscription watch = model->objectWillChange.connect([&] { ++changes; });
    model->spawnSlot(60);
    EXPECT_GT(changes, 0);
    changes = 0;
    const int written = timerWrites();
    model->focus(*model->slots->back());
    EXPECT_GT(changes, 0);
    EXPECT_EQ(timerWrites(), written + 1);
    changes = 0;
    model->removeSlot(model->slots->back()->id, false);
    EXPECT_GT(changes, 0);
}

// A focus that names no slot falls back to the first one, while slot() with an unknown identifier
// gives null. Queued and paused timers count as active though none runs; the idle one does not.
TEST_F(TimerModelActions, LookupsOfTheSurfaces)
{
    TimerModel::Slot a = first();
    model->focusedID = Uuid::random();
    EXPECT_EQ(model->focused(), a);
    EXPECT_EQ(model->slot(Uuid::random()), nullptr);
    EXPECT_TRUE(model->activeTimers().empty());
    EXPECT_FALSE(model->notchOnScreen()); // no notched display

    TimerModel::Slot queued = plain(TimerPhase::next);
    TimerModel::Slot paused = plain(TimerPhase::paused);
    EXPECT_EQ(model->activeTimers(), (TimerModel::Slots { queued, paused }));
    EXPECT_FALSE(model->anyRunning());
    EXPECT_FALSE(model->anyAlarming());
    pomodoro(TimerPhase::finished);
    EXPECT_TRUE(model->anyAlarming());
}

// toggleRun() is the lighter way to start: the spare idle slot stays and no journal run opens,
// whereas start() opens one.
TEST_F(TimerModelActions, ToggleRunStartsWithoutPruningOrJournal)
{
    TimerModel::Slot a = first();
    TimerModel::Slot b = plain(TimerPhase::idle);
    model->toggleRun(b->id);
    EXPECT_EQ(b->phase.get(), TimerPhase::running);
    EXPECT_TRUE(holds(a->id)); // the spare idle slot stays
    EXPECT_TRUE(rig.journal->pendings().empty());
}

// An idle Pomodoro, a finished timer and a queued one are not for this shortcut: slots, phase and
// stored timers stay as they were.
TEST_F(TimerModelActions, StartOrPauseTopTimerLeavesOtherPhasesAlone)
{
    for (const auto& [phase, pomodoroSlot] : std::vector<std::pair<TimerPhase, bool>> {
             { TimerPhase::idle, true }, { TimerPhase::finished, false }, { TimerPhase::next, false } }) {
        build(false);
        TimerModel::Slot s = addSlot(*model, clock(), phase, 600, pomodoroSlot);
        model->focusedID = s->id;
        const auto before = ids();
        const int written = timerWrites();
        model->startOrPauseTopTimer();
        EXPECT_EQ(ids(), before) << int(phase);
        EXPECT_EQ(s->phase.get(), phase) << int(phase);
        EXPECT_EQ(timerWrites(), written) << int(phase);
    }
}

// Reset replaces the pending run: a new identifier, a start at the present time, and no entry for
// the part already run. The intention carries over as the run's name.
TEST_F(TimerModelActions, ResetJournalsTheRestartedRun)
{
    model->intention = "Plan";
    TimerModel::Slot p = pomodoroAfterSkips(0);
    const Uuid before = rig.journal->pendings().at(0).id;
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

    TimerModel::Slot t = plain(TimerPhase::running, 600);
    rig.clock->advance(50);
    model->reset(t->id);
    ASSERT_EQ(rig.journal->pendings().size(), 1u);
    EXPECT_EQ(rig.journal->pendings().front().kind, JournalKind::timer);
    // The 50 seconds already run are given back: the timer ends a full 600 from now.
    EXPECT_EQ(rig.journal->pendings().front().endsAt, rig.clock->now() + 600);
    EXPECT_TRUE(rig.journal->snapshot().entries.empty());
}

TEST_F(TimerModelActions, StopResetsTheReminderClocksOnlyForAPomodoro)
{
    TimerModel::Slot t = plain(TimerPhase::running);
    model->stop(t->id);
    EXPECT_EQ(rig.reminders->clockResets, 0);
    TimerModel::Slot p = pomodoroAfterSkips(0);
    model->stop(p->id);
    EXPECT_EQ(rig.reminders->clockResets, 1);
}

// The chain is a, b, c. Stopping b releases c at once, although a is still running: c ends 50
// seconds from now and does not take over b's wait for a.
TEST_F(TimerModelActions, StoppingAQueuedTimerStartsItsOwnFollowers)
{
    TimerModel::Slot a = plain(TimerPhase::running);
    TimerModel::Slot b = model->spawnSlot(100);
    b->queue(a->id);
    TimerModel::Slot c = model->spawnSlot(50);
    c->queue(b->id);
    rig.clock->advance(10);
    model->stop(b->id);
    EXPECT_EQ(c->phase.get(), TimerPhase::running);
    EXPECT_EQ(c->endsAt(), std::optional<Instant>(rig.clock->now() + 50));
    EXPECT_EQ(a->phase.get(), TimerPhase::running);
}

// The quiet timer stands before the ringing one and is passed over, because without an identifier
// a slot must be both finished and ringing. Once none qualifies, the second call writes nothing.
TEST_F(TimerModelActions, SilenceWithoutIdentifierTakesTheFirstRingingFinishedSlot)
{
    TimerModel::Slot quiet = plain(TimerPhase::finished);
    quiet->alarming.set(false);
    TimerModel::Slot ringing = plain(TimerPhase::finished);
    model->silenceDismissedAlarm(std::nullopt);
    EXPECT_TRUE(holds(quiet->id));
    EXPECT_FALSE(holds(ringing->id)); // a plain timer is dismissed

    const int written = timerWrites();
    model->silenceDismissedAlarm(std::nullopt); // none rings
    EXPECT_TRUE(holds(quiet->id));
    EXPECT_EQ(timerWrites(), written);
}

// A finished Pomodoro still belongs to a cycle, so startPomodoro() leaves the slots alone. The
// model is rebuilt for the second half, where an idle Pomodoro does not hold up the start.
TEST_F(TimerModelActions, AFinishedPomodoroBlocksAnotherButAnIdleOneDoesNot)
{
    TimerModel::Slot done = pomodoro(TimerPhase::finished);
    const auto before = ids();
    model->startPomodoro();
    EXPECT_EQ(ids(), before);

    build(false);
    pomodoro(TimerPhase::idle);
    model->startPomodoro();
    EXPECT_TRUE(model->focused()->pomodoroActive.get());
    EXPECT_EQ(model->focused()->phase.get(), TimerPhase::running);
}

// The 300 seconds are added to the time left while the break is paused, and the extension does not
// set it running again.
TEST_F(TimerModelActions, ExtendBreakOnAPausedBreak)
{
    TimerModel::Slot b = pomodoroAfterSkips(1);
    model->pause(b->id);
    const double left = b->remaining.get();
    model->extendBreak(b->id, 300);
    EXPECT_DOUBLE_EQ(b->remaining.get(), left + 300);
    EXPECT_EQ(b->phase.get(), TimerPhase::paused);
}

// A paused plain timer still takes a length, while a running one refuses it. A Pomodoro refuses
// even when paused, and the refusal writes nothing.
TEST_F(TimerModelActions, SetLengthOnAPausedPlainTimerButNotAPomodoro)
{
    TimerModel::Slot t = plain(TimerPhase::paused, 600);
    model->setLength(t->id, 120);
    EXPECT_EQ(t->armed.get(), 120);
    TimerModel::Slot p = pomodoro(TimerPhase::paused);
    const double armed = p->armed.get();
    const int written = timerWrites();
    model->setLength(p->id, 120);
    EXPECT_EQ(p->armed.get(), armed);
    EXPECT_EQ(timerWrites(), written);
}

// A skipped work phase leaves no entry, unlike a stopped one, and drops the intention with the
// run. The second skip passes from the break to new work, which opens one run again.
TEST_F(TimerModelActions, SkippingWorkDiscardsItsRunAndClearsTheIntention)
{
    model->intention = "Read";
    TimerModel::Slot p = pomodoroAfterSkips(0);
    ASSERT_EQ(rig.journal->pendings().size(), 1u);
    model->skipPhase(p->id);
    EXPECT_TRUE(rig.journal->pendings().empty());
    EXPECT_FALSE(model->pomodoroIntention->has_value());
    model->skipPhase(p->id);
    ASSERT_EQ(p->pomodoroPhase.get(), PomodoroPhase::work);
    EXPECT_EQ(rig.journal->pendings().size(), 1u);
    EXPECT_TRUE(rig.journal->snapshot().entries.empty());
}

// Keep-awake that follows one timer ends when an action starts another one,
// so the mode after each action tells which slot the action reported.
TEST_F(TimerModelActions, EachActionReportsTheSlotItStartedToKeepAwake)
{
    using Setup = std::function<TimerModel::Slot(ModelFixture&)>;
    using Act = std::function<void(TimerModel&, const TimerModel::Slot&)>;
    const Setup idlePlain = [](ModelFixture& t) { return t.plain(TimerPhase::idle); };
    const Setup runningPlain = [](ModelFixture& t) { return t.plain(TimerPhase::running); };
    const Setup pausedPlain = [](ModelFixture& t) { return t.plain(TimerPhase::paused); };
    const Setup finishedPomodoro = [](ModelFixture& t) { return t.pomodoro(TimerPhase::finished); };
    const Setup finishedPlain = [](ModelFixture& t) { return t.plain(TimerPhase::finished); };
    // Skipped on the timer itself and not through the model, so the model's own skip is left for
    // the action under test.
    const Setup runningBreak = [](ModelFixture& t) {
        TimerModel::Slot p = t.pomodoro(TimerPhase::running);
        p->skipPhase(t.clock());
        return p;
    };
    struct Case {
        const char* name;
        Setup setup;
        Act act;
        bool focusIt;
        bool endsKeepAwake;
    };
    // Actions that set a timer running end the mode: start, resume, toggle, reset, a dismissed
    // Pomodoro. Pausing, stopping and dismissing a plain timer leave it. A skip counts when its
    // slot is focused, which is why that action has two rows.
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
        // Keep-awake follows this timer, which no row acts on, so an ended mode comes from the
        // other slot.
        TimerModel::Slot followed = plain(TimerPhase::running, 3000);
        TimerModel::Slot s = c.setup(*this);
        model->focusedID = c.focusIt ? s->id : followed->id;
        model->keepAwake().mode = KeepAwakeMode::whileTimer;
        model->keepAwake().follow(followed->id);
        model->keepAwake().apply();
        // Without a hold in place first, a mode found off afterwards would prove nothing.
        ASSERT_TRUE(rig.sleepless->isHeld());
        c.act(*model, s);
        EXPECT_EQ(model->keepAwake().mode.get() == KeepAwakeMode::off, c.endsKeepAwake);
    }
}
