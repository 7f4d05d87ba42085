/*
 * Walks the finish sounds through one table that fixes their place in the list, their title in two
 * languages and their base file name. The current language is shared state, so a scope object
 * switches it around each title lookup and then puts the earlier one back.
 */
#include <gtest/gtest.h>

#include "app/alerts/DoneSound.h"
#include "core/text/TextLookup.h"

using namespace bexo;

namespace {

struct LanguageScope {
    // Initialised before the constructor body runs, so it holds the language from before the
    // switch; read any later, it would make the destructor restore the wrong one.
    TextLanguage before = TextTables::currentLanguage();
    explicit LanguageScope(TextLanguage language) { TextTables::setCurrentLanguage(language); }
    ~LanguageScope() { TextTables::setCurrentLanguage(before); }
};

} // namespace

TEST(DoneSoundTest, MenuListsTheSoundsInOrderWithTheirTitlesAndFiles)
{
    const struct {
        FinishSound sound;
        const char* english;
        const char* spanish;
        std::optional<std::string> base;
    } cases[] = {
        { FinishSound::off, "Off", "Ninguno", std::nullopt },
        { FinishSound::pulse, "Pulse", "Pulso", "Pulse" },
        { FinishSound::tug, "Tug", "Tirón", "Tug" },
        { FinishSound::ring, "Ring", "Timbre", "Ring" },
    };
    std::size_t index = 0;
    for (const auto& c : cases) {
        // The index moves on once per row, so the rows must stay in menu order.
        EXPECT_EQ(DoneSounds::all[index++], c.sound);
        {
            LanguageScope english(TextLanguage::english);
            EXPECT_EQ(DoneSounds::menuTitle(c.sound), c.english);
        }
        {
            LanguageScope spanish(TextLanguage::spanish);
            EXPECT_EQ(DoneSounds::menuTitle(c.sound), c.spanish);
        }
        // Off has no file: its base name is nullopt, not an empty string.
        EXPECT_EQ(DoneSounds::baseName(c.sound), c.base);
    }
}
