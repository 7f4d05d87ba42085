/*
 * Checks which supported speech locale is picked for a language and region, and how the codes
 * behind that pick are read. The table lists candidates by identifier alone, so their codes must
 * come from that text; the second test fills the separate fields to show that they win.
 */
#include "app/dictation/SpeechLocalePicker.h"

#include <gtest/gtest.h>

namespace bexo {
namespace {

std::vector<SpeechLocale> locales(std::initializer_list<const char*> ids)
{
    std::vector<SpeechLocale> out;
    for (const char* id : ids) out.push_back({ id, {}, {} });
    return out;
}

TEST(SpeechLocalePickerTest, PicksRegionThenFallbacksThenFirstByIdentifier)
{
    // Without the wanted region, es prefers es-MX and en prefers en-US before identifier order
    // decides: es-CO and es-CL give es-CL. The fr and pt rows give nothing, even on an exact
    // match.
    struct Case {
        const char* language;
        std::optional<std::string> region;
        std::vector<SpeechLocale> supported;
        std::optional<std::string> picked;
    } cases[] = {
        { "es", "AR", locales({ "es-MX", "es-AR" }), "es-AR" },
        { "es", "AR", locales({ "es-ES", "es-MX" }), "es-MX" },
        { "es", "AR", locales({ "es-CO", "es-CL" }), "es-CL" },
        { "en", "GB", locales({ "en-US", "en-GB" }), "en-GB" },
        { "en", "GB", locales({ "en-AU", "en-US" }), "en-US" },
        { "EN_gb", "GB", locales({ "en-AU", "en_GB" }), "en_GB" },
        { "EN_gb", std::nullopt, locales({ "fr-FR", "en-AU" }), "en-AU" },
        { "en", "", locales({ "en-AU", "en-GB" }), "en-AU" },
        { "fr", "FR", locales({ "fr-FR", "en-US" }), std::nullopt },
        { "pt-BR", "BR", locales({ "pt-BR" }), std::nullopt },
        { "es", "ES", locales({ "en-US" }), std::nullopt },
        // A language-only locale matches a candidate without a region only.
        { "es", std::nullopt, locales({ "es", "es-US" }), "es-US" },
    };
    for (const auto& c : cases) {
        const auto picked = SpeechLocalePicker::locale(c.language, c.region, c.supported);
        EXPECT_EQ(picked ? std::optional(picked->identifier) : std::nullopt, c.picked) << c.language;
    }
}

TEST(SpeechLocalePickerTest, ReadsCodesFromReportedFieldsFirst)
{
    // The x holds neither code, and both fields are in the opposite case from the expected codes,
    // so case folding is covered too.
    SpeechLocale reported { "x", "ES", "mx" };
    EXPECT_EQ(SpeechLocalePicker::languageCode(reported), "es");
    EXPECT_EQ(SpeechLocalePicker::regionCode(reported), "MX");
    EXPECT_EQ(SpeechLocalePicker::regionCode({ "en", {}, {} }), std::nullopt);
    // With no code around the separators, the text comes back whole instead of empty.
    EXPECT_EQ(SpeechLocalePicker::appLanguage("_-"), "_-");
}

} // namespace
} // namespace bexo
