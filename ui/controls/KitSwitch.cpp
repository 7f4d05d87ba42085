/*
 * Paints a two-state switch from one eased position: the track colour, the knob's place and the
 * knob's colour are all mixed by that number, so they move together. Turning it on or off sets the
 * state at once and sends the position after it, with a repaint asked for through the position's
 * callback. The disabled look is not eased; it changes which pair of looks the next paint mixes.
 */
#include "ui/controls/KitSwitch.h"

#include <QPainter>

#include "app/controls/SwitchLooks.h"
#include "ui/controls/KitButton.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/DrawPreferences.h"
#include "ui/design/Shapes.h"

namespace bexo {

using L = SwitchLook;

KitSwitch::KitSwitch(bool on, bool disabled, QWidget* parent)
    : QWidget(parent)
    , on_(on)
    , disabled_(disabled)
    , position_(on ? 1 : 0, [this] { update(); })
{
    setFixedSize(int(L::width), int(L::height));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void KitSwitch::setOn(bool on)
{
    if (on == on_) return;
    on_ = on;
    // A hidden switch or reduced motion asks for no easing.
    position_.moveTo(on ? 1 : 0, L::motion, isVisible() && !DrawPreferences::reduceMotion(this));
}

void KitSwitch::setDisabledLook(bool disabled)
{
    disabled_ = disabled;
    update();
}

QSize KitSwitch::sizeHint() const
{
    return QSize(int(L::width), int(L::height));
}

void KitSwitch::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const auto onLook = L::of(true, disabled_);
    const auto offLook = L::of(false, disabled_);
    p.setOpacity(onLook.opacity);
    const qreal t = position_.value();
    const QRectF track(0, 0, L::width, L::height);
    p.fillPath(Shapes::capsule(track),
        mixColors(ThemeColors::color(offLook.track, this), ThemeColors::color(onLook.track, this), t));

    // Halfway through the motion, t is 0.5 and the knob sits midway between its two places.
    const qreal x = offLook.knobX + (onLook.knobX - offLook.knobX) * t;
    const QRectF knob(x, L::inset, L::knob, L::knob);
    // Shadow: black at 18 %, 1.5 soft, 1 down.
    for (int i = 2; i >= 1; --i) {
        // The wider ellipse goes first: a radius of 1.5 gives growths of 1.5, then 0.75, and half
        // of each is added per side. Both carry half the opacity, so the shadow is darkest where
        // they overlap.
        const qreal grow = L::shadowRadius * i / 2;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, int(255 * L::shadowOpacity / 2)));
        p.drawEllipse(knob.translated(0, L::shadowOffsetY).adjusted(-grow / 2, -grow / 2, grow / 2, grow / 2));
    }
    p.setBrush(mixColors(ThemeColors::color(offLook.knobFill, this), ThemeColors::color(onLook.knobFill, this), t));
    p.drawEllipse(knob);
}

} // namespace bexo
