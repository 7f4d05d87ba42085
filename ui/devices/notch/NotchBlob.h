#pragma once
// The notch's black shape: square top corners flush with the top of the
// screen and two rounded bottom corners, the radius kept to half the
// shape's width and height.

#include <QPainterPath>
#include <QRectF>

namespace bexo {

struct NotchBlob {
    NotchBlob() = delete;

    static qreal clampedRadius(const QRectF& rect, qreal bottomRadius);
    // Qt's space: y grows downwards.
    static QPainterPath path(const QRectF& rect, qreal bottomRadius);
};

} // namespace bexo
