/*
 * Shows a bound integer on a rounded chip with a caption below, and changes it by buttons, scroll
 * steps or adjust. The buttons and the scroll area read the current value, add their step and go
 * through set, which hands the binding and range to StepChipValue; the chip repaints only when
 * that returns true. Painting reads the number through value() again. The buttons appear while the
 * pointer is over the widget.
 */
#include "ui/controls/SoftStepChip.h"

#include <QPainter>

#include "ui/controls/KitAccessibility.h"
#include "ui/controls/SoftButton.h"
#include "ui/controls/SoftScrollSteps.h"
#include "ui/design/MonoDigitFont.h"
#include "ui/design/SoftIcons.h"
#include "ui/design/SoftShape.h"
#include "ui/design/SoftText.h"
#include "ui/design/SoftTypeface.h"

namespace bexo {

namespace {

using S = DesignTokens::Swatches;
using W = DesignTokens::Weight;
using T = DesignTokens::TextStyle;

// A plain button: only its symbol, the whole 22 by 36 frame takes clicks.
class StepButton : public SoftButton {
public:
    StepButton(std::string symbol, QWidget* parent)
        : SoftButton(SoftButtonLabel::symbolOnly(std::move(symbol), 10, W::bold, QSizeF(22, 36)), parent)
    {
        setFixedSize(22, 36);
    }

protected:
    void paintButton(QPainter& painter) override { label().draw(painter, rect(), SoftColors::color(S::ink, this)); }
};

} // namespace

SoftStepChip::SoftStepChip(
    const QString& title, const QString& caption, Binding<int> value, StepRange range, SoftTint fill, QWidget* parent)
    : QWidget(parent)
    , caption_(caption)
    , value_(std::move(value))
    , range_(range)
    , fill_(fill)
{
    KitAccessibility::adopt(this);
    setToolTip(title);
    setAccessibleName(title);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(chipHeight + captionBand);
    // The constructor's value parameter hides the method of that name and has been moved from, so
    // this-> is needed here and in the slots below. The scroll layer is created before the
    // buttons, which therefore stack above it and get their clicks.
    steps_ = new SoftScrollSteps([this](int step) { set(this->value() + step); }, this);
    auto* minus = new StepButton("minus", this);
    auto* plus = new StepButton("plus", this);
    minus->setAccessibleName(QStringLiteral("-"));
    plus->setAccessibleName(QStringLiteral("+"));
    connect(minus, &QAbstractButton::clicked, this, [this] { set(this->value() - 1); });
    connect(plus, &QAbstractButton::clicked, this, [this] { set(this->value() + 1); });
    minus_ = minus;
    plus_ = plus;
    // An explicit hide keeps the buttons out of sight when the chip itself is shown; a child left
    // alone would appear with it.
    minus_->hide();
    plus_->hide();
}

QWidget* SoftStepChip::minusButton() const
{
    return minus_;
}

QWidget* SoftStepChip::plusButton() const
{
    return plus_;
}

void SoftStepChip::set(int proposed)
{
    if (StepChipValue::set(value_, proposed, range_)) update();
}

void SoftStepChip::adjust(StepChipValue::Adjustment adjustment)
{
    if (StepChipValue::adjust(value_, adjustment, range_)) update();
}

QSize SoftStepChip::sizeHint() const
{
    return QSize(96, chipHeight + captionBand);
}

QSize SoftStepChip::minimumSizeHint() const
{
    // 48 is the width at which the two buttons just meet: a margin of 2, 22 for each button and
    // another 2.
    return QSize(48, chipHeight + captionBand);
}

QRectF SoftStepChip::chipRect() const
{
    return QRectF(0, 0, width(), chipHeight);
}

void SoftStepChip::resizeEvent(QResizeEvent*)
{
    steps_->setGeometry(0, 0, width(), chipHeight);
    const int y = (chipHeight - 36) / 2;
    minus_->move(2, y);
    // Ends 2 short of the right edge, mirroring the minus button.
    plus_->move(width() - 2 - 22, y);
}

void SoftStepChip::showHover(bool hovering)
{
    setHovering(hovering);
}

void SoftStepChip::setHovering(bool hovering)
{
    if (hovering == hovering_) return;
    hovering_ = hovering;
    minus_->setVisible(hovering);
    plus_->setVisible(hovering);
}

void SoftStepChip::enterEvent(QEnterEvent*)
{
    setHovering(true);
}

// Moving onto one of the buttons sends the chip no leave event, since they are its children, so
// they stay visible.
void SoftStepChip::leaveEvent(QEvent*)
{
    setHovering(false);
}

void SoftStepChip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF chip = chipRect();
    p.fillPath(SoftShape::roundedRect(chip, radius), fill_.resolve(this));
    // drawCentered is given no colour, so the digits take this pen.
    p.setPen(SoftColors::color(S::ink, this));
    MonoDigits::drawCentered(
        p, chip, QString::number(value()), SoftTypeface::font(DesignTokens::Fonts::display(18, W::heavy, T::headline)));
    // The caption sits in the band under the chip, its bottom 18 below it.
    const QFont captionFont = SoftTypeface::font(DesignTokens::Fonts::text(10.5, W::medium, T::caption));
    const qreal line = QFontMetricsF(captionFont).height();
    // One text line high, the band ends exactly at the widget's bottom edge.
    const QRectF band(0, chip.bottom() + captionBand - line, width(), line);
    SoftText::drawLine(p, band, caption_, captionFont, SoftColors::color(S::inkMuted, this),
        Qt::AlignHCenter | Qt::AlignVCenter, 0.75);
}

} // namespace bexo
