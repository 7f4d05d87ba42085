#include "ui/popover/KeepAwakeMenuView.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/popover/PopoverTexts.h"
#include "ui/design/SoftColors.h"
#include "ui/design/SoftTypeface.h"

namespace bexo {

namespace {

constexpr int kRowHeight = 32;

// One radio row: a ring (filled when chosen) and the mode's title.
class KeepRadioRow final : public QAbstractButton {
public:
    KeepRadioRow(const KeepChoiceRow& row, QWidget* parent)
        : QAbstractButton(parent)
        , selected_(row.selected)
    {
        setText(QString::fromStdString(row.title));
        setEnabled(!row.disabled);
        setFixedHeight(kRowHeight);
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(text());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor ink
            = SoftColors::color(isEnabled() ? BexoSoft::Swatches::ink : BexoSoft::Swatches::inkMuted, this);
        const QRectF ring(1, (height() - 16) / 2.0, 16, 16);
        p.setPen(QPen(
            selected_ ? SoftColors::accentFor(this) : SoftColors::color(BexoSoft::Swatches::lineStrong, this), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(ring);
        if (selected_) {
            p.setPen(Qt::NoPen);
            p.setBrush(SoftColors::accentFor(this));
            p.drawEllipse(ring.center(), 4.5, 4.5);
        }
        p.setPen(ink);
        p.setFont(SoftTypeface::font(BexoSoft::Fonts::button(13)));
        p.drawText(QRectF(28, 0, width() - 28, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
    }

private:
    bool selected_;
};

} // namespace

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
    scroll_->viewport()->setAutoFillBackground(false);
    scroll_->setStyleSheet("background: transparent;");
}

void KeepAwakeMenuView::setRows(const std::vector<KeepChoiceRow>& rows)
{
    while (QLayoutItem* item = rowsLayout_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    auto* heading = new QLabel(QString::fromStdString(popoverText("Keep awake")));
    heading->setFont(SoftTypeface::font(BexoSoft::Fonts::label(11)));
    QPalette palette = heading->palette();
    palette.setColor(QPalette::WindowText, SoftColors::color(BexoSoft::Swatches::inkSoft, this));
    heading->setPalette(palette);
    heading->setContentsMargins(0, 0, 0, 4);
    rowsLayout_->addWidget(heading);
    for (const KeepChoiceRow& row : rows) {
        auto* button = new KeepRadioRow(row, rowsBlock_);
        QObject::connect(button, &QAbstractButton::clicked, this, [this, row] { choose_(row); });
        rowsLayout_->addWidget(button);
    }
    rowsLayout_->activate();
}

int KeepAwakeMenuView::contentHeight() const
{
    return rowsLayout_->totalSizeHint().height();
}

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
        p.fillPath(halo, QColor(0, 0, 0, static_cast<int>(0.12 * 255 / 6 * (12 - i) / 12.0) + 2));
    }
    QPainterPath shape;
    shape.addRoundedRect(card, 16, 16);
    p.fillPath(shape, SoftColors::color(BexoSoft::Swatches::paperDeep, this));
    p.setPen(QPen(SoftColors::color(BexoSoft::Swatches::line, this), 1));
    p.drawPath(shape);
}

} // namespace bexo
