/*
 * Paints a page's title, an optional subtitle on the same line and an empty rounded card below
 * them. The height is fixed at construction from the card's height, while the width follows the
 * parent.
 */
#include "ui/popover/PopoverPageShell.h"

#include <QPainter>
#include <QPainterPath>

#include "ui/design/ThemeColors.h"
#include "ui/design/Shapes.h"
#include "ui/design/Typefaces.h"

namespace bexo {

namespace {
constexpr int kTitleHeight = 30;
constexpr int kGap = 12;
} // namespace

PopoverPageShell::PopoverPageShell(const QString& title, const QString& subtitle, int cardHeight, QWidget* parent)
    : QWidget(parent)
    , title_(title)
    , subtitle_(subtitle)
    , cardHeight_(cardHeight)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // cardHeight_ is already set by the initialiser list, so the hint is valid here: a card of 200
    // gives 30 + 12 + 200 = 242.
    setFixedHeight(sizeHint().height());
}

QSize PopoverPageShell::sizeHint() const
{
    // The 320 is only a preferred width, as the horizontal policy is Expanding.
    return { 320, kTitleHeight + kGap + cardHeight_ };
}

void PopoverPageShell::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(ThemeColors::color(DesignTokens::Swatches::ink, this));
    p.setFont(Typefaces::font(DesignTokens::Fonts::title));
    p.drawText(QRectF(0, 0, width(), kTitleHeight), Qt::AlignLeft | Qt::AlignVCenter, title_);
    if (!subtitle_.isEmpty()) {
        p.setPen(ThemeColors::color(DesignTokens::Swatches::inkSoft, this));
        p.setFont(Typefaces::font(DesignTokens::Fonts::label(12)));
        p.drawText(QRectF(0, 0, width(), kTitleHeight), Qt::AlignRight | Qt::AlignVCenter, subtitle_);
    }
    // The card starts at 42 and ends at the widget's bottom edge.
    p.fillPath(Shapes::roundedRect(QRectF(0, kTitleHeight + kGap, width(), cardHeight_), 14),
        ThemeColors::color(DesignTokens::Swatches::paperCard, this));
}

} // namespace bexo
