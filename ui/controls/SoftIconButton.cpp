/*
 * Makes a round button holding one symbol and no text, so the label serves as accessible name and
 * tooltip. The circle limits both hits and painting.
 */
#include "ui/controls/SoftIconButton.h"

#include <cmath>

#include <QPainter>

#include "ui/design/SoftShape.h"

namespace bexo {

SoftIconButton::SoftIconButton(const std::string& systemImage, const QString& label, qreal size, QWidget* parent)
    : SoftPillStyleButton(
        SoftButtonLabel::symbolOnly(systemImage, symbolSize(size), DesignTokens::Weight::bold, QSizeF(size, size)),
        SoftPillLook::outline, parent)
{
    setAccessibleName(label);
    setToolTip(label);
    // Rounds up to whole points: 27.5 becomes 28.
    const int side = int(std::ceil(size));
    setFixedSize(side, side);
}

QPainterPath SoftIconButton::hitShape() const
{
    return SoftShape::circle(rect());
}

void SoftIconButton::paintButton(QPainter& painter)
{
    // Must come before the base paints, or its fill would show outside the circle.
    painter.setClipPath(SoftShape::circle(rect()));
    SoftPillStyleButton::paintButton(painter);
}

} // namespace bexo
