/*
 * Checks how the welcome flow finds its words: a text is looked up in the current language, with
 * the welcome's own wording taking precedence, and a text without a translation comes back
 * unchanged. Formats take the language as an argument and are filled with integers after the
 * lookup.
 */
#include <gtest/gtest.h>

#include "app/onboarding/WelcomeTexts.h"
#include "app/tests/onboarding/OnboardingTestSupport.h"

using namespace bexo;
using bexo::testing::LanguageScope;

TEST(WelcomeTexts, SpanishFromTheCatalogueWithTheWelcomesOwnWords)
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
        { TextLanguage::spanish, "Park a thought", "Aparcar una idea" },
        { TextLanguage::spanish, "Water", "Agua" },
        { TextLanguage::spanish, "No such text", "No such text" },
    };
    for (const Case& c : cases) {
        // Lives for one row, so the language of a row cannot leak into the next.
        LanguageScope scope(c.language);
        EXPECT_EQ(WelcomeTexts::t(c.english), c.shown) << c.english;
    }
    // The welcome says these otherwise than the rest of the app.
    const Case welcome[] = {
        { TextLanguage::spanish, "Focus", "Foco" },
        { TextLanguage::spanish, "Reminders", "Avisos" },
        { TextLanguage::spanish, "Off", "Desactivado" },
        { TextLanguage::spanish, "Water reminder", "Aviso de agua" },
        { TextLanguage::english, "Off", "Off" },
    };
    for (const Case& c : welcome) {
        LanguageScope scope(c.language);
        EXPECT_EQ(WelcomeTexts::t(inContext("welcome", c.english)), c.shown) << c.english;
    }
    LanguageScope spanish(TextLanguage::spanish);
    // The welcome's own word is found even when the caller adds no context.
    EXPECT_EQ(WelcomeTexts::t("Focus"), "Foco");
}

TEST(WelcomeTexts, FormatsAreLookedUpFirstAndFilledAfter)
{
    // The catalogue is keyed by the unfilled format; filling first would ask it for "Step 1 of 9"
    // and miss the Spanish text.
    EXPECT_EQ(WelcomeTexts::format("Step %d of %d", { 1, 9 }, TextLanguage::english), "Step 1 of 9");
    EXPECT_EQ(WelcomeTexts::format("Step %d of %d", { 1, 9 }, TextLanguage::spanish), "Paso 1 de 9");
    // A placeholder without a value stays as it is.
    EXPECT_EQ(fillIntegers("%d of %d", { 3 }), "3 of %d");
}
