/*
 * Routes each button click and scroll step through set, and assistive steps through adjust; both
 * hand the binding and range to StepChipValue and repaint only when it returns true. value() reads
 * the binding each time, so a step starts from the current number rather than a cached one. The
 * buttons' visibility follows hovering_, which changes in setHovering alone. Children are placed
 * in resizeEvent, while the widget itself paints chip, digits and caption.
 */
#include "ui/controls/StepChip.h"

#include <QPainter>

#include "ui/controls/KitAccessibility.h"
#include "ui/controls/KitButton.h"
#include "ui/controls/ScrollSteps.h"
#include "ui/design/MonoDigitFont.h"
#include "ui/design/Icons.h"
#include "ui/design/Shapes.h"
#include "ui/design/TextDrawing.h"
#include "ui/design/Typefaces.h"

namespace bexo {

namespace {

using S = DesignTokens::Swatches;
using W = DesignTokens::Weight;
using T = DesignTokens::TextStyle;

// A plain button: only its symbol, the whole 22 by 36 frame takes clicks.
class StepButton : public KitButton {
public:
    StepButton(std::string symbol, QWidget* parent)
        : KitButton(ButtonLabel::symbolOnly(std::move(symbol), 10, W::bold, QSizeF(22, 36)), parent)
    {
        setFixedSize(22, 36);
    }

protected:
    void paintButton(QPainter& painter) override { label().draw(painter, rect(), ThemeColors::color(S::ink, this)); }
};

} // namespace

StepChip::StepChip(
    const QString& title, const QString& caption, Binding<int> value, StepRange range, Tint fill, QWidget* parent)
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
    // this-> reaches the value() method, which the moved-from constructor parameter of the same
    // name hides. Creating the scroll layer first puts it below the buttons, which would otherwise
    // be covered by it.
    steps_ = new ScrollSteps([this](int step) { set(this->value() + step); }, this);
    auto* minus = new StepButton("minus", this);
    auto* plus = new StepButton("plus", this);
    minus->setAccessibleName(QStringLiteral("-"));
    plus->setAccessibleName(QStringLiteral("+"));
    connect(minus, &QAbstractButton::clicked, this, [this] { set(this->value() - 1); });
    connect(plus, &QAbstractButton::clicked, this, [this] { set(this->value() + 1); });
    minus_ = minus;
    plus_ = plus;
    // Hidden explicitly to match hovering_ starting false; otherwise the buttons would appear
    // together with the chip.
    minus_->hide();
    plus_->hide();
}

QWidget* StepChip::minusButton() const
{
    return minus_;
}

QWidget* StepChip::plusButton() const
{
    return plus_;
}

void StepChip::set(int proposed)
{
    if (StepChipValue::set(value_, proposed, range_)) update();
}

void StepChip::adjust(StepChipValue::Adjustment adjustment)
{
    if (StepChipValue::adjust(value_, adjustment, range_)) update();
}

QSize StepChip::sizeHint() const
{
    return QSize(96, chipHeight + captionBand);
}

QSize StepChip::minimumSizeHint() const
{
    // At 48 wide the buttons touch without overlapping: minus covers 2 to 24 and plus 24 to 46.
    return QSize(48, chipHeight + captionBand);
}

QRectF StepChip::chipRect() const
{
    return QRectF(0, 0, width(), chipHeight);
}

void StepChip::resizeEvent(QResizeEvent*)
{
    steps_->setGeometry(0, 0, width(), chipHeight);
    // (44 - 36) / 2 puts the buttons 4 below the chip's top, centred on the chip and clear of the
    // caption band.
    const int y = (chipHeight - 36) / 2;
    minus_->move(2, y);
    // At width 96 the plus button starts at 72 and ends at 94.
    plus_->move(width() - 2 - 22, y);
}

void StepChip::showHover(bool hovering)
{
    setHovering(hovering);
}

void StepChip::setHovering(bool hovering)
{
    // showHover and a real enter event may ask for the same state twice.
    if (hovering == hovering_) return;
    hovering_ = hovering;
    minus_->setVisible(hovering);
    plus_->setVisible(hovering);
}

void StepChip::enterEvent(QEnterEvent*)
{
    setHovering(true);
}

// Qt sends no leave event when the pointer passes onto a child, so reaching for a button does not
// hide it.
void StepChip::leaveEvent(QEvent*)
{
    setHovering(false);
}

QFont StepChip::captionFont()
{
    return Typefaces::font(DesignTokens::Fonts::text(10.5, W::medium, T::caption));
}

void StepChip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF chip = chipRect();
    p.fillPath(Shapes::roundedRect(chip, radius), fill_.resolve(this));
    // Sets the digits' colour, as drawCentered is passed none.
    p.setPen(ThemeColors::color(S::ink, this));
    MonoDigits::drawCentered(
        p, chip, QString::number(value()), Typefaces::font(DesignTokens::Fonts::display(18, W::heavy, T::headline)));
    // The caption sits in the band under the chip, its bottom 18 below it.
    const QFont captionFont = StepChip::captionFont();
    const qreal line = QFontMetricsF(captionFont).height();
    const QRectF band(0, chip.bottom() + captionBand - line, width(), line);
    TextDrawing::drawLine(p, band, caption_, captionFont, ThemeColors::color(S::inkMuted, this),
        Qt::AlignHCenter | Qt::AlignVCenter, 0.75);
}

} // namespace bexo
