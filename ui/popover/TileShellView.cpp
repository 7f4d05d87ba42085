#include "ui/popover/TileShellView.h"

#include <QEvent>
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

void TileShellView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(r, cornerRadius, cornerRadius);
    p.fillPath(path, ThemeColors::color(DesignTokens::Swatches::paper, this));
    p.setPen(QPen(ThemeColors::color(DesignTokens::Swatches::line, this), 1));
    p.drawPath(path);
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
