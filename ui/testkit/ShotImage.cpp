/*
 * Renders a widget into an image and returns its PNG bytes, or nothing when the size, the image or
 * the encoding fails.
 */
#include "ui/testkit/ShotImage.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QWidget>

namespace bexo {

std::optional<std::string> ShotImage::png(QWidget& view, double scale, bool opaque)
{
    const QSize points = view.size();
    if (points.isEmpty() || scale <= 0) return std::nullopt;
    // At scale 1.5, 361 by 101 points become 542 by 152 pixels. A side that rounds to 0 gives a
    // null image, caught below.
    const QSize pixels(qRound(points.width() * scale), qRound(points.height() * scale));
    QImage image(pixels, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return std::nullopt;
    // Lets the painter work in points while the image holds device pixels.
    image.setDevicePixelRatio(scale);
    image.fill(opaque ? Qt::black : Qt::transparent);
    {
        QPainter painter(&image);
        view.render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image) || bytes.isEmpty()) return std::nullopt;
    // PNG data contains zero bytes, so the length is passed along.
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace bexo
