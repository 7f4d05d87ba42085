/*
 * Checks the accent colours with their ids and titles, the tile colours, and the stored lime flag.
 * Accent colours depend on a process-wide soft coral switch and titles on the process-wide
 * language, so the tests set both freely and leave the fixture to restore them. The lime flag is
 * read from preference stores passed in, which lets in-memory ones stand for the group and the
 * standard store.
 */
#include "core/design/Accent.h"

#include <gtest/gtest.h>

#include "core/design/DesignTokens.h"
#include "core/design/Theme.h"
#include "core/text/TextLookup.h"
#include "core/water/WaterStore.h"
#include "platform/memory/InMemoryPreferences.h"

namespace bexo {
namespace {

// Restores the process-wide switch and language after each test.
class AccentTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        setAccentSoftCoral(savedSoft_);
        TextTables::setCurrentLanguage(savedLanguage_);
    }
    // Both saved values are taken at construction, ahead of anything the test body changes.
    bool savedSoft_ = accentSoftCoral();
    TextLanguage savedLanguage_ = TextTables::currentLanguage();
};

TEST_F(AccentTest, RawTextsOrderAndTitles)
{
    const auto cases = allCases<Accent>();
    // A fatal check, because the loop below indexes three arrays of four entries by the position
    // of the case.
    ASSERT_EQ(cases.size(), 4u);
    const char* ids[] = { "lime", "cyan", "coral", "violet" };
    const char* titles[] = { "Lime", "Cyan", "Coral", "Violet" };
    const char* spanish[] = { "Lima", "Cian", "Coral", "Violeta" };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(accentId(cases[i]), ids[i]);
        // Text to accent must invert accentId, so an id that was written out reads back as the
        // same accent.
        EXPECT_EQ(fromText<Accent>(ids[i]), cases[i]);
        TextTables::setCurrentLanguage(TextLanguage::english);
        EXPECT_EQ(accentTitle(cases[i]), titles[i]);
        TextTables::setCurrentLanguage(TextLanguage::spanish);
        EXPECT_EQ(accentTitle(cases[i]), spanish[i]);
    }
    // Matching is exact: capitals and surrounding spaces are not forgiven, and empty text names no
    // accent.
    for (const char* bad : { "Coral", " coral", "coral ", "", "VIOLET" })
        EXPECT_FALSE(fromText<Accent>(bad)) << bad;
}

TEST_F(AccentTest, ColoursFollowTheSoftCoralSwitch)
{
    struct Row {
        Accent accent;
        bool soft;
        std::uint32_t fill, cardInk, chip, darkBar, lightBar;
    };
    // The switch changes coral alone among the accents tried both ways; lime and violet repeat
    // their plain values with it on. In the last column lime and cyan turn to their dark ink,
    // while coral and violet keep the fill.
    const Row rows[] = {
        { Accent::lime, false, 0xD8FF47, 0x1C2800, 0x1C2800, 0xD8FF47, 0x1C2800 },
        { Accent::cyan, false, 0x33F2EB, 0x002E2C, 0x002E2C, 0x33F2EB, 0x002E2C },
        { Accent::coral, false, 0xFF6B61, 0x3B0F0A, 0x3B0F0A, 0xFF6B61, 0xFF6B61 },
        { Accent::coral, true, 0xEE8A74, 0x2B2320, 0x2B2320, 0xEE8A74, 0xEE8A74 },
        { Accent::violet, false, 0xB861FF, 0x2A083D, 0x160420, 0xB861FF, 0xB861FF },
        { Accent::lime, true, 0xD8FF47, 0x1C2800, 0x1C2800, 0xD8FF47, 0x1C2800 },
        { Accent::violet, true, 0xB861FF, 0x2A083D, 0x160420, 0xB861FF, 0xB861FF },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(accentId(row.accent)) + (row.soft ? " soft" : " plain"));
        setAccentSoftCoral(row.soft);
        EXPECT_EQ(accentColor(row.accent), row.fill);
        EXPECT_EQ(accentCardInk(row.accent), row.cardInk);
        EXPECT_EQ(accentLiveChipText(row.accent), row.chip);
        EXPECT_EQ(accentTrayColor(row.accent, true), row.darkBar);
        EXPECT_EQ(accentTrayColor(row.accent, false), row.lightBar);
        EXPECT_EQ(accentComponents(row.accent), rgbFractions(row.fill));
        EXPECT_EQ(accentCardInkComponents(row.accent), rgbFractions(row.cardInk));
    }
    setAccentSoftCoral(true);
    EXPECT_EQ(accentColor(Accent::coral), DesignTokens::Swatches::coral.light);
    const auto coral = accentComponents(Accent::coral);
    // 0xEE8A74 splits into 0xEE = 238, 0x8A = 138 and 0x74 = 116, each divided by 255.
    EXPECT_DOUBLE_EQ(coral[0], 238 / 255.0);
    EXPECT_DOUBLE_EQ(coral[1], 138 / 255.0);
    EXPECT_DOUBLE_EQ(coral[2], 116 / 255.0);
}

TEST_F(AccentTest, TileColoursAndTheLimeFlag)
{
    // True picks the swatch's dark-appearance value, which for ink is the pale one.
    EXPECT_EQ(TileColor::soft(DesignTokens::Swatches::ink, true), 0xFBF4EAu);
    EXPECT_EQ(TileColor::soft(DesignTokens::Swatches::ink, false), 0x2B2320u);
    EXPECT_EQ(TileColor::breakFill, DesignTokens::Swatches::mint);
    EXPECT_EQ(TileColor::longFill, DesignTokens::Swatches::dusk);
    EXPECT_EQ(ThemeColor::ink, 0x0C0D10u);

    InMemoryPreferences group;
    InMemoryPreferences standard;
    EXPECT_EQ(Theme::suite, WaterStore::suiteName);
    EXPECT_FALSE(Theme::lime(group));
    EXPECT_FALSE(Theme::lime(&group, standard));
    group.setBool(Theme::limeKey, true);
    EXPECT_TRUE(Theme::lime(group));
    EXPECT_TRUE(Theme::lime(&group, standard));
    // A group that cannot be opened falls back to the standard preferences.
    EXPECT_EQ(&Theme::store(nullptr, standard), &standard);
    // Still false although the group holds true: without a group pointer the flag comes from the
    // standard store, where it is not yet set.
    EXPECT_FALSE(Theme::lime(nullptr, standard));
    standard.setBool(Theme::limeKey, true);
    EXPECT_TRUE(Theme::lime(nullptr, standard));
}

} // namespace
} // namespace bexo
