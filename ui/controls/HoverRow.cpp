/*
 * Follows the pointer over the row and fades a highlight in and out behind it. Pointer moves and
 * leaving go through setHovering, which eases the highlight's strength; each step asks for a
 * repaint, and paintEvent fills the full widget at that strength. Clicks and hover are tested
 * against the narrower rowRect instead.
 */
#include "ui/controls/HoverRow.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "ui/controls/CardLayout.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/DrawPreferences.h"
#include "ui/design/Shapes.h"

namespace bexo {

namespace {

constexpr DesignTokens::Animation kFade { DesignTokens::Animation::Kind::easeOut, 0.12, 0, 0, 0 };

} // namespace

HoverRow::HoverRow(QWidget* parent)
    : QAbstractButton(parent)
    , highlight_(0, [this] { update(); })
{
    // CardLayout reads this to widen the widget by 8 on each side, which rowRect takes off again.
    setProperty(CardLayout::overhangProperty, overhang);
    // Without tracking, Qt reports moves only while a mouse button is held.
    setMouseTracking(true);
    setFocusPolicy(Qt::TabFocus);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QRect HoverRow::rowRect() const
{
    return rect().adjusted(overhang, 0, -overhang, 0);
}

bool HoverRow::hitButton(const QPoint& pos) const
{
    // Covers the mouse alone; keys are turned away in keyPressEvent.
    return !inert_ && rowRect().contains(pos);
}

void HoverRow::showHover(bool hovering)
{
    hovering_ = hovering;
    // Jumps with no fade, so the highlight is at full or no strength at once.
    highlight_.jumpTo(hovering ? 1 : 0);
}

void HoverRow::setHovering(bool hovering)
{
    // Moves arrive in long runs, and restarting the fade on each would hold it back.
    if (hovering == hovering_) return;
    hovering_ = hovering;
    highlight_.moveTo(hovering ? 1 : 0, kFade, isVisible() && !DrawPreferences::reduceMotion(this));
}

void HoverRow::mouseMoveEvent(QMouseEvent* event)
{
    setHovering(rowRect().contains(event->position().toPoint()));
    QAbstractButton::mouseMoveEvent(event);
}

void HoverRow::leaveEvent(QEvent* event)
{
    setHovering(false);
    QAbstractButton::leaveEvent(event);
}

void HoverRow::keyPressEvent(QKeyEvent* event)
{
    if (inert_) {
        // An ignored key goes on to the parent widget.
        event->ignore();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void HoverRow::paintEvent(QPaintEvent*)
{
    if (highlight_.value() <= 0) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QColor fill = ThemeColors::color(DesignTokens::Swatches::paperCard, this);
    // Halfway through the fade the opacity is 0.7 × 0.5 = 0.35.
    fill.setAlphaF(float(highlightOpacity * highlight_.value()));
    p.fillPath(Shapes::roundedRect(rect(), highlightRadius), fill);
}

} // namespace bexo
