#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include "QtTestApplication.h"
#include "ui/design/TextDrawing.h"
#include "ui/design/Typefaces.h"

using namespace bexo;

namespace {

struct TextDrawingTest : bexo::testing::QtApplicationTest { };

QImage drawn(const std::function<void(QPainter&)>& draw)
{
    QImage image(240, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    draw(painter);
    return image;
}

} // namespace

// A line is fitted and cut once and drawn from what was kept after: each
// line, met again among many others, at another width, in another font or
// with other text, still shows what fitting and cutting it afresh shows.
TEST_F(TextDrawingTest, ALineDrawnAgainShowsWhatFittingAndCuttingItAfreshShows)
{
    const QFont body = Typefaces::font(DesignTokens::Fonts::bodyStrong);
    QFont points = body;
    points.setPointSizeF(13);
    QFont bold = body;
    bold.setBold(!body.bold());
    struct Line {
        QString text;
        QFont font;
        qreal width;
        qreal minimumScale;
    };
    std::vector<Line> lines {
        { "Ends 03:32", body, 200, 1 },
        { "Ends 03:32", body, 40, 1 }, // cut
        { "Ends 03:32", bold, 200, 1 },
        { "Ends 03:32", points, 60, 0.6 }, // shrunk, in points
        { "Ends 03:32", body, 60, 0.7 }, // shrunk, in pixels
        { "Ends 03:33", body, 200, 1 },
        { "Focus block 3 of 4, a long phase line", body, 120, 0.8 }, // shrunk to its floor, then cut
    };
    // More lines than are kept, so the first ones are made again.
    for (int i = 0; i < 20; ++i) lines.push_back({ QString("Line %1").arg(i), body, 200, 1 });
    const auto afresh = [](const Line& line) {
        return drawn([&](QPainter& painter) {
            const QFont fitted = TextDrawing::fitted(line.text, line.font, line.width, line.minimumScale);
            painter.setFont(fitted);
            painter.setPen(Qt::black);
            painter.drawText(QRectF(0, 0, line.width, 40), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                QFontMetricsF(fitted).elidedText(line.text, Qt::ElideRight, line.width));
        });
    };
    for (int round = 0; round < 2; ++round)
        for (const Line& line : lines) {
            const QImage kept = drawn([&](QPainter& painter) {
                TextDrawing::drawLine(painter, QRectF(0, 0, line.width, 40), line.text, line.font, Qt::black,
                    Qt::AlignLeft | Qt::AlignVCenter, line.minimumScale);
            });
            EXPECT_EQ(kept, afresh(line)) << line.text.toStdString() << " at " << line.width << " round " << round;
        }
}

// A repaint of a few columns leaves out the lines whose ink it misses, and
// draws those it meets as a whole paint draws them there: a line set from
// the left, the right or the centre, with each glyph's overhang.
TEST_F(TextDrawingTest, ARepaintLeavesOutOnlyLinesItsColumnsMiss)
{
    const QFont body = Typefaces::font(DesignTokens::Fonts::bodyStrong);
    QFont italic = body;
    italic.setItalic(true);
    const QRectF line(10, 5, 220, 30);
    const QColor ink(40, 30, 30);
    for (const QFont& font : { body, italic })
        for (const Qt::Alignment across : { Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter })
            for (const QString& text : { QString("Ends 07:23"), QString("fffjjj W") })
                for (int left = 0; left < 240; left += 6) {
                    const QRect columns(left, 0, 6, 40);
                    const auto paint = [&](const QRectF& repainted) {
                        return drawn([&](QPainter& painter) {
                            painter.setClipRect(columns);
                            TextDrawing::drawLine(painter, line, text, font, ink, across | Qt::AlignVCenter, 1, repainted);
                        });
                    };
                    EXPECT_EQ(paint(QRectF(columns)), paint(QRectF()))
                        << text.toStdString() << " set " << int(across) << ", columns from " << left;
                }
}

// A view that keeps its lines laid out draws them as the toolkit draws
// them afresh, in every font, alignment and rectangle (one too low for its
// line clips it), met again after others pushed it out or not.
TEST_F(TextDrawingTest, ALineFromItsKeptLayoutShowsWhatDrawingItAfreshShows)
{
    const QFont body = Typefaces::font(DesignTokens::Fonts::bodyStrong);
    QFont italic = body;
    italic.setItalic(true);
    QFont points = body;
    points.setPointSizeF(13);
    const QFont caption = Typefaces::font(DesignTokens::Fonts::caption(12));
    const QString texts[] = { "Ends 07:23", "Timer", "Focus block 3 of 4", "Termina 07:23 · ñ", "ffi fl W" };
    const Qt::Alignment alignments[] = { Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignRight | Qt::AlignVCenter,
        Qt::AlignHCenter | Qt::AlignVCenter, Qt::AlignLeft | Qt::AlignBottom, Qt::AlignLeft | Qt::AlignTop,
        Qt::AlignVCenter };
    const QRectF rects[] = { QRectF(0, 0, 220, 40), QRectF(3.5, 2.25, 180, 11) };
    LaidLines laid;
    for (int round = 0; round < 2; ++round)
        for (const QFont& font : { body, italic, points, caption })
            for (const QString& text : texts)
                for (const Qt::Alignment alignment : alignments)
                    for (const QRectF& rect : rects) {
                        const auto draw = [&](LaidLines* kept) {
                            return drawn([&](QPainter& painter) {
                                painter.translate(0.5, 0.25);
                                TextDrawing::drawLine(painter, rect, text, font, Qt::black, alignment, 1, {}, kept);
                            });
                        };
                        EXPECT_EQ(draw(&laid), draw(nullptr))
                            << text.toStdString() << " in " << font.family().toStdString() << " aligned "
                            << int(alignment) << " in a rect " << rect.height() << " high, round " << round;
                    }
}
