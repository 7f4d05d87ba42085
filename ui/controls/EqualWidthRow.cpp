/*
 * Lets Qt items be laid out by EqualWidthLayout, which does the arithmetic. childrenOf wraps each
 * item as a function that answers a size for a proposed width, sizeThatFits turns those into the
 * row's size, and setGeometry rounds the frames from placeSubviews to whole pixels.
 */
#include "ui/controls/EqualWidthRow.h"

#include <cmath>

#include "app/controls/EqualWidthLayout.h"

namespace bexo {

namespace {

// The functions hold plain item pointers, so they are made afresh for each measurement and must
// not outlive the items.
std::vector<LayoutChild> childrenOf(const QList<QLayoutItem*>& items)
{
    std::vector<LayoutChild> children;
    for (QLayoutItem* item : items) {
        children.push_back([item](const SizeProposal& p) {
            const QSize hint = item->sizeHint();
            if (!p.width) return LayoutSize { double(hint.width()), double(hint.height()) };
            // Rounded down so that wrapping text is not measured with more width than it was
            // offered: 83.6 is measured at 83.
            const int w = int(std::floor(*p.width));
            const int h = item->hasHeightForWidth() ? item->heightForWidth(w) : hint.height();
            return LayoutSize { *p.width, double(h) };
        });
    }
    return children;
}

} // namespace

EqualWidthRow::EqualWidthRow(qreal spacing, QWidget* parent)
    : QLayout(parent)
    , spacing_(spacing)
{
    setContentsMargins(0, 0, 0, 0);
}

EqualWidthRow::~EqualWidthRow()
{
    while (QLayoutItem* item = takeAt(0)) delete item;
}

void EqualWidthRow::addItem(QLayoutItem* item)
{
    items_.append(item);
    invalidate();
}

QLayoutItem* EqualWidthRow::itemAt(int index) const
{
    return index >= 0 && index < items_.size() ? items_[index] : nullptr;
}

QLayoutItem* EqualWidthRow::takeAt(int index)
{
    if (index < 0 || index >= items_.size()) return nullptr;
    QLayoutItem* item = items_.takeAt(index);
    invalidate();
    return item;
}

QSize EqualWidthRow::sizeHint() const
{
    // An empty proposal makes each item answer with its own size hint.
    const auto size = EqualWidthLayout { spacing_ }.sizeThatFits({}, childrenOf(items_));
    return QSize(int(std::ceil(size.width)), int(std::ceil(size.height)));
}

QSize EqualWidthRow::minimumSize() const
{
    // A minimum width of 0 lets the row be squeezed until its items share what is left.
    return QSize(0, heightForWidth(0));
}

int EqualWidthRow::heightForWidth(int width) const
{
    const auto size = EqualWidthLayout { spacing_ }.sizeThatFits({ double(width), {} }, childrenOf(items_));
    return int(std::ceil(size.height));
}

void EqualWidthRow::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    // Only the rectangle and the number of items go in, since equal shares need no item sizes.
    const auto frames = EqualWidthLayout { spacing_ }.placeSubviews(
        { double(rect.x()), double(rect.y()), double(rect.width()), double(rect.height()) },
        std::size_t(items_.size()));
    for (int i = 0; i < items_.size(); ++i) {
        const auto& f = frames[std::size_t(i)];
        // The width is the distance between two rounded edges, so a right edge lands where it
        // rounds by itself. From 10.4 with a width of 33.3 the edges are 10 and 44, giving 34;
        // rounding the width alone would give 33 and end at 43.
        items_[i]->setGeometry(QRect(int(std::lround(f.x)), int(std::lround(f.y)),
            int(std::lround(f.x + f.width) - std::lround(f.x)), int(std::lround(f.height))));
    }
}

} // namespace bexo
