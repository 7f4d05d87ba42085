/*
 * Gives a row button a highlight that fades in and out with the pointer. Mouse moves and leaving
 * feed setHovering, which drives highlight_, and paintEvent turns its value into the fill's
 * opacity. The highlight covers the whole widget, while hover and clicks count only inside
 * rowRect, without the overhang. An inert row takes neither clicks nor keys.
 */
#include "ui/controls/SoftHoverRow.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "ui/controls/SoftCardLayout.h"
#include "ui/design/SoftColors.h"
#include "ui/design/SoftEnvironment.h"
#include "ui/design/SoftShape.h"

namespace bexo {

namespace {

constexpr DesignTokens::Animation kFade { DesignTokens::Animation::Kind::easeOut, 0.12, 0, 0, 0 };

} // namespace

SoftHoverRow::SoftHoverRow(QWidget* parent)
    : QAbstractButton(parent)
    , highlight_(0, [this] { update(); })
{
    setProperty(SoftCardLayout::overhangProperty, overhang);
    // Without tracking, move events arrive only while a button is held.
    setMouseTracking(true);
    setFocusPolicy(Qt::TabFocus);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QRect SoftHoverRow::rowRect() const
{
    return rect().adjusted(overhang, 0, -overhang, 0);
}

bool SoftHoverRow::hitButton(const QPoint& pos) const
{
    return !inert_ && rowRect().contains(pos);
}

void SoftHoverRow::showHover(bool hovering)
{
    hovering_ = hovering;
    // Sets the state at once, without a fade.
    highlight_.jumpTo(hovering ? 1 : 0);
}

void SoftHoverRow::setHovering(bool hovering)
{
    // Moves arrive constantly; without this check each would start the fade again.
    if (hovering == hovering_) return;
    hovering_ = hovering;
    highlight_.moveTo(hovering ? 1 : 0, kFade, isVisible() && !SoftEnvironment::reduceMotion(this));
}

void SoftHoverRow::mouseMoveEvent(QMouseEvent* event)
{
    setHovering(rowRect().contains(event->position().toPoint()));
    QAbstractButton::mouseMoveEvent(event);
}

void SoftHoverRow::leaveEvent(QEvent* event)
{
    setHovering(false);
    QAbstractButton::leaveEvent(event);
}

void SoftHoverRow::keyPressEvent(QKeyEvent* event)
{
    // Ignoring the key hands it to the parent instead of letting Space click the row.
    if (inert_) {
        event->ignore();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void SoftHoverRow::paintEvent(QPaintEvent*)
{
    if (highlight_.value() <= 0) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QColor fill = SoftColors::color(DesignTokens::Swatches::paperCard, this);
    // Halfway through the fade the fill has half of highlightOpacity.
    fill.setAlphaF(float(highlightOpacity * highlight_.value()));
    p.fillPath(SoftShape::roundedRect(rect(), highlightRadius), fill);
}

} // namespace bexo
