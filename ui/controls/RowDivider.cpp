/*
 * Paints a thin line across the width of its row. The constructor fixes the height and lets clicks
 * through.
 */
#include "ui/controls/RowDivider.h"

#include <QPainter>

#include "ui/design/ThemeColors.h"

namespace bexo {

RowDivider::RowDivider(qreal inset, QWidget* parent)
    : QWidget(parent)
    , inset_(inset)
{
    setFixedHeight(int(DesignTokens::Size::hairline));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RowDivider::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Clamped at zero: width 300 with inset 38 gives 262, width 30 gives an empty line.
    const QRectF line(inset_, 0, std::max<qreal>(0, width() - inset_), DesignTokens::Size::hairline);
    p.fillRect(line, ThemeColors::color(DesignTokens::Swatches::line, this));
}

} // namespace bexo
