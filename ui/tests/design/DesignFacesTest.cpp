/*
 * Checks that the shipped faces load and resolve, that colours follow the appearance and accent
 * set on a widget or its parents, and that weights and durations map to Qt's values. Colour
 * lookups start at the widget, go up through its parents and end at the process-wide setting. The
 * forced appearance and the soft accent are shared state, so tests that change them put them back
 * or clear them before they end. Faces must be registered while an application exists, because the
 * font database belongs to it.
 */
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QWidget>

#include "QtTestApplication.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/Animations.h"
#include "ui/design/Typefaces.h"

using namespace bexo;

namespace {

using bexo::testing::AppScope;

// Adds full alpha to a 0xRRGGBB value so that it can be compared with a QRgb: 0x2B2320 becomes
// 0xFF2B2320.
constexpr QRgb opaque(std::uint32_t hex)
{
    return 0xFF000000u | hex;
}

} // namespace

TEST(DesignFaces, ShippedFacesRegisterAndResolveByName)
{
    AppScope scope;
    // Everything below depends on the faces; without them Qt would substitute another family, so
    // the test stops here.
    ASSERT_TRUE(Typefaces::registerFaces());
    EXPECT_TRUE(Typefaces::isAvailable());
    const QFont hero = Typefaces::font(DesignTokens::Fonts::hero(96));
    // QFontInfo reports the face really used, so a silent substitution would fail here.
    EXPECT_EQ(QFontInfo(hero).family(), "Bricolage Grotesque");
    // The token's size is in pixels, not points, so it does not change with the screen's
    // resolution.
    EXPECT_EQ(hero.pixelSize(), 96);
    EXPECT_EQ(hero.weight(), QFont::ExtraBold);
    const QFont body = Typefaces::font(DesignTokens::Fonts::body);
    EXPECT_EQ(QFontInfo(body).family(), "Inter");
    EXPECT_GT(Typefaces::digitCellWidth(body), 0);
}

// Qt's font database is the application's: a later application (a test
// process makes several) has the faces again, not the first one's word that
// they were registered.
TEST(DesignFaces, TheShippedFacesResolveAgainInALaterApplication)
{
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // Made and destroyed in each round, so the second round starts with an empty font database
        // and has to register again.
        bexo::testing::OwnApplication qt;
        ASSERT_TRUE(Typefaces::registerFaces());
        EXPECT_EQ(QFontInfo(Typefaces::font(DesignTokens::Fonts::body)).family(), "Inter");
        EXPECT_EQ(QFontInfo(Typefaces::font(DesignTokens::Fonts::hero(96))).family(), "Bricolage Grotesque");
    }
}

// Walks the order of precedence: the child's own setting, then its parent's, then the forced one.
TEST(DesignFaces, AdaptiveColoursFollowTheNearestAppearance)
{
    AppScope scope;
    QWidget window;
    QWidget child(&window);
    // The base that shows through when neither widget has a setting of its own.
    ThemeColors::forceAppearance(Appearance::light);
    EXPECT_EQ(ThemeColors::color(DesignTokens::Swatches::paper, &child), QColor(0xFB, 0xF4, 0xEA));
    // Set on the parent only; the child takes it, and it wins over the forced light.
    ThemeColors::setAppearance(&window, Appearance::dark);
    EXPECT_EQ(ThemeColors::color(DesignTokens::Swatches::paper, &child), QColor(0x1E, 0x19, 0x17));
    ThemeColors::setAppearance(&child, Appearance::light);
    EXPECT_EQ(ThemeColors::color(DesignTokens::Swatches::ink, &child), QColor(0x2B, 0x23, 0x20));
    // Clearing the child's own setting uncovers the window's dark one again, so ink turns from its
    // dark value to its light one.
    ThemeColors::setAppearance(&child, std::nullopt);
    EXPECT_EQ(ThemeColors::color(DesignTokens::Swatches::ink, &child), QColor(0xFB, 0xF4, 0xEA));

    // The accent handed down, else the adaptive coral.
    EXPECT_EQ(ThemeColors::accentFor(&child), QColor(0xE3, 0x82, 0x6D));
    // Now neither widget has a setting and the forced light decides, which changes the coral from
    // 0xE3826D to 0xEE8A74.
    ThemeColors::setAppearance(&window, std::nullopt);
    EXPECT_EQ(ThemeColors::accentFor(&child), QColor(0xEE, 0x8A, 0x74));
    // An accent set on the window reaches the child and replaces the adaptive coral.
    ThemeColors::setAccentFor(&window, ThemeColors::accent(Accent::violet));
    EXPECT_EQ(ThemeColors::accentFor(&child), QColor(0xB8, 0x61, 0xFF));
    // Leaves no forced appearance behind for later tests in the process.
    ThemeColors::forceAppearance(std::nullopt);

    EXPECT_EQ(ThemeColors::tileSoft(DesignTokens::Swatches::ink, true), QColor(0xFB, 0xF4, 0xEA));
    EXPECT_EQ(Animations::durationMs(DesignTokens::Motion::fade), 250);
    EXPECT_EQ(Animations::durationMs(DesignTokens::Motion::sheet), 450);
    // With the last argument true the length falls from 450 to 0, so the change is immediate.
    EXPECT_EQ(Animations::durationMs(DesignTokens::Motion::sheet, true), 0);
}

TEST(ThemeColors, EverySwatchInBothAppearances)
{
    AppScope scope;
    // Goes through the token table itself, so a swatch added there is covered without a change
    // here.
    for (const auto& named : DesignTokens::Swatches::all) {
        SCOPED_TRACE(std::string(named.name));
        EXPECT_EQ(ThemeColors::color(named.swatch, Appearance::light).rgba(), opaque(named.swatch.light));
        EXPECT_EQ(ThemeColors::color(named.swatch, Appearance::dark).rgba(), opaque(named.swatch.dark));
        EXPECT_EQ(ThemeColors::tileSoft(named.swatch, true).rgba(), opaque(named.swatch.dark));
        EXPECT_EQ(ThemeColors::tileSoft(named.swatch, false).rgba(), opaque(named.swatch.light));
    }
}

TEST(ThemeColors, ForcedAppearanceReachesEveryWidget)
{
    AppScope scope;
    // Saved first and restored last, with only EXPECTs in between, so a failure cannot skip the
    // restore.
    const auto saved = ThemeColors::forcedAppearance();
    ThemeColors::forceAppearance(Appearance::dark);
    QWidget lone;
    EXPECT_EQ(ThemeColors::appearanceOf(&lone), Appearance::dark);
    EXPECT_EQ(ThemeColors::color(DesignTokens::Swatches::paper, &lone).rgba(), opaque(0x1E1917));
    // A null widget is accepted and gets the forced appearance.
    EXPECT_EQ(ThemeColors::color(DesignTokens::Swatches::paper, nullptr).rgba(), opaque(0x1E1917));
    EXPECT_EQ(ThemeColors::color(DesignTokens::Swatches::onAccent, &lone).rgba(), opaque(0x2B2320));
    EXPECT_EQ(ThemeColors::color(DesignTokens::Swatches::coralPressed, &lone).rgba(), opaque(0xB5523F));
    EXPECT_EQ(ThemeColors::accentFor(&lone).rgba(), opaque(0xE3826D));
    ThemeColors::forceAppearance(saved);
}

TEST(ThemeColors, AccentWrappers)
{
    AppScope scope;
    const bool saved = accentSoftCoral();
    for (bool soft : { false, true }) {
        // Set before the expected values are read, since both sides of each comparison are taken
        // under this setting.
        setAccentSoftCoral(soft);
        for (auto accent : allCases<Accent>()) {
            SCOPED_TRACE(std::string(accentId(accent)) + (soft ? " soft" : " plain"));
            EXPECT_EQ(ThemeColors::accent(accent).rgba(), opaque(accentColor(accent)));
            EXPECT_EQ(ThemeColors::accentCardInk(accent).rgba(), opaque(accentCardInk(accent)));
            EXPECT_EQ(ThemeColors::accentLiveChipText(accent).rgba(), opaque(accentLiveChipText(accent)));
            for (bool dark : { false, true })
                EXPECT_EQ(ThemeColors::trayColor(accent, dark).rgba(), opaque(accentTrayColor(accent, dark)));
        }
    }
    // Literal values, because the loop compares two readings of the same source and would not
    // notice if both changed.
    setAccentSoftCoral(true);
    EXPECT_EQ(ThemeColors::trayColor(Accent::lime, false).rgba(), opaque(0x1C2800));
    EXPECT_EQ(ThemeColors::trayColor(Accent::cyan, true).rgba(), opaque(0x33F2EB));
    EXPECT_EQ(ThemeColors::trayColor(Accent::coral, false).rgba(), opaque(0xEE8A74));
    setAccentSoftCoral(saved);
}

TEST(Typefaces, WeightsAndRoleFamilies)
{
    AppScope scope;
    using W = DesignTokens::Weight;
    const std::pair<W, QFont::Weight> weights[] = {
        { W::light, QFont::Light },
        { W::regular, QFont::Normal },
        { W::medium, QFont::Medium },
        { W::semibold, QFont::DemiBold },
        { W::bold, QFont::Bold },
        { W::heavy, QFont::ExtraBold },
        { W::black, QFont::Black },
    };
    // Each weight is compared by its Qt name, so a neighbouring weight, such as Bold for
    // ExtraBold, fails.
    for (auto [weight, qt] : weights) EXPECT_EQ(Typefaces::weight(weight), qt) << int(weight);

    const QFont title = Typefaces::font(DesignTokens::Fonts::title);
    EXPECT_EQ(title.family(), "Bricolage Grotesque");
    EXPECT_EQ(title.weight(), QFont::ExtraBold);
    // The size is an argument of this role; family and weight come from the role itself.
    const QFont label = Typefaces::font(DesignTokens::Fonts::label(12));
    EXPECT_EQ(QFontInfo(label).family(), "Inter");
    EXPECT_EQ(label.weight(), QFont::DemiBold);
}
