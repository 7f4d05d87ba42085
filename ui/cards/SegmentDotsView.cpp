/*
 * Draws a row of capsules for a round count and keeps the widget's spoken label in step with it.
 * Count, capsule width and label come from SegmentDots::of, and the drawing sits in a static
 * function that takes its frame and ink as arguments, so it also works on another widget's
 * painter.
 */
#include "ui/cards/SegmentDotsView.h"

#include <QPainter>

#include "app/cards/SegmentDots.h"
#include "ui/controls/KitAccessibility.h"
#include "ui/design/Shapes.h"

namespace bexo {

SegmentDotsView::SegmentDotsView(QColor ink, int round, int rounds, QWidget* parent)
    : QWidget(parent)
    , ink_(std::move(ink))
    , round_(round)
    , rounds_(rounds)
{
    setFixedSize(int(SegmentDots::kWidth), int(SegmentDots::kHeight));
    KitAccessibility::setRole(this, QAccessible::StaticText);
    setAccessibleName(QString::fromStdString(SegmentDots::of(round, rounds).accessibilityLabel));
}

void SegmentDotsView::setRound(int round, int rounds)
{
    // An unchanged round returns early, so repeated calls neither repaint nor set the accessible
    // name again.
    if (round == round_ && rounds == rounds_) return;
    round_ = round;
    rounds_ = rounds;
    setAccessibleName(QString::fromStdString(SegmentDots::of(round, rounds).accessibilityLabel));
    update();
}

void SegmentDotsView::paint(QPainter& painter, const QRectF& frame, const QColor& ink, int round, int rounds)
{
    const SegmentDots dots = SegmentDots::of(round, rounds);
    QColor dim = ink;
    // Scales the ink's own alpha instead of replacing it: ink at 0.5 gives dim capsules at 0.225.
    dim.setAlphaF(ink.alphaF() * 0.45);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Trailing-aligned in the frame.
    qreal x = frame.right() - SegmentDots::kWidth;
    // Counts from 1 to match dots.current.
    for (int i = 1; i <= dots.count; ++i) {
        const QRectF capsule(x, frame.center().y() - SegmentDots::kHeight / 2, dots.capsuleWidth, SegmentDots::kHeight);
        painter.fillPath(Shapes::capsule(capsule), i == dots.current ? ink : dim);
        x += dots.capsuleWidth + SegmentDots::kSpacing;
    }
    painter.restore();
}

void SegmentDotsView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paint(painter, QRectF(rect()), ink_, round_, rounds_);
}

} // namespace bexo
