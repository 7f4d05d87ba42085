/*
 * Paints a thin horizontal line that starts inset_ from the left and runs to the right edge,
 * letting mouse events through to what lies beneath.
 */
#include "ui/controls/SoftRowDivider.h"

#include <QPainter>

#include "ui/design/SoftColors.h"

namespace bexo {

SoftRowDivider::SoftRowDivider(qreal inset, QWidget* parent)
    : QWidget(parent)
    , inset_(inset)
{
    setFixedHeight(int(DesignTokens::Size::hairline));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SoftRowDivider::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The length stops at zero when the inset exceeds the widget; at width 200 and inset 46 the
    // line is 154 long.
    const QRectF line(inset_, 0, std::max<qreal>(0, width() - inset_), DesignTokens::Size::hairline);
    p.fillRect(line, SoftColors::color(DesignTokens::Swatches::line, this));
}

} // namespace bexo
