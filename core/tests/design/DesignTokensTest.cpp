/*
 * Holds the design tokens to their expected values: swatches, phase paints, font roles, measures
 * and motion, along with the contrast formula. Most tests walk a table of literal values and
 * compare it with the constants, so a deliberate change to a token has to be made here as well.
 * The contrast tests instead work out expected ratios from the luminance formula. Nothing here
 * changes shared state, so the tests can run in any order.
 */
#include "core/design/DesignTokens.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

namespace bexo {
namespace {

using namespace DesignTokens;

TEST(DesignTokensTest, SwatchesMatchTheTableInDeclaredOrder)
{
    // The name serves twice, as an expected value and as the trace that tells which swatch failed.
    struct Row {
        const char* name;
        std::uint32_t light, dark;
    };
    const Row rows[] = {
        { "paper", 0xFBF4EA, 0x1E1917 },
        { "paperDeep", 0xF3EADF, 0x241E1B },
        { "paperCard", 0xEFE4D6, 0x2B2320 },
        { "line", 0xE5D8C9, 0x3A302B },
        { "lineStrong", 0xD8C9B8, 0x4A3F39 },
        { "ink", 0x2B2320, 0xFBF4EA },
        { "inkSoft", 0x5C4F48, 0xD9CCBF },
        { "inkMuted", 0x7A6B63, 0xA8998F },
        { "coral", 0xEE8A74, 0xE3826D },
        { "coralPressed", 0xB5523F, 0xB5523F },
        { "onPressed", 0xFBF4EA, 0xFBF4EA },
        { "coralWash", 0xF7CFC3, 0x3A2620 },
        { "coralInk", 0x8F3F30, 0xF2A08E },
        { "mint", 0xCFE7DC, 0x22332C },
        { "mintDeep", 0x4C8572, 0x6FA893 },
        { "mintInk", 0x3B6B5B, 0xA9D3C1 },
        { "mintTrack", 0xA9CFBF, 0x34483F },
        { "dusk", 0xE4DEF0, 0x2C2840 },
        { "duskInk", 0x5F5492, 0xBDB3E3 },
        { "duskTrack", 0xD3CCE6, 0x3D3858 },
        { "onAccent", 0x2B2320, 0x2B2320 },
        { "sticker", 0xFFFFFF, 0xFFFFFF },
    };
    // Fatal, because the loop indexes both lists by the same position. A swatch added or moved in
    // Swatches::all needs the same change in these rows.
    ASSERT_EQ(std::size(rows), Swatches::all.size());
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].name);
        EXPECT_EQ(Swatches::all[i].name, rows[i].name);
        EXPECT_EQ(Swatches::all[i].swatch.light, rows[i].light);
        EXPECT_EQ(Swatches::all[i].swatch.dark, rows[i].dark);
    }
}

TEST(DesignTokensTest, SwatchResolvesByAppearanceAndFallsBackToLight)
{
    EXPECT_EQ(Swatches::paper.resolved(Appearance::dark), 0x1E1917u);
    EXPECT_EQ(Swatches::paper.resolved(Appearance::light), 0xFBF4EAu);
    // With no appearance known the light value is used.
    EXPECT_EQ(Swatches::paper.resolved(std::nullopt), 0xFBF4EAu);
    EXPECT_EQ(Swatches::coral.hex(true), 0xE3826Du);
    EXPECT_EQ(Swatches::coral.hex(false), 0xEE8A74u);
    // These are the four swatches whose light and dark values agree in the table above, so they
    // look the same in either appearance.
    for (auto fixed : { Swatches::onAccent, Swatches::coralPressed, Swatches::onPressed, Swatches::sticker })
        EXPECT_EQ(fixed.resolved(Appearance::dark), fixed.resolved(Appearance::light));
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((Swatch { 1, 2 }), (Swatch { 1, 2 }));
    // A difference in the dark value alone must make two swatches unequal.
    EXPECT_NE((Swatch { 1, 2 }), (Swatch { 1, 3 }));
}

TEST(DesignTokensTest, PhasePaints)
{
    // Work uses two different swatches in the first two places, coral and its ink; both breaks
    // repeat their ink swatch there.
    EXPECT_EQ(paint(PomodoroPhase::work),
        (PhasePaint { Swatches::coral, Swatches::coralInk, Swatches::line, Swatches::coralWash }));
    EXPECT_EQ(paint(PomodoroPhase::shortBreak),
        (PhasePaint { Swatches::mintInk, Swatches::mintInk, Swatches::mintTrack, Swatches::mint }));
    EXPECT_EQ(paint(PomodoroPhase::longBreak),
        (PhasePaint { Swatches::duskInk, Swatches::duskInk, Swatches::duskTrack, Swatches::dusk }));
}

TEST(DesignTokensTest, ContrastFollowsWcag)
{
    // White has luminance 1 and black 0, so the ratio is 1.05 / 0.05 = 21. Swapping the arguments
    // gives the same result, as the lighter colour is always the one divided.
    EXPECT_DOUBLE_EQ(contrast(0xFFFFFF, 0x000000), 21.0);
    EXPECT_DOUBLE_EQ(contrast(0x000000, 0xFFFFFF), 21.0);
    // Equal colours give exactly 1, black included, where the added 0.05 prevents a division of
    // zero by zero.
    for (std::uint32_t x : { 0x000000u, 0x2B2320u, 0xEE8A74u, 0xFFFFFFu }) EXPECT_DOUBLE_EQ(contrast(x, x), 1.0);
    const double inkOnPaper = contrast(0x2B2320, 0xFBF4EA);
    EXPECT_DOUBLE_EQ(inkOnPaper, contrast(0xFBF4EA, 0x2B2320));
    EXPECT_NEAR(inkOnPaper, 14.1, 0.1);

    // Blue channel 10 is on the linear side of the threshold, 11 on the power side.
    const auto expected = [](double linear) { return (0.0722 * linear + 0.05) / 0.05; };
    // 10 / 255 is about 0.0392 and 11 / 255 about 0.0431, one on each side of the switch between
    // the two formulas. The formulas nearly agree there, so a looser tolerance than 1e-12 could
    // hide the wrong branch. Blue alone is set, which leaves 0.0722 as the sole weight.
    EXPECT_NEAR(contrast(0x00000A, 0x000000), expected(10 / 255.0 / 12.92), 1e-12);
    EXPECT_NEAR(contrast(0x00000B, 0x000000), expected(std::pow((11 / 255.0 + 0.055) / 1.055, 2.4)), 1e-12);
}

TEST(DesignTokensTest, FontRolesAndTextSetting)
{
    struct Row {
        const char* name;
        FontRole role;
        Face face;
        double size;
        Weight weight;
        TextStyle style;
    };
    // The first two rows pass size, weight and style through from the caller. The other functions
    // take a size and fix the rest, while title, body and bodyStrong are constants with a fixed
    // size too.
    const Row rows[] = {
        { "display", Fonts::display(13, Weight::medium, TextStyle::callout), Face::display, 13, Weight::medium,
            TextStyle::callout },
        { "text", Fonts::text(11, Weight::bold, TextStyle::caption2), Face::text, 11, Weight::bold,
            TextStyle::caption2 },
        { "hero", Fonts::hero(120), Face::display, 120, Weight::heavy, TextStyle::largeTitle },
        { "phaseWord", Fonts::phaseWord(40), Face::display, 40, Weight::heavy, TextStyle::largeTitle },
        { "listNumber", Fonts::listNumber(18), Face::display, 18, Weight::bold, TextStyle::title3 },
        { "pill", Fonts::pill(17), Face::display, 17, Weight::heavy, TextStyle::headline },
        { "title", Fonts::title, Face::display, 22, Weight::heavy, TextStyle::title2 },
        { "body", Fonts::body, Face::text, 15, Weight::regular, TextStyle::body },
        { "bodyStrong", Fonts::bodyStrong, Face::text, 15, Weight::semibold, TextStyle::body },
        { "button", Fonts::button(14), Face::text, 14, Weight::semibold, TextStyle::body },
        { "label", Fonts::label(12), Face::text, 12, Weight::semibold, TextStyle::footnote },
        { "caption", Fonts::caption(11), Face::text, 11, Weight::regular, TextStyle::caption },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The final true is written here rather than in the rows because it is expected of every
        // role listed.
        EXPECT_EQ(row.role, (FontRole { row.face, row.size, row.weight, row.style, true }));
    }
    EXPECT_EQ(Typeface::family(Face::display), "Bricolage Grotesque");
    EXPECT_EQ(Typeface::family(Face::text), "Inter");
    // The limit is inclusive: 160 already gets the tighter -3, and 159.5 still gets -2.
    EXPECT_EQ(heroTracking(160), -3);
    EXPECT_EQ(heroTracking(200), -3);
    EXPECT_EQ(heroTracking(159.5), -2);
    // Exact comparison works because the same decimal literal gives the same double.
    EXPECT_EQ(heroLineHeight, 0.82);
}

TEST(DesignTokensTest, MetricsAndMotion)
{
    // Rows carry no names, so a failure reports a position counted from zero: "row 6" is
    // Space::xxs, after the six radii. Inserting a row shifts the numbers that follow.
    const std::pair<double, double> values[] = {
        { Radius::lengthChip, 12 },
        { Radius::chip, 14 },
        { Radius::group, 16 },
        { Radius::popover, 18 },
        { Radius::card, 20 },
        { Radius::sheet, 28 },
        { Space::xxs, 4 },
        { Space::xs, 8 },
        { Space::sm, 10 },
        { Space::md, 16 },
        { Space::lg, 24 },
        { Space::xl, 32 },
        { Space::xxl, 64 },
        { Space::companionMargin, 24 },
        { Space::companionTop, 64 },
        { Space::companionBottom, 40 },
        { Space::popoverVertical, 18 },
        { Space::popoverHorizontal, 20 },
        { Size::iconButton, 44 },
        { Size::computerIconButton, 30 },
        { Size::computerRowButton, 32 },
        { Size::computerButton, 34 },
        { Size::computerStart, 44 },
        { Size::computerRow, 48 },
        { Size::popoverWidth, 360 },
        { Size::play, 96 },
        { Size::pause, 72 },
        { Size::alarmStop, 84 },
        { Size::pillButton, 60 },
        { Size::hudHeight, 40 },
        { Size::hudProgress, 3 },
        { Size::progressBar, 4 },
        { Size::dashWidth, 16 },
        { Size::dashHeight, 5 },
        { Size::outline, 1.5 },
        { Size::hairline, 1 },
        { Motion::pauseUndo, 5.0 },
    };
    for (std::size_t i = 0; i < std::size(values); ++i) EXPECT_EQ(values[i].first, values[i].second) << "row " << i;
    EXPECT_EQ(Motion::fade.kind, Animation::Kind::easeOut);
    EXPECT_EQ(Motion::fade.duration, 0.25);
    // Compared as a whole value, so the two zeros are part of the expectation as well as the
    // spring's own numbers.
    EXPECT_EQ(Motion::sheet, (Animation { Animation::Kind::spring, 0, 0.45, 0.85, 0 }));
}

TEST(DesignTokensTest, ContrastWeighsEachChannel)
{
    using DesignTokens::contrast;
    // White, black and grey cannot reveal mixed-up weights, because the three weights add up to 1
    // and such colours have equal channels. Pure red, green and blue isolate one weight each.
    EXPECT_NEAR(contrast(0xFF0000, 0x000000), (0.2126 + 0.05) / 0.05, 1e-9);
    EXPECT_NEAR(contrast(0x00FF00, 0x000000), (0.7152 + 0.05) / 0.05, 1e-9);
    EXPECT_NEAR(contrast(0x0000FF, 0x000000), (0.0722 + 0.05) / 0.05, 1e-9);
}

} // namespace
} // namespace bexo
