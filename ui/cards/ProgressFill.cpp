#include "ui/cards/ProgressFill.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QLinearGradient>
#include <QPainter>
#include <QRegion>
#include <QTransform>
#include <QWidget>

#include "app/cards/ProgressFillGeometry.h"
#include "ui/design/Shapes.h"

namespace bexo {

namespace {

// Qt's raster engine hands a fill of many spans (a hundred or so) to its
// painting threads, waking them for what the painting thread does as fast
// alone. The fill is laid in bands few enough rows high to stay on the
// painting thread, each ending on a device pixel row, so no row is
// blended twice. Under an antialiased clip a row can be a dozen spans (a
// rounded corner's top rows are mostly edge); unclipped it is one, or one
// for each rectangle of a repaint's region, and each band costs a fill's
// setting up, so those bands are taller.
constexpr int kBandDeviceRows = 8;
constexpr int kUnclippedBandDeviceRows = 16;

template <typename Fill> void inBands(QPainter& painter, const QRectF& rows, int bandRows, Fill fill)
{
    const QTransform toDevice = painter.deviceTransform();
    if (toDevice.type() > QTransform::TxScale || toDevice.m22() <= 0) return fill(rows);
    const qreal scale = toDevice.m22();
    const qreal offset = toDevice.dy();
    qreal top = rows.top();
    while (top < rows.bottom()) {
        // The next whole band edge below `top`, in device rows.
        const qreal deviceEdge = (std::floor((top * scale + offset) / bandRows + 1e-6) + 1) * bandRows;
        const qreal bottom = std::min(rows.bottom(), (deviceEdge - offset) / scale);
        fill(QRectF(rows.left(), top, rows.width(), bottom - top));
        top = bottom;
    }
}

} // namespace

namespace {

bool onWholePixel(qreal device)
{
    return device == std::round(device);
}

// What one paint lays: the track over the columns from `from` to `to`,
// then the solid fill and its fade, each whole.
struct Laying {
    QRectF area;
    ProgressFillGeometry parts;
    QColor fill, track;
    QLinearGradient gradient;
    qreal from = 0, to = 0;
    // Where the solid fill gives way to its fade, and where the fade ends.
    qreal fadeLeft = 0, fadeRight = 0;
    bool solidShows = false, fadeShows = false;

    Laying(const QRectF& area, double fraction, const QColor& fill, const QColor& track, double feather,
        const QRectF& repainted, const QTransform& toDevice)
        : area(area)
        , parts(ProgressFillGeometry::of(area.width(), fraction, feather))
        , fill(fill)
        , track(track)
    {
        QColor clear = fill;
        clear.setAlphaF(0);
        gradient = QLinearGradient(
            QPointF(area.left() + parts.solid, 0), QPointF(area.left() + parts.solid + parts.fade, 0));
        gradient.setColorAt(0, fill);
        gradient.setColorAt(1, clear);
        // Nor does cutting the track's columns a point past the repainted
        // ones: the clip takes the rest. The fill and its fade are laid whole
        // (their antialiased edge and the gradient's steps are reckoned from
        // their left ends), or not at all where they miss the repaint.
        from = repainted.isEmpty() ? area.left() : std::max(area.left(), repainted.left() - 1.0);
        to = repainted.isEmpty() ? area.right() : std::min(area.right(), repainted.right() + 1.0);
        // The solid fill ends, and its fade begins, on the left of the
        // device pixel column the edge falls in, the fade holding its first
        // colour up to where it starts: two antialiased edges meeting inside
        // one column would each cover it in part, and the track would show
        // through them as a pale line down the fill.
        fadeRight = area.left() + parts.solid + parts.fade;
        fadeLeft = area.left() + parts.solid;
        if (parts.solid > 0 && parts.fade > 0 && toDevice.type() <= QTransform::TxScale && toDevice.m11() > 0) {
            const qreal device = toDevice.map(QPointF(fadeLeft, 0)).x();
            fadeLeft = std::max(area.left(), (std::floor(device) - toDevice.dx()) / toDevice.m11());
        }
        solidShows = fadeLeft > area.left() && area.left() < to && fadeLeft > from;
        fadeShows = parts.fade > 0 && fadeLeft < to && fadeRight > from;
    }

    void lay(QPainter& painter, const QRectF& band) const
    {
        painter.fillRect(band, track);
        if (solidShows) painter.fillRect(QRectF(area.left(), band.top(), fadeLeft - area.left(), band.height()), fill);
        if (fadeShows)
            painter.fillRect(QRectF(fadeLeft, band.top(), fadeRight - fadeLeft, band.height()), gradient);
    }

    void layBands(QPainter& painter, qreal top, qreal bottom, const QRegion* shown, bool clipped) const
    {
        const int bandRows = clipped ? kBandDeviceRows : kUnclippedBandDeviceRows;
        inBands(painter, QRectF(from, top, to - from, bottom - top), bandRows, [&](const QRectF& band) {
            // A band the paint does not show would be clipped away whole.
            if (shown && !shown->intersects(band.toAlignedRect())) return;
            lay(painter, band);
        });
    }

};

// The rows a paint of `area` covers, from the repainted ones.
std::pair<qreal, qreal> paintedRows(const QRectF& area, const QRectF& repainted)
{
    // The fill runs across: cutting its rows changes no pixel of them.
    const qreal top = repainted.isEmpty() ? area.top() : std::max(area.top(), std::floor(repainted.top()));
    const qreal bottom = repainted.isEmpty() ? area.bottom() : std::min(area.bottom(), std::ceil(repainted.bottom()));
    return { top, bottom };
}

// A repaint wholly inside the shape (away from its rounded ends) is cut by
// the shape nowhere: every pixel there is fully covered, so the costly path
// clip would change none of them. So is one over the shape's straight top
// and bottom edges, between its rounded ends, when those edges lie on
// device pixel rows: the rows are cut to the area, which the shape fills
// there to the pixel.
bool needsClip(QPainter& painter, const QRectF& area, const QPainterPath& shape, const QRectF& repainted)
{
    if (repainted.isEmpty()) return true;
    if (shape.contains(repainted)) return false;
    const QTransform toDevice = painter.deviceTransform();
    if (toDevice.type() > QTransform::TxScale) return true;
    const qreal topRow = toDevice.map(area.topLeft()).y(), bottomRow = toDevice.map(area.bottomLeft()).y();
    if (topRow != std::round(topRow) || bottomRow != std::round(bottomRow)) return true;
    const QRectF columns(repainted.left(), area.top(), repainted.width(), area.height());
    return !shape.contains(columns.adjusted(0, 1.0 / 1024, 0, -1.0 / 1024));
}

} // namespace

void ProgressFill::paint(QPainter& painter, const QRectF& area, const QPainterPath& shape, double fraction,
    const QColor& fill, const QColor& track, double feather, const QRectF& repainted, const QRegion* shown)
{
    const auto [top, bottom] = paintedRows(area, repainted);
    if (bottom <= top) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const bool clipped = needsClip(painter, area, shape, repainted);
    if (clipped) {
        QPainterPath clip = shape;
        clip.setFillRule(Qt::WindingFill);
        painter.setClipPath(clip);
    }
    const Laying laying(area, fraction, fill, track, feather, repainted, painter.deviceTransform());
    if (laying.to > laying.from) laying.layBands(painter, top, bottom, shown, clipped);
    painter.restore();
}

namespace {

// `outline` with the corners of `rect` on one side squared: each run of
// its points within `reach` of such a corner becomes the corner itself.
// Every other point stays as it was, so the outline covers every pixel
// clear of the squared corners just as `outline` does.
QPainterPath squaredOnOneSide(const QPainterPath& outline, const QRectF& rect, qreal reach, bool squareRight)
{
    const QPointF corners[] = { rect.topLeft(), rect.topRight(), rect.bottomRight(), rect.bottomLeft() };
    const qreal near = reach + 1e-6;
    const auto squaredAt = [&](const QPointF& p) -> const QPointF* {
        for (const QPointF& c : corners)
            if ((c.x() == rect.right()) == squareRight && std::abs(p.x() - c.x()) <= near
                && std::abs(p.y() - c.y()) <= near)
                return &c;
        return nullptr;
    };
    QPainterPath path;
    const QPointF* in = nullptr;
    const auto toCorner = [&](const QPointF* at) {
        if (in != at) path.lineTo(*at);
        in = at;
    };
    for (int i = 0; i < outline.elementCount(); ++i) {
        const QPainterPath::Element e = outline.elementAt(i);
        if (e.isCurveTo() && i + 2 < outline.elementCount()) {
            const QPointF c1 = e, c2 = outline.elementAt(i + 1), end = outline.elementAt(i + 2);
            i += 2;
            const QPointF* at = squaredAt(c1);
            if (at && squaredAt(c2) == at && squaredAt(end) == at) {
                toCorner(at);
                continue;
            }
            path.cubicTo(c1, c2, end);
            in = nullptr;
            continue;
        }
        const QPointF p = e;
        const QPointF* at = squaredAt(p);
        if (e.isMoveTo()) {
            path.moveTo(at ? *at : p);
            in = at;
        } else if (at) {
            toCorner(at);
        } else {
            path.lineTo(p);
            in = nullptr;
        }
    }
    path.setFillRule(Qt::WindingFill);
    return path;
}

} // namespace

ProgressFillFace ProgressFillFace::rounded(const QRectF& area, qreal radius)
{
    ProgressFillFace face { area.normalized(), Shapes::roundedRect(area, radius) };
    const qreal reach = Shapes::cornerReach * std::max<qreal>(radius, 0);
    // Eased corners only: a face too small for them is left whole.
    if (reach <= 0 || reach * 2 >= std::min(face.area.width(), face.area.height())) return face;
    face.ends = reach;
    face.leftEnds = squaredOnOneSide(face.shape, face.area, reach, true);
    face.rightEnds = squaredOnOneSide(face.shape, face.area, reach, false);
    return face;
}

void ProgressFill::paint(QPainter& painter, const ProgressFillFace& face, double fraction, const QColor& fill,
    const QColor& track, double feather, const QRectF& repainted, const QRegion* shown)
{
    const QRectF& area = face.area;
    const auto [top, bottom] = paintedRows(area, repainted);
    if (bottom <= top) return;
    // The face's rows split at band edges into its two ends and the
    // straight rows between, where the face covers its width to the pixel.
    const QTransform toDevice = painter.deviceTransform();
    const auto deviceRow = [&](qreal y) { return toDevice.map(QPointF(0, y)).y(); };
    const bool split = !repainted.isEmpty() && face.ends > 0 && toDevice.type() <= QTransform::TxScale
        && toDevice.m11() > 0 && toDevice.m22() > 0 && onWholePixel(toDevice.map(area.topLeft()).x())
        && onWholePixel(toDevice.map(area.bottomRight()).x()) && onWholePixel(deviceRow(area.top()))
        && onWholePixel(deviceRow(area.bottom())) && onWholePixel(deviceRow(top)) && onWholePixel(deviceRow(bottom));
    const QTransform toLogical = toDevice.inverted();
    const auto rowAt = [&](qreal row) { return toLogical.map(QPointF(0, row)).y(); };
    const auto bandEdge = [&](qreal y, bool up) {
        const qreal bands = deviceRow(y) / kBandDeviceRows;
        return rowAt((up ? std::floor(bands) : std::ceil(bands)) * kBandDeviceRows);
    };
    const qreal straightTop = split ? bandEdge(area.top() + face.ends, false) : 0;
    const qreal straightBottom = split ? bandEdge(area.bottom() - face.ends, true) : 0;
    if (!split || straightTop >= straightBottom || !onWholePixel(deviceRow(straightTop))
        || !onWholePixel(deviceRow(straightBottom))) {
        paint(painter, area, face.shape, fraction, fill, track, feather, repainted, shown);
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const Laying laying(area, fraction, fill, track, feather, repainted, painter.deviceTransform());
    if (laying.to <= laying.from) {
        painter.restore();
        return;
    }
    // The ends' rows under one clip, by the outline with the corners the
    // columns reach, when they reach those of one side only.
    const qreal endsTop = std::min(bottom, straightTop), endsBottom = std::max(top, straightBottom);
    if (top < endsTop || endsBottom < bottom) {
        painter.save();
        const bool clipped = needsClip(painter, area, face.shape, repainted);
        if (clipped) {
            const bool left = laying.from < area.left() + face.ends + 2;
            const bool right = laying.to > area.right() - face.ends - 2;
            const QPainterPath& outline = left && !right ? face.leftEnds : right && !left ? face.rightEnds : face.shape;
            if (&outline == &face.shape) {
                QPainterPath clip = face.shape;
                clip.setFillRule(Qt::WindingFill);
                painter.setClipPath(clip);
            } else {
                painter.setClipPath(outline);
            }
        }
        if (top < endsTop) laying.layBands(painter, top, endsTop, shown, clipped);
        if (endsBottom < bottom) laying.layBands(painter, endsBottom, bottom, shown, clipped);
        painter.restore();
    }
    // The straight rows, laid band by band.
    const qreal middleTop = std::max(top, straightTop), middleBottom = std::min(bottom, straightBottom);
    if (middleBottom > middleTop) laying.layBands(painter, middleTop, middleBottom, shown, false);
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
