// What the floating pill shows: its subject, caption, fill, buttons,
// ringing texts, run key and opacity under the pointer.

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "app/pill/PillContent.h"
#include "app/pill/PillTexts.h"
#include "core/text/TextLookup.h"
#include "model/ModelActionRig.h"

namespace bexo {
namespace {

using testing::addRestored;
using testing::addSlot;
using testing::ModelFixture;

// The text language is shared by the whole process, so the fixture sets English for its cases and
// puts the earlier language back afterwards.
class PillContentTest : public ModelFixture {
public:
    PillContentTest() { TextTables::setCurrentLanguage(TextLanguage::english); }
    ~PillContentTest() override { TextTables::setCurrentLanguage(language_); }

    // Builds a slot directly in the wanted state, without running a timer to reach it. Half of a
    // 600-second run is left unless the timer has finished, and the round is 2, which is the count
    // seen in the short break's caption.
    TimerModel::Slot restored(
        TimerPhase phase, bool pomodoro, PomodoroPhase pomodoroPhase = PomodoroPhase::work, bool alarming = false)
    {
        Timer::Restored r;
        r.id = Uuid::random();
        r.armed = 600;
        r.phase = phase;
        // A finished timer has nothing left; the others stand at 300 of 600, which for a paused
        // one means stopped part-way.
        r.remaining = phase == TimerPhase::finished ? 0 : 300;
        r.runLength = 600;
        r.pomodoroActive = pomodoro;
        r.pomodoroPhase = pomodoroPhase;
        r.pomodoroRound = 2;
        r.alarming = alarming;
        r.runID = Uuid::random();
        // The end must agree with the 300 seconds left, and only a running timer has one.
        if (phase == TimerPhase::running) r.endsAt = clock().now() + 300;
        return addRestored(*model, r);
    }

private:
    // Member initialisers run before the constructor's body, so this reads the language before it
    // is switched to English.
    TextLanguage language_ = TextTables::currentLanguage();
};

// Slots are added one after another and none is removed, so each later winner has to beat the ones
// already there.
TEST_F(PillContentTest, SubjectPrefersARingingPomodoroThenARingingTimerThenTheLiveGlance)
{
    EXPECT_EQ(PillContent::subject(*model), nullptr); // the idle default slot

    const auto live = plain(TimerPhase::running);
    EXPECT_EQ(PillContent::subject(*model), live);

    // A finished timer whose alarm already stopped is no subject.
    restored(TimerPhase::finished, false, PomodoroPhase::work, false);
    EXPECT_EQ(PillContent::subject(*model), live);

    const auto ringingPlain = restored(TimerPhase::finished, false, PomodoroPhase::work, true);
    EXPECT_EQ(PillContent::subject(*model), ringingPlain);
    const auto ringingPomodoro = restored(TimerPhase::finished, true, PomodoroPhase::work, true);
    // The plain timer is still ringing and was added first, yet the Pomodoro wins.
    EXPECT_EQ(PillContent::subject(*model), ringingPomodoro);
}

// The rows show the order of the checks: paused comes before the intention ("Essay" is set but
// "Paused" is shown), and a non-blank intention comes before the phase's own name.
TEST_F(PillContentTest, CaptionFollowsTheTimerFirstMatchWinning)
{
    // Here `intention` may be absent altogether, which is tested apart from one made of spaces;
    // both must fall back to "Focus".
    struct Case {
        const char* what;
        TimerPhase phase;
        bool pomodoro;
        PomodoroPhase pomodoroPhase;
        std::optional<std::string> intention;
        std::string name;
        std::string caption;
    };
    const std::vector<Case> cases {
        { "paused Pomodoro", TimerPhase::paused, true, PomodoroPhase::work, "Essay", "", "Paused" },
        { "paused plain", TimerPhase::paused, false, PomodoroPhase::work, std::nullopt, "Tea", "Paused" },
        { "intention trimmed", TimerPhase::running, true, PomodoroPhase::work, "  Essay\n", "", "Essay" },
        { "blank intention", TimerPhase::running, true, PomodoroPhase::work, "   ", "", "Focus" },
        { "no intention", TimerPhase::running, true, PomodoroPhase::work, std::nullopt, "", "Focus" },
        { "short break", TimerPhase::running, true, PomodoroPhase::shortBreak, std::nullopt, "",
            "Break · 2 of 4 done" },
        { "long break", TimerPhase::running, true, PomodoroPhase::longBreak, std::nullopt, "", "Long break" },
        { "plain named", TimerPhase::running, false, PomodoroPhase::work, std::nullopt, " Pasta \t", "Pasta" },
        { "plain blank", TimerPhase::running, false, PomodoroPhase::work, std::nullopt, "  ", "Timer" },
    };
    // The slots pile up in the model, but the caption is asked of the slot itself, so the earlier
    // ones have no effect.
    for (const auto& c : cases) {
        const auto s = restored(c.phase, c.pomodoro, c.pomodoroPhase);
        s->journalIntention = c.intention;
        s->name.set(c.name);
        EXPECT_EQ(PillContent::caption(*s), c.caption) << c.what;
    }
}

TEST_F(PillContentTest, APomodoroPhaseWaitingToBeStartedIsNamedNotPaused)
{
    const struct {
        PomodoroPhase phase;
        const char* english;
        const char* spanish;
    } cases[] = {
        { PomodoroPhase::work, "Start focus", "Empezar foco" },
        { PomodoroPhase::shortBreak, "Start break", "Empezar descanso" },
        { PomodoroPhase::longBreak, "Start break", "Empezar descanso" },
    };
    for (const auto& c : cases) {
        // Paused with its whole length left: the state a phase waits in.
        const auto s = restored(TimerPhase::paused, true, c.phase);
        // `restored` leaves 300 of 600, which would read as paused part-way. With 600 the time
        // left equals the run's length, and that is what makes the slot wait at its start.
        s->remaining.set(600);
        ASSERT_TRUE(s->waitsAtStart());
        TextTables::setCurrentLanguage(TextLanguage::english);
        EXPECT_EQ(PillContent::caption(*s), c.english);
        // Its play button is named the same (its label is looked up when shown).
        EXPECT_EQ(PillContent::pauseButton(*s).label, c.english);
        TextTables::setCurrentLanguage(TextLanguage::spanish);
        EXPECT_EQ(PillContent::caption(*s), c.spanish);
        // The caption comes back translated, while the button's label goes through `pillText` to
        // become Spanish.
        EXPECT_EQ(pillText(PillContent::pauseButton(*s).label), c.spanish);
    }
    TextTables::setCurrentLanguage(TextLanguage::english);
    // Paused part-way through (the table above), the pill says "Paused".
}

TEST_F(PillContentTest, BreakCaptionCountsAtLeastOneRound)
{
    // A total of 0 is raised to 1, so the text never says "1 of 0".
    EXPECT_EQ(PillContent::breakCaption(1, 0), "Break · 1 of 1 done");
    EXPECT_EQ(PillContent::breakCaption(1, 1), "Break · 1 of 1 done");
    EXPECT_EQ(PillContent::breakCaption(3, 4), "Break · 3 of 4 done");
}

TEST_F(PillContentTest, CaptionIsSpanishInSpanishButTheIntentionStaysAsTyped)
{
    TextTables::setCurrentLanguage(TextLanguage::spanish);
    const auto focus = restored(TimerPhase::running, true);
    EXPECT_EQ(PillContent::caption(*focus), "Foco");
    // "Write" is the user's own text, so it replaces "Foco" without passing through translation.
    focus->journalIntention = "Write";
    EXPECT_EQ(PillContent::caption(*focus), "Write");
    EXPECT_EQ(PillContent::breakCaption(2, 4), "Descanso · 2 de 4 hechos");
}

TEST_F(PillContentTest, FillGrowsAsTheRunElapsesAndIsFullForNegativeOrUndefinedProgress)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The fraction is one minus the progress, held between 0 and 1: 0.25 gives 0.75, 1.5 would
    // give -0.5 and becomes 0, and -0.2 would give 1.2 and becomes 1. NaN has to be settled
    // separately, as it compares false with every number.
    const struct {
        double progress;
        double fraction;
    } cases[] = { { 1, 0 }, { 0.25, 0.75 }, { 0, 1 }, { 1.5, 0 }, { -0.2, 1 }, { nan, 1 } };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(PillContent::fillFraction(c.progress), c.fraction) << c.progress;

    const auto s = plain(TimerPhase::running, 600);
    // After 150 of 600 seconds, 450 are left; the progress is 0.75 and the fill 0.25.
    rig.clock->advance(150);
    EXPECT_NEAR(PillContent::fillFraction(*s, clock().now()), 0.25, 1e-9);
}

TEST_F(PillContentTest, FillTakesThePomodoroPhaseColourAndTheWorkColourForPlainTimers)
{
    const auto breakSlot = restored(TimerPhase::running, true, PomodoroPhase::shortBreak);
    // The long break is set on purpose: a plain timer's Pomodoro phase must not affect its colour.
    const auto plainSlot = restored(TimerPhase::running, false, PomodoroPhase::longBreak);
    for (const bool dark : { false, true }) {
        EXPECT_EQ(
            PillContent::fillColor(*breakSlot, dark), TimerLooks::progressFill(PomodoroPhase::shortBreak, dark));
        EXPECT_EQ(PillContent::fillColor(*plainSlot, dark), TimerLooks::progressFill(PomodoroPhase::work, dark));
    }
    EXPECT_TRUE(PillContent::fillAnimates(*plainSlot, false));
    EXPECT_FALSE(PillContent::fillAnimates(*plainSlot, true));
    // A paused timer's fill doesn't move, so it isn't animated even where the flag would allow it.
    EXPECT_FALSE(PillContent::fillAnimates(*restored(TimerPhase::paused, false), false));
}

TEST_F(PillContentTest, ButtonsAndRingingTexts)
{
    const auto running = restored(TimerPhase::running, false);
    const auto paused = restored(TimerPhase::paused, false);
    // The extra parentheses are needed because the preprocessor would otherwise split the macro's
    // arguments at the commas inside the braces.
    EXPECT_EQ(PillContent::pauseButton(*running), (PillContent::Button { "pause.fill", "Pause", false }));
    EXPECT_EQ(PillContent::pauseButton(*paused), (PillContent::Button { "play.fill", "Resume", false }));
    EXPECT_EQ(PillContent::hideButton(), (PillContent::Button { "xmark", "Hide until the next timer", true }));

    const auto ringingPomodoro = restored(TimerPhase::finished, true, PomodoroPhase::work, true);
    const auto ringingPlain = restored(TimerPhase::finished, false, PomodoroPhase::work, true);
    // The spaces around the name show that it is trimmed here as it is in the caption.
    ringingPlain->name.set("  Eggs ");
    EXPECT_EQ(PillContent::ringingAction(*ringingPomodoro), "Continue");
    EXPECT_EQ(PillContent::ringingAction(*ringingPlain), "Stop");
    EXPECT_EQ(PillContent::ringingName(*ringingPlain), "Eggs");
    // A ringing Pomodoro gives an empty name, so callers must cope with having none to draw.
    EXPECT_EQ(PillContent::ringingName(*ringingPomodoro), "");

    EXPECT_EQ(PillContent::leadingPadding(true), 6);
    EXPECT_EQ(PillContent::leadingPadding(false), 14);
    EXPECT_EQ(PillContent::trailingPadding(true), 5);
    EXPECT_EQ(PillContent::trailingPadding(false), 14);
}

TEST_F(PillContentTest, RunKeyIsTheRunIdentifierElseTheTimers)
{
    const auto s = restored(TimerPhase::running, false);
    EXPECT_EQ(PillContent::runKey(*s), s->runID->text());
    // Without a run identifier the timer's own one stands in, so there is still a key to compare.
    s->runID.reset();
    EXPECT_EQ(PillContent::runKey(*s), s->id.text());
}

TEST(PillAlpha, FadesOnlyARestingPointerOverAQuietPill)
{
    // The flags stand in the order `targetAlpha` takes them, and a failure prints them in that
    // order as a row of 0s and 1s.
    struct Case {
        bool inside, ringing, pressing, revealed, reduceTransparency;
        double alpha;
    };
    // The pill fades only with the pointer inside and none of ringing, pressing or revealed set.
    // It then goes to 0.15, or to 0.45 under reduced transparency, where it must stay easier to
    // see. The last row shows that revealed controls keep it at 1 even then.
    const Case cases[] = {
        { false, false, false, false, false, 1 },
        { false, false, false, false, true, 1 },
        { true, false, false, false, false, 0.15 },
        { true, false, false, false, true, 0.45 },
        { true, true, false, false, false, 1 },
        { true, false, true, false, false, 1 },
        { true, false, false, true, true, 1 },
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(
            PillContent::targetAlpha(c.inside, c.ringing, c.pressing, c.revealed, c.reduceTransparency), c.alpha)
            << c.inside << c.ringing << c.pressing << c.revealed << c.reduceTransparency;
}

TEST(PillRingingWidth, GrowsToFitItsTextsBetween280And440)
{
    using C = PillContent;
    // The three text widths are inputs measured elsewhere, so the sum can be checked without any
    // font.
    struct Case {
        const char* what;
        double timesUp, name, button, width;
    };
    // The sum is 14, the two texts, 24, the button's text and 5, then held to 280..440. With no
    // name it is 268 and becomes 280; with the 400-point name it is 668 and becomes 440. In the
    // last row each width is rounded up by itself, giving 288; rounding only the total of 285.8
    // would give 286 and could cut a text short.
    const Case cases[] {
        // 14 + 70 + 40 + 24 + 70 + 5 = 223: the pill's own width.
        { "short texts", 70, 40, 70, 280 },
        // Spanish: "Se acabó el tiempo", "Té" and "Detener" need 282.
        { "Spanish with a short name", 148, 18, 77, 14 + 148 + 18 + 24 + 77 + 5 },
        { "no name", 148, 0, 77, 280 },
        { "a long name stops at the widest", 148, 400, 77, 440 },
        { "a fraction rounds up", 148.2, 18.1, 76.5, 14 + 149 + 19 + 24 + 77 + 5 },
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(C::ringingWidth(c.timesUp, c.name, c.button), c.width) << c.what;
}

} // namespace
} // namespace bexo
