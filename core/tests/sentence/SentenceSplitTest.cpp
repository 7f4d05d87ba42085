// Cutting phrases into slices at joiners and between bare runs.

#include <gtest/gtest.h>

#include "GrowthCheck.h"
#include "core/sentence/SentenceReader.h"

namespace bexo {
namespace {

using Slices = std::vector<SentenceReader::Slice>;

// Each slice pairs its text with a flag that is true when a word of sequence led to it, such as
// then, luego, después, after that or afterwards. Commas, and, plus, while and the cuts between
// bare runs give false. The first slice stays false even if the phrase opens with a joiner, as in
// "then tea 5", and a joiner at the end leaves no empty slice behind.
TEST(SentenceSplit, CutsAtJoinersAndBareRuns)
{
    struct Case {
        const char* phrase;
        Slices slices;
    };
    // The order of units matters: "2 hours and 15 minutes" is one length and stays whole, while
    // "10 minutes and 2 hours" becomes two slices. Neighbouring joiners act as one cut and a
    // sequence word among them wins: in "tea 3, then pasta 5" the comma alone would give false,
    // but the slice after then is true.
    const Case cases[] = {
        { "tea 3 and pasta 11", { { "tea 3", false }, { "pasta 11", false } } },
        { "focus 25 then break 5", { { "focus 25", false }, { "break 5", true } } },
        { "té 4 y luego pasta 11", { { "té 4", false }, { "pasta 11", true } } },
        { "Té 4 Y DESPUÉS pasta 11", { { "Té 4", false }, { "pasta 11", true } } },
        { "mac and cheese ten", { { "mac and cheese ten", false } } },
        { "treinta y cinco minutos", { { "treinta y cinco minutos", false } } },
        { "té 4 y pasta 11", { { "té 4", false }, { "pasta 11", false } } },
        { "uno y dos", { { "uno", false }, { "dos", false } } },
        { "tea 3, then pasta 5", { { "tea 3", false }, { "pasta 5", true } } },
        { "then tea 5", { { "tea 5", false } } },
        { "tea 3 then", { { "tea 3", false } } },
        { "tea 3 at the same time as pasta 5", { { "tea 3", false }, { "pasta 5", false } } },
        { "tea 3 at the same time pasta 5", { { "tea 3", false }, { "pasta 5", false } } },
        { "tea 3 and then pasta 5", { { "tea 3", false }, { "pasta 5", true } } },
        // A comma between digits is a decimal comma in Spanish text only.
        { "1,5 horas", { { "1,5 horas", false } } },
        { "1,5 hours", { { "1", false }, { "5 hours", false } } },
        { "té 2, 5 minutos", { { "té 2", false }, { "5 minutos", false } } },
        // The joiners between the parts of one length do not cut it.
        { "2 hours and 15 minutes", { { "2 hours and 15 minutes", false } } },
        { "1 hour, 30 minutes", { { "1 hour, 30 minutes", false } } },
        { "dos horas y diez minutos", { { "dos horas y diez minutos", false } } },
        { "una hora y cuarenta", { { "una hora y cuarenta", false } } },
        { "tea 1 hour and 30 minutes pasta 5", { { "tea 1 hour and 30 minutes", false }, { "pasta 5", false } } },
        { "tea 2 hours twenty pasta 5", { { "tea 2 hours twenty", false }, { "pasta 5", false } } },
        { "10 minutes and 2 hours", { { "10 minutes", false }, { "2 hours", false } } },
        { "5 minutes and 30", { { "5 minutes", false }, { "30", false } } },
        { "1 hour and then 30 minutes", { { "1 hour", false }, { "30 minutes", true } } },
        { "tea 3 pasta 11", { { "tea 3", false }, { "pasta 11", false } } },
        { "tea 3 minutes pasta 11", { { "tea 3 minutes", false }, { "pasta 11", false } } },
        { "3 tea 5 pasta", { { "3 tea 5 pasta", false } } },
        { "tea 3 5", { { "tea 3 5", false } } },
        { "pasta 11 then tea 3 salad 5", { { "pasta 11", false }, { "tea 3", true }, { "salad 5", false } } },
        { "Athens 3", { { "Athens 3", false } } },
        { "", {} },
        { "  \n ", {} },
        { ", ; ,", {} },
        // A joiner with no digit on one side is part of a name.
        { "tea 3 and soup", { { "tea 3 and soup", false } } },
        { "tea plus 3", { { "tea plus 3", false } } },
        { "tea 3 plus pasta 4", { { "tea 3", false }, { "pasta 4", false } } },
        { "tea 3 while eggs 4", { { "tea 3", false }, { "eggs 4", false } } },
        { "tea 3 along with eggs 4 alongside toast 2",
            { { "tea 3", false }, { "eggs 4", false }, { "toast 2", false } } },
        { "focus 25 after that break 5 afterwards walk 10",
            { { "focus 25", false }, { "break 5", true }, { "walk 10", true } } },
        { "té 3 a la vez que pasta 4; huevos 5 al mismo tiempo que pan 2",
            { { "té 3", false }, { "pasta 4", false }, { "huevos 5", false }, { "pan 2", false } } },
        { "té 3 junto con pasta 4 mientras pan 2 luego café 1",
            { { "té 3", false }, { "pasta 4", false }, { "pan 2", false }, { "café 1", true } } },
        // Words are whole: "andante" holds no "and", "Athens" no "then".
        { "andante 3 sand 4", { { "andante 3", false }, { "sand 4", false } } },
        // Runs of white space inside a bare run become single spaces.
        { "tea  3   pasta\t11", { { "tea 3", false }, { "pasta 11", false } } },
        // The carried meaning reaches past a run of joiners.
        { "tea 3 then , pasta 5", { { "tea 3", false }, { "pasta 5", true } } },
    };
    for (const auto& c : cases) EXPECT_EQ(SentenceReader::splitSentence(c.phrase), c.slices) << c.phrase;
}

// A hit holds the position just past the joiner and the sequence flag. In "tea 3 and then pasta 4"
// the match starts at 6 and covers the 8 characters of "and then", so it ends at 14; stopping at
// the plain "and" would end at 9 and lose the flag. A position inside a word or beyond the end of
// the text gives no hit.
TEST(SentenceSplit, JoinerAtAPosition)
{
    using Hit = SentenceReader::Hit;
    struct Case {
        const char* phrase;
        std::size_t position;
        std::size_t pieceStart;
        std::optional<Hit> hit;
    };
    // A plain "and" needs a quantity on both sides, yet "then" hits with nothing around it. A
    // comma depends on what follows: in "2 hours, 15 minutes" it belongs to one length and gives
    // no hit, but without the second unit word it is a joiner that starts at 7 and ends at 8.
    const Case cases[] = {
        { "tea 3, pasta", 5, 0, Hit { 6, false } },
        { "tea 3; pasta", 5, 0, Hit { 6, false } },
        { "tea 3 and then pasta 4", 6, 0, Hit { 14, true } },
        { "tea 3 and pasta 4", 6, 0, Hit { 9, false } },
        // The digit on the left must lie in the current piece.
        { "tea 3 and pasta 4", 6, 5, std::nullopt },
        { "tea 3 and pasta", 6, 0, std::nullopt },
        { "tea 3 at the same time as pasta 4", 6, 0, Hit { 25, false } },
        { "athens", 1, 0, std::nullopt },
        { "then", 0, 0, Hit { 4, true } },
        { "x", 5, 0, std::nullopt },
        { "2 hours and 15 minutes", 8, 0, std::nullopt },
        { "2 hours, 15 minutes", 7, 0, std::nullopt },
        { "2 hours, 15", 7, 0, Hit { 8, false } },
        { "2,5 minutos", 1, 0, std::nullopt },
        { "2,5 minutes", 1, 0, Hit { 2, false } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(SentenceReader::joiner(c.phrase, c.position, c.pieceStart), c.hit) << c.phrase << " @" << c.position;
}

// The words to find are given in lower case without accents, and the phrase is folded to meet
// them. The result is the end of the match counted in characters, not bytes: "DESPUÉS" gives 7
// although É takes two bytes in UTF-8. Using such a position as a byte offset would go wrong after
// the first accented letter.
TEST(SentenceSplit, MatchWordsWholeAndFolded)
{
    using Words = std::vector<std::string_view>;
    // Counted in characters, y stands at 3, two spaces follow, and "Después" runs from 6 to 13.
    // The gap between two words may be wider than one space.
    EXPECT_EQ(SentenceReader::matchWords(Words { "y", "despues" }, "té y  Después 5", 3), 13u);
    EXPECT_EQ(SentenceReader::matchWords(Words { "despues" }, "DESPUÉS", 0), 7u);
    // A word needs white space before the next one and no letter after the last.
    EXPECT_EQ(SentenceReader::matchWords(Words { "and", "then" }, "andthen", 0), std::nullopt);
    EXPECT_EQ(SentenceReader::matchWords(Words { "then" }, "thence", 0), std::nullopt);
    // Only a letter would spoil the end of the word, so a digit may follow at once.
    EXPECT_EQ(SentenceReader::matchWords(Words { "then" }, "then5", 0), 4u);
    // The letter before position 1 shows that the match would begin inside a word.
    EXPECT_EQ(SentenceReader::matchWords(Words { "then" }, "athen", 1), std::nullopt);
    EXPECT_EQ(SentenceReader::matchWords(Words { "then" }, "the", 0), std::nullopt);
}

TEST(SentenceSplit, SpanishAndTests)
{
    // The words next to the joiner decide, so "minutos" further right does no harm. A ten such as
    // treinta takes y and a unit from one to nine, which keeps "treinta y cinco minutos" in one
    // slice. Spanish writes 25 as the single word veinticinco, so veinte does not join, and diez
    // is no unit.
    EXPECT_TRUE(SentenceReader::joinsCompoundNumber("treinta ", " cinco minutos"));
    EXPECT_TRUE(SentenceReader::joinsCompoundNumber("Cuarenta", "Nueve"));
    EXPECT_FALSE(SentenceReader::joinsCompoundNumber("veinte ", " cinco"));
    EXPECT_FALSE(SentenceReader::joinsCompoundNumber("treinta ", " diez"));
    EXPECT_FALSE(SentenceReader::joinsCompoundNumber("", "cinco"));

    // Digits and Spanish number words count as quantities, English number words do not. This lets
    // "uno y dos" be cut without any digit in it.
    EXPECT_TRUE(SentenceReader::sideHasQuantity("té 4 "));
    EXPECT_TRUE(SentenceReader::sideHasQuantity(" dieciséis minutos"));
    EXPECT_TRUE(SentenceReader::sideHasQuantity("noventa"));
    EXPECT_FALSE(SentenceReader::sideHasQuantity("five minutes"));
    EXPECT_FALSE(SentenceReader::sideHasQuantity("pan"));
}

// Each joiner looks at a few words around it, never at both whole sides.
TEST(SentenceSplit, LongPhrasesSplitInLinearTime)
{
    // The inner lambda keeps only a view of the piece, so the text must outlive it; the string
    // literals passed below do.
    auto repeated = [](std::string_view piece) {
        return [piece](std::size_t n) {
            std::string out;
            for (std::size_t i = 0; i < n; ++i) out += piece;
            return out;
        };
    };
    auto split = [](const std::string& text) { SentenceReader::splitSentence(text); };
    // In the first two inputs no joiner has a quantity beside it, while "dos y " puts one on both
    // sides of each inner y, so refused and accepted joiners are both timed.
    EXPECT_LT(growthOverEightfold(10000, repeated("y "), split), kLinearGrowthBound);
    EXPECT_LT(growthOverEightfold(10000, repeated("and "), split), kLinearGrowthBound);
    EXPECT_LT(growthOverEightfold(4000, repeated("dos y "), split), kLinearGrowthBound);
    EXPECT_LT(growthOverEightfold(4000, repeated("1 hour and "), split), kLinearGrowthBound);
    // Without quantities y is ordinary text, so all 10000 stay together as one slice; they are not
    // dropped like the lone marks in ", ; ,".
    EXPECT_EQ(SentenceReader::splitSentence(repeated("y ")(10000)).size(), 1u);
}

// A new run starts at a name word with a number after it, once the run before has its own name and
// number. The space at the cut is dropped.
TEST(SentenceSplit, BareRuns)
{
    using Runs = std::vector<std::string>;
    EXPECT_EQ(SentenceReader::bareRuns("tea 3 pasta 11"), (Runs { "tea 3", "pasta 11" }));
    // Marks are not cut or trimmed here, so the comma stays on the first run.
    EXPECT_EQ(SentenceReader::bareRuns("tea 3 min, pasta 11"), (Runs { "tea 3 min,", "pasta 11" }));
    // Fillers and number words are no names.
    EXPECT_EQ(SentenceReader::bareRuns("tea 3 for 5"), (Runs { "tea 3 for 5" }));
    EXPECT_EQ(SentenceReader::bareRuns("té 3 dos 5"), (Runs { "té 3 dos 5" }));
    // A name word needs a number after it to start a run.
    EXPECT_EQ(SentenceReader::bareRuns("tea 3 pasta 11 salad"), (Runs { "tea 3", "pasta 11 salad" }));
    EXPECT_EQ(SentenceReader::bareRuns("tea 3 pasta"), (Runs { "tea 3 pasta" }));
    // The phrase opens with a number instead of a name, so "tea 5" does not start a second run.
    EXPECT_EQ(SentenceReader::bareRuns("3 tea 5 pasta"), (Runs { "3 tea 5 pasta" }));
    // The words inside one length are no names.
    EXPECT_EQ(SentenceReader::bareRuns("tea 1 hour and 30 minutes pasta 5"),
        (Runs { "tea 1 hour and 30 minutes", "pasta 5" }));
    // The bare "twenty" after the hours belongs to the length, so the cut comes only before pasta.
    EXPECT_EQ(SentenceReader::bareRuns("tea 2 hours twenty pasta 5"), (Runs { "tea 2 hours twenty", "pasta 5" }));
    // Empty text gives one empty run, whereas splitSentence gives no slices for it.
    EXPECT_EQ(SentenceReader::bareRuns(""), (Runs { "" }));
}

} // namespace
} // namespace bexo
