/*
 * Pins how the text of a kind turns into a plan: page, appearance, seeding recipe and view flags.
 * The main table checks the full set and then odd spellings, which show where exact text counts
 * and where a beginning or ending is enough. The other two tests cover the flags that go by prefix
 * and the file name. No application, folder or clock is set up here.
 */
#include <gtest/gtest.h>

#include "devtools/shots/PopoverShotPlan.h"

using namespace bexo;

TEST(PopoverShotPlan, EachKindHasItsPageAppearanceRecipeAndViewState)
{
    using P = PopoverPage;
    using S = PopoverShotSeed;
    // The members with defaults let a row name only what departs from a plain page. An empty sub
    // means no settings section is opened.
    struct Case {
        std::string_view kind;
        P page;
        bool dark;
        S seed;
        bool keepMenu = false;
        bool composer = false;
        bool onSettings = false;
        std::optional<SettingsSection> sub = std::nullopt;
    };
    // The first 25 rows have to follow kPopoverShotKinds in order. Kinds outside the set go after
    // them.
    const std::vector<Case> cases {
        { "idle", P::timers, false, S::none },
        { "idle-dark", P::timers, true, S::none },
        { "running", P::timers, false, S::running },
        { "ringing", P::timers, false, S::ringing },
        { "pomodoro", P::pomodoro, false, S::pomodoro },
        { "pomodoro-idle", P::pomodoro, false, S::none },
        { "idle-once", P::pomodoro, false, S::idleOnce },
        { "running-compose", P::pomodoro, false, S::running, false, true },
        { "several", P::pomodoro, false, S::several },
        { "rows", P::pomodoro, false, S::rows },
        { "rows-dark", P::pomodoro, true, S::rows },
        { "awake", P::pomodoro, false, S::awake },
        { "awake-dark", P::pomodoro, true, S::awake },
        { "settings", P::settings, false, S::none, false, false, true },
        { "settings-dark", P::settings, true, S::none, false, false, true },
        { "settings-sub-sound", P::settings, false, S::none, false, false, true, SettingsSection::sound },
        { "settings-sub-reminders", P::settings, false, S::none, false, false, true, SettingsSection::reminders },
        { "settings-sub-timers", P::settings, false, S::none, false, false, true, SettingsSection::timers },
        { "settings-sub-keepAwake", P::settings, false, S::none, false, false, true, SettingsSection::keepAwake },
        { "settings-sub-shortcuts", P::settings, false, S::none, false, false, true, SettingsSection::shortcuts },
        { "whatsnew", P::pomodoro, false, S::none },
        { "keep", P::pomodoro, false, S::none, true },
        { "keep-dark", P::pomodoro, true, S::none, true },
        { "journal", P::journal, false, S::none },
        { "journal-dark", P::journal, true, S::none },
        // Outside the set: the same tests, exact text only.
        { "settings-sub-look", P::settings, false, S::none, false, false, true, SettingsSection::look },
        { "settings-sub-nothing", P::settings, false, S::none, false, false, true },
        { "settings-sub-", P::settings, false, S::none, false, false, true },
        { "settingsy", P::timers, false, S::none, false, false, true },
        { "keepsake", P::timers, false, S::none },
        { "Running", P::timers, false, S::none },
        { "journal-x", P::timers, false, S::none },
        { "odd-dark", P::timers, true, S::none },
        { "", P::timers, false, S::none },
    };
    // An ASSERT, so that a changed set stops here and the loop below cannot index past the table.
    ASSERT_EQ(kPopoverShotKinds.size(), 25u);
    // Compares by position: a kind added in the middle of the set needs its row at the same place.
    for (std::size_t i = 0; i < kPopoverShotKinds.size(); ++i) EXPECT_EQ(kPopoverShotKinds[i], cases[i].kind);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind));
        const PopoverShotPlan plan = PopoverShotPlan::of(c.kind);
        EXPECT_EQ(plan.kind, c.kind);
        // An unknown kind falls back to the timers page. "Running" does too, as case counts.
        EXPECT_EQ(plan.page, c.page);
        EXPECT_EQ(shotPage(c.kind), c.page);
        // Goes by the ending: "odd-dark" is dark though no such kind exists.
        EXPECT_EQ(plan.dark, c.dark);
        EXPECT_EQ(plan.seed, c.seed);
        // "keep" and "keep-dark" open the menu, "keepsake" does not.
        EXPECT_EQ(plan.keepMenuOpen, c.keepMenu);
        EXPECT_EQ(plan.composerOpen, c.composer);
        // Goes by the beginning, unlike the page: "settingsy" starts on settings while its page is
        // timers.
        EXPECT_EQ(plan.startsOnSettings, c.onSettings);
        // An unknown section gives none but keeps the settings page, as "settings-sub-nothing"
        // shows.
        EXPECT_EQ(plan.settingsSub, c.sub);
    }
}

TEST(PopoverShotPlan, PrefixFlagsReachBeyondTheExactKinds)
{
    // Only "whatsnew" shows the what's-new card.
    for (std::string_view kind : kPopoverShotKinds)
        EXPECT_EQ(PopoverShotPlan::of(kind).newLookNoteSeen, kind != "whatsnew") << kind;
    // Every kind beginning "keep" hides "Done by"; only two open the menu.
    EXPECT_TRUE(PopoverShotPlan::of("keepsake").hidesDoneBy);
    // The two flags part here: the prefix hides "Done by", but the menu needs the exact kind.
    EXPECT_FALSE(PopoverShotPlan::of("keepsake").keepMenuOpen);
    EXPECT_FALSE(PopoverShotPlan::of("idle").hidesDoneBy);
    // Every kind beginning "journal" gets the sample week, whatever its page.
    EXPECT_TRUE(PopoverShotPlan::of("journal-x").journalSample);
    // The counter-check: a page outside the journal must not pick up the sample week.
    EXPECT_FALSE(PopoverShotPlan::of("pomodoro").journalSample);
}

TEST(PopoverShotPlan, FileNamesCarryKindAndLanguage)
{
    EXPECT_EQ(PopoverShotPlan::fileName("settings-sub-sound", "es"), "mac-settings-sub-sound-es.png");
    // The language goes in as given. Its own leading dash stays beside the joining one, hence two
    // dashes.
    EXPECT_EQ(PopoverShotPlan::fileName("idle", "-BexoParityShot"), "mac-idle--BexoParityShot.png");
}
