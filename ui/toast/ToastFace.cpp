/*
 * Measures and draws the toast's card without keeping any state. height() and paint() use the same
 * insets, fonts, spacing and wrap width, so a rectangle as tall as height() says holds the text
 * paint() draws. A change to the layout in one has to be made in the other.
 */
#include "ui/toast/ToastFace.h"

#include <QPainter>
#include <QPainterPath>

#include "ui/design/ThemeColors.h"
#include "ui/design/Shapes.h"
#include "ui/design/TextDrawing.h"
#include "ui/design/Typefaces.h"

namespace bexo {

QFont ToastFace::titleFont()
{
    return Typefaces::font(DesignTokens::Fonts::text(14, DesignTokens::Weight::semibold, DesignTokens::TextStyle::body));
}

QFont ToastFace::detailFont()
{
    return Typefaces::font(DesignTokens::Fonts::text(14, DesignTokens::Weight::regular, DesignTokens::TextStyle::body));
}

qreal ToastFace::height(const QString& title, const QString& detail, qreal width)
{
    const qreal textWidth = width - 2 * kHorizontalInset;
    // With a title 20 high and a detail 20 high this gives 24 + 20 + 4 + 20 = 68; without a detail
    // the spacing goes too, leaving 44.
    qreal h = 2 * kVerticalInset + TextDrawing::height(title, titleFont(), textWidth);
    if (!detail.isEmpty()) h += kSpacing + TextDrawing::height(detail, detailFont(), textWidth);
    return h;
}

void ToastFace::paint(QPainter& painter, const QRectF& rect, const QString& title, const QString& detail,
    Appearance appearance, bool increasedContrast)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = ThemeColors::color(DesignTokens::Swatches::ink, appearance);
    const QPainterPath card = Shapes::roundedRect(rect, kCorner);
    painter.fillPath(card, ThemeColors::color(DesignTokens::Swatches::paper, appearance));
    if (increasedContrast) {
        // Inside the card's outline.
        painter.setPen(QPen(ink, 1));
        // A pen 1 wide paints half a unit to each side of its path, so moving the path in by 0.5
        // keeps the whole stroke on the card.
        painter.drawPath(Shapes::roundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), kCorner - 0.5));
    }
    const qreal textWidth = rect.width() - 2 * kHorizontalInset;
    QRectF line(rect.left() + kHorizontalInset, rect.top() + kVerticalInset, textWidth, 0);
    line.setHeight(TextDrawing::height(title, titleFont(), textWidth));
    TextDrawing::drawWrapped(painter, line, title, titleFont(), ink);
    if (!detail.isEmpty()) {
        // QRectF's bottom() is top plus height, so the detail starts exactly kSpacing below the
        // measured title.
        QRectF below(line.left(), line.bottom() + kSpacing, textWidth, 0);
        below.setHeight(TextDrawing::height(detail, detailFont(), textWidth));
        TextDrawing::drawWrapped(painter, below, detail, detailFont(), ink);
    }
    painter.restore();
}

} // namespace bexo
