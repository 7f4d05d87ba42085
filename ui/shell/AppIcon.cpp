/*
 * Supplies the app's icon either as a face drawn in code or as an image read from the resources.
 * Both go through one icon engine, which renders at the requested size and falls back to drawing
 * when it holds a null image. That makes a null image a meaningful value, so a failed load has to
 * be caught before an engine is built.
 */
#include "ui/shell/AppIcon.h"

#include <algorithm>
#include <utility>

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace bexo {

QPixmap appIconPixmap(int size)
{
    QPixmap pixmap(size, size);
    // A new pixmap's contents are uninitialised, so the corners outside the circle must be cleared
    // first.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    // The line scales with the icon but never drops below 1.5: size 22 gives 2, size 16 would give
    // 1.45 and gets 1.5.
    const qreal stroke = std::max<qreal>(1.5, s / 11.0);
    // Ring: the timer's face.
    p.setPen(QPen(QColor(0x1E, 0x1E, 0x1E), stroke));
    p.setBrush(QColor(0xC6, 0xF4, 0x32));
    // The pen straddles the outline, so insetting by half its width keeps the ring inside the
    // pixmap: at 22 the ellipse spans 1 to 21 and the ink 0 to 22.
    p.drawEllipse(QRectF(stroke / 2, stroke / 2, s - stroke, s - stroke));
    // Eyes and smile.
    p.setBrush(QColor(0x1E, 0x1E, 0x1E));
    p.setPen(Qt::NoPen);
    const qreal eye = s / 9.0;
    p.drawEllipse(QPointF(s * 0.36, s * 0.42), eye / 2, eye / 2);
    p.drawEllipse(QPointF(s * 0.64, s * 0.42), eye / 2, eye / 2);
    QPainterPath smile;
    smile.moveTo(s * 0.32, s * 0.60);
    // The control point at 0.78 is not reached; the curve bottoms out at 0.69 of the height.
    smile.quadTo(s * 0.5, s * 0.78, s * 0.68, s * 0.60);
    p.setPen(QPen(QColor(0x1E, 0x1E, 0x1E), stroke * 0.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(smile);
    return pixmap;
}

namespace {

// Makes each size only when a window or the tray asks for it, and keeps it
// out of Qt's pixmap cache: a cached icon keeps a timer waking the idle app
// every 30 seconds to flush that cache.
class AppIconEngine final : public QIconEngine {
public:
    // A null `image` draws the icon.
    explicit AppIconEngine(QImage image)
        : image_(std::move(image))
    {
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        // The shorter edge decides, so 48 by 32 yields 32, and an empty size still yields 1. Mode
        // and state are ignored, so a disabled icon looks the same.
        const int side = std::max(1, std::min(size.width(), size.height()));
        if (image_.isNull()) return appIconPixmap(side);
        return QPixmap::fromImage(image_.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int side : { 16, 22, 24, 32, 48, 64, 128 }) sizes.push_back(QSize(side, side));
        return sizes;
    }
    QIconEngine* clone() const override { return new AppIconEngine(image_); }
    QString key() const override { return QStringLiteral("bexo-app-icon"); }

private:
    QImage image_;
};

} // namespace

QIcon appIcon()
{
    return QIcon(new AppIconEngine(QImage()));
}

std::optional<std::filesystem::path> colorAppIconFile(const std::filesystem::path& resources)
{
    // With an error code passed, a failed lookup returns false instead of throwing, and the next
    // name is tried.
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
    // Passing a null image on would make the engine draw the face and hide the failed load from
    // the caller.
    if (image.isNull()) return std::nullopt;
    return QIcon(new AppIconEngine(image));
}

} // namespace bexo
