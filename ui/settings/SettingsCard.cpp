#include "ui/settings/SettingsCard.h"

#include <QPainter>

#include "ui/design/SoftColors.h"
#include "ui/design/SoftShape.h"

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
    p.fillPath(SoftShape::roundedRect(QRectF(rect()), radius_), SoftColors::color(fill_, this));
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
    QColor colour = SoftColors::color(swatch_, this);
    colour.setAlphaF(float(opacity_));
    p.fillRect(rect(), colour);
}

} // namespace bexo
