/*
 * Checks how the settings catalogue groups the rows of a section into bands. bands() takes a
 * section, a set of rows to skip and a listing of device and sync facts, and returns groups of
 * rows that share a place. The tests call it with the main page's skip set, then with an empty one
 * to see the skipped rows return, and hold each listed row's place() against its band. The last
 * test covers the sections' raw names and translated titles.
 */
#include <gtest/gtest.h>

#include "app/settings/SettingsCatalogue.h"
#include "core/text/TextLookup.h"

using namespace bexo;
using R = SettingsRowID;
using P = SettingsPlace;
using S = SettingsSection;

namespace {

// Reduces bands to their ids, which join the first row and the place, as in "openAtLogin-toggle".
// That lets a test compare grouping and order without listing each row.
std::vector<std::string> ids(const std::vector<SettingsBand>& bands)
{
    std::vector<std::string> out;
    for (const auto& band : bands) out.push_back(band.id());
    return out;
}

} // namespace

TEST(SettingsCatalogueTest, EachSectionsBandsUnderTheMainPageSkipSet)
{
    struct Case {
        S section;
        SettingsListing listing;
        std::vector<SettingsBand> bands;
    };
    // Linux: no haptic device, so no haptics switch.
    const std::vector<R> generalWithPill { R::openAtLogin, R::showBexo, R::confirmOnRelease, R::autostartTimers,
        R::floatingPill, R::notifications, R::pullSound, R::breakScreen };
    std::vector<R> generalWithNotch = generalWithPill;
    // Index 4 is floatingPill, counting from openAtLogin at 0. On a notched screen notchTimesUp
    // takes exactly that position, so moving rows in generalWithPill means changing this index
    // too.
    generalWithNotch[4] = R::notchTimesUp;
    // The haptics row belongs between pullSound and breakScreen, not at the end, and the
    // comparison depends on that order.
    const std::vector<R> generalWithHaptics { R::openAtLogin, R::showBexo, R::confirmOnRelease, R::autostartTimers,
        R::floatingPill, R::notifications, R::pullSound, R::pullHaptics, R::breakScreen };
    const std::vector<R> shortcuts { R::shortcutOpen, R::shortcutToggle, R::shortcutStop, R::shortcutPomodoro,
        R::shortcutKeepAwake };
    // An empty listing has every flag off. No bands at all means that the skip set covers
    // everything the section would list, as for pomodoro. Reminders gives two bands because
    // full-width rows stand alone, while the toggles of general share one.
    const Case cases[] = {
        { S::general, {}, { { P::toggle, generalWithPill } } },
        { S::general, { .screenHasNotch = true }, { { P::toggle, generalWithNotch } } },
        { S::general, { .hapticDevice = true }, { { P::toggle, generalWithHaptics } } },
        { S::reminders, {}, { { P::fullWidth, { R::waterReminder } }, { P::fullWidth, { R::eyesReminder } } } },
        { S::pomodoro, {}, {} },
        { S::timers, {}, { { P::quickTimers, { R::presets, R::resetPresets } } } },
        { S::sound, {}, { { P::sound, { R::alarmVolume, R::alarmAutoStop, R::focusSound } } } },
        { S::shortcuts, {}, { { P::shortcuts, shortcuts } } },
        { S::keepAwake, {}, { { P::keepAwake, { R::keepAwakeOption1, R::keepAwakeOption2 } } } },
        { S::look, {}, {} },
        // Synced, but no phone to show the running timer on (Linux): no place row.
        { S::look, { .syncOn = true }, {} },
        { S::look, { .syncOn = true, .companionTimer = true }, { { P::fullWidth, { R::runningPlace } } } },
    };
    // All cases fail on this one line, and several share a section, so the flags are printed along
    // with the section to tell them apart.
    for (const Case& c : cases)
        EXPECT_EQ(SettingsCatalogue::bands(c.section, SettingsCatalogue::onMainSettingsPage(), c.listing), c.bands)
            << toText(c.section) << " notch=" << c.listing.screenHasNotch << " sync=" << c.listing.syncOn
            << " haptics=" << c.listing.hapticDevice << " phone=" << c.listing.companionTimer;
}

TEST(SettingsCatalogueTest, WithAnEmptySkipSetTheMainPageRowsComeBack)
{
    const SettingsListing synced { .syncOn = true, .companionTimer = true };
    // The second argument is the skip set and the third the listing; both are empty here. The size
    // is asserted next because the first band is then read by index.
    const auto pomodoro = SettingsCatalogue::bands(S::pomodoro, {}, {});
    ASSERT_EQ(pomodoro.size(), 1u);
    EXPECT_EQ(pomodoro[0].id(), "workLength-pomodoro");
    EXPECT_EQ(pomodoro[0].rows.size(), 5u);
    // Full-width rows never share a band, even side by side.
    EXPECT_EQ(ids(SettingsCatalogue::bands(S::look, {}, synced)),
        (std::vector<std::string> { "bar-fullWidth", "runningPlace-fullWidth" }));
    // Without sync and a companion timer the runningPlace band is gone, while bar does not depend
    // on the listing.
    EXPECT_EQ(ids(SettingsCatalogue::bands(S::look, {}, {})), (std::vector<std::string> { "bar-fullWidth" }));
    // With the main page's skip set this band ended at focusSound. The skipped alarmSound comes
    // back at the end, not at the front.
    EXPECT_EQ(SettingsCatalogue::bands(S::sound, {}, {})[0].rows.back(), R::alarmSound);
    // Still a single band, so the rows that differ by device do not split the toggles.
    EXPECT_EQ(ids(SettingsCatalogue::bands(S::general, {}, {})), (std::vector<std::string> { "openAtLogin-toggle" }));
    EXPECT_EQ(ids(SettingsCatalogue::bands(S::reminders, {}, {})),
        (std::vector<std::string> { "waterReminder-fullWidth", "eyesReminder-fullWidth" }));
}

TEST(SettingsCatalogueTest, RowsWithoutASectionAreNeverListedAndPlacesFollowTheTable)
{
    // The two listings are the extremes, all flags off and all on, so rows that depend on a flag
    // are tried both ways. The skip set is empty, so a row that is absent is missing from the
    // section itself and has not merely been skipped.
    for (const SettingsListing listing : { SettingsListing {}, SettingsListing { true, true, true, true } })
        for (const S section : allCases<S>())
            for (const auto& band : SettingsCatalogue::bands(section, {}, listing))
                for (const R row : band.rows) {
                    EXPECT_NE(row, R::accent);
                    EXPECT_NE(row, R::loginWarning);
                    EXPECT_NE(row, R::quit);
                    // Ties the two answers together: the place a row reports must be the place of
                    // the band it was put in.
                    EXPECT_EQ(SettingsCatalogue::place(row), band.place);
                }
    EXPECT_EQ(SettingsCatalogue::place(R::breakScreen), P::toggle);
    EXPECT_EQ(SettingsCatalogue::place(R::eyesReminder), P::fullWidth);
    EXPECT_EQ(SettingsCatalogue::place(R::resetPresets), P::quickTimers);
    EXPECT_EQ(SettingsCatalogue::place(R::alarmSound), P::sound);
    EXPECT_EQ(SettingsCatalogue::place(R::keepAwakeOption2), P::keepAwake);
    // loginWarning and quit are in no section's bands, as the loop shows, yet place() still has an
    // answer for them.
    EXPECT_EQ(SettingsCatalogue::place(R::loginWarning), P::fullWidth);
    EXPECT_EQ(SettingsCatalogue::place(R::quit), P::footer);
    // The seven can be counted from the tests above: the five pomodoro rows, bar and alarmSound
    // all appear with an empty skip set and vanish with this one.
    EXPECT_EQ(SettingsCatalogue::onMainSettingsPage().size(), 7u);
}

TEST(SettingsCatalogueTest, SectionsReadOnlyTheirRawNamesAndTitlesFollowTheLanguage)
{
    // The raw name is the enumerator's own spelling and does not follow the language. "appearance"
    // is refused although look is titled "Appearance", so a title, which changes with the
    // language, cannot be used as a key.
    EXPECT_EQ(fromText<S>("keepAwake"), S::keepAwake);
    EXPECT_EQ(fromText<S>("look"), S::look);
    EXPECT_EQ(fromText<S>("Keep awake"), std::nullopt);
    EXPECT_EQ(fromText<S>("appearance"), std::nullopt);
    TextTables::setCurrentLanguage(TextLanguage::english);
    EXPECT_EQ(SettingsCatalogue::title(S::timers), "Quick timers");
    EXPECT_EQ(SettingsCatalogue::title(S::look), "Appearance");
    TextTables::setCurrentLanguage(TextLanguage::spanish);
    EXPECT_EQ(SettingsCatalogue::title(S::look), "Apariencia");
    TextTables::setCurrentLanguage(TextLanguage::english);
}
