/*
 * Draws a capsule chip whose fill follows the active flag and the press and hover state. The
 * capsule used for painting is also the hit shape, so the corners outside it do not count. The
 * width comes from the label, the height from the shared looks.
 */
#include "ui/controls/SoftChipButton.h"

#include <cmath>

#include <QPainter>

#include "app/controls/ButtonLooks.h"
#include "ui/design/SoftShape.h"

namespace bexo {

SoftChipButton::SoftChipButton(SoftButtonLabel label, bool active, QWidget* parent)
    : SoftButton(std::move(label), parent)
    , active_(active)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void SoftChipButton::setActive(bool active)
{
    active_ = active;
    update();
}

QSize SoftChipButton::sizeHint() const
{
    return QSize(int(std::ceil(label().idealSize().width())), int(ButtonLooks::chipHeight));
}

QPainterPath SoftChipButton::hitShape() const
{
    return SoftShape::capsule(rect());
}

void SoftChipButton::paintButton(QPainter& painter)
{
    const auto fill = [&](bool pressed, bool hovered) {
        return SoftColors::color(ButtonLooks::chipFill(active_, pressed, hovered), this);
    };
    // Blends four fills in the order rest, hovered, pressed, both, by the current press and hover
    // amounts.
    painter.fillPath(SoftShape::capsule(rect()),
        blendStates(
            fill(false, false), fill(false, true), fill(true, false), fill(true, true), pressAmount(), hoverAmount()));
    // A colour set on the label wins over ink.
    const QColor color
        = label().color.isSet() ? label().color.resolve(this) : SoftColors::color(DesignTokens::Swatches::ink, this);
    label().draw(painter, rect(), color);
}

} // namespace bexo
