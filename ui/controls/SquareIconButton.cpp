/*
 * Resolves the square's fill for each mix of pressed and hovered, blends the four by the amounts
 * KitButton reports, and draws the label on top. squareIn supplies the square to both hitShape and
 * paintButton, so the two cannot drift apart.
 */
#include "ui/controls/SquareIconButton.h"

#include <QPainter>

#include "app/controls/ButtonLooks.h"
#include "ui/design/Shapes.h"

namespace bexo {

namespace {

QRectF squareIn(const QRect& r)
{
    const qreal s = ButtonLooks::squareIconSize;
    return QRectF(r.center().x() + 0.5 - s / 2, r.center().y() + 0.5 - s / 2, s, s);
}

} // namespace

SquareIconButton::SquareIconButton(ButtonLabel label, bool active, QWidget* parent)
    : KitButton(std::move(label), parent)
    , active_(active)
{
    setFixedSize(int(ButtonLooks::squareIconSize), int(ButtonLooks::squareIconSize));
}

void SquareIconButton::setActive(bool active)
{
    active_ = active;
    update();
}

QSize SquareIconButton::sizeHint() const
{
    return QSize(int(ButtonLooks::squareIconSize), int(ButtonLooks::squareIconSize));
}

QPainterPath SquareIconButton::hitShape() const
{
    return Shapes::roundedRect(squareIn(rect()), ButtonLooks::squareIconRadius);
}

void SquareIconButton::paintButton(QPainter& painter)
{
    // active_ is the same in all four fills, so a change of it shows at the next paint without
    // blending.
    const auto fill = [&](bool pressed, bool hovered) {
        return ThemeColors::color(ButtonLooks::squareIconFill(active_, pressed, hovered), this);
    };
    // The order matters: rest, hovered only, pressed only, both.
    const QColor color = blendStates(
        fill(false, false), fill(false, true), fill(true, false), fill(true, true), pressAmount(), hoverAmount());
    const QRectF square = squareIn(rect());
    painter.fillPath(Shapes::roundedRect(square, ButtonLooks::squareIconRadius), color);
    label().draw(painter, square, ThemeColors::color(ButtonLooks::squareIconLabel(active_), this));
}

} // namespace bexo
