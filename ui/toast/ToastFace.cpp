#include "ui/toast/ToastFace.h"

#include <QPainter>
#include <QPainterPath>

#include "ui/design/SoftColors.h"
#include "ui/design/SoftShape.h"
#include "ui/design/SoftText.h"
#include "ui/design/SoftTypeface.h"

namespace bexo {

QFont ToastFace::titleFont()
{
    return SoftTypeface::font(DesignTokens::Fonts::text(14, DesignTokens::Weight::semibold, DesignTokens::TextStyle::body));
}

QFont ToastFace::detailFont()
{
    return SoftTypeface::font(DesignTokens::Fonts::text(14, DesignTokens::Weight::regular, DesignTokens::TextStyle::body));
}

qreal ToastFace::height(const QString& title, const QString& detail, qreal width)
{
    const qreal textWidth = width - 2 * kHorizontalInset;
    qreal h = 2 * kVerticalInset + SoftText::height(title, titleFont(), textWidth);
    if (!detail.isEmpty()) h += kSpacing + SoftText::height(detail, detailFont(), textWidth);
    return h;
}

void ToastFace::paint(QPainter& painter, const QRectF& rect, const QString& title, const QString& detail,
    Appearance appearance, bool increasedContrast)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = SoftColors::color(DesignTokens::Swatches::ink, appearance);
    const QPainterPath card = SoftShape::roundedRect(rect, kCorner);
    painter.fillPath(card, SoftColors::color(DesignTokens::Swatches::paper, appearance));
    if (increasedContrast) {
        // Inside the card's outline.
        painter.setPen(QPen(ink, 1));
        painter.drawPath(SoftShape::roundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), kCorner - 0.5));
    }
    const qreal textWidth = rect.width() - 2 * kHorizontalInset;
    QRectF line(rect.left() + kHorizontalInset, rect.top() + kVerticalInset, textWidth, 0);
    line.setHeight(SoftText::height(title, titleFont(), textWidth));
    SoftText::drawWrapped(painter, line, title, titleFont(), ink);
    if (!detail.isEmpty()) {
        QRectF below(line.left(), line.bottom() + kSpacing, textWidth, 0);
        below.setHeight(SoftText::height(detail, detailFont(), textWidth));
        SoftText::drawWrapped(painter, below, detail, detailFont(), ink);
    }
    painter.restore();
}

} // namespace bexo
