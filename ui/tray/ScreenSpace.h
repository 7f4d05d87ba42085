#pragma once
// The one place the rules' desktop space (bottom-left origin, y up) meets
// Qt's (top-left origin, y down). The flip is about the bottom edge of the
// primary screen, so both spaces agree on every screen of the desktop.

#include <QPoint>
#include <QPointF>
#include <QRectF>

#include "app/tray/ScreenGeometry.h"

namespace bexo {

struct ScreenSpace {
    ScreenSpace() = delete;

    // The primary screen's bottom edge in Qt's space (0 without a screen).
    static qreal flipLine();

    static ScreenRect toRules(const QRectF& rect, qreal flipLine);
    static QRectF toQt(const ScreenRect& rect, qreal flipLine);
    static ScreenPoint toRules(const QPointF& point, qreal flipLine);
    static QPointF toQt(ScreenPoint point, qreal flipLine);

    // A position in the desktop's own pixels (as panel hosts and the X
    // server give them) in Qt's logical space.
    static QPoint fromDesktopPixels(QPoint pixels);

    static ScreenRect toRules(const QRectF& rect) { return toRules(rect, flipLine()); }
    static QRectF toQt(const ScreenRect& rect) { return toQt(rect, flipLine()); }
    static ScreenPoint toRules(const QPointF& point) { return toRules(point, flipLine()); }
    static QPointF toQt(ScreenPoint point) { return toQt(point, flipLine()); }
};

} // namespace bexo
