#include "ui/controls/TileSwitch.h"

#include <QPainter>

#include "app/controls/SwitchLooks.h"
#include "ui/controls/SoftButton.h"
#include "ui/design/SoftColors.h"
#include "ui/design/SoftEnvironment.h"
#include "ui/design/SoftShape.h"

namespace bexo {

using L = TileSwitchLook;

TileSwitch::TileSwitch(bool on, SoftTint accent, QWidget* parent)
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
    position_.moveTo(on ? 1 : 0, L::motion, isVisible() && !SoftEnvironment::reduceMotion(this));
}

void TileSwitch::setAccent(SoftTint accent)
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
    const bool dark = SoftColors::appearanceOf(this) == Appearance::dark;
    const bool contrast = SoftEnvironment::increasedContrast(this);
    const QColor ink = SoftColors::fromHex(L::ink(dark));
    const QRectF track(0, 0, L::width, L::height);
    const qreal t = position_.value();

    p.fillPath(SoftShape::capsule(track),
        mixColors(SoftColors::fromHex(L::offTrack(dark, contrast)), accent_.resolve(this), t));

    if (SoftEnvironment::differentiateWithoutColor(this)) {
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

    const qreal travel = L::width - L::knob - 2 * L::knobPadding;
    const QRectF knob(L::knobPadding + travel * t, L::knobPadding, L::knob, L::knob);
    p.setPen(Qt::NoPen);
    p.setBrush(mixColors(SoftColors::fromHex(L::knobFill(false)), SoftColors::fromHex(L::knobFill(true)), t));
    p.drawEllipse(knob);

    if (contrast) {
        const qreal half = L::outline / 2;
        p.setPen(QPen(ink, L::outline));
        p.setBrush(Qt::NoBrush);
        p.drawPath(SoftShape::capsule(track.adjusted(half, half, -half, -half)));
    }
}

} // namespace bexo
