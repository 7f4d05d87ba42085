/*
 * Draws a rounded card with a shadow and keeps a scrolling column of radio rows inside it.
 * setRows() fills the column, contentHeight() then tells how tall it wants to be, and place()
 * takes the position and height to use. The widget is larger than its card by `kShadow` on each
 * side, and paintEvent() draws the shadow in that margin.
 */
#include "ui/popover/KeepAwakeMenuView.h"

#include <cmath>

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/popover/PopoverTexts.h"
#include "ui/controls/KitAccessibility.h"
#include "ui/controls/RadioRow.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/Shapes.h"
#include "ui/design/Typefaces.h"
#include "ui/popover/ScrollIndicator.h"

namespace bexo {

KeepAwakeMenuView::KeepAwakeMenuView(std::function<void(const KeepChoiceRow&)> choose, QWidget* parent)
    : QWidget(parent)
    , choose_(std::move(choose))
    , rowsBlock_(new QWidget)
    , rowsLayout_(new QVBoxLayout(rowsBlock_))
    , scroll_(new QScrollArea(this))
{
    rowsLayout_->setContentsMargins(12, 10, 12, 10);
    rowsLayout_->setSpacing(0);
    rowsBlock_->setAutoFillBackground(false);
    scroll_->setWidget(rowsBlock_);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    useScrollIndicator(*scroll_);
    scroll_->viewport()->setAutoFillBackground(false);
    scroll_->setStyleSheet("background: transparent;");
}

void KeepAwakeMenuView::setRows(const std::vector<KeepChoiceRow>& rows)
{
    // The old heading and rows are deleted at once, so the next measure counts only the new ones.
    while (QLayoutItem* item = rowsLayout_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    auto* heading = new QLabel(QString::fromStdString(popoverText("Keep awake")));
    heading->setFont(Typefaces::font(DesignTokens::Fonts::label(11)));
    QPalette palette = heading->palette();
    // The colour is looked up on each call, so new rows take the colours in force then.
    palette.setColor(QPalette::WindowText, ThemeColors::color(DesignTokens::Swatches::inkSoft, this));
    heading->setPalette(palette);
    heading->setContentsMargins(0, 0, 0, 4);
    KitAccessibility::markHeading(heading);
    rowsLayout_->addWidget(heading);
    for (const KeepChoiceRow& row : rows)
        rowsLayout_->addWidget(new RadioRow(
            QString::fromStdString(row.title), row.selected, row.disabled, [this, row] { choose_(row); }, rowsBlock_));
    // Lays the rows out now, so contentHeight() is right straight after this call.
    rowsLayout_->activate();
}

int KeepAwakeMenuView::contentHeight() const
{
    return rowsLayout_->totalSizeHint().height();
}

// The placement describes the card, not the widget. A height of 200 centred at y 300 puts the
// card's top at 200, the widget's top at 184 and its height at 232.
void KeepAwakeMenuView::place(const KeepMenuPlacement& placement)
{
    const int w = static_cast<int>(KeepAwakeMenu::kWidth);
    const int h = static_cast<int>(std::round(placement.height));
    setGeometry(static_cast<int>(placement.centerX - w / 2.0) - kShadow,
        static_cast<int>(std::round(placement.centerY - h / 2.0)) - kShadow, w + 2 * kShadow, h + 2 * kShadow);
    scroll_->setGeometry(kShadow, kShadow, w, h);
    scroll_->setVerticalScrollBarPolicy(placement.scrolls ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void KeepAwakeMenuView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(rect()).adjusted(kShadow, kShadow, -kShadow, -kShadow);
    // A soft shadow 4 points down: black at 12 % fading over 12 points.
    for (int i = 12; i > 0; i -= 2) {
        QPainterPath halo;
        halo.addRoundedRect(card.adjusted(-i, -i + 4, i, i + 4), 16 + i, 16 + i);
        // Six rings lie over one another, so the shade deepens towards the card: the outermost has
        // alpha 2, the innermost 4 + 2 = 6. The outermost reaches 12 + 4 = 16 points below the
        // card, just what `kShadow` leaves.
        p.fillPath(halo, QColor(0, 0, 0, static_cast<int>(0.12 * 255 / 6 * (12 - i) / 12.0) + 2));
    }
    const QPainterPath shape = Shapes::roundedRect(card, 16);
    p.fillPath(shape, ThemeColors::color(DesignTokens::Swatches::paperDeep, this));
    // The border lies inside the card's edge.
    p.setPen(QPen(ThemeColors::color(DesignTokens::Swatches::line, this), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(Shapes::roundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), 15.5));
}

} // namespace bexo
