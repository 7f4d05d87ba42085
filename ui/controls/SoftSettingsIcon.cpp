/*
 * Fills a small rounded square with a tint and draws a symbol over it. Both colours are looked up
 * at each paint for this widget, so an adaptive swatch is resolved afresh.
 */
#include "ui/controls/SoftSettingsIcon.h"

#include <QPainter>

#include "ui/design/SoftIcons.h"
#include "ui/design/SoftShape.h"

namespace bexo {

SoftSettingsIcon::SoftSettingsIcon(std::string systemImage, SoftTint tint, QWidget* parent)
    : QWidget(parent)
    , systemImage_(std::move(systemImage))
    , tint_(tint)
{
    setFixedSize(side, side);
    // Clicks pass through to the widget underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SoftSettingsIcon::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(SoftShape::roundedRect(rect(), radius), tint_.resolve(this));
    SoftIcons::draw(
        p, rect(), systemImage_, 12, DesignTokens::Weight::semibold, SoftColors::color(DesignTokens::Swatches::ink, this));
}

} // namespace bexo
