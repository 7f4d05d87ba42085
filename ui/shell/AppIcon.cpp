#include "ui/shell/AppIcon.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace bexo {

QPixmap appIconPixmap(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    const qreal stroke = std::max<qreal>(1.5, s / 11.0);
    // Ring: the timer's face.
    p.setPen(QPen(QColor(0x1E, 0x1E, 0x1E), stroke));
    p.setBrush(QColor(0xC6, 0xF4, 0x32));
    p.drawEllipse(QRectF(stroke / 2, stroke / 2, s - stroke, s - stroke));
    // Eyes and smile.
    p.setBrush(QColor(0x1E, 0x1E, 0x1E));
    p.setPen(Qt::NoPen);
    const qreal eye = s / 9.0;
    p.drawEllipse(QPointF(s * 0.36, s * 0.42), eye / 2, eye / 2);
    p.drawEllipse(QPointF(s * 0.64, s * 0.42), eye / 2, eye / 2);
    QPainterPath smile;
    smile.moveTo(s * 0.32, s * 0.60);
    smile.quadTo(s * 0.5, s * 0.78, s * 0.68, s * 0.60);
    p.setPen(QPen(QColor(0x1E, 0x1E, 0x1E), stroke * 0.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(smile);
    return pixmap;
}

QIcon appIcon()
{
    QIcon icon;
    for (int size : { 16, 22, 24, 32, 48, 64, 128 }) icon.addPixmap(appIconPixmap(size));
    return icon;
}

std::optional<std::filesystem::path> colorAppIconFile(const std::filesystem::path& resources)
{
    std::error_code error;
    for (const char* name : { "NotificationIcon.png", "BexoAppIcon.icns" }) {
        const std::filesystem::path file = resources / "icons" / name;
        if (std::filesystem::is_regular_file(file, error)) return file;
    }
    return std::nullopt;
}

std::optional<QIcon> colorAppIcon(const std::filesystem::path& resources)
{
    const auto file = colorAppIconFile(resources);
    if (!file) return appIcon();
    const QImage image(QString::fromStdString(file->string()));
    if (image.isNull()) return std::nullopt;
    return QIcon(QPixmap::fromImage(image));
}

} // namespace bexo
