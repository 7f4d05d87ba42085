/*
 * Drives the timer intents against a TimerModel built by a test rig, checking the answer's text
 * and outcome as well as the state the model is left in. TimerIntentActions works on a model
 * reference, while TimerIntents takes a pointer and is tested for what comes before the action: a
 * null model, the length range, the bounds on a name and the creation budget. Model time moves
 * when a test advances the rig's clock, and tick then lets the model act on it. The current
 * language is set through a static call, so tests that switch it put English back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/intents/IntentCreationBudget.h"
#include "app/intents/TimerIntents.h"
#include "app/intents/TimerIntentActions.h"
#include "core/text/TextLookup.h"
#include "model/ModelTestRig.h"

using namespace bexo;
using bexo::testing::ModelTestRig;

namespace {

constexpr IntentOutcome kDone = IntentOutcome::done;
constexpr IntentOutcome kUnchanged = IntentOutcome::unchanged;

// The order of the members matters: rig is initialised first because model is made by its build
// call. A fresh model holds one slot, idle and armed with 300 s, and the size and length checks
// below start from that.
struct IntentActionsRig {
    ModelTestRig rig;
    std::shared_ptr<TimerModel> model = rig.build();

    // Looks at the front of the list on each call, whatever has the focus. A test that needs one
    // particular timer after the list changes should keep its slot or id instead.
    TimerModel::Slot first() const { return model->slots->front(); }
    // A Pomodoro on the first slot, focused, with plain timers running beside it.
    TimerModel::Slot pomodoroBeside(std::initializer_list<double> plainLengths)
    {
        model->startPomodoro();
        // Kept before the loop because startNew gives the focus to the timer it makes; the last
        // line hands it back to the Pomodoro.
        TimerModel::Slot pomodoro = model->focused();
        for (double length : plainLengths) model->startNew(length);
        model->focus(*pomodoro);
        return pomodoro;
    }
};

} // namespace

TEST(TimerIntentActions, StartWithoutALengthResumesOrStartsTheFocusedTimer)
{
    {
        IntentActionsRig r; // idle, armed with 300 s
        // Set beforehand so that the nullopt check below proves a start clears it.
        r.first()->accentOverride = Accent::violet;
        EXPECT_EQ(TimerIntentActions::resumeOrStart(*r.model), (IntentAnswer { "Started 5:00.", kDone }));
        EXPECT_EQ(r.first()->phase.get(), TimerPhase::running);
        EXPECT_EQ(r.first()->accentOverride.get(), std::nullopt);
        r.rig.scheduler->runDue(); // saved at the end of the turn
        EXPECT_TRUE(r.rig.prefs->hasStoredValue("vesk.timers"));
    }
    {
        IntentActionsRig r;
        r.model->start(r.first()->id);
        // 60 s of a 300 s run leaves the 4:00 in the answer. The tick brings the model up to the
        // moved clock before it is paused.
        r.rig.clock->advance(60);
        r.model->tick();
        r.model->pause(r.first()->id);
        EXPECT_EQ(TimerIntentActions::resumeOrStart(*r.model), (IntentAnswer { "Resumed, 4:00 left.", kDone }));
        EXPECT_EQ(r.first()->phase.get(), TimerPhase::running);
        EXPECT_EQ(
            TimerIntentActions::resumeOrStart(*r.model), (IntentAnswer { "That timer is already running.", kUnchanged }));
    }
    {
        IntentActionsRig r; // a finished timer is not started again
        // One second armed and two passed, so the tick finds the timer past its end.
        r.model->setLength(r.first()->id, 1);
        r.model->start(r.first()->id);
        r.rig.clock->advance(2);
        r.model->tick();
        ASSERT_EQ(r.first()->phase.get(), TimerPhase::finished);
        EXPECT_EQ(TimerIntentActions::resumeOrStart(*r.model), (IntentAnswer { "No timer is running.", kUnchanged }));
    }
}

TEST(TimerIntentActions, StartWithoutALengthOnAPomodoroOnlyReportsThePlainTimers)
{
    {
        IntentActionsRig r;
        // The Pomodoro has the focus and is running, yet the answer is about the plain 90 s timer.
        // The same remaining time before and after shows the Pomodoro was left alone.
        const auto pomodoro = r.pomodoroBeside({ 90 });
        const double left = pomodoro->remaining.get();
        EXPECT_EQ(
            TimerIntentActions::resumeOrStart(*r.model), (IntentAnswer { "That timer is already running.", kUnchanged }));
        EXPECT_EQ(pomodoro->remaining.get(), left);
    }
    {
        IntentActionsRig r;
        // With no plain timer beside it, a running Pomodoro does not count as one, and no new
        // timer is made either.
        r.pomodoroBeside({});
        EXPECT_EQ(TimerIntentActions::resumeOrStart(*r.model), (IntentAnswer { "No timer is running.", kUnchanged }));
        EXPECT_EQ(r.model->slots->size(), 1u);
    }
}

TEST(TimerIntentActions, StartWithALengthUsesAnIdleFocusedTimerOrAddsOne)
{
    {
        IntentActionsRig r;
        r.first()->accentOverride = Accent::cyan;
        // The idle timer is reused: its length goes from 300 s to 90 s and the list stays at one
        // slot.
        EXPECT_EQ(TimerIntentActions::start(*r.model, 90), (IntentAnswer { "Started 1:30.", kDone }));
        ASSERT_EQ(r.model->slots->size(), 1u);
        EXPECT_EQ(r.first()->armed.get(), 90);
        EXPECT_EQ(r.first()->phase.get(), TimerPhase::running);
        EXPECT_EQ(r.first()->accentOverride.get(), std::nullopt);
    }
    {
        IntentActionsRig r; // a running timer keeps its run; a second one starts
        r.model->start(r.first()->id);
        EXPECT_EQ(TimerIntentActions::start(*r.model, 90), (IntentAnswer { "Started 1:30.", kDone }));
        ASSERT_EQ(r.model->slots->size(), 2u);
        EXPECT_EQ(r.first()->armed.get(), 300);
        EXPECT_EQ(r.model->focused()->armed.get(), 90);
        EXPECT_EQ(r.model->focused()->phase.get(), TimerPhase::running);
    }
    {
        IntentActionsRig r; // so does a focused Pomodoro
        const auto pomodoro = r.pomodoroBeside({});
        // From an hour on the text gains an hours field: 3600 s is 1:00:00 where 90 s is 1:30.
        EXPECT_EQ(TimerIntentActions::start(*r.model, 3600), (IntentAnswer { "Started 1:00:00.", kDone }));
        EXPECT_EQ(r.model->slots->size(), 2u);
        EXPECT_TRUE(pomodoro->pomodoroActive.get());
        EXPECT_NE(r.model->focused()->id, pomodoro->id);
    }
}

TEST(TimerIntentActions, PauseTakesTheFocusedPlainTimerElseTheLaterRunningOne)
{
    {
        IntentActionsRig r;
        // The slots are the Pomodoro, then 90 s, then 120 s. The focused Pomodoro is passed over,
        // and of the two plain timers the later one, 120 s, is paused.
        r.pomodoroBeside({ 90, 120 });
        const auto& slots = r.model->slots.get();
        ASSERT_EQ(slots.size(), 3u);
        EXPECT_EQ(TimerIntentActions::pause(*r.model), (IntentAnswer { "Paused, 2:00 left.", kDone }));
        EXPECT_EQ(slots[1]->phase.get(), TimerPhase::running);
        EXPECT_EQ(slots[2]->phase.get(), TimerPhase::paused);
        EXPECT_EQ(slots[0]->phase.get(), TimerPhase::running); // the Pomodoro runs on
    }
    {
        IntentActionsRig r;
        r.model->startNew(90);
        const auto focused = r.model->focused();
        r.model->startNew(120);
        r.model->focus(*focused);
        // Here the focus is on the 90 s timer, so it goes first although the 120 s one comes later
        // in the list. The second call finds the focused timer already paused and takes the other,
        // and the third finds nothing left to pause.
        EXPECT_EQ(TimerIntentActions::pause(*r.model), (IntentAnswer { "Paused, 1:30 left.", kDone }));
        EXPECT_EQ(focused->phase.get(), TimerPhase::paused);
        EXPECT_EQ(TimerIntentActions::pause(*r.model), (IntentAnswer { "Paused, 2:00 left.", kDone }));
        EXPECT_EQ(TimerIntentActions::pause(*r.model), (IntentAnswer { "No timer is running.", kUnchanged }));
    }
}

TEST(TimerIntentActions, AddNamesTheNewTimerWithTheTrimmedName)
{
    struct Case {
        std::optional<std::string> name;
        bool announce;
        std::string storedName;
        std::string dialog;
    };
    // A name that trims to nothing is stored empty and answered as if none was given. With
    // announce off the answer leaves the name out, but it is still stored. The percent sign in the
    // last name must come through the text formatting unchanged.
    const Case cases[] = {
        { "  Tea ", true, "Tea", "Added Tea, 1:30." },
        { " \n ", true, "", "Added and started 1:30." },
        { std::nullopt, true, "", "Added and started 1:30." },
        { "Tea", false, "Tea", "Started 1:30." },
        { "Café 50%@", true, "Café 50%@", "Added Café 50%@, 1:30." },
    };
    for (const Case& c : cases) {
        IntentActionsRig r;
        const Uuid before = r.first()->id;
        EXPECT_EQ(TimerIntentActions::added(*r.model, 90, c.name, c.announce), (IntentAnswer { c.dialog, kDone }));
        EXPECT_NE(r.model->focused()->id, before); // the idle one it replaced is pruned
        EXPECT_EQ(r.model->focused()->name.get(), c.storedName);
        EXPECT_EQ(r.model->focused()->phase.get(), TimerPhase::running);
        EXPECT_EQ(r.model->focused()->armed.get(), 90);
    }
}

TEST(TimerIntentActions, DialogsFollowTheCurrentLanguage)
{
    IntentActionsRig r;
    TextTables::setCurrentLanguage(TextLanguage::spanish);
    EXPECT_EQ(TimerIntentActions::added(*r.model, 90, "Té", true).dialog, "Añadido Té, 1:30.");
    EXPECT_EQ(TimerIntentActions::rangeMessage(), "Elige un tiempo entre 0:01 y 12:00:00.");
    EXPECT_EQ(TimerIntentActions::notReadyMessage(), "Bexo aún no está listo.");
    // Restores the language the other tests expect, and shows that the range text is looked up on
    // each call and not kept from the Spanish one.
    TextTables::setCurrentLanguage(TextLanguage::english);
    EXPECT_EQ(TimerIntentActions::rangeMessage(), "Pick a time between 0:01 and 12:00:00.");
}

TEST(TimerIntentActions, ACallersLanguageWritesTheDialogsWhileItsScopeLasts)
{
    IntentActionsRig r;
    {
        // The object sets the reply language for as long as it lives, and scopes nest: when the
        // inner one ends, Spanish is back, not the app's English.
        IntentReplyLanguage caller(TextLanguage::spanish);
        EXPECT_EQ(TimerIntents::add(r.model.get(), 90, "Té").dialog, "Añadido Té, 1:30.");
        {
            IntentReplyLanguage inner(TextLanguage::english);
            EXPECT_EQ(TimerIntentActions::notReadyMessage(), "Bexo isn't ready yet.");
        }
        EXPECT_EQ(TimerIntentActions::notReadyMessage(), "Bexo aún no está listo.");
    }
    // The app's own language is untouched.
    EXPECT_EQ(TextTables::currentLanguage(), TextLanguage::english);
    EXPECT_EQ(TimerIntentActions::notReadyMessage(), "Bexo isn't ready yet.");
}

TEST(TimerIntentActions, AnAddedNameReachesTheJournalRun)
{
    for (const char* name : { "Eggs", "Huevos" }) {
        IntentActionsRig r;
        ASSERT_EQ(TimerIntents::add(r.model.get(), 10, std::string("  ") + name).outcome, kDone);
        // Bound once so that begin and end below belong to the same container.
        const auto& runs = r.model->journal().pendings();
        const Uuid id = r.model->focused()->id;
        const auto run
            = std::find_if(runs.begin(), runs.end(), [&](const JournalPending& p) { return p.timerID == id; });
        ASSERT_NE(run, runs.end()) << name;
        EXPECT_EQ(run->name, std::optional<std::string>(name));
        // And the finished entry keeps it.
        r.rig.clock->advance(11);
        // Eleven seconds have passed on a 10 s timer, so this tick ends the run and the journal
        // turns it into an entry.
        r.model->tick();
        ASSERT_FALSE(r.model->journal().snapshot().entries.empty()) << name;
        EXPECT_EQ(r.model->journal().snapshot().entries.front().name, std::optional<std::string>(name));
    }
}

TEST(TimerIntents, CallersMakeAtMostAHundredTimersAMinute)
{
    IntentActionsRig r;
    IntentCreationBudget budget;
    // The budget's time is passed by hand and is apart from the rig's clock, so its window can
    // move without any timer running out. Everything in the loop is made at 1000: at 1059 those
    // still fill the window, and at 1060 they no longer count.
    double now = 1000;
    for (std::size_t i = 0; i < IntentCreationBudget::timersPerMinute; ++i)
        ASSERT_EQ(TimerIntents::add(r.model.get(), 600, "Tea", { &budget, now }).outcome, kDone) << i;
    // Read from the model and not worked out from the limit, because adding a timer can also prune
    // an idle one.
    const std::size_t made = r.model->slots->size();

    const IntentAnswer refused { "Too many timers were added in the last minute. Try again in a moment.", kUnchanged };
    EXPECT_EQ(TimerIntents::add(r.model.get(), 600, "Tea", { &budget, now + 59 }), refused);
    // A start that would make a new timer is refused too; pausing is not.
    EXPECT_EQ(TimerIntents::start(r.model.get(), 600, { &budget, now + 59 }), refused);
    // The order matters: this pause leaves the focused timer paused, which is what lets the 60 s
    // start below succeed while the budget is still full.
    EXPECT_EQ(TimerIntents::pause(r.model.get()).outcome, kDone);
    EXPECT_EQ(r.model->slots->size(), made);
    // A paused focused timer takes the length without a new one.
    EXPECT_EQ(TimerIntents::start(r.model.get(), 60, { &budget, now + 59 }).outcome, kDone);
    EXPECT_EQ(r.model->slots->size(), made);

    // A minute after the first ones, there is room again.
    EXPECT_EQ(TimerIntents::add(r.model.get(), 600, "Tea", { &budget, now + 60 }).outcome, kDone);
    EXPECT_EQ(r.model->slots->size(), made + 1);
    // Without a budget (the app's own paths) nothing is counted.
    EXPECT_EQ(TimerIntents::add(r.model.get(), 600, "Tea").outcome, kDone);
}

TEST(TimerIntents, LengthsAreTestedAsNumbersBeforeTheyBecomeWholeSeconds)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Lengths are rounded to the nearest second, and the limits hold for the result: 0.5 becomes 1
    // and 43200.4 becomes 43200, while 0.4 and 43200.5 fall outside. The range has to be tested on
    // the double, since converting NaN, an infinity or 1e300 to int is undefined behaviour in C++.
    const struct {
        double seconds;
        std::optional<int> whole;
    } cases[] = {
        { 90, 90 },
        { 0.5, 1 },
        { 43200, 43200 },
        { 43200.4, 43200 },
        { 0.4, std::nullopt },
        { 43200.5, std::nullopt },
        { 43201, std::nullopt },
        { 0, std::nullopt },
        { -0.0, std::nullopt },
        { -5, std::nullopt },
        { 1e300, std::nullopt },
        { -1e300, std::nullopt },
        { nan, std::nullopt },
        { inf, std::nullopt },
        { -inf, std::nullopt },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimerIntents::wholeSeconds(c.seconds), c.whole) << c.seconds;
        // Asks whether a value is held, not whether it is nonzero. Each refused length then gets a
        // fresh rig, so a change made by one could not hide behind another.
        if (c.whole) continue;
        // Out of range: the answer says so and the model is left alone.
        IntentActionsRig r;
        const IntentAnswer range { "Pick a time between 0:01 and 12:00:00.", IntentOutcome::range };
        EXPECT_EQ(TimerIntents::start(r.model.get(), c.seconds), range) << c.seconds;
        EXPECT_EQ(TimerIntents::add(r.model.get(), c.seconds, "Tea"), range) << c.seconds;
        EXPECT_EQ(r.model->slots->size(), 1u);
        EXPECT_EQ(r.first()->phase.get(), TimerPhase::idle);
        EXPECT_EQ(r.first()->armed.get(), 300);
    }
}

TEST(TimerIntents, StopSilencesTheRingingTimerAndSaysWhenNoneRings)
{
    IntentActionsRig r;
    const IntentAnswer none { "No alarm is ringing.", kUnchanged };
    EXPECT_EQ(TimerIntents::stopAlarm(r.model.get()), none);
    r.model->start(r.first()->id);
    EXPECT_EQ(TimerIntents::stopAlarm(r.model.get()), none); // running, not ringing
    EXPECT_EQ(r.first()->phase.get(), TimerPhase::running);

    // One second past the 300 s length, so the tick finishes the timer and starts the looping
    // sound.
    r.rig.clock->advance(301);
    r.model->tick();
    ASSERT_EQ(r.first()->phase.get(), TimerPhase::finished);
    ASSERT_TRUE(r.rig.sound->looping());
    EXPECT_EQ(TimerIntents::stopAlarm(r.model.get()), (IntentAnswer { "Alarm stopped.", kDone }));
    EXPECT_FALSE(r.rig.sound->looping());
    // Stopping also takes the timer out of the finished phase, so a second stop has nothing to act
    // on and answers as at the start.
    EXPECT_TRUE(std::none_of(r.model->slots->begin(), r.model->slots->end(),
        [](const TimerModel::Slot& s) { return s->phase.get() == TimerPhase::finished; }));
    EXPECT_EQ(TimerIntents::stopAlarm(r.model.get()), none);

    // A Pomodoro's phase end moves on to the break by itself: nothing rings,
    // and stop leaves the break running.
    IntentActionsRig p;
    p.model->settings().pomodoroAutoStart = true;
    const TimerModel::Slot pomodoro = p.pomodoroBeside({});
    // 1501 s is one second past the 25 minutes of focus. The assert on the break guards the next
    // check, which would prove nothing if the phase had not changed.
    p.rig.clock->advance(25 * 60 + 1);
    p.model->tick();
    ASSERT_EQ(pomodoro->pomodoroPhase.get(), PomodoroPhase::shortBreak);
    EXPECT_EQ(TimerIntents::stopAlarm(p.model.get()), none);
    EXPECT_EQ(pomodoro->phase.get(), TimerPhase::running);

    // Back to the first rig, whose alarm was stopped above, for the same refusal in Spanish.
    TextTables::setCurrentLanguage(TextLanguage::spanish);
    EXPECT_EQ(TimerIntents::stopAlarm(r.model.get()), (IntentAnswer { "No suena ninguna alarma.", kUnchanged }));
    TextTables::setCurrentLanguage(TextLanguage::english);
}

TEST(TimerIntents, AnswerNotReadyBeforeTheModelExists)
{
    const IntentAnswer notReady { "Bexo isn't ready yet.", kUnchanged };
    EXPECT_EQ(TimerIntents::start(nullptr, std::nullopt), notReady);
    EXPECT_EQ(TimerIntents::start(nullptr, 90), notReady);
    EXPECT_EQ(TimerIntents::pause(nullptr), notReady);
    EXPECT_EQ(TimerIntents::stopAlarm(nullptr), notReady);
    EXPECT_EQ(TimerIntents::add(nullptr, 90, "Tea"), notReady);
    // The model is checked before the length: with a model present, NaN would get the range
    // answer.
    EXPECT_EQ(TimerIntents::add(nullptr, std::nan(""), std::nullopt), notReady);
}

TEST(TimerIntents, NamesLoseControlCharactersAndStopAtTwoHundredCharacters)
{
    // One e with half a million accents is a single user-perceived character, so a limit of 200
    // characters would not bound its size. The second limit, on code points, does: one e of 1 byte
    // and 799 accents of 2 bytes make the 800 that stay.
    std::string marks = "e";
    for (int i = 0; i < 500000; ++i) marks += "\u0301";
    // A family is four people held together by three joiners. 114 families make 798 code points
    // and one more would make 805, so the cut falls between two families and splits none.
    std::string families;
    for (int i = 0; i < 200; ++i) families += "👩‍👩‍👧‍👦";
    // A flag is two code points, so 200 flags are only 400 and the character limit is the one that
    // applies.
    std::string flags;
    for (int i = 0; i < 250; ++i) flags += "🇪🇸";
    // Each e with its accent is one character in 3 bytes, so 201 of them lose just the last.
    std::string accents;
    for (int i = 0; i < 201; ++i) accents += "e\u0301";
    // Control characters are removed singly: the escape character goes, but the printable [2J
    // after it stays. A byte that is not valid UTF-8 becomes U+FFFD instead of vanishing. The NEL
    // case is written as two literals because a hex escape takes in all hex digits that follow,
    // and would swallow the a.
    const struct {
        std::string name;
        std::string bounded;
    } cases[] = {
        { "Tea\u0007 time\x1b[2J", "Tea time[2J" },
        { "\tTea\r\n", "Tea" },
        { "Te\xC2\x85"
          "a\x7F",
            "Tea" }, // NEL (C1) and DEL
        { "Tea \xFF", "Tea \uFFFD" },
        { flags, flags.substr(0, 200 * std::string("🇪🇸").size()) },
        { accents, accents.substr(0, 200 * 3) },
        { std::string(300000, 'a'), std::string(200, 'a') },
        // Reordering and invisible characters go; joiners that build emoji stay.
        { "\u202Eaet\u202C \u200Btime\u2066\u2069\u200E\uFEFF\u2060", "aet time" },
        { "\u200F\u061CTea\u2067", "Tea" },
        { "👩‍👩‍👧", "👩‍👩‍👧" },
        // One character of half a million marks is cut to 800 code points.
        { marks, marks.substr(0, 1 + 799 * 2) },
        // 200 families of 7 code points: 114 whole ones fit in 800.
        { families, families.substr(0, 114 * std::string("👩‍👩‍👧‍👦").size()) },
    };
    for (const auto& c : cases) EXPECT_EQ(TimerIntents::boundedName(c.name), c.bounded);

    // The shortcut trims what is left: a tab and a line break are gone first.
    IntentActionsRig r;
    EXPECT_EQ(TimerIntents::add(r.model.get(), 90, "\t  Tea \n").dialog, "Added Tea, 1:30.");
    // The stored name, not just the helper's result, must be cut to 200 flags.
    EXPECT_EQ(TimerIntents::add(r.model.get(), 60, flags).outcome, kDone);
    EXPECT_EQ(r.model->focused()->name.get(), flags.substr(0, 200 * std::string("🇪🇸").size()));
}

TEST(TimerIntentActions, StartPomodoroIsToldAsWhatHappenedInTheCallersLanguage)
{
    IntentActionsRig r;
    // Differs from the 25 minutes used elsewhere, so 27:00 in the answer must come from the
    // settings.
    r.model->settings().workMinutes = 27;
    // Has to be read before startPomodoro: afterwards the model holds a Pomodoro either way, and
    // only this flag tells a new one from one that was already on.
    const bool before = TimerIntentActions::holdsPomodoro(*r.model);
    EXPECT_FALSE(before);
    r.model->startPomodoro();
    EXPECT_EQ(TimerIntentActions::pomodoroAnswer(*r.model, before),
        (IntentAnswer { "Pomodoro started, 27:00 of focus.", kDone }));
    // A second start does nothing while the first runs, and says so.
    const bool again = TimerIntentActions::holdsPomodoro(*r.model);
    EXPECT_TRUE(again);
    r.model->startPomodoro();
    EXPECT_EQ(TimerIntentActions::pomodoroAnswer(*r.model, again),
        (IntentAnswer { "A Pomodoro is already on.", kUnchanged }));
    // Nothing is started here. The two flag values are simply passed again to get both answers in
    // Spanish.
    IntentReplyLanguage caller(TextLanguage::spanish);
    EXPECT_EQ(TimerIntentActions::pomodoroAnswer(*r.model, again).dialog, "Ya hay un Pomodoro en marcha.");
    EXPECT_EQ(TimerIntentActions::pomodoroAnswer(*r.model, false).dialog, "Pomodoro iniciado: 27:00 de foco.");
}
