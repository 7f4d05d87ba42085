/*
 * Keeps a colour and a sag, and repaints only when a setter changes one; painting leaves the shape
 * to TrayIconRing and only fits its square into the widget.
 */
#include "ui/tray/SmileMark.h"

#include <algorithm>
#include <cmath>

#include <QPainter>

#include "ui/tray/TrayIconRing.h"

namespace bexo {

SmileMark::SmileMark(double size, QColor color, double sag, QWidget* parent)
    : QWidget(parent)
    , size_(size)
    , color_(std::move(color))
    , sag_(sag)
{
    setAccessibleName(QStringLiteral("Bexo"));
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(sizeHint());
}

QSize SmileMark::sizeHint() const
{
    // Rounded up to whole pixels, and painting fills the result: a size of 17.2 gives an 18-pixel
    // mark.
    const int side = int(std::ceil(size_));
    return QSize(side, side);
}

void SmileMark::setColor(const QColor& color)
{
    if (color == color_) return;
    color_ = color;
    update();
}

void SmileMark::setSag(double sag)
{
    if (sag == sag_) return;
    sag_ = sag;
    update();
}

void SmileMark::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const qreal side = std::min(width(), height());
    const qreal scale = side / TrayIconRing::side;
    // Translated before scaling, so the centring offset counts in widget pixels and not in the
    // drawing's units.
    painter.translate((width() - side) / 2, (height() - side) / 2);
    painter.scale(scale, scale);
    TrayIconRing::drawMark(painter, QRectF(0, 0, TrayIconRing::side, TrayIconRing::side), sag_, 0, 1, false, color_);
}

} // namespace bexo
