/*
 * Fills the widget's whole rectangle with a capsule, working out the light or dark tone on each
 * paint, so a repaint is enough to follow the appearance.
 */
#include "ui/controls/PaperCapsule.h"

#include <QPainter>

#include "core/design/DesignTokens.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/Shapes.h"

namespace bexo {

void PaperCapsule::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool dark = ThemeColors::appearanceOf(this) == Appearance::dark;
    p.fillPath(Shapes::capsule(QRectF(rect())), ThemeColors::tileSoft(DesignTokens::Swatches::paper, dark));
}

} // namespace bexo
