#pragma once
// The app's symbol set: SVG files in the resources' "icons" folder, looked
// up by the symbol names the views use ("chevron.right", "plus", ...). A
// symbol is drawn the way a glyph of the system font would be at a point
// size and weight: heavier weights draw heavier strokes, and the colour
// replaces the drawing's own.

#include <string_view>

#include <QColor>
#include <QImage>
#include <QRectF>

#include "core/design/DesignTokens.h"

class QPainter;

namespace bexo {

struct Icons {
    Icons() = delete;

    static bool has(std::string_view name);
    // The side of the square a symbol takes at `pointSize`.
    static qreal side(qreal pointSize);
    // Draws the symbol centred in `rect`; an unknown name draws nothing.
    static void draw(QPainter& painter, const QRectF& rect, std::string_view name, qreal pointSize,
        DesignTokens::Weight weight, const QColor& color);
    // The symbol alone, `side(pointSize)` square at `devicePixelRatio`.
    static QImage image(std::string_view name, qreal pointSize, DesignTokens::Weight weight, const QColor& color,
        qreal devicePixelRatio = 1);
};

} // namespace bexo
