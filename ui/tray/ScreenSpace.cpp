/*
 * Converts between the two spaces by mirroring y about one line; x and sizes stay as they are, and
 * the same formula serves both directions.
 */
#include "ui/tray/ScreenSpace.h"

#include <QGuiApplication>
#include <QScreen>

namespace bexo {

qreal ScreenSpace::flipLine()
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary) return 0;
    const QRect g = primary->geometry();
    // Not QRect::bottom(), which is one less: a 1080-high screen at y 0 gives 1080, not 1079.
    return g.y() + g.height();
}

QPoint ScreenSpace::fromDesktopPixels(QPoint pixels)
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    const qreal ratio = primary ? primary->devicePixelRatio() : 1;
    return QPoint(qRound(pixels.x() / ratio), qRound(pixels.y() / ratio));
}

ScreenRect ScreenSpace::toRules(const QRectF& rect, qreal flip)
{
    // The origin moves from the top edge to the bottom one, hence the height: with flip 1080, y
    // 100 and height 50 become 930.
    return ScreenRect { rect.x(), flip - rect.y() - rect.height(), rect.width(), rect.height() };
}

QRectF ScreenSpace::toQt(const ScreenRect& rect, qreal flip)
{
    return QRectF(rect.x, flip - rect.y - rect.height, rect.width, rect.height);
}

ScreenPoint ScreenSpace::toRules(const QPointF& point, qreal flip)
{
    return ScreenPoint { point.x(), flip - point.y() };
}

QPointF ScreenSpace::toQt(ScreenPoint point, qreal flip)
{
    return QPointF(point.x, flip - point.y);
}

} // namespace bexo
