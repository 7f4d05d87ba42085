/*
 * Probes outline paths with points just inside and just outside the expected edge, compares digit
 * widths, and reads pixels back from tinted icons. The path test runs without an application
 * object. The font and icon tests construct a KitApp first and keep it alive until they end.
 */
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>

#include "controls/KitTestSupport.h"
#include "ui/design/MonoDigitFont.h"
#include "ui/design/Icons.h"
#include "ui/design/Shapes.h"

using namespace bexo;

TEST(ShapesTest, ContinuousCornersEaseInFurtherThanACircularArc)
{
    const QRectF rect(0, 0, 200, 100);
    const QPainterPath path = Shapes::roundedRect(rect, 16);
    EXPECT_NEAR(path.boundingRect().left(), 0, 1e-9);
    EXPECT_NEAR(path.boundingRect().right(), 200, 1e-9);
    EXPECT_NEAR(path.boundingRect().bottom(), 100, 1e-9);
    // Each corner leaves the straight edge 1.53 radii from the corner point
    // and eases round in three curves, instead of one quarter circle.
    int curves = 0;
    // A cubic in a QPainterPath is one CurveToElement followed by two data elements, so counting
    // that type alone counts each curve once.
    for (int i = 0; i < path.elementCount(); ++i)
        if (path.elementAt(i).type == QPainterPath::CurveToElement) ++curves;
    EXPECT_EQ(curves, 4 * 3);
    // With radius 16 the eased part ends at 16 * 1.53 = 24.5, so x = 25.6 lies on the straight
    // edge and a point only 0.05 below it is already inside.
    EXPECT_TRUE(path.contains(QPointF(16 * 1.6, 0.05)));
    // Across the corner it passes where a circular corner would.
    EXPECT_TRUE(path.contains(QPointF(16 * 0.35, 16 * 0.35)));
    // A circular arc crosses the diagonal at 1 - 1/√2 = 0.293 radii, here 4.7. The probes sit on
    // either side of it: 5.6 inside, 4 outside.
    EXPECT_FALSE(path.contains(QPointF(16 * 0.25, 16 * 0.25)));
    EXPECT_TRUE(path.contains(QPointF(100, 50)));
    EXPECT_FALSE(path.contains(QPointF(0.5, 0.5)));

    // Too small for the eased corner: the largest circular one that fits.
    const QPainterPath small = Shapes::roundedRect(QRectF(0, 0, 30, 30), 12);
    // Two eased corners would need 2 * 1.53 * 12 = 36.7 along a side of 30.
    EXPECT_TRUE(small.contains(QPointF(15, 15)));
    EXPECT_FALSE(small.contains(QPointF(1, 1)));
    // A null rectangle gives an empty path. A zero radius keeps the corner square, so a point 0.2
    // from it is still inside.
    EXPECT_TRUE(Shapes::roundedRect(QRectF(), 8).isEmpty());
    EXPECT_TRUE(Shapes::roundedRect(rect, 0).contains(QPointF(0.2, 0.2)));
    const QPainterPath capsule = Shapes::capsule(QRectF(0, 0, 100, 28));
    // The ends are half circles of radius 14, which cross the diagonal about 4.1 in, so (1, 1)
    // falls outside.
    EXPECT_TRUE(capsule.contains(QPointF(14, 14)));
    EXPECT_FALSE(capsule.contains(QPointF(1, 1)));
}

TEST(ShapesTest, ClockFontsKeepTheDisplayFaceAndEqualDigitCells)
{
    test::KitApp app;
    const QFont display = displayMonoFont(40, DesignTokens::Weight::heavy);
    // QFontInfo reports the face that was really matched, while QFont repeats the one asked for,
    // so a silent fallback shows up only here.
    EXPECT_EQ(QFontInfo(display).family(), "Bricolage Grotesque");
    EXPECT_EQ(display.pixelSize(), 40);
    // In a proportional face "1" is usually narrower than "0". Equal cells keep a clock from
    // shifting as its digits change.
    EXPECT_DOUBLE_EQ(MonoDigits::width("11:11", display), MonoDigits::width("00:00", display));
    EXPECT_DOUBLE_EQ(MonoDigits::width("1", display), MonoDigits::width("8", display));
    const QFont system = roundedMonoFont(13, DesignTokens::Weight::semibold);
    EXPECT_EQ(system.pixelSize(), 13);
    EXPECT_EQ(system.weight(), QFont::DemiBold);
}

TEST(ShapesTest, IconsAreFoundByNameTintedAndCutOutWhereTheyAreWhite)
{
    test::KitApp app;
    for (const char* name : { "chevron.right", "plus", "minus", "play.fill", "questionmark.circle.fill" })
        EXPECT_TRUE(Icons::has(name)) << name;
    // Lookup is exact: a different case, a relative path or an empty name finds nothing.
    for (const char* name : { "no.such.symbol", "../fonts/Inter-OFL", "", "Chevron.Right" })
        EXPECT_FALSE(Icons::has(name)) << name;
    EXPECT_TRUE(Icons::image("no.such.symbol", 12, DesignTokens::Weight::bold, Qt::red).isNull());

    const QImage dot = Icons::image("questionmark.circle.fill", 20, DesignTokens::Weight::regular, QColor(255, 0, 0));
    ASSERT_FALSE(dot.isNull());
    EXPECT_EQ(dot.width(), int(Icons::side(20)));
    // The ring of the circle is the colour; the question mark inside is open.
    const QColor ring = dot.pixelColor(dot.width() / 2, 2);
    EXPECT_EQ(ring.red(), 255);
    EXPECT_EQ(ring.green(), 0);
    // Smoothing at the rim may leave this pixel short of fully opaque, hence a bound instead of
    // 255.
    EXPECT_GT(ring.alpha(), 200);
    int open = 0;
    // Walks down the middle column but skips the first five and last four rows, where clear pixels
    // outside the circle would be counted as part of the question mark.
    for (int y = 0; y < dot.height(); ++y)
        if (dot.pixelColor(dot.width() / 2, y).alpha() < 40 && y > 4 && y < dot.height() - 4) ++open;
    EXPECT_GT(open, 0);
}
