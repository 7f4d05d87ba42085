#include "ui/popover/TileShellView.h"

#include <algorithm>

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include "core/design/DesignTokens.h"
#include "ui/design/ThemeColors.h"

namespace bexo {

TileShellView::TileShellView(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void TileShellView::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    const Appearance appearance = ThemeColors::appearanceOf(this);
    const QColor paper = ThemeColors::color(DesignTokens::Swatches::paper, appearance);
    // A repaint inside the tile, clear of the border and its corners (a
    // new second of a clock), is paper wherever it falls: filled as it is,
    // without laying the whole outline for a few pixels.
    if (interiorContains(size(), event->rect())) {
        p.fillRect(event->rect(), paper);
        return;
    }
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(r, cornerRadius, cornerRadius);
    p.fillPath(path, paper);
    p.setPen(QPen(ThemeColors::color(DesignTokens::Swatches::line, appearance), 1));
    p.drawPath(path);
}

bool TileShellView::interiorContains(const QSize& size, const QRect& area)
{
    // The border's antialiased pixels lie within two of the edge, so a
    // tile two pixels smaller all round, with the same corners, lies clear
    // of them (its corners curve inside the border's). That tile is
    // convex: it holds the area when it holds the area's four corners.
    if (area.isEmpty()) return false;
    const QRectF inner = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(2, 2, -2, -2);
    const QRectF core = inner.adjusted(cornerRadius, cornerRadius, -cornerRadius, -cornerRadius);
    if (core.isEmpty()) return false;
    const QRectF r(area);
    for (const QPointF& p : { r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight() }) {
        if (!inner.contains(p)) return false;
        const qreal dx = std::max({ core.left() - p.x(), 0.0, p.x() - core.right() });
        const qreal dy = std::max({ core.top() - p.y(), 0.0, p.y() - core.bottom() });
        if (dx * dx + dy * dy > cornerRadius * cornerRadius) return false;
    }
    return true;
}

void TileShellView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A new appearance repaints with the other swatch values.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange
        || event->type() == QEvent::DynamicPropertyChange)
        update();
}

} // namespace bexo
