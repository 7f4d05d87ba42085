#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include <QApplication>
#include <QImage>

#include "QtTestApplication.h"
#include "ui/tray/TrayIconRing.h"

using namespace bexo;
using namespace bexo::testing;

namespace {

struct TrayIconRingTest : QtApplicationTest { };

// Pixels of a 1× image that the stroke paints, in logical coordinates: the
// faint disc under the smile and the faint track under the ring stay below.
int painted(const QImage& image, QRect within = {})
{
    if (within.isNull()) within = image.rect();
    int count = 0;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (qAlpha(image.pixel(x, y)) > 100) ++count;
    return count;
}

bool paintedAt(const QImage& image, QPointF p)
{
    return qAlpha(image.pixel(int(p.x()), int(p.y()))) > 128;
}

const QColor kInk(0xEE, 0x8A, 0x74);

} // namespace

TEST_F(TrayIconRingTest, MarkImagesAreTwentyTwoSquareWithOrWithoutTheDot)
{
    for (bool awake : { false, true }) {
        const QImage image = TrayIconRing::image(0, 0, 1, awake, kInk, 2);
        EXPECT_EQ(image.size(), QSize(44, 44));
        EXPECT_EQ(image.deviceIndependentSize(), QSizeF(22, 22));
    }
}

TEST_F(TrayIconRingTest, RingSweepLimits)
{
    // Nothing left: no ring at all; keep-awake leaves only its dot.
    EXPECT_EQ(painted(TrayIconRing::image(0, 1, 0, false, kInk, 1)), 0);
    const QImage dotOnly = TrayIconRing::image(0, 1, 0, true, kInk, 1);
    const int dot = painted(dotOnly);
    EXPECT_GT(dot, 4);
    // The dot sits 1.2 in from the bottom-right corner, 4.4 across.
    EXPECT_EQ(painted(dotOnly, QRect(16, 16, 6, 6)), dot);

    // The top of the circle is painted only for a full ring, also within
    // 0.02 of a full turn.
    const double r = 22 * 0.315;
    const QPointF top(11, 11 - r);
    EXPECT_TRUE(paintedAt(TrayIconRing::image(0, 1, 1, false, kInk, 1), top));
    EXPECT_TRUE(paintedAt(TrayIconRing::image(0, 1, 1 - 0.015 / (2 * std::numbers::pi), false, kInk, 1), top));
    EXPECT_FALSE(paintedAt(TrayIconRing::image(0, 1, 0.5, false, kInk, 1), top));
    // Half a ring is centred on the bottom.
    const QImage half = TrayIconRing::image(0, 1, 0.5, false, kInk, 1);
    EXPECT_TRUE(paintedAt(half, QPointF(11, 11 + r)));
    EXPECT_TRUE(paintedAt(half, QPointF(11 - r, 11.5)));
    EXPECT_TRUE(paintedAt(half, QPointF(11 + r, 11.5)));
}

TEST_F(TrayIconRingTest, TheSmileSitsOnAFaintDiscAndTheRingOnAFaintTrack)
{
    const auto alphaAt = [](const QImage& image, QPointF p) { return qAlpha(image.pixel(int(p.x()), int(p.y()))); };
    // At rest the middle of the face is the disc's, not the stroke's.
    const QImage rest = TrayIconRing::image(0, 0, 1, false, kInk, 1);
    EXPECT_GT(alphaAt(rest, QPointF(11, 7)), 40);
    EXPECT_LT(alphaAt(rest, QPointF(11, 7)), 100);
    // A quarter left: the top of the circle shows the track only; the
    // middle stays clear once the smile has become the ring.
    const double r = 22 * 0.315;
    const QImage quarter = TrayIconRing::image(0, 1, 0.25, false, kInk, 1);
    EXPECT_GT(alphaAt(quarter, QPointF(11, 11 - r)), 40);
    EXPECT_LT(alphaAt(quarter, QPointF(11, 11 - r)), 100);
    EXPECT_EQ(alphaAt(quarter, QPointF(11, 11)), 0);
}

TEST_F(TrayIconRingTest, TheSmileOpensAtTheTopAndSagsDeeper)
{
    const QImage rest = TrayIconRing::image(0, 0, 1, false, kInk, 1);
    EXPECT_FALSE(paintedAt(rest, QPointF(11, 3)));
    EXPECT_TRUE(paintedAt(rest, QPointF(11, 11 - 1.1 + 6.93)));
    // Full sag: a larger circle lifted higher, its bottom a little lower.
    const QImage sagged = TrayIconRing::image(1, 0, 1, false, kInk, 1);
    EXPECT_TRUE(paintedAt(sagged, QPointF(11, 11 - 3.74 + 8.91)));
}

TEST_F(TrayIconRingTest, ClockImageSizeRule)
{
    const QString text = QStringLiteral("24:13");
    const QSizeF plain = TrayIconRing::clockImageSize(text, false);
    const QSizeF awake = TrayIconRing::clockImageSize(text, true);
    EXPECT_EQ(plain.width(), std::ceil(TrayIconRing::clockTextWidth(text)) + 2);
    EXPECT_EQ(awake.width(), plain.width() + 10);
    EXPECT_EQ(plain.height(), 22); // one line of 13-pixel text is lower than 22
    const QImage image = TrayIconRing::clockImage(text, false, kInk, 1);
    EXPECT_EQ(image.size(), QSize(int(plain.width()), 22));

    // Digits take equal cells: every time of one shape is as wide.
    EXPECT_EQ(TrayIconRing::clockTextWidth("11:11"), TrayIconRing::clockTextWidth("00:00"));
    EXPECT_EQ(TrayIconRing::clockTextWidth("1:11:11"), TrayIconRing::clockTextWidth("8:88:88"));

    // The text is centred vertically: as much room above as below.
    int first = -1, last = -1;
    for (int y = 0; y < image.height(); ++y)
        if (painted(image, QRect(0, y, image.width(), 1)) > 0) {
            if (first < 0) first = y;
            last = y;
        }
    ASSERT_GE(first, 0);
    EXPECT_LE(std::abs(first - (image.height() - 1 - last)), 3);
}

TEST_F(TrayIconRingTest, TheIconDrawsTheSameImageAtTheTraysSize)
{
    TrayIconImage mark;
    mark.tint = 0xEE8A74;
    mark.morph = 1;
    mark.progress = 0.5;
    const QIcon icon = TrayIconRing::icon(mark);
    const QImage drawn = icon.pixmap(QSize(22, 22)).toImage();
    const QImage direct = TrayIconRing::render(mark, 1);
    EXPECT_EQ(painted(drawn), painted(direct));

    TrayIconImage clock;
    clock.kind = TrayIconImage::Kind::clock;
    clock.clockText = "24:13";
    clock.tint = 0xEE8A74;
    EXPECT_EQ(TrayIconRing::size(clock), TrayIconRing::clockImageSize("24:13", false));
    EXPECT_GT(painted(TrayIconRing::icon(clock).pixmap(QSize(64, 64)).toImage()), 0);
}
