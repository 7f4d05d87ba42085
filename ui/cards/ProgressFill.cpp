#include "ui/cards/ProgressFill.h"

#include <algorithm>
#include <cmath>

#include <QLinearGradient>
#include <QPainter>
#include <QWidget>

#include "app/cards/ProgressFillGeometry.h"

namespace bexo {

void ProgressFill::paint(QPainter& painter, const QRectF& area, const QPainterPath& shape, double fraction,
    const QColor& fill, const QColor& track, double feather, const QRectF& repainted)
{
    // The fill runs across: cutting its rows changes no pixel of them.
    const qreal top = repainted.isEmpty() ? area.top() : std::max(area.top(), std::floor(repainted.top()));
    const qreal bottom
        = repainted.isEmpty() ? area.bottom() : std::min(area.bottom(), std::ceil(repainted.bottom()));
    if (bottom <= top) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip = shape;
    clip.setFillRule(Qt::WindingFill);
    painter.setClipPath(clip);
    const QRectF rows(area.left(), top, area.width(), bottom - top);
    painter.fillRect(rows, track);
    const ProgressFillGeometry parts = ProgressFillGeometry::of(area.width(), fraction, feather);
    if (parts.solid > 0) painter.fillRect(QRectF(rows.left(), rows.top(), parts.solid, rows.height()), fill);
    if (parts.fade > 0) {
        const QRectF fade(rows.left() + parts.solid, rows.top(), parts.fade, rows.height());
        QLinearGradient gradient(fade.topLeft(), fade.topRight());
        QColor clear = fill;
        clear.setAlphaF(0);
        gradient.setColorAt(0, fill);
        gradient.setColorAt(1, clear);
        painter.fillRect(fade, gradient);
    }
    painter.restore();
}

LinearFraction::LinearFraction(QWidget* owner)
    : owner_(owner)
{
    animation_.setDuration(1000);
    animation_.setEasingCurve(QEasingCurve::Linear);
    QObject::connect(&animation_, &QVariantAnimation::valueChanged, owner_, [this](const QVariant& v) {
        value_ = v.toDouble();
        repaint();
    });
}

void LinearFraction::moveTo(double target, bool animate)
{
    target = ProgressFillGeometry::clampedFraction(target);
    if (target == value_ && animation_.state() != QAbstractAnimation::Running) return;
    const bool wasMoving = animation_.state() == QAbstractAnimation::Running;
    animation_.stop();
    // A step the eye cannot see is not eased: a long timer's fill moves a
    // fraction of a point per tick, and easing it would repaint sixty times
    // a second for nothing. The owner's width bounds the fill's.
    const bool visibleStep = std::abs(target - value_) * owner_->width() >= kSmallestEasedStep;
    if (!animate || !owner_->isVisible() || (!visibleStep && !wasMoving)) {
        value_ = target;
        if (movedVisibly()) repaint();
        return;
    }
    animation_.setStartValue(value_);
    animation_.setEndValue(target);
    animation_.start();
}

bool LinearFraction::movedVisibly() const
{
    if (drawnValue_ < 0) return true;
    const double width = (area_.isEmpty() ? owner_->width() : area_.width()) * owner_->devicePixelRatioF();
    return std::abs(value_ - drawnValue_) * width >= kSmallestDrawnStep;
}

void LinearFraction::repaint()
{
    drawnValue_ = value_;
    if (area_.isEmpty())
        owner_->update();
    else
        owner_->update(area_);
}

} // namespace bexo
