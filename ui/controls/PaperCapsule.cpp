#include "ui/controls/PaperCapsule.h"

#include <QPainter>

#include "core/design/DesignTokens.h"
#include "ui/design/SoftColors.h"
#include "ui/design/SoftShape.h"

namespace bexo {

void PaperCapsule::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool dark = SoftColors::appearanceOf(this) == Appearance::dark;
    p.fillPath(SoftShape::capsule(QRectF(rect())), SoftColors::tileSoft(DesignTokens::Swatches::paper, dark));
}

} // namespace bexo
