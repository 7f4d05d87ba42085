/*
 * Checks the sentences shown when a save fails, in English and Spanish. An error such as "write:
 * No space left on device" is cut down to its reason, which is then set into the row, notice or
 * answer. The current language is shared by the whole process, so the test switches it only for
 * its last checks and then puts English back.
 */
#include <gtest/gtest.h>

#include "app/shell/SaveTroubleTexts.h"
#include "core/text/TextLookup.h"

using namespace bexo;

TEST(SaveTroubleTexts, TellTheSystemsReasonWithoutTheStepInBothLanguages)
{
    struct Case {
        const char* error;
        const char* reason;
    };
    for (const Case& c : {
             // The step ends at the colon and space; a text without them comes back whole, as the
             // last two cases do.
             Case { "write: No space left on device", "No space left on device" },
             Case { "create temporary: Permission denied", "Permission denied" },
             Case { "the settings file cannot be read", "the settings file cannot be read" },
             Case { "cannot create /home/ana/.config/bexo", "cannot create /home/ana/.config/bexo" },
         })
        EXPECT_EQ(SaveTroubleTexts::reason(c.error), c.reason) << c.error;

    const std::string full = "write: No space left on device";
    EXPECT_EQ(SaveTroubleTexts::warningRow(full),
        "Bexo could not save your changes: No space left on device. It keeps trying.");
    EXPECT_EQ(SaveTroubleTexts::quitNotice(full),
        "Bexo could not save your timers: No space left on device. They are kept until the disk has room.");
    EXPECT_EQ(SaveTroubleTexts::unsavedAnswer("Added Tea, 10:00.", full, TextLanguage::english),
        "Added Tea, 10:00. Not saved: No space left on device.");
    // With no error, the tooltip passes through unchanged.
    EXPECT_EQ(SaveTroubleTexts::toolTip("Bexo 9:59", std::nullopt), "Bexo 9:59");

    // This call takes its language as an argument, so it answers in Spanish while the current
    // language is still English.
    EXPECT_EQ(SaveTroubleTexts::unsavedAnswer("Añadido Té, 10:00.", full, TextLanguage::spanish),
        "Añadido Té, 10:00. No se guardó: No space left on device.");
    TextTables::setCurrentLanguage(TextLanguage::spanish);
    EXPECT_EQ(SaveTroubleTexts::warningRow(full),
        "Bexo no pudo guardar tus cambios: No space left on device. Lo sigue intentando.");
    EXPECT_EQ(SaveTroubleTexts::quitNotice(full),
        "Bexo no pudo guardar tus temporizadores: No space left on device. Se conservan hasta que el disco tenga "
        "espacio.");
    // The checks above are EXPECT, not ASSERT, so a failed one still reaches this reset.
    TextTables::setCurrentLanguage(TextLanguage::english);
}
