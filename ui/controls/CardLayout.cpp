/*
 * Stacks its items from top to bottom, each as wide as the space inside the margins plus its own
 * overhang on both sides. Measuring and placing walk the same list, skip empty items and take
 * heights from itemHeight, so the height promised for a width is the height setGeometry uses. The
 * overhang is read from the widget's property each time and so may change between passes.
 */
#include "ui/controls/CardLayout.h"

#include <QWidget>

namespace bexo {

CardLayout::CardLayout(QWidget* parent)
    : QLayout(parent)
{
    setSpacing(0);
}

// The layout owns its items until takeAt hands them out. Deleting a widget's item leaves the
// widget itself to its parent.
CardLayout::~CardLayout()
{
    while (QLayoutItem* item = takeAt(0)) delete item;
}

void CardLayout::addItem(QLayoutItem* item)
{
    items_.append(item);
    invalidate();
}

QLayoutItem* CardLayout::itemAt(int index) const
{
    return index >= 0 && index < items_.size() ? items_[index] : nullptr;
}

QLayoutItem* CardLayout::takeAt(int index)
{
    // The null past the end is what stops the destructor's loop.
    if (index < 0 || index >= items_.size()) return nullptr;
    QLayoutItem* item = items_.takeAt(index);
    invalidate();
    return item;
}

int CardLayout::overhang(const QLayoutItem* item)
{
    const QWidget* w = item->widget();
    // An unset property converts to 0, as do items without a widget.
    return w ? w->property(overhangProperty).toInt() : 0;
}

int CardLayout::itemHeight(QLayoutItem* item, int width) const
{
    if (item->hasHeightForWidth()) return item->heightForWidth(width);
    return item->sizeHint().height();
}

QSize CardLayout::sizeHint() const
{
    const QMargins m = contentsMargins();
    int width = 0;
    int height = 0;
    for (QLayoutItem* item : items_) {
        if (item->isEmpty()) continue;
        const QSize hint = item->sizeHint();
        // A row's hint includes its overhang, which reaches into the card's padding: a hint of 216
        // with an overhang of 8 asks for 200.
        width = std::max(width, hint.width() - 2 * overhang(item));
        height += hint.height();
    }
    return QSize(width + m.left() + m.right(), height + m.top() + m.bottom());
}

QSize CardLayout::minimumSize() const
{
    const QMargins m = contentsMargins();
    int width = 0;
    for (QLayoutItem* item : items_)
        if (!item->isEmpty()) width = std::max(width, item->minimumSize().width() - 2 * overhang(item));
    // heightForWidth subtracts the margins itself, so it must be given the width with them.
    return QSize(width + m.left() + m.right(), heightForWidth(width + m.left() + m.right()));
}

int CardLayout::heightForWidth(int width) const
{
    const QMargins m = contentsMargins();
    const int inner = width - m.left() - m.right();
    int height = m.top() + m.bottom();
    for (QLayoutItem* item : items_)
        if (!item->isEmpty()) height += itemHeight(item, inner + 2 * overhang(item));
    return height;
}

void CardLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    const QMargins m = contentsMargins();
    const int inner = rect.width() - m.left() - m.right();
    int y = rect.top() + m.top();
    for (QLayoutItem* item : items_) {
        if (item->isEmpty()) continue;
        const int over = overhang(item);
        const int w = inner + 2 * over;
        const int h = itemHeight(item, w);
        // With a width of 300, side margins of 16 and an overhang of 8, the item starts at 8 and
        // is 284 wide.
        item->setGeometry(QRect(rect.left() + m.left() - over, y, w, h));
        y += h;
    }
}

} // namespace bexo
