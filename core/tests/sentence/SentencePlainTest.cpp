// The one-timer parser: first whole number with a unit word after it.

#include <gtest/gtest.h>

#include "SentenceLogCapture.h"
#include "core/sentence/SentencePlain.h"

namespace bexo {
namespace {

// The first whole number followed by a unit word sets the length, and the name comes from what is
// left of the phrase: "té verde 3 min" gives 3 * 60 = 180 and "Té verde". With "tea 5 min and
// pasta 3 min" the first pair still gives 300, but the name falls back to "Timer".
TEST(SentencePlain, ReadsOneTimer)
{
    struct Case {
        const char* phrase;
        const char* name;
        double seconds;
    };
    const Case cases[] = {
        { "tea 5 min", "Tea", 300 },
        { "5 minutes", "Timer", 300 },
        { "2 Horas de estudio", "Estudio", 7200 },
        { "pon 10 minutos para la pasta", "Para la pasta", 600 },
        { "5, min tea", "Tea", 300 },
        { "tea 5 min and pasta 3 min", "Timer", 300 },
        { "-5 min", "Timer", 300 },
        { "+5 min", "Timer", 300 },
        { "for tea 30 s", "Tea", 30 },
        { "  la siesta 20 MINUTOS  ", "Siesta", 1200 },
        { "té verde 3 min", "Té verde", 180 },
        { "el 12 h", "Timer", 43200 },
        { "tea 1 segundo", "Tea", 1 },
    };
    for (const auto& c : cases) {
        const auto timers = SentencePlain::timers(c.phrase);
        // The assertion ends the test on an empty result, because the next line dereferences it.
        ASSERT_TRUE(timers) << c.phrase;
        EXPECT_EQ(*timers, (std::vector<PlannedTimer> { { 0, c.name, c.seconds, false, std::nullopt } })) << c.phrase;
    }
}

// The reason tells how far reading got: "empty" when no word is a whole number, "no unit" when the
// number lacks a unit word after it, "range" when the length itself is refused. 12 hours passes in
// the test above, 13 does not. The logged length covers the untrimmed phrase, so two spaces count
// as 2.
TEST(SentencePlain, RefusalsAreLoggedWithTheWholePhrase)
{
    struct Case {
        const char* phrase;
        const char* line;
    };
    const Case cases[] = {
        { "tea 5", "commit drop plain no unit length 5" },
        { "tea 5 pasta", "commit drop plain no unit length 11" },
        { "tea five minutes", "commit drop plain empty length 16" },
        { "tea 1.5 hours", "commit drop plain empty length 13" },
        { "  ", "commit drop plain empty length 2" },
        { "0 min", "commit drop plain range length 5" },
        { "13 hours", "commit drop plain range length 8" },
        // A count near the 64-bit limit times its unit is out of range, not an overflow.
        { "tea 9223372036854775807 h", "commit drop plain range length 25" },
        { "tea 9223372036854775807 s", "commit drop plain range length 25" },
        // Past 64 bits a word is no whole number.
        { "tea 9223372036854775808 h", "commit drop plain empty length 25" },
    };
    for (const auto& c : cases) {
        // A new capture for each row, in place before the call, lets the comparison demand exactly
        // one line.
        SentenceLogCapture log;
        EXPECT_EQ(SentencePlain::timers(c.phrase), std::nullopt) << c.phrase;
        EXPECT_EQ(log.lines, std::vector<std::string> { c.line }) << c.phrase;
    }
}

// The result is the number of seconds in one unit; case is ignored, and an unknown or empty word
// gives no value rather than zero.
TEST(SentencePlain, Scale)
{
    EXPECT_EQ(SentencePlain::scale("segundos"), 1);
    EXPECT_EQ(SentencePlain::scale("Mins"), 60);
    EXPECT_EQ(SentencePlain::scale("HORA"), 3600);
    EXPECT_EQ(SentencePlain::scale("half"), std::nullopt);
    EXPECT_EQ(SentencePlain::scale(""), std::nullopt);
}

} // namespace
} // namespace bexo
