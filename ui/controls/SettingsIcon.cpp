/*
 * Paints a tinted rounded square and then a symbol over it, at a fixed size and without taking
 * clicks. Both colours are resolved on each paint against this widget, so no colour is kept
 * between paints.
 */
#include "ui/controls/SettingsIcon.h"

#include <QPainter>

#include "ui/design/Icons.h"
#include "ui/design/Shapes.h"

namespace bexo {

SettingsIcon::SettingsIcon(std::string systemImage, Tint tint, QWidget* parent)
    : QWidget(parent)
    , systemImage_(std::move(systemImage))
    , tint_(tint)
{
    setFixedSize(side, side);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SettingsIcon::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(Shapes::roundedRect(rect(), radius), tint_.resolve(this));
    Icons::draw(
        p, rect(), systemImage_, 12, DesignTokens::Weight::semibold, ThemeColors::color(DesignTokens::Swatches::ink, this));
}

} // namespace bexo
