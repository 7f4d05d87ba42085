/*
 * Measures a symbol and a text as one group and paints that group centred in a button. idealSize
 * adds up the parts at full font size; draw adds the same parts again inside the rectangle it is
 * given and shrinks the text where they do not fit. Both take the symbol's side from Icons::side,
 * so the measured and the drawn widths agree.
 */
#include "ui/controls/ButtonLabel.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QPainter>

#include "ui/design/Icons.h"
#include "ui/design/TextDrawing.h"
#include "ui/design/Typefaces.h"

namespace bexo {

ButtonLabel ButtonLabel::symbolOnly(std::string name, qreal size, DesignTokens::Weight weight, QSizeF frame)
{
    ButtonLabel label;
    label.symbol = std::move(name);
    label.symbolSize = size;
    label.symbolWeight = weight;
    label.frame = frame;
    return label;
}

ButtonLabel ButtonLabel::textOnly(QString text, DesignTokens::FontRole font)
{
    ButtonLabel label;
    label.text = std::move(text);
    label.font = font;
    return label;
}

QSizeF ButtonLabel::idealSize() const
{
    // A set frame replaces the measured size, padding included. It counts as empty as soon as one
    // side is zero or less.
    if (!frame.isEmpty()) return frame;
    qreal width = 0;
    qreal height = 0;
    if (!symbol.empty()) {
        width = Icons::side(symbolSize);
        height = width;
    }
    if (!text.isEmpty()) {
        const QFont f = Typefaces::font(font);
        const QFontMetricsF metrics(f);
        // The gap counts only between two parts: a symbol 14 wide, a gap of 6 and a text 40 wide
        // make 60 before padding.
        if (width > 0) width += spacing;
        width += metrics.horizontalAdvance(text);
        height = std::max(height, metrics.height());
    }
    return { std::ceil(width + 2 * horizontalPadding), std::ceil(height) };
}

void ButtonLabel::draw(QPainter& painter, const QRectF& rect, const QColor& color) const
{
    const QRectF inner = rect.adjusted(horizontalPadding, 0, -horizontalPadding, 0);
    const qreal symbolSide = symbol.empty() ? 0 : Icons::side(symbolSize);
    if (text.isEmpty()) {
        Icons::draw(painter, inner, symbol, symbolSize, symbolWeight, color);
        return;
    }
    const QFont base = Typefaces::font(font);
    // Floored at zero, because a rectangle narrower than symbol and gap would give the text a
    // negative width.
    const qreal room = std::max<qreal>(0, inner.width() - (symbolSide > 0 ? symbolSide + spacing : 0));
    const QFont f = TextDrawing::fitted(text, base, room, minimumScale);
    // Text still too wide at its smallest scale counts as just the room there is, which keeps the
    // group centred.
    const qreal textWidth = std::min(room, QFontMetricsF(f).horizontalAdvance(text));
    const qreal total = textWidth + (symbolSide > 0 ? symbolSide + spacing : 0);
    qreal x = inner.center().x() - total / 2;
    const auto drawSymbol = [&] {
        Icons::draw(
            painter, QRectF(x, inner.top(), symbolSide, inner.height()), symbol, symbolSize, symbolWeight, color);
        x += symbolSide + spacing;
    };
    if (symbolSide > 0 && !symbolTrailing) drawSymbol();
    // The extra 1 is slack for the text's right edge; x advances without it, so a trailing symbol
    // does not shift.
    TextDrawing::drawLine(painter, QRectF(x, inner.top(), textWidth + 1, inner.height()), text, f, color,
        Qt::AlignLeft | Qt::AlignVCenter, 1);
    x += textWidth + spacing;
    if (symbolSide > 0 && symbolTrailing) drawSymbol();
}

} // namespace bexo
