/*
 * Draws an inside outline on a shape, but only while the widget's contrast setting asks for it.
 * `paint` checks `shown` itself, so callers need no test of their own; `follow` supplies the
 * repaint when the setting changes.
 */
#include "ui/popover/ContrastStroke.h"

#include <QPainter>
#include <QWidget>

#include "ui/design/DrawPreferences.h"
#include "ui/popover/DisplayAccess.h"

namespace bexo {

bool ContrastStroke::shown(const QWidget* widget)
{
    return DrawPreferences::increasedContrast(widget);
}

void ContrastStroke::paint(QPainter& painter, const QPainterPath& shape, const QColor& color, const QWidget* widget)
{
    if (!shown(widget)) return;
    // Saved because the clip, narrowed below, and the antialiasing hint must not leak into the
    // caller's later drawing.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // A line twice as wide, clipped to the shape, leaves exactly its inside half.
    painter.setClipPath(shape, Qt::IntersectClip);
    // The colour's own alpha is scaled, not replaced: 0.5 becomes 0.3.
    QColor faded = color;
    faded.setAlphaF(float(color.alphaF() * opacity));
    painter.strokePath(shape, QPen(faded, 2 * lineWidth));
    painter.restore();
}

void ContrastStroke::follow(QWidget* widget)
{
    // With `widget` as context the connection ends when it is destroyed. Each call adds another
    // connection, so call once per widget.
    QObject::connect(&DisplayAccess::shared(), &DisplayAccess::changed, widget, [widget] { widget->update(); });
}

} // namespace bexo
