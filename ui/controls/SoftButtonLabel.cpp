/*
 * Describes a button's content as a symbol, a text or both, and measures and draws it. The two
 * factories fill in only the fields their kind needs. idealSize and draw count the same padding,
 * symbol side and spacing, so a change to one must be made in the other.
 */
#include "ui/controls/SoftButtonLabel.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QPainter>

#include "ui/design/SoftIcons.h"
#include "ui/design/SoftText.h"
#include "ui/design/SoftTypeface.h"

namespace bexo {

SoftButtonLabel SoftButtonLabel::symbolOnly(std::string name, qreal size, DesignTokens::Weight weight, QSizeF frame)
{
    SoftButtonLabel label;
    label.symbol = std::move(name);
    label.symbolSize = size;
    label.symbolWeight = weight;
    label.frame = frame;
    return label;
}

SoftButtonLabel SoftButtonLabel::textOnly(QString text, DesignTokens::FontRole font)
{
    SoftButtonLabel label;
    label.text = std::move(text);
    label.font = font;
    return label;
}

QSizeF SoftButtonLabel::idealSize() const
{
    // An explicit frame wins over the content, and no padding is added to it.
    if (!frame.isEmpty()) return frame;
    qreal width = 0;
    qreal height = 0;
    if (!symbol.empty()) {
        width = SoftIcons::side(symbolSize);
        height = width;
    }
    if (!text.isEmpty()) {
        const QFont f = SoftTypeface::font(font);
        const QFontMetricsF metrics(f);
        // Spacing is counted only when a symbol comes before the text.
        if (width > 0) width += spacing;
        width += metrics.horizontalAdvance(text);
        height = std::max(height, metrics.height());
    }
    return { std::ceil(width + 2 * horizontalPadding), std::ceil(height) };
}

void SoftButtonLabel::draw(QPainter& painter, const QRectF& rect, const QColor& color) const
{
    const QRectF inner = rect.adjusted(horizontalPadding, 0, -horizontalPadding, 0);
    const qreal symbolSide = symbol.empty() ? 0 : SoftIcons::side(symbolSize);
    if (text.isEmpty()) {
        SoftIcons::draw(painter, inner, symbol, symbolSize, symbolWeight, color);
        return;
    }
    const QFont base = SoftTypeface::font(font);
    // What is left for the text after the symbol and its spacing, never below zero.
    const qreal room = std::max<qreal>(0, inner.width() - (symbolSide > 0 ? symbolSide + spacing : 0));
    const QFont f = SoftText::fitted(text, base, room, minimumScale);
    const qreal textWidth = std::min(room, QFontMetricsF(f).horizontalAdvance(text));
    const qreal total = textWidth + (symbolSide > 0 ? symbolSide + spacing : 0);
    // Centres symbol and text as one group: a symbol of 12, spacing 4 and text of 40 total 56, so
    // drawing starts 28 left of the centre.
    qreal x = inner.center().x() - total / 2;
    const auto drawSymbol = [&] {
        SoftIcons::draw(
            painter, QRectF(x, inner.top(), symbolSide, inner.height()), symbol, symbolSize, symbolWeight, color);
        // Moves x on, so a leading symbol pushes the text to the right.
        x += symbolSide + spacing;
    };
    if (symbolSide > 0 && !symbolTrailing) drawSymbol();
    // The text is already fitted, so the scale stays 1; the extra point of width leaves room for
    // rounding.
    SoftText::drawLine(painter, QRectF(x, inner.top(), textWidth + 1, inner.height()), text, f, color,
        Qt::AlignLeft | Qt::AlignVCenter, 1);
    x += textWidth + spacing;
    if (symbolSide > 0 && symbolTrailing) drawSymbol();
}

} // namespace bexo
