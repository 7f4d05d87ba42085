#include <gtest/gtest.h>

#include "app/alerts/DoneSound.h"
#include "core/text/TextLookup.h"

using namespace bexo;

namespace {

struct LanguageScope {
    TextLanguage before = TextTables::currentLanguage();
    explicit LanguageScope(TextLanguage language) { TextTables::setCurrentLanguage(language); }
    ~LanguageScope() { TextTables::setCurrentLanguage(before); }
};

} // namespace

TEST(DoneSoundTest, CasesKeepTheirOrderTextsTitlesAndFiles)
{
    const struct {
        DoneSound sound;
        const char* raw;
        const char* english;
        const char* spanish;
        const char* file;
    } cases[] = {
        { DoneSound::off, "off", "Off", "Desactivado", nullptr },
        { DoneSound::pulse, "pulse", "Pulse", "Pulso", "Pulse.caf" },
        { DoneSound::tug, "tug", "Tug", "Tirón", "Tug.caf" },
        { DoneSound::ring, "ring", "Ring", "Timbre", "Ring.caf" },
    };
    std::size_t index = 0;
    for (const auto& c : cases) {
        EXPECT_EQ(DoneSounds::all[index++], c.sound);
        EXPECT_EQ(toText(c.sound), c.raw);
        EXPECT_EQ(fromText<DoneSound>(c.raw), c.sound);
        {
            LanguageScope english(TextLanguage::english);
            EXPECT_EQ(DoneSounds::menuTitle(c.sound), c.english);
        }
        {
            LanguageScope spanish(TextLanguage::spanish);
            EXPECT_EQ(DoneSounds::menuTitle(c.sound), c.spanish);
        }
        if (c.file)
            EXPECT_EQ(DoneSounds::fileName(c.sound), c.file);
        else
            EXPECT_EQ(DoneSounds::fileName(c.sound), std::nullopt);
    }
    EXPECT_EQ(DoneSounds::baseName(DoneSound::ring), "Ring");
}
