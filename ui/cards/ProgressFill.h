#pragma once
// The feathered progress fill behind the running card, the other-timer rows
// and the floating pill: the track over the whole area, then the fill with
// a soft edge centred on the filled width, all clipped to a shape.

#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <QVariantAnimation>

class QPainter;
class QRegion;
class QWidget;

namespace bexo {

// A face with rounded corners as the fill clips to it, made once for its
// place and size: its outline, how far its corners reach along its edges,
// and the outline with the corners of one side squared, which cuts the
// columns clear of those corners just as the whole one does.
struct ProgressFillFace {
    // Shapes::roundedRect(area, radius).
    static ProgressFillFace rounded(const QRectF& area, qreal radius);

    QRectF area;
    QPainterPath shape;
    // 0 when the corners have no room to ease.
    qreal ends = 0;
    // The left corners kept, and the right ones.
    QPainterPath leftEnds, rightEnds;
};

struct ProgressFill {
    ProgressFill() = delete;
    // Only the rows and columns of `area` inside `repainted` are filled (none given:
    // all): a paint of a few rows then blends a few rows, not the card.
    // Given the region the paint shows (`repainted` bounds it), rows that
    // miss it are left out too.
    static void paint(QPainter& painter, const QRectF& area, const QPainterPath& shape, double fraction,
        const QColor& fill, const QColor& track, double feather, const QRectF& repainted = {},
        const QRegion* shown = nullptr);
    // The same pixels in a face: a repaint of a few columns clips the rows
    // of the face's corners alone, by the outline with the corners of the
    // side it reaches, and lays the straight rows between them unclipped;
    // on an image, their first band is laid once and copied to the rest.
    static void paint(QPainter& painter, const ProgressFillFace& face, double fraction, const QColor& fill,
        const QColor& track, double feather, const QRectF& repainted, const QRegion* shown = nullptr);
};

// A fraction that eases linearly over one second to each new target when
// asked to, else jumps (so does a step under three points while it rests:
// a tick's step, which easing would turn into sixty frames a second); only
// the given part of the owner is repainted, and only once the edge has
// moved a whole device pixel: the edge is a fade many pixels wide, and a
// smaller step changes each of its columns by a level or two, which costs
// a repaint of the whole fade (at a rounded end, clipped to the corners)
// for nothing the eye can follow.
class LinearFraction {
public:
    explicit LinearFraction(QWidget* owner);

    // Steps shorter than this many points across the owner are not eased.
    static constexpr double kSmallestEasedStep = 3;
    // Moves of the edge shorter than this many device pixels are not drawn.
    static constexpr double kSmallestDrawnStep = 1;

    double value() const { return value_; }
    // The value as last drawn: a move too small to see leaves it behind.
    double drawnValue() const { return drawnValue_ < 0 ? value_ : drawnValue_; }
    bool easing() const { return animation_.state() == QAbstractAnimation::Running; }
    void moveTo(double target, bool animate);
    // The owner's area this value paints; the rest is left alone.
    void setPaintedArea(const QRect& area) { area_ = area; }
    // The fill runs across `area` (inside the painted area) with a soft
    // edge `feather` wide, as ProgressFill::paint draws it: a move then
    // repaints the columns between the edge drawn last and the new one.
    void setFillGeometry(const QRectF& area, double feather)
    {
        fillArea_ = area;
        feather_ = feather;
    }
    // An opaque child of the owner that shows the fill too: the toolkit
    // leaves it out of the owner's repaints, so a move repaints it as well
    // where it lies under the moved columns.
    void alsoRepaint(QWidget* child) { child_ = child; }

private:
    void repaint();
    void update(const QRect& area);
    // Whether the edge now stands far enough from where it was last drawn.
    bool movedVisibly() const;

    QWidget* owner_;
    QWidget* child_ = nullptr;
    double value_ = 0;
    double drawnValue_ = -1;
    double drawnPixelRatio_ = 1;
    QRect area_;
    QRectF fillArea_;
    double feather_ = 0;
    QVariantAnimation animation_;
};

} // namespace bexo
