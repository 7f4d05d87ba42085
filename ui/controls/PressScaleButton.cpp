/*
 * Draws a label shrunk about its centre by the eased press amount. The scale is set on the painter
 * before paintContent runs, so an override draws in full-size coordinates and shrinks along with
 * everything else.
 */
#include "ui/controls/PressScaleButton.h"

#include <QPainter>

#include "app/controls/ButtonLooks.h"

namespace bexo {

void scaleAbout(QPainter& painter, const QRectF& bounds, qreal scale)
{
    if (scale == 1) return;
    // The last transform acts first on what is drawn: the centre goes to the origin, is scaled
    // there and moves back, so it stays in place.
    painter.translate(bounds.center());
    painter.scale(scale, scale);
    painter.translate(-bounds.center());
}

PressScaleButton::PressScaleButton(ButtonLabel label, QWidget* parent)
    : KitButton(std::move(label), parent)
{
}

qreal PressScaleButton::currentScale() const
{
    const qreal pressed = ButtonLooks::pressScale(true, reduceMotion());
    return 1 + (pressed - 1) * pressAmount();
}

void PressScaleButton::paintButton(QPainter& painter)
{
    scaleAbout(painter, rect(), currentScale());
    paintContent(painter, rect());
}

void PressScaleButton::paintContent(QPainter& painter, const QRectF& bounds)
{
    const QColor color
        = label().color.isSet() ? label().color.resolve(this) : ThemeColors::color(DesignTokens::Swatches::ink, this);
    label().draw(painter, bounds, color);
}

} // namespace bexo
