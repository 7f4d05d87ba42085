/*
 * Checks how view texts are translated, both with the language given and with the app's current
 * one. A text that has no Spanish entry comes back as it was passed in.
 */
#include <gtest/gtest.h>

#include "app/text/ViewTexts.h"

using namespace bexo;

TEST(ViewTexts, SpanishOnlyWhenTheLanguageIsSpanishAndOnlyForExactKeys)
{
    struct Case {
        const char* english;
        TextLanguage language;
        const char* shown;
    };
    // Keys match exactly: "Parked" is translated, while "parked" in lower case and the unknown "My
    // flask" stay as they are.
    const Case cases[] = {
        { "Parked", TextLanguage::english, "Parked" },
        { "Water", TextLanguage::english, "Water" },
        { "Parked", TextLanguage::spanish, "Aparcadas" },
        { "Parked. It\u2019ll wait in the Journal.", TextLanguage::spanish, "Aparcada. Te espera en el Diario." },
        // The ASCII apostrophe is another text.
        { "Parked. It'll wait in the Journal.", TextLanguage::spanish, "Parked. It'll wait in the Journal." },
        { "Time\u2019s up", TextLanguage::spanish, "Se acabó el tiempo" },
        { "Reminder logs", TextLanguage::spanish, "El aviso apunta" },
        { "+5 min.", TextLanguage::spanish, "+5 min." },
        { "parked", TextLanguage::spanish, "parked" },
        { "My flask", TextLanguage::spanish, "My flask" },
    };
    for (const Case& c : cases) EXPECT_EQ(ViewTexts::t(c.english, c.language), c.shown) << c.english;
}

TEST(ViewTexts, TheOneArgumentLookupFollowsTheAppLanguage)
{
    // The language is shared by the whole process, so the one found here is put back at the end
    // for the tests that follow.
    const TextLanguage before = TextTables::currentLanguage();
    TextTables::setCurrentLanguage(TextLanguage::spanish);
    EXPECT_EQ(ViewTexts::t("Park it"), "Aparcar");
    TextTables::setCurrentLanguage(TextLanguage::english);
    EXPECT_EQ(ViewTexts::t("Park it"), "Park it");
    TextTables::setCurrentLanguage(before);
}
