/*
 * Checks the step from a day's glasses and goal to a mood, from the mood to a spoken line, and the
 * number words that line is built from. The expected texts depend on the language asked for and,
 * when that one is unknown, on a process-wide current language, so tests that need it pin it with
 * a scope object that puts the old value back. A last test covers the face chosen for an hour.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/text/TextLookup.h"
#include "core/water/WaterFaces.h"
#include "core/water/WaterLadder.h"

using namespace bexo;

namespace {

using M = WaterMood;

// Sets the process language for the life of the scope.
struct LanguageScope {
    // Initialised before the constructor body runs, so it holds the language from before the
    // switch.
    TextLanguage saved = TextTables::currentLanguage();
    explicit LanguageScope(TextLanguage language) { TextTables::setCurrentLanguage(language); }
    ~LanguageScope() { TextTables::setCurrentLanguage(saved); }
};

} // namespace

TEST(WaterLadder, MoodsByGlassesAndGoal)
{
    struct Case {
        int glasses, goal;
        M mood;
    };
    // The bounds belong to the lower mood: 3 of 8 is still bored, 6 of 8 still glass. A goal below
    // 1 acts as 1, so 2 of 0 is met while 0 of 0 stays pouty.
    const Case cases[] = {
        { 0, 8, M::pouty },
        { 1, 8, M::bored },
        { 3, 8, M::bored }, // 3/8 exactly
        { 4, 8, M::glass },
        { 6, 8, M::glass }, // 3/4 exactly
        { 7, 8, M::tricks },
        { 8, 8, M::thumbs },
        { 12, 8, M::thumbs },
        { -2, 8, M::pouty },
        { 0, 1, M::pouty },
        { 1, 1, M::thumbs },
        { 2, 0, M::thumbs },
        { 0, 0, M::pouty },
        { -1, -3, M::pouty },
    };
    for (const auto& c : cases)
        EXPECT_EQ(WaterLadder::mood(c.glasses, c.goal), c.mood) << c.glasses << " of " << c.goal;
    EXPECT_EQ(toText(M::thumbs), "thumbs");
    EXPECT_EQ(fromText<M>("glass"), M::glass);
    EXPECT_FALSE(fromText<M>("Glass"));
}

TEST(WaterLadder, LinesInTheAskedLanguage)
{
    LanguageScope english(TextLanguage::english);
    struct Case {
        int glasses, goal;
        const char* language;
        std::string line;
    };
    // The line for a met goal names the goal twice, not the glasses: 2 against a goal of 0 gives
    // "One for one".
    const Case cases[] = {
        { 8, 8, "en", "Eight for eight. Knew it." },
        { 8, 8, "es", "Ocho de ocho. Lo sabía." },
        { 2, 0, "en", "One for one. Knew it." }, // a goal below 1 counts as one
        { 16, 16, "es", "Dieciséis de dieciséis. Lo sabía." },
        { -1, 8, "en", "Zero. And here I am, parched." },
        { 2, 8, "es", "Algo es algo. Sigo esperando." },
        { 5, 8, "en", "Going well. Don't wander off." },
        { 7, 8, "en", "One more. Just one." },
    };
    for (const auto& c : cases) EXPECT_EQ(WaterLadder::line(c.glasses, c.goal, c.language), c.line);
}

TEST(WaterLadder, UnknownLanguageFallsBackToTheCurrentOneThenEnglish)
{
    {
        // The block ends this scope before the English one begins, so the two never nest.
        LanguageScope spanish(TextLanguage::spanish);
        EXPECT_EQ(WaterLadder::line(0, 8, "fr"), "Cero. Y aquí estoy, sedienta.");
        EXPECT_EQ(WaterLadder::line(20, 20, "de"), "20 de 20. Lo sabía."); // no word past sixteen
    }
    LanguageScope english(TextLanguage::english);
    EXPECT_EQ(WaterLadder::line(0, 8, "fr"), "Zero. And here I am, parched.");
}

TEST(WaterLadder, NumberWordsOnlyFromOneToSixteen)
{
    LanguageScope english(TextLanguage::english);
    EXPECT_EQ(WaterLadder::numberWord(1, "en"), "one");
    EXPECT_EQ(WaterLadder::numberWord(16, "es"), "dieciséis");
    for (const char* language : { "en", "es", "fr" }) {
        EXPECT_EQ(WaterLadder::numberWord(17, language), "17");
        EXPECT_EQ(WaterLadder::numberWord(0, language), "0");
        EXPECT_EQ(WaterLadder::numberWord(-3, language), "-3");
    }
}

TEST(WaterFaces, ExpressionTurnsWithTheHour)
{
    struct Case {
        int hour;
        const char* face;
    };
    // The faces fit a cycle of eight hours that also holds below zero: -8 matches 0 and 8, and -1
    // matches 7, 15 and 23.
    for (const auto& c : { Case { 0, "cocky" }, Case { 4, "default" }, Case { 7, "sleeping" }, Case { 8, "cocky" },
             Case { 15, "sleeping" }, Case { 23, "sleeping" }, Case { -1, "sleeping" }, Case { -8, "cocky" } })
        EXPECT_EQ(WaterFaces::expression(c.hour), c.face) << c.hour;
}
