/*
 * Traces the notch outline clockwise from the top-left corner, with the bottom radius clamped
 * first so that the two arcs fit.
 */
#include "ui/devices/notch/NotchBlob.h"

#include <algorithm>

namespace bexo {

qreal NotchBlob::clampedRadius(const QRectF& rect, qreal bottomRadius)
{
    // For a 200 × 32 shape and a radius of 20 this gives min(100, 16, 20) = 16; a negative radius
    // becomes 0.
    return std::max<qreal>(0, std::min({ rect.width() * 0.5, rect.height() * 0.5, bottomRadius }));
}

QPainterPath NotchBlob::path(const QRectF& rect, qreal bottomRadius)
{
    const qreal r = clampedRadius(rect, bottomRadius);
    QPainterPath path;
    path.moveTo(rect.topLeft());
    path.lineTo(rect.topRight());
    path.lineTo(rect.right(), rect.bottom() - r);
    // Qt counts angles counter-clockwise from three o'clock, so -90 turns from the right side down
    // to the bottom edge.
    if (r > 0) path.arcTo(QRectF(rect.right() - 2 * r, rect.bottom() - 2 * r, 2 * r, 2 * r), 0, -90);
    path.lineTo(rect.left() + r, rect.bottom());
    if (r > 0) path.arcTo(QRectF(rect.left(), rect.bottom() - 2 * r, 2 * r, 2 * r), 270, -90);
    path.closeSubpath();
    return path;
}

} // namespace bexo
