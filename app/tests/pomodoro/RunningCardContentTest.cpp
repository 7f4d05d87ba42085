/*
 * Checks the content of the running card, which is computed from a timer, the current instant, a
 * motion flag and a time formatter. Most cases build a lone timer and compare the lines and
 * controls that come out; others drive a model with a test clock, so that elapsed time and actions
 * go through the real timer code. The texts depend on the process-wide language, which the Spanish
 * cases must set back to English. The last test covers the comparison that tells whether two cards
 * look different.
 */
#include <gtest/gtest.h>

#include "app/pomodoro/RunningCardContent.h"
#include "cards/CardTimers.h"
#include "core/text/TextLookup.h"
#include "model/ModelActionRig.h"

using namespace bexo;
using namespace bexo::testing;
using A = RunningCardControl::Action;

namespace {

// One fixed instant keeps the cards of timers outside a model independent of the real time.
constexpr Instant kNow = Instant::sinceReferenceDate(700653600.0);

// Ignores its argument, so an end line shows only that the formatter's result was used, not that
// the right instant was passed.
std::string fixedTime(Instant)
{
    return "14:35";
}

// Lists the controls in order as one string each: an icon gives its label, any other kind its
// text. The expected lists below therefore mix both.
std::vector<std::string> labels(const RunningCardContent& card)
{
    std::vector<std::string> out;
    for (const auto& c : card.controls) out.push_back(c.kind == RunningCardControl::Kind::icon ? c.label : c.text);
    return out;
}

} // namespace

TEST(RunningCardContent, PlainTimerHasNoRoundsBreaksOrSkip)
{
    TextTables::setCurrentLanguage(TextLanguage::english);
    using V = std::vector<std::string>;
    // One timer and what its card must show. Fields left out of the timer matter too: a Pomodoro
    // phase without a remaining time counts as waiting at its start.
    struct Case {
        CardTimer timer;
        const char* phaseLine;
        const char* endLine;
        V controls;
        bool coralFirst;
    };
    // Rows with 300 s remaining are interrupted phases and say Resume and Paused. Pomodoro rows
    // without it name the phase to start and have a single space as end line. The +5 control
    // appears in breaks only, and a plain timer has no Skip.
    const Case cases[] {
        { { .phase = TimerPhase::paused, .name = " tea " }, "Paused", "Paused",
            { "Resume", "Start this timer over", "Stop" }, true },
        { { .phase = TimerPhase::idle }, "Timer", " ", { "Resume", "Start this timer over", "Stop" }, true },
        { { .phase = TimerPhase::paused,
              .pomodoro = true,
              .pomodoroPhase = PomodoroPhase::shortBreak,
              .round = 2,
              .remaining = 300 },
            "Break · 2 of 4 done", "Paused", { "Resume", "+5", "Skip", "Start this phase over", "Stop" }, true },
        { { .phase = TimerPhase::paused, .pomodoro = true, .round = 3, .remaining = 300 }, "Focus · 3 of 4",
            "Paused", { "Resume", "Skip", "Start this phase over", "Stop" }, true },
        // A phase that waits at its whole length is named as the pill names it.
        { { .phase = TimerPhase::paused, .pomodoro = true, .pomodoroPhase = PomodoroPhase::shortBreak, .round = 2 },
            "Break · 2 of 4 done", " ", { "Start break", "+5", "Skip", "Start this phase over", "Stop" }, true },
        { { .phase = TimerPhase::paused, .pomodoro = true, .pomodoroPhase = PomodoroPhase::longBreak, .round = 4 },
            "Long break · Set done", " ", { "Start break", "+5", "Skip", "Start this phase over", "Stop" }, true },
        { { .phase = TimerPhase::paused, .pomodoro = true, .round = 3 }, "Focus · 3 of 4", " ",
            { "Start focus", "Skip", "Start this phase over", "Stop" }, true },
    };
    for (const Case& c : cases) {
        const auto card = RunningCardContent::of(*c.timer.make(), kNow, false, fixedTime);
        EXPECT_EQ(card.phaseLine, c.phaseLine);
        EXPECT_EQ(card.endLine, c.endLine) << c.phaseLine;
        EXPECT_EQ(labels(card), c.controls) << c.phaseLine;
        EXPECT_EQ(card.controls.front().coral, c.coralFirst);
        // Dashes belong to Pomodoro timers, and parking a thought to their work phase only; both
        // follow from the timer's fields, so the table needs no columns for them.
        EXPECT_EQ(card.dashes.has_value(), c.timer.pomodoro);
        EXPECT_EQ(card.showsParkThought, c.timer.pomodoro && c.timer.pomodoroPhase == PomodoroPhase::work);
    }
    // A default timer is no Pomodoro, yet it still needs a phase to be painted with, and that is
    // work.
    const auto idle = RunningCardContent::of(*CardTimer {}.make(), kNow, false, fixedTime);
    EXPECT_DOUBLE_EQ(idle.fillFraction, 0);
    EXPECT_EQ(idle.paintPhase, PomodoroPhase::work);
}

TEST(RunningCardContent, AWaitingPhaseReadsAsThePillReadsItInSpanish)
{
    TextTables::setCurrentLanguage(TextLanguage::spanish);
    const auto focus = CardTimer { .phase = TimerPhase::paused, .pomodoro = true, .round = 2 }.make();
    ASSERT_TRUE(focus->waitsAtStart());
    const auto card = RunningCardContent::of(*focus, kNow, false, fixedTime);
    EXPECT_EQ(card.controls.front().text, "Empezar foco");
    EXPECT_EQ(card.controls.front().label, "Empezar foco");
    // With 300 s left the phase has already begun, so the same control says resume instead of
    // naming the phase.
    const auto pause = RunningCardContent::of(
        *CardTimer { .phase = TimerPhase::paused, .pomodoro = true, .remaining = 300 }.make(), kNow, false, fixedTime);
    EXPECT_EQ(pause.controls.front().text, "Reanudar");
    EXPECT_EQ(pause.endLine, "En pausa");
    // The language outlives the test, and the next one expects English text without setting it in
    // its own body.
    TextTables::setCurrentLanguage(TextLanguage::english);
}

TEST(RunningCardContent, RunningTimerEndsAtItsWallClockEnd)
{
    ModelTestRig rig;
    auto model = rig.build(false);
    auto timer = addSlot(*model, *rig.clock, TimerPhase::running, 600);
    rig.clock->advance(150);
    // 150 of 600 seconds have passed, so the fill is 150 / 600 = 0.25: it grows with elapsed time.
    const auto card = RunningCardContent::of(*timer, rig.clock->now(), false, fixedTime);
    EXPECT_EQ(card.endLine, "Ends 14:35");
    EXPECT_EQ(card.controls.front().text, "Pause");
    EXPECT_FALSE(card.controls.front().coral);
    EXPECT_DOUBLE_EQ(card.fillFraction, 0.25);
    EXPECT_TRUE(card.animatesFill);
    // The third argument switches off the fill's animation while the timer runs.
    EXPECT_FALSE(RunningCardContent::of(*timer, rig.clock->now(), true, fixedTime).animatesFill);
    // The action finds its timer by id in the model; toggling a running one pauses it.
    RunningCardContent::perform(*model, A::toggleRun, timer->id);
    EXPECT_EQ(timer->phase.get(), TimerPhase::paused);
}

TEST(RunningCardContent, DashesCountTheRoundsOfTheSet)
{
    TextTables::setCurrentLanguage(TextLanguage::english);
    const auto third = RoundDashes::of(4, 3, PomodoroPhase::work);
    EXPECT_EQ(third.filled, 3);
    EXPECT_EQ(third.total, 4);
    EXPECT_EQ(third.accessibilityLabel, "Focus block 3 of 4");
    // The long break fills all four dashes even though the round given is 1.
    EXPECT_EQ(RoundDashes::of(4, 1, PomodoroPhase::longBreak).filled, 4);
    // Zero rounds and a zero total are both raised to one, so there is at least one dash.
    const auto none = RoundDashes::of(0, 0, PomodoroPhase::work);
    EXPECT_EQ(none.filled, 1);
    EXPECT_EQ(none.total, 1);
}

TEST(RunningCardContent, TaskNameAndSpokenTime)
{
    TextTables::setCurrentLanguage(TextLanguage::english);
    auto focus = CardTimer { .phase = TimerPhase::running, .name = "Writing", .pomodoro = true }.make();
    focus->journalIntention = "  draft the intro ";
    EXPECT_EQ(RunningCardContent::taskNameOf(*focus), "draft the intro");
    // An intention of spaces only still counts as set: it trims to nothing and does not fall back
    // to the name. Only an empty string does.
    focus->journalIntention = "   ";
    EXPECT_EQ(RunningCardContent::taskNameOf(*focus), "");
    focus->journalIntention = "";
    EXPECT_EQ(RunningCardContent::taskNameOf(*focus), "Writing");
    auto rest = CardTimer { .phase = TimerPhase::running,
        .name = " Walk ",
        .pomodoro = true,
        .pomodoroPhase = PomodoroPhase::shortBreak }
                    .make();
    // In a break the intention is passed over, and the trimmed name is used.
    rest->journalIntention = "draft";
    EXPECT_EQ(RunningCardContent::taskNameOf(*rest), "Walk");
    // Seconds are rounded before they are split: 125.4 becomes 125, and 59.5 becomes 60, which
    // reads as one minute and 0 seconds.
    EXPECT_EQ(RunningCardContent::spoken(125.4), "2 minutes 5 seconds left");
    EXPECT_EQ(RunningCardContent::spoken(59.5), "1 minute 0 seconds left");
    EXPECT_EQ(RunningCardContent::spoken(61), "1 minute 1 second left");
    TextTables::setCurrentLanguage(TextLanguage::spanish);
    EXPECT_EQ(RunningCardContent::spoken(87), "Quedan 1 minuto 27 segundos");
    TextTables::setCurrentLanguage(TextLanguage::english);
}

// A running hour moves its fill on every tick, but its card shows a new
// clock only once a second: the card compares equal until then.
TEST(RunningCardContent, TicksWithinOneShownSecondLookAlike)
{
    TextTables::setCurrentLanguage(TextLanguage::english);
    ModelTestRig rig;
    auto model = rig.build(false);
    const auto slot = addSlot(*model, *rig.clock, TimerPhase::running, 3600);
    const auto cardNow = [&] { return RunningCardContent::of(*slot, rig.clock->now(), false, fixedTime); };
    // The last card that counted as drawn. It is replaced only when the look changes, so the fill
    // is compared with that card and not with the previous tick.
    RunningCardContent drawn = cardNow();
    int looksChanged = 0;
    for (int tick = 0; tick < 8; ++tick) {
        rig.clock->advance(0.25);
        model->tick();
        const RunningCardContent next = cardNow();
        EXPECT_NE(next.fillFraction, drawn.fillFraction);
        if (!next.looksLike(drawn)) {
            ++looksChanged;
            EXPECT_NE(next.clock, drawn.clock);
            drawn = next;
        }
    }
    // Eight ticks of 0.25 s make 2 s, so the shown clock changes twice.
    EXPECT_EQ(looksChanged, 2);

    RunningCardContent renamed = drawn;
    renamed.taskName = "Write";
    EXPECT_FALSE(renamed.looksLike(drawn));
    // Taken before the pause, while the timer still runs; the card after the pause must differ
    // from it.
    RunningCardContent paused = RunningCardContent::of(*slot, rig.clock->now(), false, fixedTime);
    model->pause(slot->id);
    EXPECT_FALSE(RunningCardContent::of(*slot, rig.clock->now(), false, fixedTime).looksLike(paused));
}
