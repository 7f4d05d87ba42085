/*
 * Draws one of four icons, picked by name, from lines and ellipses. The measures are fractions of
 * r, half the box's shorter side, so an icon stays centred and undistorted in a box that is not
 * square. The painter's state is saved first and restored at the end, so the caller's pen and
 * brush survive.
 */
#include "ui/popover/PopoverGlyph.h"

#include <cmath>

#include <QPainter>
#include <QPainterPath>

namespace bexo {

void PopoverGlyph::paint(QPainter& painter, std::string_view name, const QRectF& box, const QColor& color)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF c = box.center();
    const double r = std::min(box.width(), box.height()) / 2;
    // The stroke grows with the icon but stays at least 1.2 wide: r = 9 gives 2, while r = 5 would
    // give 1.11 and takes 1.2.
    QPen pen(color, std::max(1.2, r / 4.5), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    if (name == "sun.max.fill") {
        painter.setBrush(color);
        painter.drawEllipse(c, r * 0.42, r * 0.42);
        // Eight rays, 45 degrees apart, starting at 0.68 r to leave a gap around the disc of 0.42
        // r.
        for (int i = 0; i < 8; ++i) {
            const double a = i * M_PI / 4;
            painter.drawLine(
                c + QPointF(std::cos(a), std::sin(a)) * r * 0.68, c + QPointF(std::cos(a), std::sin(a)) * r);
        }
    } else if (name == "moon.zzz") {
        // A crescent: a disc with a second one, shifted right and up (y grows downwards), cut out
        // of it.
        QPainterPath moon;
        moon.addEllipse(c, r * 0.8, r * 0.8);
        QPainterPath bite;
        bite.addEllipse(c + QPointF(r * 0.45, -r * 0.35), r * 0.7, r * 0.7);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(moon.subtracted(bite));
    } else if (name == "book.closed") {
        painter.setBrush(Qt::NoBrush);
        const QRectF cover(c.x() - r * 0.7, c.y() - r * 0.9, r * 1.4, r * 1.8);
        painter.drawRoundedRect(cover, r * 0.2, r * 0.2);
        painter.drawLine(
            QPointF(cover.left() + r * 0.35, cover.top()), QPointF(cover.left() + r * 0.35, cover.bottom()));
    } else if (name == "gearshape") {
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(c, r * 0.38, r * 0.38);
        for (int i = 0; i < 8; ++i) {
            // Turned by 22.5 degrees, so no tooth points straight up or sideways. The teeth start
            // at 0.62 r, just inside the ring at 0.66 r, and so join it.
            const double a = i * M_PI / 4 + M_PI / 8;
            painter.drawLine(
                c + QPointF(std::cos(a), std::sin(a)) * r * 0.62, c + QPointF(std::cos(a), std::sin(a)) * r * 0.95);
        }
        painter.drawEllipse(c, r * 0.66, r * 0.66);
    }
    painter.restore();
}

} // namespace bexo
