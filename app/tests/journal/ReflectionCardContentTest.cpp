/*
 * Checks the fixed decisions behind the reflection card: when its bar shows and its countdown
 * runs, where long text is cut, and what its lines say in English and Spanish. The functions are
 * called directly with plain values, so no card is built.
 */
#include <gtest/gtest.h>

#include "app/journal/ReflectionCardContent.h"

using namespace bexo;

TEST(ReflectionCardContent, TheBarHidesUnderEachOfItsThreeConditions)
{
    struct Case {
        bool reduceMotion, holdsOpen, engaged;
        bool shows, runs;
    };
    const Case cases[] = {
        { false, false, false, true, true },
        { true, false, false, false, false },
        { false, true, false, false, false },
        { false, false, true, false, true },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReflectionCard::showsBar(c.reduceMotion, c.holdsOpen, c.engaged), c.shows);
        EXPECT_EQ(ReflectionCard::runsCountdown(c.reduceMotion, c.holdsOpen), c.runs);
    }
}

TEST(ReflectionCardContent, TheCutKeepsEightyCharacters)
{
    const std::string eighty(80, 'a');
    EXPECT_EQ(ReflectionCard::cut(eighty), std::nullopt);
    EXPECT_EQ(ReflectionCard::cut(eighty + "b"), eighty);
    // The ñ takes two bytes in UTF-8, so the kept text is 80 characters but 81 bytes. A cut by
    // bytes would split the letter.
    EXPECT_EQ(ReflectionCard::cut(std::string(79, 'a') + "ñé"), std::string(79, 'a') + "ñ");
}

TEST(ReflectionCardContent, TheContextLineNamesTheRunOrPomodoro)
{
    JournalEntry entry;
    entry.plannedSeconds = 1500;
    entry.name = "Write";
    EXPECT_EQ(ReflectionCard::texts(entry, "en").context, "Write · 25 min");
    entry.name.reset();
    // 80 seconds are shown as 1 min, and without a name the line falls back to Pomodoro.
    entry.plannedSeconds = 80;
    EXPECT_EQ(ReflectionCard::texts(entry, "en").context, "Pomodoro · 1 min");
    const ReflectionCard::Texts spanish = ReflectionCard::texts(entry, "es");
    EXPECT_EQ(spanish.question, "¿Qué lograste hacer?");
    EXPECT_EQ(spanish.skip, "Omitir");
    EXPECT_EQ(spanish.placeholder, "Basta con una línea");
}
