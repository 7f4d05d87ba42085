/*
 * Draws a capsule behind the label, its fill mixed from four state colours by how far the press
 * and hover amounts have moved. Painting and hit testing build the same capsule from the widget's
 * rectangle, so the corners outside it are not part of the button.
 */
#include "ui/controls/ChipButton.h"

#include <cmath>

#include <QPainter>

#include "app/controls/ButtonLooks.h"
#include "ui/design/Shapes.h"

namespace bexo {

ChipButton::ChipButton(ButtonLabel label, bool active, QWidget* parent)
    : KitButton(std::move(label), parent)
    , active_(active)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ChipButton::setActive(bool active)
{
    active_ = active;
    update();
}

QSize ChipButton::sizeHint() const
{
    // The label decides the width, padding included; the height is fixed whatever the font.
    return QSize(int(std::ceil(label().idealSize().width())), int(ButtonLooks::chipHeight));
}

QPainterPath ChipButton::hitShape() const
{
    return Shapes::capsule(rect());
}

void ChipButton::paintButton(QPainter& painter)
{
    const auto fill = [&](bool pressed, bool hovered) {
        return ThemeColors::color(ButtonLooks::chipFill(active_, pressed, hovered), this);
    };
    // The colours go in as rest, hovered, pressed, then both; swapping two would mix the wrong
    // states.
    painter.fillPath(Shapes::capsule(rect()),
        blendStates(
            fill(false, false), fill(false, true), fill(true, false), fill(true, true), pressAmount(), hoverAmount()));
    const QColor color
        = label().color.isSet() ? label().color.resolve(this) : ThemeColors::color(DesignTokens::Swatches::ink, this);
    label().draw(painter, rect(), color);
}

} // namespace bexo
