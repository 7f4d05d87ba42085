/*
 * Draws two kinds of pill button from the base class's eased press and hover amounts: a key that
 * sinks onto its base, and a flat outlined capsule that shrinks. Sizing, motion, haptics and
 * painting each ask whether the look is a key, so a new look has to be sorted there first. Layout,
 * painting and clicks share one resting face rectangle, and the press moves or scales only what is
 * painted.
 */
#include "ui/controls/PillStyleButton.h"

#include <algorithm>
#include <cmath>

#include <QLinearGradient>
#include <QPainter>

#include "app/controls/Haptics.h"
#include "ui/controls/PressScaleButton.h"
#include "ui/design/CapsuleShadow.h"
#include "ui/design/Shapes.h"

namespace bexo {

namespace {

constexpr DesignTokens::Animation kKeyDown { DesignTokens::Animation::Kind::easeOut, 0.05, 0, 0, 0 };
constexpr DesignTokens::Animation kKeyUpReduced { DesignTokens::Animation::Kind::easeOut, 0.12, 0, 0, 0 };
constexpr DesignTokens::Animation kKeyUp { DesignTokens::Animation::Kind::spring, 0, 0.28, 0.5, 0 };
constexpr DesignTokens::Animation kFlat { DesignTokens::Animation::Kind::easeOut, 0.12, 0, 0, 0 };

// Replaces the colour's alpha rather than multiplying it, and clamps it to the range Qt accepts.
QColor withAlpha(QColor c, qreal alpha)
{
    c.setAlphaF(float(std::clamp<qreal>(alpha, 0, 1)));
    return c;
}

// A soft shadow of `shape`. A widget cannot draw past its own edges, so
// the shadow is pulled in at the sides by its radius instead of ending in
// a hard cut there.
void paintShadow(QPainter& painter, QRectF shape, const QColor& color, qreal radius)
{
    // With a radius of 6, a shape 200 wide casts its shadow from 6 to 194, leaving room for the
    // soft edge on both sides.
    shape.adjust(radius, 0, -radius, 0);
    CapsuleShadow::paint(painter, shape, color, radius);
}

} // namespace

PillStyleButton::PillStyleButton(ButtonLabel label, PillLook look, QWidget* parent)
    : KitButton(std::move(label), parent)
    , look_(look)
{
}

void PillStyleButton::setFaceHeight(qreal height)
{
    faceHeight_ = height;
    updateGeometry();
    update();
}

qreal PillStyleButton::faceHeight() const
{
    // Zero or less means no height was set, so the label's own ideal height counts.
    return faceHeight_ > 0 ? faceHeight_ : label().idealSize().height();
}

QSize PillStyleButton::sizeHint() const
{
    // Room for the base below: with a padding of 4, a 36 high face asks for 40, and faceRect takes
    // the same 4 off again.
    const qreal extra = ButtonLooks::isKeyLook(look_) ? KeyGeometry::bottomPadding : 0;
    return QSize(int(std::ceil(label().idealSize().width())), int(std::ceil(faceHeight() + extra)));
}

qreal PillStyleButton::faceOffset() const
{
    return ButtonLooks::isKeyLook(look_) ? KeyGeometry::at(pressAmount(), hoverAmount()).faceOffset : 0;
}

qreal PillStyleButton::currentScale() const
{
    if (ButtonLooks::isKeyLook(look_)) return 1;
    const qreal pressed = ButtonLooks::flatScale(true, reduceMotion());
    // Blends from full size to the pressed scale: if that were 0.98, a press amount of 0.5 would
    // draw at 0.99. The clamp keeps the scale between those two ends.
    return 1 + (pressed - 1) * std::clamp<qreal>(pressAmount(), 0, 1);
}

DesignTokens::Animation PillStyleButton::pressMotion(bool down) const
{
    // The flat look eases the same way in both directions; a key has separate motions for going
    // down and coming up, and springs only when motion is not reduced.
    if (!ButtonLooks::isKeyLook(look_)) return kFlat;
    if (down) return kKeyDown;
    return reduceMotion() ? kKeyUpReduced : kKeyUp;
}

void PillStyleButton::pressBegan()
{
    if (ButtonLooks::isKeyLook(look_)) Haptics::perform(HapticPattern::alignment);
}

QRectF PillStyleButton::faceRect() const
{
    const qreal extra = ButtonLooks::isKeyLook(look_) ? KeyGeometry::bottomPadding : 0;
    // A widget lower than the base's padding gives an empty face, not a negative height.
    return QRectF(0, 0, width(), std::max<qreal>(0, height() - extra));
}

QPainterPath PillStyleButton::hitShape() const
{
    // Uses the resting face, so the clickable area stays put while the key sinks; the strip of
    // base showing below it takes no clicks.
    return Shapes::capsule(faceRect());
}

void PillStyleButton::paintButton(QPainter& painter)
{
    if (ButtonLooks::isKeyLook(look_))
        paintKey(painter);
    else
        paintFlat(painter);
}

void PillStyleButton::paintKey(QPainter& painter)
{
    // Read once, so shadow, base and face all belong to the same moment of the press. They are
    // painted back to front, each covering part of the one before.
    const auto g = KeyGeometry::at(pressAmount(), hoverAmount());
    const QColor face = ThemeColors::color(ButtonLooks::keyFace(look_), this);
    const QRectF top = faceRect();

    // Base: stays where the layout put it, 4 below the resting face.
    const QRectF base = top.translated(0, KeyGeometry::baseOffset);
    paintShadow(painter, base.translated(0, g.shadowOffsetY), withAlpha(face, g.shadowOpacity), g.shadowRadius);
    const QPainterPath basePath = Shapes::capsule(base);
    painter.fillPath(basePath, face);
    // Black laid over the face colour makes the base a darker shade of whichever face the look
    // has.
    painter.fillPath(basePath, QColor(0, 0, 0, int(std::lround(255 * KeyGeometry::baseShade))));

    // Face with its sheen and rim, moved down by the press.
    const QRectF f = top.translated(0, g.faceOffset);
    const QPainterPath facePath = Shapes::capsule(f);
    painter.fillPath(facePath, face);
    QLinearGradient sheen(f.topLeft(), f.bottomLeft());
    sheen.setColorAt(0, withAlpha(Qt::white, g.highlightOpacity));
    sheen.setColorAt(1, withAlpha(Qt::white, 0));
    painter.fillPath(facePath, sheen);
    // The rim's gradient ends at half height, so its light fades out there and the lower half
    // shows none.
    QLinearGradient rim(f.topLeft(), QPointF(f.left(), f.center().y()));
    rim.setColorAt(0, withAlpha(Qt::white, KeyGeometry::rimOpacity));
    rim.setColorAt(1, withAlpha(Qt::white, 0));
    // A stroke is centred on its path; pulling the path in by half the width keeps the rim inside
    // the face.
    const qreal half = KeyGeometry::rimWidth / 2;
    painter.strokePath(
        Shapes::capsule(f.adjusted(half, half, -half, -half)), QPen(QBrush(rim), KeyGeometry::rimWidth));

    // Drawn in the moved rectangle, so the label sinks with the face.
    label().draw(painter, f, ThemeColors::color(ButtonLooks::keyLabel(look_), this));
}

void PillStyleButton::paintFlat(QPainter& painter)
{
    const QRectF r = faceRect();
    // Must come before any painting here, so that fill, outline and label shrink together.
    scaleAbout(painter, r, currentScale());
    const auto fill = [&](bool pressed, bool hovered) {
        const auto swatch = ButtonLooks::flatFill(pressed, hovered);
        // Clear is the hover fill at no opacity, so a fade keeps its hue.
        return swatch ? ThemeColors::color(*swatch, this)
                      : withAlpha(ThemeColors::color(DesignTokens::Swatches::paperCard, this), 0);
    };
    // The clamp holds the blend between the rest and pressed colours; hover is passed on as it is.
    const QColor fillColor = blendStates(fill(false, false), fill(false, true), fill(true, false), fill(true, true),
        std::clamp<qreal>(pressAmount(), 0, 1), hoverAmount());
    const QPainterPath shape = Shapes::capsule(r);
    if (fillColor.alpha() > 0) painter.fillPath(shape, fillColor);
    const QColor ink = ThemeColors::color(DesignTokens::Swatches::ink, this);
    const qreal half = ButtonLooks::flatOutline / 2;
    painter.strokePath(Shapes::capsule(r.adjusted(half, half, -half, -half)), QPen(ink, ButtonLooks::flatOutline));
    label().draw(painter, r, ink);
}

} // namespace bexo
