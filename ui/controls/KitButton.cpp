/*
 * Gives drawn buttons their common behaviour on top of QAbstractButton: press and hover are two
 * animated amounts from 0 to 1 that request a repaint as they change. Qt's pressed and released
 * signals drive the first, hover events the second, and painting is left to paintButton. The
 * colour helpers turn the two amounts into one blended colour.
 */
#include "ui/controls/KitButton.h"

#include <algorithm>

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

#include "ui/design/DrawPreferences.h"

namespace bexo {

namespace {

constexpr DesignTokens::Animation kEaseOut012 { DesignTokens::Animation::Kind::easeOut, 0.12, 0, 0, 0 };

} // namespace

// Mixes the four channels, alpha included, in a straight line: alpha 0.2 and 0.6 at t 0.5 give
// 0.4. The clamp keeps an amount outside 0 to 1 from producing channels out of range.
QColor mixColors(const QColor& a, const QColor& b, qreal t)
{
    t = std::clamp<qreal>(t, 0, 1);
    const auto mix = [t](qreal x, qreal y) { return x + (y - x) * t; };
    return QColor::fromRgbF(float(mix(a.redF(), b.redF())), float(mix(a.greenF(), b.greenF())),
        float(mix(a.blueF(), b.blueF())), float(mix(a.alphaF(), b.alphaF())));
}

// Blends by hover within the resting and the pressed pair, then by press between the results.
// Press 0.5 with hover 1 lies midway between hovered and pressedHovered.
QColor blendStates(const QColor& rest, const QColor& hovered, const QColor& pressed, const QColor& pressedHovered,
    qreal press, qreal hover)
{
    return mixColors(mixColors(rest, hovered, hover), mixColors(pressed, pressedHovered, hover), press);
}

KitButton::KitButton(ButtonLabel label, QWidget* parent)
    : QAbstractButton(parent)
    , label_(std::move(label))
    , press_(0, [this] { update(); })
    , hover_(0, [this] { update(); })
{
    // Without this attribute Qt sends no hover events, and event() below would have nothing to
    // track.
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::ArrowCursor);
    connect(this, &QAbstractButton::pressed, this, [this] { pressChanged(true); });
    connect(this, &QAbstractButton::released, this, [this] { pressChanged(false); });
    if (!label_.text.isEmpty()) setAccessibleName(label_.text);
}

void KitButton::setLabel(ButtonLabel label)
{
    label_ = std::move(label);
    // An empty text leaves the accessible name as it stands.
    if (!label_.text.isEmpty()) setAccessibleName(label_.text);
    updateGeometry();
    update();
}

// Sets a state at once, without animation. setDown emits neither pressed nor released, so
// pressChanged does not run and the jump is not overridden.
void KitButton::showState(bool pressed, bool hovered)
{
    setDown(pressed);
    hovering_ = hovered;
    press_.jumpTo(pressed ? 1 : 0);
    hover_.jumpTo(hovered ? 1 : 0);
}

QSize KitButton::sizeHint() const
{
    return label_.idealSize().toSize();
}

bool KitButton::reduceMotion() const
{
    return DrawPreferences::reduceMotion(this);
}

DesignTokens::Animation KitButton::pressMotion(bool) const
{
    return kEaseOut012;
}

DesignTokens::Animation KitButton::hoverMotion() const
{
    return kEaseOut012;
}

QPainterPath KitButton::hitShape() const
{
    QPainterPath path;
    path.addRect(rect());
    return path;
}

bool KitButton::hitButton(const QPoint& pos) const
{
    // Tests the pixel's centre rather than its corner, which may lie right on the shape's edge: in
    // a button 10 wide, pixel 9 is tested at 9.5.
    return hitShape().contains(QPointF(pos) + QPointF(0.5, 0.5));
}

void KitButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    paintButton(p);
}

bool KitButton::event(QEvent* e)
{
    switch (e->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        setHovering(true);
        break;
    case QEvent::HoverLeave:
        setHovering(false);
        break;
    default:
        break;
    }
    return QAbstractButton::event(e);
}

void KitButton::setHovering(bool hovering)
{
    // Hover moves arrive repeatedly; without this return each would start the motion again.
    if (hovering == hovering_) return;
    hovering_ = hovering;
    hover_.moveTo(hovering ? 1 : 0, hoverMotion(), isVisible());
}

void KitButton::pressChanged(bool down)
{
    if (down) pressBegan();
    press_.moveTo(down ? 1 : 0, pressMotion(down), isVisible());
}

} // namespace bexo
