#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include "QtTestApplication.h"
#include "support/ImageDifference.h"
#include "ui/cards/CardDrawing.h"
#include "ui/design/MonoDigitFont.h"

using namespace bexo;
using bexo::testing::largestChannelDifference;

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
        EXPECT_EQ(largestChannelDifference(fresh, cached), 0) << c.text << " at " << c.pixels << " px, scale " << c.scale;
        EXPECT_NE(largestChannelDifference(fresh, drawn(c.scale, [](QPainter&, const QRectF&) { })), 0)
            << c.text << ": the clock drew something";
    }
}

// Glyphs too large for the toolkit's glyph cache are laid from images
// filled once: a clock drawn again from them (the same clock, then the
// next second) shows what filling its outlines afresh shows, pixel for
// pixel, over a fill that is not flat, on opaque and translucent windows,
// at 1x and 2x, inside a clip that cuts through a digit.
TEST_F(CardDrawingTest, GlyphsLaidFromTheirImagesShowWhatTheirOutlinesShow)
{
    const QColor ink(43, 35, 32);
    const auto onFill = [](QImage::Format format, qreal scale, const QRect& clip, auto draw) {
        QImage image(QSize(420, 140) * scale, format);
        image.setDevicePixelRatio(scale);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        QLinearGradient wash(0, 0, 420, 0);
        wash.setColorAt(0, QColor(240, 200, 180, 230));
        wash.setColorAt(1, QColor(250, 244, 236));
        painter.fillRect(QRectF(0, 0, 420, 140), wash);
        painter.translate(0.25, 0.5);
        if (!clip.isEmpty()) painter.setClipRect(clip);
        draw(painter, QRectF(14.5, 10.3, 380, 110));
        return image;
    };
    for (const QImage::Format format : { QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32 })
        for (const qreal scale : { 1.0, 2.0 })
            for (const QRect& clip : { QRect(), QRect(250, 30, 61, 70) }) {
                const QFont font = displayMonoFont(96, DesignTokens::Weight::heavy);
                ClockGlyphs glyphs;
                for (const char* text : { "59:55", "59:55", "59:54", "58:45" }) {
                    const QString clock = QString::fromLatin1(text);
                    const QImage laid = onFill(format, scale, clip, [&](QPainter& p, const QRectF& rect) {
                        glyphs.draw(p, rect, clock, font, ink, Qt::AlignLeft | Qt::AlignVCenter, -2);
                    });
                    const QImage fresh = onFill(format, scale, clip, [&](QPainter& p, const QRectF& rect) {
                        CardDrawing::drawClock(p, rect, clock, font, ink, Qt::AlignLeft | Qt::AlignVCenter, -2);
                    });
                    EXPECT_EQ(laid, fresh) << text << " in format " << format << " at scale " << scale
                                           << (clip.isEmpty() ? "" : " in a clip");
                }
            }
}

// A new second repaints only the band clockChangeBand gives, from the ink
// of the first character that changes: drawing the new second into that
// band over the old one (glyphs whose ink misses the band skipped) leaves
// what a fresh drawing of the new second shows, for every digit's change.
TEST_F(CardDrawingTest, ANewSecondsBandHoldsAllTheInkThatChanges)
{
    const QColor paper(240, 232, 220), ink(43, 35, 32);
    const QRectF rect(14, 10, 292, 88);
    std::vector<std::pair<QString, QString>> changes { { "20:00", "19:59" }, { "24:50", "24:49" },
        { "1:00:00", "0:59:59" }, { "59:10", "59:09" }, { "11:11", "11:10" }, { "24:58", "14:58" },
        { "12:34", "19:04" }, { "10:00", "9:59" } };
    for (int d = 1; d <= 9; ++d)
        changes.push_back({ QStringLiteral("24:5%1").arg(d), QStringLiteral("24:5%1").arg(d - 1) });
    for (const int pixels : { 96, 70 })
        for (const qreal scale : { 1.0, 2.0 })
            for (const auto& [before, after] : changes) {
                const QFont font = displayMonoFont(pixels, DesignTokens::Weight::heavy);
                const QRect band = CardDrawing::clockChangeBand(rect, font, before, after, 0.6, -2).toAlignedRect();
                ASSERT_FALSE(band.isEmpty());
                ClockGlyphs glyphs;
                QImage onScreen(QSize(320, 110) * scale, QImage::Format_ARGB32_Premultiplied);
                onScreen.setDevicePixelRatio(scale);
                onScreen.fill(paper);
                QImage fresh = onScreen;
                {
                    QPainter p(&onScreen);
                    p.setRenderHint(QPainter::Antialiasing);
                    const QFont shown = CardDrawing::fittedClock(before, font, rect.width(), 0.6, -2);
                    glyphs.draw(p, rect, before, shown, ink, Qt::AlignLeft | Qt::AlignVCenter, -2);
                    p.setClipRect(band);
                    p.fillRect(band, paper);
                    const QFont next = CardDrawing::fittedClock(after, font, rect.width(), 0.6, -2);
                    glyphs.draw(p, rect, after, next, ink, Qt::AlignLeft | Qt::AlignVCenter, -2, band);
                }
                {
                    QPainter p(&fresh);
                    p.setRenderHint(QPainter::Antialiasing);
                    const QFont next = CardDrawing::fittedClock(after, font, rect.width(), 0.6, -2);
                    glyphs.draw(p, rect, after, next, ink, Qt::AlignLeft | Qt::AlignVCenter, -2);
                }
                EXPECT_EQ(largestChannelDifference(onScreen, fresh), 0)
                    << before.toStdString() << " to " << after.toStdString() << " at " << pixels << " px, scale " << scale;
            }
    // A last digit's change repaints that digit, not the clock.
    const QFont font = displayMonoFont(96, DesignTokens::Weight::heavy);
    const QRectF last = CardDrawing::clockChangeBand(rect, font, "24:58", "24:57", 0.6, -2);
    EXPECT_GT(last.left(), rect.left() + CardDrawing::clockInkBand(rect, font).width() / 2);
    // A first digit's change repaints that digit: the cells after it keep
    // their ink.
    const QRectF first = CardDrawing::clockChangeBand(rect, font, "24:58", "14:58", 0.6, -2);
    EXPECT_LT(first.right(), rect.left() + rect.width() / 3);
}

} // namespace
