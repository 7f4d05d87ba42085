#pragma once
// The soft shadow under a capsule: rings of falling opacity out to a
// radius. Drawn once per size, colour, radius and device scale into an
// image kept in the pixmap cache; every later paint is one blit.

#include <QColor>
#include <QRectF>

class QPainter;

namespace bexo {

struct CapsuleShadow {
    CapsuleShadow() = delete;

    // The shadow of the capsule `shape`, from the cache where the painter
    // only moves and scales; drawn afresh otherwise.
    static void paint(QPainter& painter, const QRectF& shape, const QColor& color, qreal radius);
    // The rings themselves, drawn straight into the painter.
    static void paintRings(QPainter& painter, const QRectF& shape, const QColor& color, qreal radius);
};

} // namespace bexo
