/*
 * Pins the colours, scales and shadow values that buttons take in each state. Square icons and
 * chips are checked against full tables of active, pressed and hovered, so a change in the
 * precedence of states shows up as a failing row. The flat look is checked for fill and shrinking,
 * and the key look for its colours and for its geometry at rest and when pressed. The functions
 * under test take plain values, so no widget is built.
 */
#include <gtest/gtest.h>

#include "app/controls/ButtonLooks.h"

using namespace bexo;
using S = DesignTokens::Swatches;

namespace {

// One row of a truth table: the three input states and the swatch expected for them. Both tables
// list all eight combinations.
struct FillRow {
    bool active;
    bool pressed;
    bool hovered;
    DesignTokens::Swatch fill;
};

} // namespace

TEST(ButtonLooksTest, SquareIconFillTakesTheFirstMatchingRow)
{
    // Active is decided first, then pressed, then hovered. An active button that is hovered but
    // not pressed keeps plain coral, while an inactive one changes to the line colour on hover.
    const FillRow rows[] = {
        { true, true, true, S::coralPressed },
        { true, true, false, S::coralPressed },
        { true, false, true, S::coral },
        { true, false, false, S::coral },
        { false, true, true, S::lineStrong },
        { false, true, false, S::lineStrong },
        { false, false, true, S::line },
        { false, false, false, S::paperCard },
    };
    for (const auto& r : rows)
        EXPECT_EQ(ButtonLooks::squareIconFill(r.active, r.pressed, r.hovered), r.fill)
            << r.active << r.pressed << r.hovered;
    EXPECT_EQ(ButtonLooks::squareIconLabel(true), S::onAccent);
    EXPECT_EQ(ButtonLooks::squareIconLabel(false), S::ink);
}

TEST(ButtonLooksTest, ChipFillShowsMintTrackForAnActiveChipHoveredOrPressed)
{
    // Unlike the square icon, an active chip reacts to hover, and with the same swatch as for a
    // press. The inactive half matches the square icon's table.
    const FillRow rows[] = {
        { true, true, true, S::mintTrack },
        { true, true, false, S::mintTrack },
        { true, false, true, S::mintTrack },
        { true, false, false, S::mint },
        { false, true, true, S::lineStrong },
        { false, true, false, S::lineStrong },
        { false, false, true, S::line },
        { false, false, false, S::paperCard },
    };
    for (const auto& r : rows)
        EXPECT_EQ(ButtonLooks::chipFill(r.active, r.pressed, r.hovered), r.fill) << r.active << r.pressed << r.hovered;
}

TEST(ButtonLooksTest, FlatLookFillsAndShrinksUnlessMotionIsReduced)
{
    EXPECT_EQ(ButtonLooks::flatFill(true, true), S::lineStrong);
    EXPECT_EQ(ButtonLooks::flatFill(false, true), S::paperCard);
    // With neither state set there is no fill at all, which differs from a fill in the card
    // colour.
    EXPECT_EQ(ButtonLooks::flatFill(false, false), std::nullopt);
    EXPECT_EQ(ButtonLooks::flatScale(true, false), 0.96);
    // The second argument is reduced motion: it holds the scale at 1.0 even while pressed, so the
    // fill alone shows the press.
    EXPECT_EQ(ButtonLooks::flatScale(true, true), 1.0);
    EXPECT_EQ(ButtonLooks::flatScale(false, false), 1.0);
    EXPECT_EQ(ButtonLooks::pressScale(true, false), 0.97);
    EXPECT_EQ(ButtonLooks::pressScale(true, true), 1.0);
}

TEST(ButtonLooksTest, KeyLookSinksAndTightensItsShadowWhilePressed)
{
    EXPECT_EQ(ButtonLooks::keyFace(PillLook::coral), S::coral);
    EXPECT_EQ(ButtonLooks::keyLabel(PillLook::coral), S::onAccent);
    EXPECT_EQ(ButtonLooks::keyFace(PillLook::ink), S::ink);
    EXPECT_EQ(ButtonLooks::keyLabel(PillLook::ink), S::paper);
    EXPECT_FALSE(ButtonLooks::isKeyLook(PillLook::outline));

    // The two ends of the press: at (0, 0) the key rests, at (1, 1) it is fully down. The face
    // sinks by 3 while the shadow gets fainter, smaller and closer.
    const auto up = KeyGeometry::at(0, 0);
    const auto down = KeyGeometry::at(1, 1);
    EXPECT_EQ(up.faceOffset, 0);
    EXPECT_EQ(down.faceOffset, 3);
    EXPECT_DOUBLE_EQ(up.highlightOpacity, 0.12);
    EXPECT_DOUBLE_EQ(down.highlightOpacity, 0.20);
    EXPECT_DOUBLE_EQ(up.shadowOpacity, 0.32);
    EXPECT_DOUBLE_EQ(down.shadowOpacity, 0.18);
    EXPECT_DOUBLE_EQ(up.shadowRadius, 6);
    EXPECT_DOUBLE_EQ(down.shadowRadius, 2);
    EXPECT_DOUBLE_EQ(up.shadowOffsetY, 4);
    EXPECT_DOUBLE_EQ(down.shadowOffsetY, 1);
    // A spring back past rest lifts the face a little above it.
    EXPECT_LT(KeyGeometry::at(-0.1, 0).faceOffset, 0);
}
