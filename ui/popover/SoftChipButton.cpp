/*
 * Lays out and paints a capsule button whose symbol, label and detail are each optional. sizeHint
 * adds up the paddings, gaps and text widths that paintEvent then walks through from left to
 * right, so a change to one has to be made in the other. The setters that affect the width call
 * updateGeometry so that a layout asks for the new size.
 */
#include "ui/popover/SoftChipButton.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include "ui/design/SoftColors.h"
#include "ui/design/SoftTypeface.h"
#include "ui/popover/PopoverGlyph.h"

namespace bexo {

namespace {
constexpr int kHeight = 28;
constexpr int kPadding = 10;
constexpr int kSymbol = 12;
constexpr int kSpacing = 6;
} // namespace

SoftChipButton::SoftChipButton(QWidget* parent)
    : QAbstractButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void SoftChipButton::setSymbol(std::string symbol)
{
    symbol_ = std::move(symbol);
    updateGeometry();
    update();
}

void SoftChipButton::setLabel(const QString& label)
{
    setText(label);
    // No update() is needed, as setText schedules the repaint itself.
    updateGeometry();
}

void SoftChipButton::setDetail(const QString& detail)
{
    detail_ = detail;
    updateGeometry();
    update();
}

void SoftChipButton::setInk(const BexoSoft::Swatch& ink)
{
    ink_ = ink;
    update();
}

void SoftChipButton::setFixedContentWidth(int width)
{
    fixedWidth_ = width;
    updateGeometry();
}

QFont SoftChipButton::labelFont() const
{
    return SoftTypeface::font(BexoSoft::Fonts::label(11));
}
QFont SoftChipButton::detailFont() const
{
    return SoftTypeface::font(BexoSoft::Fonts::text(11, BexoSoft::Weight::regular, BexoSoft::TextStyle::body));
}

QSize SoftChipButton::sizeHint() const
{
    // The fixed width is the whole chip's, padding included.
    if (fixedWidth_ > 0) return { fixedWidth_, kHeight };
    int width = 2 * kPadding;
    if (!symbol_.empty()) width += kSymbol;
    // A symbol with a label 40 wide and no detail gives 20 + 12 + 6 + 40 = 78.
    if (!text().isEmpty())
        width += (symbol_.empty() ? 0 : kSpacing) + QFontMetrics(labelFont()).horizontalAdvance(text());
    if (!detail_.isEmpty()) width += kSpacing + QFontMetrics(detailFont()).horizontalAdvance(detail_);
    return { width, kHeight };
}

void SoftChipButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the one-pixel outline on whole pixels instead of smearing it over
    // two.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(box, box.height() / 2, box.height() / 2);
    p.fillPath(
        shape, SoftColors::color(isDown() ? BexoSoft::Swatches::paperDeep : BexoSoft::Swatches::paperCard, this));
    p.setPen(QPen(SoftColors::color(BexoSoft::Swatches::line, this), 1));
    p.drawPath(shape);

    const QColor ink = SoftColors::color(ink_, this);
    const int contentWidth = sizeHint().width() - 2 * kPadding;
    // A fixed width centres the symbol alone: 40 wide gives (40 - 12) / 2 = 14. Otherwise the
    // whole content is centred, so a chip 78 wide at its hint starts at 10.
    double x = fixedWidth_ > 0 ? (width() - (symbol_.empty() ? 0 : kSymbol)) / 2.0 : (width() - contentWidth) / 2.0;
    if (!symbol_.empty()) {
        PopoverGlyph::paint(p, symbol_, QRectF(x, (height() - kSymbol) / 2.0, kSymbol, kSymbol), ink);
        x += kSymbol + kSpacing;
    }
    if (!text().isEmpty()) {
        p.setFont(labelFont());
        p.setPen(ink);
        const int w = QFontMetrics(labelFont()).horizontalAdvance(text());
        // One spare pixel, as the advance is rounded to a whole number.
        p.drawText(QRectF(x, 0, w + 1, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
        x += w + kSpacing;
    }
    if (!detail_.isEmpty()) {
        p.setFont(detailFont());
        p.setPen(SoftColors::color(BexoSoft::Swatches::inkSoft, this));
        p.drawText(QRectF(x, 0, width() - x, height()), Qt::AlignVCenter | Qt::AlignLeft, detail_);
    }
}

} // namespace bexo
