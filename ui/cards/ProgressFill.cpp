#include "ui/cards/ProgressFill.h"

#include <algorithm>
#include <cmath>

#include <QLinearGradient>
#include <QPainter>
#include <QRegion>
#include <QTransform>
#include <QWidget>

#include "app/cards/ProgressFillGeometry.h"

namespace bexo {

namespace {

// Qt's raster engine hands a fill of many spans (a hundred or so: a few
// dozen rows of an antialiased shape) to its painting threads, waking
// them for what the painting thread does as fast alone. The fill is laid
// in bands few enough rows high to stay on the painting thread, each
// ending on a device pixel row, so no row is blended twice.
constexpr int kBandDeviceRows = 8;

template <typename Fill> void inBands(QPainter& painter, const QRectF& rows, Fill fill)
{
    const QTransform toDevice = painter.deviceTransform();
    if (toDevice.type() > QTransform::TxScale || toDevice.m22() <= 0) return fill(rows);
    const qreal scale = toDevice.m22();
    const qreal offset = toDevice.dy();
    qreal top = rows.top();
    while (top < rows.bottom()) {
        // The next whole band edge below `top`, in device rows.
        const qreal deviceEdge = (std::floor((top * scale + offset) / kBandDeviceRows + 1e-6) + 1) * kBandDeviceRows;
        const qreal bottom = std::min(rows.bottom(), (deviceEdge - offset) / scale);
        fill(QRectF(rows.left(), top, rows.width(), bottom - top));
        top = bottom;
    }
}

} // namespace

void ProgressFill::paint(QPainter& painter, const QRectF& area, const QPainterPath& shape, double fraction,
    const QColor& fill, const QColor& track, double feather, const QRectF& repainted, const QRegion* shown)
{
    // The fill runs across: cutting its rows changes no pixel of them.
    const qreal top = repainted.isEmpty() ? area.top() : std::max(area.top(), std::floor(repainted.top()));
    const qreal bottom = repainted.isEmpty() ? area.bottom() : std::min(area.bottom(), std::ceil(repainted.bottom()));
    if (bottom <= top) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // A repaint wholly inside the shape (away from its rounded ends) is
    // cut by the shape nowhere: every pixel there is fully covered, so the
    // costly path clip would change none of them.
    // So is one over the shape's straight top and bottom edges, between its
    // rounded ends, when those edges lie on device pixel rows: the rows are
    // cut to the area, which the shape fills there to the pixel.
    const auto onWholeRows = [&painter, &area] {
        const QTransform toDevice = painter.deviceTransform();
        if (toDevice.type() > QTransform::TxScale) return false;
        const qreal topRow = toDevice.map(area.topLeft()).y(), bottomRow = toDevice.map(area.bottomLeft()).y();
        return topRow == std::round(topRow) && bottomRow == std::round(bottomRow);
    };
    const auto betweenTheEnds = [&] {
        const QRectF columns(repainted.left(), area.top(), repainted.width(), area.height());
        return shape.contains(columns.adjusted(0, 1.0 / 1024, 0, -1.0 / 1024));
    };
    if (repainted.isEmpty() || (!shape.contains(repainted) && !(onWholeRows() && betweenTheEnds()))) {
        QPainterPath clip = shape;
        clip.setFillRule(Qt::WindingFill);
        painter.setClipPath(clip);
    }
    const ProgressFillGeometry parts = ProgressFillGeometry::of(area.width(), fraction, feather);
    QColor clear = fill;
    clear.setAlphaF(0);
    QLinearGradient gradient(QPointF(area.left() + parts.solid, 0), QPointF(area.left() + parts.solid + parts.fade, 0));
    gradient.setColorAt(0, fill);
    gradient.setColorAt(1, clear);
    // Nor does cutting the track's columns a point past the repainted
    // ones: the clip takes the rest. The fill and its fade are laid whole
    // (their antialiased edge and the gradient's steps are reckoned from
    // their left ends), or not at all where they miss the repaint.
    const qreal from = repainted.isEmpty() ? area.left() : std::max(area.left(), repainted.left() - 1.0);
    const qreal to = repainted.isEmpty() ? area.right() : std::min(area.right(), repainted.right() + 1.0);
    if (to <= from) {
        painter.restore();
        return;
    }
    const qreal fadeLeft = area.left() + parts.solid;
    const bool solidShows = parts.solid > 0 && area.left() < to && fadeLeft > from;
    const bool fadeShows = parts.fade > 0 && fadeLeft < to && fadeLeft + parts.fade > from;
    inBands(painter, QRectF(from, top, to - from, bottom - top), [&](const QRectF& band) {
        // A band the paint does not show would be clipped away whole.
        if (shown && !shown->intersects(band.toAlignedRect())) return;
        painter.fillRect(band, track);
        if (solidShows) painter.fillRect(QRectF(area.left(), band.top(), parts.solid, band.height()), fill);
        if (fadeShows) painter.fillRect(QRectF(fadeLeft, band.top(), parts.fade, band.height()), gradient);
    });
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
    // The owner's pixel ratio as of the last draw: asking the widget walks
    // to its window and screen, at every tick, for a move seldom seen. A
    // ratio that changed meanwhile counts from the next draw on.
    const double width = (area_.isEmpty() ? owner_->width() : area_.width()) * drawnPixelRatio_;
    return std::abs(value_ - drawnValue_) * width >= kSmallestDrawnStep;
}

void LinearFraction::repaint()
{
    const double drawn = drawnValue_;
    drawnValue_ = value_;
    drawnPixelRatio_ = owner_->devicePixelRatioF();
    if (drawn >= 0 && !fillArea_.isEmpty()) {
        // Left of the nearer edge and right of the farther one's fade
        // nothing changes.
        const auto before = ProgressFillGeometry::of(fillArea_.width(), drawn, feather_);
        const auto after = ProgressFillGeometry::of(fillArea_.width(), value_, feather_);
        const double from = fillArea_.left() + std::min(before.solid, after.solid);
        const double to = fillArea_.left() + std::max(before.solid + before.fade, after.solid + after.fade);
        const QRect strip
            = QRectF(from, fillArea_.top(), to - from, fillArea_.height()).toAlignedRect().adjusted(-1, -1, 1, 1);
        update(area_.isEmpty() ? strip : strip & area_);
        return;
    }
    update(area_.isEmpty() ? owner_->rect() : area_);
}

void LinearFraction::update(const QRect& area)
{
    owner_->update(area);
    if (!child_ || child_->isHidden()) return;
    if (const QRect inChild = area.translated(-child_->pos()) & child_->rect(); !inChild.isEmpty())
        child_->update(inChild);
}

} // namespace bexo
