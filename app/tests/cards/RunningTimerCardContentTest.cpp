/*
 * Checks the main timer card: its typed examples, pill, buttons, headline and hero figures, and
 * what the buttons do. Most tests build a timer in a set phase with CardTimer and compare the
 * content worked out from it. The last one runs actions on a model from ModelTestRig, whose clock
 * is moved by hand, and looks at the timers afterwards.
 */
#include <gtest/gtest.h>

#include "app/cards/RunningTimerCardContent.h"
#include "cards/CardTimers.h"
#include "core/duration/DurationFormat.h"
#include "core/sentence/SentenceReader.h"
#include "core/text/TextLookup.h"
#include "model/ModelActionRig.h"

using namespace bexo;
using namespace bexo::testing;
using K = RunningTimerCardKind;

namespace {

constexpr Instant kNow = Instant::sinceReferenceDate(700653600.0);

// Folds the icon-only flag into the string: a button that shows its title gets "+text", so
// comparing one list checks titles, order and look together.
std::vector<std::string> titles(const std::vector<CardButton>& buttons)
{
    std::vector<std::string> out;
    for (const auto& b : buttons) out.push_back(b.title + (b.iconOnly ? "" : "+text"));
    return out;
}

} // namespace

TEST(RunningTimerCardContent, TheHelpButtonsExamplesReadInEachLanguage)
{
    for (const TextLanguage language : { TextLanguage::english, TextLanguage::spanish }) {
        TextTables::setCurrentLanguage(language);
        // Fetched after the switch, because the examples are worded in the current language.
        const auto examples = RunningTimerCardContent::typedExamples();
        ASSERT_GE(examples.size(), 3u);
        for (const auto& example : examples) {
            const auto length = DurationFormat::parse(example.typed);
            const auto timers = SentenceReader::localTimers(example.typed);
            // An example may be a plain length such as "25" or a sentence with timers in it. A
            // sentence that is read but yields an empty list does not count.
            EXPECT_TRUE(length || (timers && !timers->empty())) << example.typed;
            EXPECT_FALSE(example.gives.empty());
        }
    }
    TextTables::setCurrentLanguage(TextLanguage::spanish);
    const auto spanish = RunningTimerCardContent::typedExamples();
    EXPECT_EQ(spanish[2], (RunningTimerCardContent::TypedExample { "té 3 y pasta 11", "dos temporizadores a la vez" }));
    // The example promises two timers at once, so the reader must find two: tea for 3 and pasta
    // for 11.
    EXPECT_EQ(SentenceReader::localTimers(spanish[2].typed)->size(), 2u);
    EXPECT_EQ(SentenceReader::localTimers(spanish[3].typed)->size(), 2u);
    TextTables::setCurrentLanguage(TextLanguage::english);
    EXPECT_EQ(RunningTimerCardContent::typedExamples()[0], (RunningTimerCardContent::TypedExample { "25", "25 minutes" }));
    EXPECT_EQ(SentenceReader::localTimers("focus 25 then break 5")->size(), 2u);
}

TEST(RunningTimerCardContent, PillButtonsAndEditingByPhase)
{
    TextTables::setCurrentLanguage(TextLanguage::english);
    using V = std::vector<std::string>;
    struct Case {
        K kind;
        CardTimer timer;
        const char* pill;
        V buttons;
        bool editable;
    };
    // The pill follows the phase, but the buttons depend on the kind of card as well: a finished
    // timer offers three icons on the timer card and one titled button on the done card, which
    // reads "Continue" in a Pomodoro. The length can be edited only on a timer card that is idle
    // or paused and not in a Pomodoro.
    const Case cases[] {
        { K::timer, { .phase = TimerPhase::idle }, "Idle", {}, true },
        { K::timer, { .phase = TimerPhase::running }, "Live", { "Pause", "Reset", "Stop" }, false },
        { K::timer, { .phase = TimerPhase::paused }, "Pause", { "Resume", "Reset", "Stop" }, true },
        { K::timer, { .phase = TimerPhase::finished }, "Done", { "Resume", "Reset", "Stop" }, false },
        { K::timer, { .phase = TimerPhase::next }, "Next", { "Stop+text" }, false },
        { K::done, { .phase = TimerPhase::finished }, "Done", { "Stop+text" }, false },
        { K::done, { .phase = TimerPhase::finished, .pomodoro = true }, "Done", { "Continue+text" }, false },
        { K::timer, { .phase = TimerPhase::paused, .pomodoro = true }, "Pause", { "Resume", "Reset", "Stop" }, false },
        { K::pomodoro, { .phase = TimerPhase::idle }, "Idle", {}, false },
    };
    for (const Case& c : cases) {
        const auto timer = c.timer.make();
        EXPECT_EQ(RunningTimerCardContent::pillText(*timer), c.pill);
        EXPECT_EQ(titles(RunningTimerCardContent::buttons(c.kind, *timer)), c.buttons) << c.pill;
        EXPECT_EQ(RunningTimerCardContent::canEditLength(c.kind, *timer), c.editable) << c.pill;
    }
    // A running Pomodoro's pill carries its status.
    const auto focus = CardTimer { .phase = TimerPhase::running, .pomodoro = true }.make();
    // Compared with the timer's own status text, so a change of wording there does not break this
    // test.
    EXPECT_EQ(RunningTimerCardContent::pillText(*focus), *focus->pomodoroStatusText());
    const auto done = RunningTimerCardContent::buttons(K::done, *CardTimer { .phase = TimerPhase::finished }.make());
    // The button is titled "Stop", yet its action is dismissFinished, which takes the finished
    // timer away.
    EXPECT_EQ(done[0].action, CardAction::dismissFinished);
    EXPECT_EQ(done[0].fill, CardButton::Fill::coral);
    EXPECT_DOUBLE_EQ(done[0].height, 48);
}

TEST(RunningTimerCardContent, BreaksHaveAHeadlineOnlyWhileTheyRun)
{
    TextTables::setCurrentLanguage(TextLanguage::english);
    struct Case {
        TimerPhase phase;
        PomodoroPhase pomodoroPhase;
        std::optional<std::string> headline;
    };
    // A paused break keeps its headline; only finished and idle ones lose it. Work has none even
    // while it runs.
    const Case cases[] {
        { TimerPhase::running, PomodoroPhase::shortBreak, "Take a break." },
        { TimerPhase::paused, PomodoroPhase::longBreak, "Long break. Unclench." },
        { TimerPhase::running, PomodoroPhase::work, std::nullopt },
        { TimerPhase::finished, PomodoroPhase::shortBreak, std::nullopt },
        { TimerPhase::idle, PomodoroPhase::longBreak, std::nullopt },
    };
    for (const Case& c : cases) {
        const auto timer = CardTimer { .phase = c.phase, .pomodoro = true, .pomodoroPhase = c.pomodoroPhase }.make();
        EXPECT_EQ(RunningTimerCardContent::phaseHeadline(*timer), c.headline);
    }
    // A name of white space alone comes out as an empty string, not as blanks.
    EXPECT_EQ(RunningTimerCardContent::nameText(*CardTimer { .name = " \t " }.make()), "");
}

TEST(RunningTimerCardContent, HeroTakesThePoseAndSizesOfThePhase)
{
    struct Case {
        PomodoroPhase phase;
        const char* pose;
        double width, reserve, drop;
    };
    // Both breaks share one set of sizes and differ only in the pose. Work is narrower, reserves
    // less room for the time and has no drop.
    const Case cases[] {
        { PomodoroPhase::work, "bexo-work", 112, 100, 0 },
        { PomodoroPhase::shortBreak, "bexo-break", 130, 118, 30 },
        { PomodoroPhase::longBreak, "bexo-long-break", 130, 118, 30 },
    };
    for (const Case& c : cases) {
        const auto timer = CardTimer { .phase = TimerPhase::paused,
            .pomodoro = true,
            .pomodoroPhase = c.phase,
            .round = 3,
            .armed = 1500,
            .remaining = 750 }
                               .make();
        // The number of rounds is passed in, while the current round comes from the timer. With
        // 750 of 1500 seconds left, the time reads 12:30 and the fraction is 0.5.
        const auto hero = RunningTimerCardContent::hero(*timer, 4, kNow);
        EXPECT_EQ(hero.pose, c.pose);
        EXPECT_DOUBLE_EQ(hero.bexoWidth, c.width);
        EXPECT_DOUBLE_EQ(hero.timeReserve, c.reserve);
        EXPECT_DOUBLE_EQ(hero.bexoDrop, c.drop);
        EXPECT_EQ(hero.time, "12:30");
        EXPECT_DOUBLE_EQ(hero.fraction, 0.5);
        // The timer is paused, so its progress must stand still.
        EXPECT_FALSE(hero.animateProgress);
        EXPECT_EQ(hero.segmentsRound, 3);
        EXPECT_EQ(hero.rounds, 4);
        EXPECT_TRUE(hero.pill);
        // The order counts as well, and it is not the timer card's: Stop comes second and Reset
        // last. Skip is the only one that shows its title.
        EXPECT_EQ(titles(hero.buttons), (std::vector<std::string> { "Resume", "Stop", "Skip+text", "Reset" }));
    }
    const auto idle = CardTimer { .pomodoro = true }.make();
    // An idle Pomodoro has no pill, unlike the paused ones above.
    EXPECT_FALSE(RunningTimerCardContent::hero(*idle, 4, kNow).pill);
}

TEST(RunningTimerCardContent, ButtonsCallTheModelWithTheTimer)
{
    ModelTestRig rig;
    auto model = rig.build(false);
    auto timer = addSlot(*model, *rig.clock, TimerPhase::running, 600);
    // Actions are given the timer's id, not the timer, so the model has to find the slot itself.
    // The same action pauses a running timer and, two lines on, resumes it.
    RunningTimerCardContent::perform(*model, CardAction::toggleRun, timer->id);
    EXPECT_EQ(timer->phase.get(), TimerPhase::paused);
    RunningTimerCardContent::perform(*model, CardAction::toggleRun, timer->id);
    EXPECT_EQ(timer->phase.get(), TimerPhase::running);
    // Reset starts the length over.
    rig.clock->advance(200);
    RunningTimerCardContent::perform(*model, CardAction::reset, timer->id);
    EXPECT_EQ(timer->phase.get(), TimerPhase::running);
    // The clock has not moved since the reset, so the whole length must still be there.
    EXPECT_DOUBLE_EQ(timer->remainingAt(rig.clock->now()), 600);
    auto done = addSlot(*model, *rig.clock, TimerPhase::finished, 60);
    RunningTimerCardContent::perform(*model, CardAction::dismissFinished, done->id);
    // Dismissing takes the slot out of the model; the timer does not stay behind in another phase.
    EXPECT_FALSE(model->slot(done->id));
}
