/*
 * Checks the what's-new sheet from its texts to its dismissal. One flag chooses between the
 * redesign list and the shorter 0.2.1 list, while the stored flags and the state of the timers
 * decide whether a sheet appears at all. Dismissing it goes through the model and is written to
 * the preferences, so a later start finds it seen.
 */
#include <gtest/gtest.h>

#include "app/model/TimerModel.h"
#include "app/onboarding/WhatsNewContent.h"
#include "app/settings/StoredSettings.h"
#include "app/tests/model/ModelTestRig.h"
#include "app/tests/onboarding/OnboardingTestSupport.h"

using namespace bexo;
using bexo::testing::LanguageScope;
using bexo::testing::ModelTestRig;
using K = SettingsKeys;

namespace {

// Reduces the items to their headline, so a list's content and order can be compared in one line.
std::vector<std::string> nows(const std::vector<WhatsNewItem>& items)
{
    std::vector<std::string> out;
    for (const auto& item : items) out.push_back(item.now);
    return out;
}

} // namespace

TEST(WhatsNewContent, TheRedesignListAndTheShorterOne)
{
    LanguageScope english(TextLanguage::english);
    // The first argument picks the shorter list, the second says whether the display has a notch.
    EXPECT_EQ(nows(WhatsNewContent::items(false, false)),
        (std::vector<std::string> {
            "One screen.", "A dial.", "Simpler.", "Journal.", "Coral only.", "Floating timer." }));
    // A notch display has no floating timer to announce.
    EXPECT_EQ(WhatsNewContent::items(false, true).size(), 5u);
    EXPECT_EQ(WhatsNewContent::items(false, false).front(),
        (WhatsNewItem { "Two pages", "One screen.", "Pomodoro on top, timers below." }));
    EXPECT_EQ(WhatsNewContent::items(true, false),
        (std::vector<WhatsNewItem> { { "Water", "One click.", "Log a glass, or add your own bottle in Settings." },
            { "Focus", "Park a thought.", "Type one line while you focus. It waits in the Journal." },
            { "Time\u2019s up", "+5 min.", "For a longer break, or a timer that needs a bit more." } }));
    EXPECT_EQ(WhatsNewContent::title(true), "New in 0.2.1.");
    EXPECT_EQ(WhatsNewContent::title(false), "New look.\nSame Bexo.");
    EXPECT_EQ(WhatsNewContent::gotIt(), "Got it  \u21B5");

    LanguageScope spanish(TextLanguage::spanish);
    EXPECT_EQ(WhatsNewContent::title(true), "Nuevo en 0.2.1.");
    EXPECT_EQ(WhatsNewContent::items(true, false)[1],
        (WhatsNewItem {
            "Foco", "Aparcar una idea.", "Escribe una línea mientras te enfocas. Te espera en el Diario." }));
    // The heading of an item is translated too, not just its headline and text.
    EXPECT_EQ(WhatsNewContent::items(true, false)[2].was, "Se acabó el tiempo");
}

TEST(WhatsNewContent, WhichSheetTheStoredFlagsShow)
{
    struct Case {
        const char* what;
        bool welcomeSeen;
        // Empty means the key was never written, which is a different start from a stored false.
        std::optional<bool> soft;
        std::optional<bool> v021;
        bool shows;
        // Compared for the rows that show a sheet; in the others the value plays no part.
        bool softList; // the redesign list
    };
    // An unseen welcome suppresses the sheet even with both notes missing. When both notes are due
    // the redesign list wins, as in the row with a stored false.
    const Case cases[] = {
        { "first start", false, std::nullopt, std::nullopt, false, false },
        { "only 0.2.1 missing", true, true, std::nullopt, true, false },
        { "soft missing", true, std::nullopt, true, true, true },
        { "soft missing, 0.2.1 false", true, std::nullopt, false, true, true },
        { "both seen", true, true, true, false, false },
    };
    for (const Case& c : cases) {
        ModelTestRig rig;
        // The flags are written before the model is built, so it starts from them as it would
        // after a relaunch.
        if (c.welcomeSeen) rig.prefs->setBool(K::welcomeSeen, true);
        if (c.soft) rig.prefs->setBool(K::whatsNewSoft, *c.soft);
        if (c.v021) rig.prefs->setBool(K::whatsNew021, *c.v021);
        const auto model = rig.build();
        EXPECT_EQ(model->onboarding().showsWhatsNew(), c.shows) << c.what;
        if (c.shows) {
            EXPECT_EQ(!model->onboarding().newLookNoteSeen.get(), c.softList) << c.what;
        }
    }
}

TEST(WhatsNewContent, HiddenWhileATimerRingsOrRunsAndDismissedForGood)
{
    ModelTestRig rig;
    rig.prefs->setBool(K::welcomeSeen, true);
    const auto model = rig.build();
    ASSERT_TRUE(model->onboarding().showsWhatsNew());
    model->settings().confirmOnRelease = false;
    model->focused()->arm(60);
    model->start(model->focused()->id);
    EXPECT_FALSE(model->onboarding().showsWhatsNew());
    // One second more than the 60 armed, so the tick finds the timer past its end.
    rig.clock->advance(61);
    model->tick();
    // Makes sure the timer has really ended, as the next check would otherwise just repeat the
    // running case.
    ASSERT_TRUE(model->focused()->alarming.get() || model->focused()->phase.get() == TimerPhase::finished);
    EXPECT_FALSE(model->onboarding().showsWhatsNew());
    model->stop(model->focused()->id);
    // Hiding is temporary: once the timer is stopped the sheet returns, since nothing has marked
    // it as seen.
    EXPECT_TRUE(model->onboarding().showsWhatsNew());

    WhatsNewContent::dismiss(*model);
    EXPECT_FALSE(model->onboarding().showsWhatsNew());
    // Dismissing either list settles all three keys, so the other list does not turn up
    // afterwards.
    for (const auto key : { K::whatsNewSoft, K::whatsNew021, K::welcomeV2Seen })
        EXPECT_TRUE(rig.prefs->boolean(key)) << key;
}
