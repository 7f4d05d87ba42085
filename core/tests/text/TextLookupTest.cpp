/*
 * Checks how English text is turned into Spanish and how the language is chosen. The English text
 * is itself the catalogue key, optionally joined with a context, and a lookup that finds nothing
 * gives the English back. Later tests cover where the catalogue folder comes from and how
 * environment values and language codes lead to a language. Two of them change environment
 * variables of the whole process, so they save the old values and put them back for tests that run
 * afterwards.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/text/TextLookup.h"

namespace bexo {
namespace {

// These read the catalogue the build compiled from po/es.po.

TEST(TextLookupTest, SpanishFromTheCatalogueEnglishAsWritten)
{
    const struct {
        const char* english;
        const char* spanish;
    } cases[] = {
        { "Quit Bexo", "Salir de Bexo" },
        { "Settings\u2026", "Ajustes\u2026" },
        { "Stopped at {m} of {p} min", "Detenido en {m} de {p} min" },
        { "New look.\nSame Bexo.", "Nuevo aspecto.\nEl mismo Bexo." },
        // Not in the catalogue: the English text in both.
        { "A text nobody wrote down", "A text nobody wrote down" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextTables::lookup(c.english, TextLanguage::spanish), c.spanish) << c.english;
        EXPECT_EQ(TextTables::lookup(c.english, TextLanguage::english), c.english) << c.english;
    }
    // Unlike lookup, find reports a text without an entry as no value, even for English, where
    // lookup would return the text itself. That tells a real entry apart from the fallback.
    EXPECT_EQ(TextTables::find("Quit Bexo", TextLanguage::spanish), "Salir de Bexo");
    EXPECT_EQ(TextTables::find("Quit Bexo", TextLanguage::english), "Quit Bexo");
    EXPECT_FALSE(TextTables::find("A text nobody wrote down", TextLanguage::spanish));
    EXPECT_FALSE(TextTables::find("A text nobody wrote down", TextLanguage::english));
}

TEST(TextLookupTest, TheEmptyTextStaysEmpty)
{
    // The catalogue keeps its header under the empty text: never a translation.
    EXPECT_EQ(TextTables::lookup("", TextLanguage::spanish), "");
    EXPECT_EQ(TextTables::lookup(inContext("notch", ""), TextLanguage::spanish), "");
    EXPECT_EQ(TextTables::lookupPlural("", "", 1, TextLanguage::spanish), "");
    EXPECT_FALSE(TextTables::find("", TextLanguage::spanish));
}

TEST(TextLookupTest, ContextTellsTheSameEnglishApart)
{
    EXPECT_EQ(TextTables::lookup(inContext("notch", "Done"), TextLanguage::spanish), "Listo");
    EXPECT_EQ(TextTables::lookup("Done", TextLanguage::spanish), "Hecho");
    // One word for "off" wherever a value is off: the welcome, Sync and the rest.
    for (const std::string_view context : { "welcome", "sync" })
        EXPECT_EQ(TextTables::lookup(inContext(context, "Off"), TextLanguage::spanish), "Desactivado") << context;
    EXPECT_EQ(TextTables::lookup("Off", TextLanguage::spanish), "Desactivado");
    // A context without its own entry takes the one without a context.
    EXPECT_EQ(TextTables::lookup(inContext("notch", "Quit Bexo"), TextLanguage::spanish), "Salir de Bexo");
    // English also has to drop the context, or the joined key would come back as the text.
    EXPECT_EQ(TextTables::lookup(inContext("notch", "Done"), TextLanguage::english), "Done");
    EXPECT_FALSE(TextTables::find(inContext("notch", "A text nobody wrote down"), TextLanguage::spanish));
}

TEST(TextLookupTest, PluralFormFollowsTheCount)
{
    // Only a count of exactly 1 takes the singular; 0, -1 and 21 take the plural. 4294967297 is
    // 2^32 + 1, which cut to 32 bits would become 1 and pick the singular.
    const struct {
        std::int64_t count;
        const char* english;
        const char* spanish;
    } cases[] = {
        { 0, "%lld minutes", "%lld minutos" },
        { 1, "%lld minute", "%lld minuto" },
        { 2, "%lld minutes", "%lld minutos" },
        { 21, "%lld minutes", "%lld minutos" },
        { -1, "%lld minutes", "%lld minutos" },
        // Beyond an int: still a plural, not a wrapped count of one.
        { 4294967297LL, "%lld minutes", "%lld minutos" },
    };
    for (const auto& c : cases) {
        // The result still holds %lld: the lookup picks the form, and putting the number in is
        // left to the caller.
        EXPECT_EQ(TextTables::lookupPlural("%lld minute", "%lld minutes", c.count, TextLanguage::english), c.english)
            << c.count;
        EXPECT_EQ(TextTables::lookupPlural("%lld minute", "%lld minutes", c.count, TextLanguage::spanish), c.spanish)
            << c.count;
    }
    // Without an entry, English forms in either language.
    EXPECT_EQ(TextTables::lookupPlural("%lld apple", "%lld apples", 1, TextLanguage::spanish), "%lld apple");
    EXPECT_EQ(TextTables::lookupPlural("%lld apple", "%lld apples", 3, TextLanguage::spanish), "%lld apples");
}

TEST(TextLookupTest, CatalogueFolderFromTheEnvironmentFirst)
{
    const char* saved = std::getenv("BEXO_LOCALEDIR");
    // Copied into a string because a later setenv or unsetenv may invalidate the pointer from
    // getenv.
    const std::optional<std::string> before = saved ? std::optional<std::string>(saved) : std::nullopt;
    setenv("BEXO_LOCALEDIR", "/tmp/elsewhere/locale", 1);
    // The variable must be read again on each call: the value set here applies at once and no
    // longer counts after unsetenv.
    EXPECT_EQ(TextTables::folder(), std::filesystem::path("/tmp/elsewhere/locale"));
    unsetenv("BEXO_LOCALEDIR");
    // A test runs from the build tree, which compiled the Spanish catalogue.
    EXPECT_TRUE(std::filesystem::exists(TextTables::folder() / "es" / "LC_MESSAGES" / "bexo.mo"))
        << TextTables::folder();
    if (before) setenv("BEXO_LOCALEDIR", before->c_str(), 1);
}

TEST(TextLookupTest, LanguageReadFromTheEnvironment)
{
    // Empty strings count as not set, and the third value outranks the fourth.
    EXPECT_EQ(languageFrom("", "", "en_US.UTF-8", "es_ES.UTF-8"), TextLanguage::english);

    const char* names[] = { "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG" };
    std::vector<std::optional<std::string>> saved;
    for (const char* name : names) {
        const char* value = std::getenv(name);
        saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
        unsetenv(name);
    }
    // Variables are added from the weakest up, and each new one overrides those before it: LANG
    // gives Spanish, LC_MESSAGES turns it to English and LANGUAGE back to Spanish. The checks are
    // EXPECT because a failing ASSERT would return before the restore loop.
    setenv("LANG", "es_AR.UTF-8", 1);
    EXPECT_EQ(languageFromEnvironment(), TextLanguage::spanish);
    setenv("LC_MESSAGES", "en_GB.UTF-8", 1);
    EXPECT_EQ(languageFromEnvironment(), TextLanguage::english);
    setenv("LANGUAGE", "es", 1);
    EXPECT_EQ(languageFromEnvironment(), TextLanguage::spanish);
    // saved[i] belongs to names[i]; a variable that was not set is removed again, not set to empty
    // text.
    for (std::size_t i = 0; i < std::size(names); ++i) {
        if (saved[i])
            setenv(names[i], saved[i]->c_str(), 1);
        else
            unsetenv(names[i]);
    }
}

TEST(TextLookupTest, LanguageCodeReadInAnyCase)
{
    // The letters es in either case decide, whatever region or encoding follows; et and a lone e
    // give English.
    const struct {
        const char* code;
        TextLanguage language;
    } cases[] = {
        { "es", TextLanguage::spanish },
        { "ES", TextLanguage::spanish },
        { "Es", TextLanguage::spanish },
        { "es-MX", TextLanguage::spanish },
        { "ES_es.UTF-8", TextLanguage::spanish },
        { "en", TextLanguage::english },
        { "EN-us", TextLanguage::english },
        { "e", TextLanguage::english },
        { "", TextLanguage::english },
        { "et", TextLanguage::english },
    };
    for (const auto& c : cases) EXPECT_EQ(languageFromCode(c.code), c.language) << c.code;
    // The first value may list languages separated by colons, and here the first entry decides.
    EXPECT_EQ(languageFrom("ES:en", "", "", ""), TextLanguage::spanish);
}

} // namespace
} // namespace bexo
