/*
 * Sets up the pill button with a symbol in a square frame and limits both its painting and its hit
 * area to the circle inside.
 */
#include "ui/controls/IconButton.h"

#include <cmath>

#include <QPainter>

#include "ui/design/Shapes.h"

namespace bexo {

IconButton::IconButton(const std::string& systemImage, const QString& label, qreal size, QWidget* parent)
    : PillStyleButton(
        ButtonLabel::symbolOnly(systemImage, symbolSize(size), DesignTokens::Weight::bold, QSizeF(size, size)),
        PillLook::outline, parent)
{
    setAccessibleName(label);
    setToolTip(label);
    // A size of 30.5 makes a widget of 31, while the symbol is still scaled from 30.5.
    const int side = int(std::ceil(size));
    setFixedSize(side, side);
}

QPainterPath IconButton::hitShape() const
{
    return Shapes::circle(rect());
}

void IconButton::paintButton(QPainter& painter)
{
    // The clip affects later drawing only, so it must come before the pill is painted.
    painter.setClipPath(Shapes::circle(rect()));
    PillStyleButton::paintButton(painter);
}

} // namespace bexo
