/*
 * Paints a switch from two pieces of state: on_, which flips at once, and position_, which travels
 * between 0 and 1 and asks for repaints through its callback. The position blends the track and
 * knob colours and places the knob, while on_ picks the mark shown when colour alone must not tell
 * the states apart. The widget takes no mouse events or focus, so its state changes through setOn.
 */
#include "ui/controls/TileSwitch.h"

#include <QPainter>

#include "app/controls/SwitchLooks.h"
#include "ui/controls/KitButton.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/DrawPreferences.h"
#include "ui/design/Shapes.h"

namespace bexo {

using L = TileSwitchLook;

TileSwitch::TileSwitch(bool on, Tint accent, QWidget* parent)
    : QWidget(parent)
    , on_(on)
    , accent_(accent)
    , position_(on ? 1 : 0, [this] { update(); })
{
    setFixedSize(int(L::width), int(L::height));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void TileSwitch::setOn(bool on)
{
    if (on == on_) return;
    on_ = on;
    // The last argument allows the movement only while the switch can be seen and reduced motion
    // is not asked for.
    position_.moveTo(on ? 1 : 0, L::motion, isVisible() && !DrawPreferences::reduceMotion(this));
}

void TileSwitch::setAccent(Tint accent)
{
    accent_ = accent;
    update();
}

QSize TileSwitch::sizeHint() const
{
    return QSize(int(L::width), int(L::height));
}

void TileSwitch::setDrawOpacity(qreal opacity)
{
    drawOpacity_ = opacity;
    update();
}

void TileSwitch::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(drawOpacity_);
    const bool dark = ThemeColors::appearanceOf(this) == Appearance::dark;
    const bool contrast = DrawPreferences::increasedContrast(this);
    const QColor ink = ThemeColors::fromHex(L::ink(dark));
    const QRectF track(0, 0, L::width, L::height);
    const qreal t = position_.value();

    p.fillPath(Shapes::capsule(track),
        mixColors(ThemeColors::fromHex(L::offTrack(dark, contrast)), accent_.resolve(this), t));

    // Drawn before the knob, each mark sits at the end the knob leaves free: a bar on the left
    // when on, a ring on the right when off.
    if (DrawPreferences::differentiateWithoutColor(this)) {
        const qreal mid = L::height / 2;
        if (on_) {
            p.fillRect(QRectF(L::markPadding, mid - L::barHeight / 2, L::barWidth, L::barHeight), ink);
        } else {
            const qreal half = L::ringLine / 2;
            const QRectF ring(L::width - L::markPadding - L::ring, mid - L::ring / 2, L::ring, L::ring);
            p.setPen(QPen(ink, L::ringLine));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(ring.adjusted(half, half, -half, -half));
        }
    }

    // Leaves knobPadding at both ends: with width 40, knob 16 and padding 2, say, travel is 20 and
    // the knob's left edge goes from 2 to 22, its right edge ending at 38.
    const qreal travel = L::width - L::knob - 2 * L::knobPadding;
    const QRectF knob(L::knobPadding + travel * t, L::knobPadding, L::knob, L::knob);
    // The ring above may have left a pen behind that would outline the knob.
    p.setPen(Qt::NoPen);
    p.setBrush(mixColors(ThemeColors::fromHex(L::knobFill(false)), ThemeColors::fromHex(L::knobFill(true)), t));
    p.drawEllipse(knob);

    if (contrast) {
        // Half the line width is taken off each side so the stroke stays inside the widget and is
        // not clipped.
        const qreal half = L::outline / 2;
        p.setPen(QPen(ink, L::outline));
        p.setBrush(Qt::NoBrush);
        p.drawPath(Shapes::capsule(track.adjusted(half, half, -half, -half)));
    }
}

} // namespace bexo
