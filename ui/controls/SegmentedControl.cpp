/*
 * Lays out, paints and hit-tests a row of equal segments. segmentRect is the one source of
 * geometry for both painting and clicks, so the two agree. A press remembers its segment, and a
 * release on the same one calls onPick_. Neither changes selection_; that happens when the caller
 * answers with setSelection.
 */
#include "ui/controls/SegmentedControl.h"

#include <cmath>

#include <QMouseEvent>
#include <QPainter>

#include "ui/controls/KitAccessibility.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/Shapes.h"
#include "ui/design/TextDrawing.h"
#include "ui/design/Typefaces.h"

namespace bexo {

using S = DesignTokens::Swatches;

SegmentedControl::SegmentedControl(std::vector<QString> titles, std::optional<std::size_t> selection,
    std::function<void(std::size_t)> onPick, QWidget* parent)
    : QWidget(parent)
    , titles_(std::move(titles))
    , selection_(selection)
    , onPick_(std::move(onPick))
{
    setFixedHeight(totalHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    KitAccessibility::adopt(this);
}

void SegmentedControl::pick(std::size_t index)
{
    // An index past the end is ignored.
    if (index < titles_.size() && onPick_) onPick_(index);
}

void SegmentedControl::setSelection(std::optional<std::size_t> selection)
{
    selection_ = selection;
    update();
}

QSize SegmentedControl::sizeHint() const
{
    const QFont font = Typefaces::font(DesignTokens::Fonts::label(12));
    qreal widest = 0;
    // 24 is added to each title's width. As all segments are equal, the widest title sets the
    // size: three titles with a widest of 60 need 3 * 60 + 2 * 3 + 2 * 3 = 192.
    for (const auto& t : titles_) widest = std::max(widest, TextDrawing::idealWidth(t, font) + 24);
    const auto n = qreal(titles_.size());
    return QSize(int(std::ceil(widest * n + gap * std::max<qreal>(0, n - 1) + 2 * padding)), totalHeight);
}

QRectF SegmentedControl::segmentRect(std::size_t index) const
{
    const auto n = qreal(titles_.size());
    // Avoids dividing by zero when there are no titles.
    if (n == 0) return {};
    // At width 300 with three segments a cell is (300 - 6 - 6) / 3 = 96 wide, and the cells start
    // at 3, 102 and 201.
    const qreal cell = (width() - 2 * padding - gap * (n - 1)) / n;
    return QRectF(padding + qreal(index) * (cell + gap), padding, cell, segmentHeight);
}

std::optional<std::size_t> SegmentedControl::segmentAt(QPointF point) const
{
    // Tests the capsule, not the rectangle, so the rounded corners and the gaps hit nothing.
    for (std::size_t i = 0; i < titles_.size(); ++i)
        if (Shapes::capsule(segmentRect(i)).contains(point)) return i;
    return std::nullopt;
}

void SegmentedControl::mousePressEvent(QMouseEvent* event)
{
    pressed_ = segmentAt(event->position());
    event->accept();
}

void SegmentedControl::mouseReleaseEvent(QMouseEvent* event)
{
    const auto released = segmentAt(event->position());
    const auto pressed = pressed_;
    pressed_.reset();
    // Dragging off the pressed segment before releasing cancels the click.
    if (released && released == pressed && onPick_) onPick_(*released);
    event->accept();
}

void SegmentedControl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(Shapes::capsule(rect()), ThemeColors::color(S::paperCard, this));
    const QFont font = Typefaces::font(DesignTokens::Fonts::label(12));
    for (std::size_t i = 0; i < titles_.size(); ++i) {
        const QRectF r = segmentRect(i);
        // An empty selection equals no index, so nothing is highlighted.
        const bool selected = selection_ == i;
        if (selected) p.fillPath(Shapes::capsule(r), ThemeColors::color(S::ink, this));
        TextDrawing::drawLine(p, r.adjusted(6, 0, -6, 0), titles_[i], font,
            ThemeColors::color(selected ? S::paper : S::ink, this), Qt::AlignCenter, 0.8);
    }
}

} // namespace bexo
