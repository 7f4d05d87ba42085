/*
 * Checks the text and the fill colour that TimerLooks derives from a Pomodoro phase. The line test
 * walks through round and set-size pairs in English, then repeats two of them in Spanish. The
 * language is set through a static call and outlives a test, so it is put back to English at the
 * end.
 */
#include <gtest/gtest.h>

#include "app/cards/TimerLooks.h"
#include "core/design/DesignTokens.h"
#include "core/text/TextLookup.h"

using namespace bexo;

TEST(TimerLooks, PomodoroLineShowsTheRoundWithinTheSet)
{
    TextTables::setCurrentLanguage(TextLanguage::english);
    struct Case {
        int rounds, round;
        PomodoroPhase phase;
        const char* line;
    };
    // Work and short break lines hold the round within the set: round 6 of 4 reads as 4, round 0
    // as 1, and a set size of 0 counts as 1. The long break line leaves the round out, so rounds 1
    // and 9 give the same text.
    const Case cases[] {
        { 4, 2, PomodoroPhase::work, "Focus · 2 of 4" },
        { 4, 6, PomodoroPhase::work, "Focus · 4 of 4" },
        { 4, 0, PomodoroPhase::work, "Focus · 1 of 4" },
        { 0, 3, PomodoroPhase::work, "Focus · 1 of 1" },
        { 4, 3, PomodoroPhase::shortBreak, "Break · 3 of 4 done" },
        { 4, 1, PomodoroPhase::longBreak, "Long break · Set done" },
        { 4, 9, PomodoroPhase::longBreak, "Long break · Set done" },
    };
    for (const Case& c : cases) EXPECT_EQ(TimerLooks::pomodoroLine(c.rounds, c.round, c.phase), c.line);
    TextTables::setCurrentLanguage(TextLanguage::spanish);
    EXPECT_EQ(TimerLooks::pomodoroLine(4, 2, PomodoroPhase::work), "Foco · 2 de 4");
    EXPECT_EQ(TimerLooks::pomodoroLine(4, 2, PomodoroPhase::longBreak), "Descanso largo · Serie hecha");
    TextTables::setCurrentLanguage(TextLanguage::english);
}

TEST(TimerLooks, ProgressFillIsTheWashInLightAndTheAccentDimmedInDark)
{
    using S = DesignTokens::Swatches;
    EXPECT_EQ(TimerLooks::progressFill(PomodoroPhase::work, false), (TimerLookColor { S::coralWash.light, 1 }));
    EXPECT_EQ(TimerLooks::progressFill(PomodoroPhase::shortBreak, false), (TimerLookColor { S::mint.light, 1 }));
    // In dark mode the fill is the phase's accent at 0.32 opacity; the light fills above are
    // opaque.
    EXPECT_EQ(TimerLooks::progressFill(PomodoroPhase::longBreak, true), (TimerLookColor { S::duskInk.dark, 0.32 }));
    EXPECT_EQ(TimerLooks::progressFill(PomodoroPhase::work, true), (TimerLookColor { S::coral.dark, 0.32 }));
}
