// Timer names from what a slice leaves once its length is cut out.

#include <gtest/gtest.h>

#include "GrowthCheck.h"
#include "core/sentence/SentenceReader.h"

namespace bexo {
namespace {

TEST(SentenceNames, DisplayNames)
{
    struct Case {
        const char* raw;
        const char* name;
    };
    const Case cases[] = {
        { " of reading", "Reading" },
        { "mac and cheese ", "Mac and cheese" },
        { "temporizador de  para el té", "Té" },
        { "", "Timer" },
        { "the timer", "Timer" },
        { "Timers", "Timer" },
        { "un temporizador", "Timer" },
        { "TEMPORIZADOR", "Timer" },
        { "- tea, the", "Tea" },
        { "for pasta for", "Pasta" },
        { "pasta for two", "Pasta" },
        { "room 101", "Timer" },
        { "¡pasta!", "¡pasta!" },
        { "   ", "Timer" },
        { "— : ;", "Timer" },
        // Only the edges go: inner fillers and marks stay.
        { "the tea of the day", "Tea of the day" },
        { "tea – green", "Tea – green" },
        // Passes repeat until nothing changes: the filler under the mark goes too.
        { "the - a tea . for", "Tea" },
        { "élan", "Élan" },
        { "iñaki\tpasta", "Iñaki pasta" },
        { "té ½", "Timer" },
        // Marks glued to fillers, many rounds deep, at both ends.
        { "-a -the -for tea -a -of", "Tea -a -of" },
        { "a- the- tea a- of-", "A- the- tea" },
        { "—de— la, pasta. para; el:", "De— la, pasta" },
        { "the,a.an: tea", "The,a.an: tea" },
        { "ponme un té - a", "Té" },
        { "TEMPORIZADORES", "Timer" },
        { "temporizadoresx tea", "Temporizadoresx tea" },
    };
    for (const auto& c : cases) EXPECT_EQ(SentenceReader::displayName(c.raw), c.name) << c.raw;
}

// Every filler or mark at an edge costs a step, never a new reading of
// the whole name.
TEST(SentenceNames, ManyFillersAndMarksAtTheEdgesCostLinearTime)
{
    auto make = [](std::size_t n) {
        std::string out = "tea";
        for (std::size_t i = 0; i < n; ++i) out += " - a";
        return out;
    };
    EXPECT_EQ(SentenceReader::displayName(make(2000)), "Tea");
    EXPECT_LT(growthOverEightfold(
                  8000, make, [](const std::string& raw) { SentenceReader::displayName(raw); }),
        kLinearGrowthBound);
}

TEST(SentenceNames, ExciseSortsRangesAndKeepsSpaces)
{
    using Range = SentenceReader::Range;
    EXPECT_EQ(SentenceReader::excise("tea 3 min", { Range { 6, 9 }, Range { 4, 5 } }), "tea  ");
    // A range overlapping an earlier one is skipped whole.
    EXPECT_EQ(SentenceReader::excise("abcdef", { Range { 1, 4 }, Range { 2, 5 } }), "aef");
    EXPECT_EQ(SentenceReader::excise("té 4", { Range { 3, 4 } }), "té ");
    EXPECT_EQ(SentenceReader::excise("tea", {}), "tea");
    EXPECT_EQ(SentenceReader::excise("tea", { Range { 1, 99 } }), "t");
}

TEST(SentenceNames, EdgesAndCapitals)
{
    EXPECT_EQ(SentenceReader::stripEdgeMarks(" -, tea: ; "), "tea");
    EXPECT_EQ(SentenceReader::stripEdgeMarks("—tea—"), "tea");
    EXPECT_EQ(SentenceReader::stripEdgeMarks("¡tea!"), "¡tea!");
    EXPECT_EQ(SentenceReader::stripEdgeMarks(".,"), "");
    EXPECT_EQ(SentenceReader::polish(" mac and cheese "), "Mac and cheese");
    EXPECT_EQ(SentenceReader::polish("élan"), "Élan");
    EXPECT_EQ(SentenceReader::polish("straße"), "Straße");
    EXPECT_EQ(SentenceReader::polish(" \n"), std::nullopt);
}

} // namespace
} // namespace bexo
