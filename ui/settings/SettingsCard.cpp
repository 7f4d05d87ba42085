/*
 * Paints the two plain surfaces of the settings pages, a filled rounded rectangle and a thin line,
 * and asks for the swatch's colour at each paint instead of storing it.
 */
#include "ui/settings/SettingsCard.h"

#include <QPainter>

#include "ui/design/ThemeColors.h"
#include "ui/design/Shapes.h"

namespace bexo {

SettingsCard::SettingsCard(QWidget* parent, DesignTokens::Swatch fill, qreal radius)
    : QWidget(parent)
    , fill_(fill)
    , radius_(radius)
{
}

void SettingsCard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(Shapes::roundedRect(QRectF(rect()), radius_), ThemeColors::color(fill_, this));
}

SettingsHairline::SettingsHairline(DesignTokens::Swatch swatch, qreal opacity, QWidget* parent)
    : QWidget(parent)
    , swatch_(swatch)
    , opacity_(opacity)
{
    setFixedHeight(1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

SettingsHairline* SettingsHairline::white(qreal opacity, QWidget* parent)
{
    return new SettingsHairline(DesignTokens::Swatches::sticker, opacity, parent);
}

void SettingsHairline::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QColor colour = ThemeColors::color(swatch_, this);
    // Replaces the alpha of the swatch colour, it does not multiply it: the line's opacity is the
    // given one whatever the swatch brings.
    colour.setAlphaF(float(opacity_));
    p.fillRect(rect(), colour);
}

} // namespace bexo
