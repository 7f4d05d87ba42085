/*
 * Paints an icon button as a rounded square whose colours depend on the active flag and on how far
 * it is pressed and hovered. SoftButton supplies the label and the press and hover amounts;
 * painting and hit shape take the same square from squareIn, so clicks match the drawing.
 */
#include "ui/controls/SoftSquareIconButton.h"

#include <QPainter>

#include "app/controls/ButtonLooks.h"
#include "ui/design/SoftShape.h"

namespace bexo {

namespace {

QRectF squareIn(const QRect& r)
{
    const qreal s = ButtonLooks::squareIconSize;
    return QRectF(r.center().x() + 0.5 - s / 2, r.center().y() + 0.5 - s / 2, s, s);
}

} // namespace

SoftSquareIconButton::SoftSquareIconButton(SoftButtonLabel label, bool active, QWidget* parent)
    : SoftButton(std::move(label), parent)
    , active_(active)
{
    setFixedSize(int(ButtonLooks::squareIconSize), int(ButtonLooks::squareIconSize));
}

void SoftSquareIconButton::setActive(bool active)
{
    active_ = active;
    update();
}

QSize SoftSquareIconButton::sizeHint() const
{
    return QSize(int(ButtonLooks::squareIconSize), int(ButtonLooks::squareIconSize));
}

QPainterPath SoftSquareIconButton::hitShape() const
{
    return SoftShape::roundedRect(squareIn(rect()), ButtonLooks::squareIconRadius);
}

void SoftSquareIconButton::paintButton(QPainter& painter)
{
    const auto fill = [&](bool pressed, bool hovered) {
        return SoftColors::color(ButtonLooks::squareIconFill(active_, pressed, hovered), this);
    };
    // The four fills go in as rest, hovered, pressed and both, followed by the two amounts;
    // swapping them would mix the wrong states.
    const QColor color = blendStates(
        fill(false, false), fill(false, true), fill(true, false), fill(true, true), pressAmount(), hoverAmount());
    const QRectF square = squareIn(rect());
    painter.fillPath(SoftShape::roundedRect(square, ButtonLooks::squareIconRadius), color);
    label().draw(painter, square, SoftColors::color(ButtonLooks::squareIconLabel(active_), this));
}

} // namespace bexo
