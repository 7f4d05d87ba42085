#pragma once
// The feathered progress fill behind the running card, the other-timer rows
// and the floating pill: the track over the whole area, then the fill with
// a soft edge centred on the filled width, all clipped to a shape.

#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <QVariantAnimation>

class QPainter;
class QWidget;

namespace bexo {

struct ProgressFill {
    ProgressFill() = delete;
    static void paint(QPainter& painter, const QRectF& area, const QPainterPath& shape, double fraction,
        const QColor& fill, const QColor& track, double feather);
};

// A fraction that eases linearly over one second to each new target when
// asked to, else jumps (so does a step under half a point while it rests);
// only the given part of the owner is repainted.
class LinearFraction {
public:
    explicit LinearFraction(QWidget* owner);

    // Steps shorter than this many points across the owner are not eased.
    static constexpr double kSmallestEasedStep = 0.5;

    double value() const { return value_; }
    bool easing() const { return animation_.state() == QAbstractAnimation::Running; }
    void moveTo(double target, bool animate);
    // The owner's area this value paints; the rest is left alone.
    void setPaintedArea(const QRect& area) { area_ = area; }

private:
    void repaint();

    QWidget* owner_;
    double value_ = 0;
    QRect area_;
    QVariantAnimation animation_;
};

} // namespace bexo
