#pragma once
// Draws the status images: the smile that sags and turns into a progress
// ring, and the remaining time as text, each with the keep-awake dot. The
// same drawing feeds the tray icon and the status chip. Sizes are logical
// pixels; an image is rendered at the scale it is asked for.

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include "app/tray/TrayIcon.h"

class QPainter;

namespace bexo {

struct TrayIconRing {
    TrayIconRing() = delete;

    static constexpr double side = 22;
    static constexpr double clockPixelSize = 13;

    // A 22 × 22 image.
    static QImage image(double sag, double morph, double progress, bool awake, const QColor& color, qreal scale = 2);
    // As wide as the text (10 more with the dot), at least 22 high.
    static QImage clockImage(const QString& text, bool awake, const QColor& color, qreal scale = 2);
    static QSizeF clockImageSize(const QString& text, bool awake);
    static QImage render(const TrayIconImage& image, qreal scale = 2);
    static QSizeF size(const TrayIconImage& image);
    // An icon that draws `image` at whatever size the tray asks for.
    static QIcon icon(const TrayIconImage& image);

    // The drawing handlers, into `rect` of a painter in logical pixels.
    static void drawMark(QPainter& painter, const QRectF& rect, double sag, double morph, double progress, bool awake,
        const QColor& color);
    static void drawClock(QPainter& painter, const QRectF& rect, const QString& text, bool awake, const QColor& color);
    static void draw(QPainter& painter, const QRectF& rect, const TrayIconImage& image);

    // The clock face: 13-pixel semibold text face; digits take equal cells.
    static QFont clockFont();
    static qreal clockTextWidth(const QString& text);
};

} // namespace bexo
