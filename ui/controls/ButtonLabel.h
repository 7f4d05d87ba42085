#pragma once
// What a styled button shows: a symbol, a text or both side by side. The
// button styles draw it; the caller picks its content, font and (where the
// style leaves it to the caller) its colour.

#include <string>

#include <QRectF>
#include <QString>

#include "core/design/DesignTokens.h"
#include "ui/controls/Tint.h"

class QPainter;

namespace bexo {

struct ButtonLabel {
    QString text;
    std::string symbol; // a symbol name of the icon set, or empty
    qreal symbolSize = 12; // as a glyph of the system font at this size
    DesignTokens::Weight symbolWeight = DesignTokens::Weight::semibold;
    DesignTokens::FontRole font = DesignTokens::Fonts::button(13);
    Tint color; // unset: the style's colour
    qreal spacing = 6; // between symbol and text
    bool symbolTrailing = false; // the symbol after the text
    qreal horizontalPadding = 0;
    qreal minimumScale = 1; // the text shrinks to this before it is cut
    QSizeF frame; // a fixed frame (symbol buttons); empty: the content's size

    static ButtonLabel symbolOnly(std::string name, qreal size, DesignTokens::Weight weight, QSizeF frame = {});
    static ButtonLabel textOnly(QString text, DesignTokens::FontRole font);

    QSizeF idealSize() const;
    // Centred in `rect`.
    void draw(QPainter& painter, const QRectF& rect, const QColor& color) const;
};

} // namespace bexo
