#include <gtest/gtest.h>

#include <algorithm>

#include <QImage>
#include <QPainter>

#include "QtTestApplication.h"
#include "ui/cards/CardDrawing.h"
#include "ui/design/MonoDigitFont.h"

using namespace bexo;

namespace {

struct CardDrawingTest : bexo::testing::QtApplicationTest { };

struct ClockCase {
    const char* text;
    int pixels;
    qreal tracking;
    Qt::Alignment alignment;
    qreal scale;
};

template <typename Draw> QImage drawn(qreal scale, Draw draw)
{
    QImage image(QSize(420, 140) * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(QColor(240, 232, 220));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // A card's clock sits at a fractional place, as in a layout.
    painter.translate(0.25, 0.5);
    draw(painter, QRectF(14.5, 10.3, 380, 110));
    return image;
}

int largestDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({ largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                std::abs(qBlue(p) - qBlue(q)) });
        }
    return largest;
}

// The card draws its clock from glyphs laid out once per font; what it
// draws is what drawing each character afresh draws, pixel for pixel,
// through a change of font (a clock fitted smaller, another size) and of
// the characters shown.
TEST_F(CardDrawingTest, ClockGlyphsDrawWhatDrawingEachCharacterDraws)
{
    const ClockCase cases[] = {
        { "59:55", 96, -2, Qt::AlignLeft | Qt::AlignVCenter, 1 },
        { "59:54", 96, -2, Qt::AlignLeft | Qt::AlignVCenter, 1 },
        { "1:00:00", 80, -2, Qt::AlignLeft | Qt::AlignVCenter, 1 },
        { "24:58", 96, -2, Qt::AlignLeft | Qt::AlignVCenter, 1.5 },
        { "7:05", 58, 0, Qt::AlignHCenter | Qt::AlignVCenter, 2 },
        { "10:41", 44, 1.5, Qt::AlignRight | Qt::AlignVCenter, 1.25 },
        { "-0:03", 96, -2, Qt::AlignLeft | Qt::AlignVCenter, 1 },
    };
    ClockGlyphs glyphs;
    for (const ClockCase& c : cases) {
        const QFont font = displayMonoFont(c.pixels, DesignTokens::Weight::heavy);
        const QString text = QString::fromLatin1(c.text);
        const QColor ink(43, 35, 32);
        const QImage fresh = drawn(c.scale, [&](QPainter& p, const QRectF& rect) {
            CardDrawing::drawClock(p, rect, text, font, ink, c.alignment, c.tracking);
        });
        const QImage cached = drawn(c.scale, [&](QPainter& p, const QRectF& rect) {
            glyphs.draw(p, rect, text, font, ink, c.alignment, c.tracking);
        });
        EXPECT_EQ(largestDifference(fresh, cached), 0) << c.text << " at " << c.pixels << " px, scale " << c.scale;
        EXPECT_NE(largestDifference(fresh, drawn(c.scale, [](QPainter&, const QRectF&) { })), 0)
            << c.text << ": the clock drew something";
    }
}

} // namespace
