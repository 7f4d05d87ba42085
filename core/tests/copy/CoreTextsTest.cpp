/*
 * Pins down how app texts are looked up in English and Spanish. A lookup given a language code
 * answers for that code alone or comes back empty, while the one without a code follows the
 * process-wide language and falls back to the key. That shared language is why the fixture puts it
 * back after a test. The choice of language from locale settings is a plain function of four
 * strings, so its test needs no fixture.
 */
#include "core/copy/CoreTexts.h"

#include <gtest/gtest.h>

#include "core/mascot/MascotCue.h"
#include "core/text/TextLookup.h"

namespace bexo {
namespace {

class CoreTextsTest : public ::testing::Test {
protected:
    void TearDown() override { TextTables::setCurrentLanguage(saved_); }
    // Read while the fixture is constructed, before the test body can switch the language;
    // GoogleTest builds a new fixture for each test.
    TextLanguage saved_ = TextTables::currentLanguage();
};

TEST_F(CoreTextsTest, LooksUpExactlyTheLanguageItIsGiven)
{
    EXPECT_EQ(CoreTexts::line("Journal", "es"), "Diario");
    EXPECT_EQ(CoreTexts::line("Journal", "en"), "Journal");
    EXPECT_EQ(CoreTexts::line("Stopped at {m} of {p} min", "es"), "Detenido en {m} de {p} min");
    // Only carried language folders answer; a region code is a folder name of its own.
    for (const char* code : { "fr", "en-GB", "es-ES", "ES", "", "e" })
        EXPECT_FALSE(CoreTexts::line("Journal", code)) << code;
    // With an explicit code an unknown key gives no value, even in English, so a caller can tell a
    // missing text from a translated one.
    EXPECT_FALSE(CoreTexts::line("Not a text of the app", "en"));
    EXPECT_FALSE(CoreTexts::line("Not a text of the app", "es"));
}

TEST_F(CoreTextsTest, ProcessLanguageLookupFallsBackToTheKey)
{
    TextTables::setCurrentLanguage(TextLanguage::spanish);
    EXPECT_EQ(CoreTexts::line("You skipped your break. Rude."), "Te saltaste el descanso. Qué grosería.");
    // The unknown key comes back with its placeholders untouched.
    EXPECT_EQ(CoreTexts::line("Only {n} of {p}, %@"), "Only {n} of {p}, %@");
    TextTables::setCurrentLanguage(TextLanguage::english);
    EXPECT_EQ(CoreTexts::line("You skipped your break. Rude."), "You skipped your break. Rude.");
}

TEST_F(CoreTextsTest, EveryMascotLineHasBothTranslations)
{
    for (const auto& cue : MascotCue::all()) {
        EXPECT_EQ(CoreTexts::line(cue.text, "en"), cue.text);
        auto spanish = CoreTexts::line(cue.text, "es");
        ASSERT_TRUE(spanish) << cue.text;
        // Catches a Spanish entry that merely repeats the English; the assertion before it makes
        // the dereference valid.
        EXPECT_NE(*spanish, cue.text);
    }
}

TEST_F(CoreTextsTest, TheJournalsSkipIsItsOwnWord)
{
    // The reflection card's "Skip" reads otherwise than the cards' one.
    EXPECT_EQ(CoreTexts::line(inContext("journal", "Skip"), "es"), "Omitir");
    EXPECT_EQ(CoreTexts::line("Skip", "es"), "Saltar");
    // English resolves the context key to the bare word, so the context never shows in the result.
    EXPECT_EQ(CoreTexts::line(inContext("journal", "Skip"), "en"), "Skip");
    EXPECT_FALSE(CoreTexts::line(inContext("journal", "Skip"), "fr"));
}

TEST(TextLanguageTest, SpanishWhenTheSystemLanguageBeginsWithEs)
{
    struct Case {
        const char* language;
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        TextLanguage expected;
    };
    // The first non-empty setting decides, in field order: in the third row lcAll is English and
    // beats two Spanish values after it. In a colon list the first entry counts, so "en:es" is
    // English.
    const Case cases[] = {
        { "", "", "", "es_ES.UTF-8", TextLanguage::spanish },
        { "", "", "es_MX.UTF-8", "en_US.UTF-8", TextLanguage::spanish },
        { "", "en_US.UTF-8", "es_ES.UTF-8", "es_ES.UTF-8", TextLanguage::english },
        { "es:en", "", "", "en_US.UTF-8", TextLanguage::spanish },
        { "en:es", "", "", "es_ES.UTF-8", TextLanguage::english },
        { "", "", "", "", TextLanguage::english },
        { "", "", "", "C", TextLanguage::english },
        { "es", "", "", "C", TextLanguage::spanish },
        { "es_ES", "", "", "", TextLanguage::spanish },
    };
    for (const auto& c : cases)
        EXPECT_EQ(languageFrom(c.language, c.lcAll, c.lcMessages, c.lang), c.expected)
            << c.language << "/" << c.lcAll << "/" << c.lcMessages << "/" << c.lang;
    EXPECT_EQ(languageCode(TextLanguage::spanish), "es");
    EXPECT_EQ(languageCode(TextLanguage::english), "en");
}

TEST_F(CoreTextsTest, CarriedLanguagesAreExactCodes)
{
    EXPECT_EQ(CoreTexts::carriedLanguage("es"), TextLanguage::spanish);
    EXPECT_EQ(CoreTexts::carriedLanguage("en"), TextLanguage::english);
    // "es_ES" is refused here although languageFrom reads it as Spanish: this takes a bare code,
    // not a locale name.
    for (const char* code : { "fr", "en-GB", "es_ES", "ES", "" }) EXPECT_FALSE(CoreTexts::carriedLanguage(code)) << code;
}

} // namespace
} // namespace bexo
