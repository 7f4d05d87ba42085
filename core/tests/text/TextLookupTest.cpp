#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "core/text/TextLookup.h"

namespace bexo {
namespace {

TEST(TextLookupTest, LaterAppTablesWin)
{
    TextTables::add(TextLanguage::spanish, { { "Both tables", "app" } });
    TextTables::add(TextLanguage::spanish, { { "Both tables", "core" } }, true);
    EXPECT_EQ(TextTables::lookup("Both tables", TextLanguage::spanish), "app");
    TextTables::add(TextLanguage::spanish, { { "Both tables", "later" } });
    EXPECT_EQ(TextTables::lookup("Both tables", TextLanguage::spanish), "later");
    EXPECT_EQ(TextTables::find("Both tables", TextLanguage::spanish, TextTables::Kind::core), "core");
    EXPECT_EQ(TextTables::lookup("Both tables", TextLanguage::english), "Both tables");
}

TEST(TextLookupTest, LanguageReadFromTheEnvironment)
{
    EXPECT_EQ(languageFrom("", "", "en_US.UTF-8", "es_ES.UTF-8"), TextLanguage::english);

    const char* names[] = { "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG" };
    std::vector<std::optional<std::string>> saved;
    for (const char* name : names) {
        const char* value = std::getenv(name);
        saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
        unsetenv(name);
    }
    setenv("LANG", "es_AR.UTF-8", 1);
    EXPECT_EQ(languageFromEnvironment(), TextLanguage::spanish);
    setenv("LC_MESSAGES", "en_GB.UTF-8", 1);
    EXPECT_EQ(languageFromEnvironment(), TextLanguage::english);
    setenv("LANGUAGE", "es", 1);
    EXPECT_EQ(languageFromEnvironment(), TextLanguage::spanish);
    for (std::size_t i = 0; i < std::size(names); ++i) {
        if (saved[i])
            setenv(names[i], saved[i]->c_str(), 1);
        else
            unsetenv(names[i]);
    }
}

TEST(TextLookupTest, LanguageCodeReadInAnyCase)
{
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
    EXPECT_EQ(languageFrom("ES:en", "", "", ""), TextLanguage::spanish);
}

} // namespace
} // namespace bexo
