// Planned timers from a whole phrase: who starts at once, who waits for whom.

#include <gtest/gtest.h>

#include "SentenceLogCapture.h"
#include "core/sentence/SentenceReader.h"

namespace bexo {
namespace {

using Timers = std::vector<PlannedTimer>;

// A timer that starts at once: it doesn't wait and has no timer to follow.
PlannedTimer now(int id, std::string name, double seconds)
{
    return { id, std::move(name), seconds, false, std::nullopt };
}

// A timer that waits; `follows` is the id of the timer it waits for, not a count of places back.
PlannedTimer after(int id, std::string name, double seconds, int follows)
{
    return { id, std::move(name), seconds, true, follows };
}

TEST(SentenceAssembly, PhrasesInBothLanguages)
{
    struct Case {
        const char* phrase;
        Timers timers;
    };
    const Case cases[] = {
        { "tea 3 and pasta 11", { now(0, "Tea", 180), now(1, "Pasta", 660) } },
        { "focus 25 then break 5", { now(0, "Focus", 1500), after(1, "Break", 300, 0) } },
        { "tea 3 and pasta 11 then dessert 5",
            { now(0, "Tea", 180), now(1, "Pasta", 660), after(2, "Dessert", 300, 1) } },
        { "tea 5 and eggs 5 then toast 2", { now(0, "Tea", 300), now(1, "Eggs", 300), after(2, "Toast", 120, 1) } },
        { "focus 25 then break 5 then focus 25",
            { now(0, "Focus", 1500), after(1, "Break", 300, 0), after(2, "Focus", 1500, 1) } },
        { "tea 3 and soup", { now(0, "Tea and soup", 180) } },
        { "té 4 y luego pasta 11", { now(0, "Té", 240), after(1, "Pasta", 660, 0) } },
        { "media hora de lectura y después café 5", { now(0, "Lectura", 1800), after(1, "Café", 300, 0) } },
        { "pasta 11 then tea 3 salad 5", { now(0, "Pasta", 660), after(1, "Tea", 180, 0), after(2, "Salad", 300, 0) } },
        { "half an hour of reading, then a quarter of an hour stretch",
            { now(0, "Reading", 1800), after(1, "Stretch", 900, 0) } },
        { "5:30 eggs; 1:05:00 bread", { now(0, "Eggs", 330), now(1, "Bread", 3900) } },
    };
    // Bare numbers are minutes, and names get a capital. "and", a semicolon or nothing between two
    // timers keeps them in the same group, while "then", "y luego" and "y después" open a new one.
    // So in "pasta 11 then tea 3 salad 5" both tea and salad wait for pasta. A part without a
    // length after "and" joins the name, as in "Tea and soup".
    for (const auto& c : cases) EXPECT_EQ(SentenceReader::localTimers(c.phrase), c.timers) << c.phrase;
}

TEST(SentenceAssembly, RefusedPhrasesSayWhy)
{
    struct Case {
        const char* phrase;
        const char* line;
    };
    const Case cases[] = {
        { "tea 3 then soup", "commit drop codeRead needs model length 4" },
        { "eggs 13 hours", "commit drop codeRead invalid length 13" },
        { "tea 3 and eggs 13 hours", "commit drop codeRead invalid length 13" },
        { "   ", "commit drop codeRead empty length 3" },
        { "", "commit drop codeRead empty length 0" },
    };
    // The logged length is that of the refused part, not of the whole phrase: "soup" gives 4, and
    // "eggs 13 hours" gives 13 even with "tea 3 and" before it. A fresh capture for each case lets
    // the comparison demand exactly one line.
    for (const auto& c : cases) {
        SentenceLogCapture log;
        EXPECT_EQ(SentenceReader::localTimers(c.phrase), std::nullopt) << c.phrase;
        EXPECT_EQ(log.lines, std::vector<std::string> { c.line }) << c.phrase;
    }
}

TEST(SentenceAssembly, GroupsWaitForTheLongestOfTheGroupBefore)
{
    using Entry = SentenceReader::Entry;
    EXPECT_EQ(SentenceReader::assemble({}), Outcome::failed());
    // The first entry's own flag plays no part.
    EXPECT_EQ(SentenceReader::assemble({ Entry { "a", 60, true } }), Outcome::read({ now(0, "a", 60) }));
    // c and d both wait for a, since 600 outlasts b's 60, and e waits for d, the longer of its own
    // predecessors. When two are equally long the later one is followed, as toast follows eggs in
    // the phrases above.
    EXPECT_EQ(SentenceReader::assemble(
                  { { "a", 600, false }, { "b", 60, false }, { "c", 30, true }, { "d", 90, false }, { "e", 5, true } }),
        Outcome::read(
            { now(0, "a", 600), now(1, "b", 60), after(2, "c", 30, 0), after(3, "d", 90, 0), after(4, "e", 5, 3) }));

    // No limit on the number of timers.
    std::string phrase = "t 1";
    for (int i = 2; i <= 12; ++i) phrase += " then t " + std::to_string(i);
    const auto timers = SentenceReader::localTimers(phrase);
    ASSERT_TRUE(timers);
    ASSERT_EQ(timers->size(), 12u);
    // Every "then" opens a group of one, so each timer can only follow the one just before it and
    // the chain runs through all twelve.
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ((*timers)[i].id, i);
        EXPECT_EQ((*timers)[i].follows, i == 0 ? std::nullopt : std::optional<int>(i - 1));
    }
}

} // namespace
} // namespace bexo
