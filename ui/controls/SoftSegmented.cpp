/*
 * Draws a capsule holding equally wide text segments and reports a pick through a callback.
 * Painting and hit testing both take their geometry from segmentRect, so a click lands on what is
 * drawn. A press is remembered in pressed_ and compared on release. Picking does not move the
 * highlight; the owner does that by calling setSelection, which repaints without calling back.
 */
#include "ui/controls/SoftSegmented.h"

#include <cmath>

#include <QMouseEvent>
#include <QPainter>

#include "ui/controls/KitAccessibility.h"
#include "ui/design/SoftColors.h"
#include "ui/design/SoftShape.h"
#include "ui/design/SoftText.h"
#include "ui/design/SoftTypeface.h"

namespace bexo {

using S = DesignTokens::Swatches;

SoftSegmented::SoftSegmented(std::vector<QString> titles, std::optional<std::size_t> selection,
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

void SoftSegmented::pick(std::size_t index)
{
    if (index < titles_.size() && onPick_) onPick_(index);
}

void SoftSegmented::setSelection(std::optional<std::size_t> selection)
{
    selection_ = selection;
    update();
}

QSize SoftSegmented::sizeHint() const
{
    const QFont font = SoftTypeface::font(DesignTokens::Fonts::label(12));
    qreal widest = 0;
    // Cells share one width, so the widest title sets it for the others: ideal widths of 40 and 30
    // give two cells of 64.
    for (const auto& t : titles_) widest = std::max(widest, SoftText::idealWidth(t, font) + 24);
    const auto n = qreal(titles_.size());
    return QSize(int(std::ceil(widest * n + gap * std::max<qreal>(0, n - 1) + 2 * padding)), totalHeight);
}

QRectF SoftSegmented::segmentRect(std::size_t index) const
{
    const auto n = qreal(titles_.size());
    if (n == 0) return {};
    const qreal cell = (width() - 2 * padding - gap * (n - 1)) / n;
    return QRectF(padding + qreal(index) * (cell + gap), padding, cell, segmentHeight);
}

std::optional<std::size_t> SoftSegmented::segmentAt(QPointF point) const
{
    // Testing the capsule rather than its rectangle leaves the gaps and the rounded-off corners
    // unclickable.
    for (std::size_t i = 0; i < titles_.size(); ++i)
        if (SoftShape::capsule(segmentRect(i)).contains(point)) return i;
    return std::nullopt;
}

void SoftSegmented::mousePressEvent(QMouseEvent* event)
{
    pressed_ = segmentAt(event->position());
    event->accept();
}

void SoftSegmented::mouseReleaseEvent(QMouseEvent* event)
{
    const auto released = segmentAt(event->position());
    const auto pressed = pressed_;
    // Cleared before the callback runs, so no old press is left if it leads back into this widget.
    pressed_.reset();
    // Dragging to another segment before release cancels the pick. Two misses compare equal as
    // empty optionals, hence the separate test of released.
    if (released && released == pressed && onPick_) onPick_(*released);
    event->accept();
}

void SoftSegmented::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(SoftShape::capsule(rect()), SoftColors::color(S::paperCard, this));
    const QFont font = SoftTypeface::font(DesignTokens::Fonts::label(12));
    for (std::size_t i = 0; i < titles_.size(); ++i) {
        const QRectF r = segmentRect(i);
        // An empty selection equals no index, so nothing is highlighted.
        const bool selected = selection_ == i;
        if (selected) p.fillPath(SoftShape::capsule(r), SoftColors::color(S::ink, this));
        SoftText::drawLine(p, r.adjusted(6, 0, -6, 0), titles_[i], font,
            SoftColors::color(selected ? S::paper : S::ink, this), Qt::AlignCenter, 0.8);
    }
}

} // namespace bexo
