#pragma once
// The few symbols the popover's shell draws (sun, moon, book, gear), as
// simple strokes in the text colour until the shared icon set serves them.

#include <QColor>
#include <QRectF>
#include <string_view>

class QPainter;

namespace bexo {

struct PopoverGlyph {
    PopoverGlyph() = delete;
    // "sun.max.fill", "moon.zzz", "book.closed", "gearshape"; others draw nothing.
    static void paint(QPainter& painter, std::string_view name, const QRectF& box, const QColor& color);
};

} // namespace bexo
