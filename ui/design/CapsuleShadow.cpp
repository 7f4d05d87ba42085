#include "ui/design/CapsuleShadow.h"

#include <algorithm>
#include <cmath>

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QTransform>

#include "ui/design/Shapes.h"

namespace bexo {

namespace {

// Sub-pixel placements are kept apart in steps of this fraction of a pixel.
constexpr qreal kPlacementSteps = 64;

} // namespace

void CapsuleShadow::paintRings(QPainter& painter, const QRectF& shape, const QColor& color, qreal radius)
{
    const int rings = std::max(1, int(std::ceil(radius)));
    painter.save();
    painter.setPen(Qt::NoPen);
    for (int i = rings; i >= 1; --i) {
        const qreal grow = radius * i / rings;
        const qreal share = 1.0 / rings * (1 - qreal(i - 1) / rings);
        QColor ring = color;
        ring.setAlphaF(float(std::clamp<qreal>(color.alphaF() * share, 0, 1)));
        painter.fillPath(Shapes::capsule(shape.adjusted(-grow, -grow, grow, grow)), ring);
    }
    painter.restore();
}

void CapsuleShadow::paint(QPainter& painter, const QRectF& shape, const QColor& color, qreal radius)
{
    const QTransform device = painter.deviceTransform();
    const qreal scale = device.m11();
    const bool movesAndScales
        = device.type() <= QTransform::TxScale && scale > 0 && std::abs(device.m22() - scale) < 1e-9;
    if (!movesAndScales || shape.isEmpty() || radius < 0) {
        paintRings(painter, shape, color, radius);
        return;
    }
    // The image starts on a whole device pixel; where the shadow starts
    // inside that pixel is part of the image, so a blit puts every ring
    // where drawing it would.
    const QRectF bounds = shape.adjusted(-radius, -radius, radius, radius);
    const QPointF origin = device.map(bounds.topLeft());
    const QPointF whole(std::floor(origin.x()), std::floor(origin.y()));
    const QPointF offset(std::round((origin.x() - whole.x()) * kPlacementSteps) / kPlacementSteps,
        std::round((origin.y() - whole.y()) * kPlacementSteps) / kPlacementSteps);
    const QString key = QStringLiteral("bexo-capsule-shadow:%1:%2:%3:%4:%5:%6:%7:%8")
                            .arg(shape.width())
                            .arg(shape.height())
                            .arg(radius)
                            .arg(quint64(color.rgba64()), 0, 16)
                            .arg(scale)
                            .arg(offset.x())
                            .arg(offset.y())
                            .arg(int(painter.renderHints()));
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        const QSize size(int(std::ceil(offset.x() + bounds.width() * scale)) + 1,
            int(std::ceil(offset.y() + bounds.height() * scale)) + 1);
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter rings(&image);
        rings.setRenderHints(painter.renderHints());
        rings.translate(offset);
        rings.scale(scale, scale);
        rings.translate(-bounds.topLeft());
        paintRings(rings, shape, color, radius);
        rings.end();
        pixmap = QPixmap::fromImage(std::move(image));
        QPixmapCache::insert(key, pixmap);
    }
    // Back in the painter's own coordinates: the whole pixel the image
    // starts on, one image pixel to a device pixel.
    pixmap.setDevicePixelRatio(scale);
    const QTransform back = device.inverted();
    painter.drawPixmap(back.map(whole), pixmap);
}

} // namespace bexo
