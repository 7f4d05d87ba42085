/*
 * Checks how the onboarding texts are translated and filled with numbers. A text is looked up by
 * its English wording under the current language, and one without a translation comes back
 * unchanged. Formats go through the same lookup before their integers are put in, so both
 * languages of a pair need the same number of placeholders.
 */
#include <gtest/gtest.h>

#include "app/onboarding/MacOnbText.h"
#include "app/tests/onboarding/OnboardingTestSupport.h"

using namespace bexo;
using bexo::testing::LanguageScope;

TEST(MacOnbText, SpanishFromItsOwnTableThenTheWaterTableThenEnglish)
{
    struct Case {
        TextLanguage language;
        const char* english;
        const char* shown;
    };
    const Case cases[] = {
        { TextLanguage::english, "Skip", "Skip" },
        { TextLanguage::english, "Park a thought", "Park a thought" },
        { TextLanguage::spanish, "Skip", "Saltar" },
        { TextLanguage::spanish, "Hi. I\u2019m Bexo.", "Hola. Soy Bexo." },
        // Its own table wins over the water views' ("Enfoque").
        { TextLanguage::spanish, "Focus", "Foco" },
        { TextLanguage::spanish, "Park a thought", "Aparcar una idea" },
        { TextLanguage::spanish, "Water", "Agua" },
        { TextLanguage::spanish, "No such text", "No such text" },
    };
    for (const Case& c : cases) {
        // The scope lasts for one pass of the loop, so each row is read in its own language.
        LanguageScope scope(c.language);
        EXPECT_EQ(MacOnbText::t(c.english), c.shown) << c.english;
    }
}

TEST(MacOnbText, HoldsFiftyNinePairsWithTheirPlaceholdersInOrder)
{
    const auto& pairs = MacOnbText::pairs();
    ASSERT_EQ(pairs.size(), 59u);
    EXPECT_EQ(pairs.front().first, "Skip");
    EXPECT_EQ(pairs.back(), std::make_pair(std::string("Off"), std::string("No")));
    // Counts the "%d" marks, moving two characters past each match so that none is found twice:
    // "Step %d of %d" gives 2.
    const auto placeholders = [](const std::string& text) {
        std::size_t n = 0;
        for (std::size_t at = text.find("%d"); at != std::string::npos; at = text.find("%d", at + 2)) ++n;
        return n;
    };
    // A translation with fewer marks would drop a number, and one with more would show a bare
    // "%d".
    for (const auto& [english, spanish] : pairs) EXPECT_EQ(placeholders(english), placeholders(spanish)) << english;
}

// The unfilled format is the lookup key. Filled first, "Step 1 of 9" would match no entry and stay
// English. The language is passed in here, so no scope is needed.
TEST(MacOnbText, FormatsAreLookedUpFirstAndFilledAfter)
{
    EXPECT_EQ(MacOnbText::format("Step %d of %d", { 1, 9 }, TextLanguage::english), "Step 1 of 9");
    EXPECT_EQ(MacOnbText::format("Step %d of %d", { 1, 9 }, TextLanguage::spanish), "Paso 1 de 9");
    // A placeholder without a value stays as it is.
    EXPECT_EQ(fillIntegers("%d of %d", { 3 }), "3 of %d");
}
