/*
 * Fills a capsule with one tint and draws the title over it in another, both resolved at paint
 * time. The height reaches the layout through sizeHint, which the Fixed vertical policy holds it
 * to.
 */
#include "ui/controls/TileFillButton.h"

#include <cmath>

#include <QPainter>

#include "ui/design/Shapes.h"

namespace bexo {

TileFillButton::TileFillButton(const QString& title, Tint fill, Tint text, qreal height, QWidget* parent)
    : PressScaleButton(ButtonLabel::textOnly(
                           title, DesignTokens::Fonts::text(14, DesignTokens::Weight::semibold, DesignTokens::TextStyle::body)),
        parent)
    , fill_(fill)
    , text_(text)
    , height_(height)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize TileFillButton::sizeHint() const
{
    // Adding the height leaves half of it at each end, the capsule's corner radius: a 60-wide
    // label at height 32 asks for 92 by 32.
    return QSize(int(std::ceil(label().idealSize().width() + height_)), int(std::ceil(height_)));
}

QPainterPath TileFillButton::hitShape() const
{
    // Uses the whole widget, not the bounds handed to paintContent, so the clickable area does not
    // depend on them.
    return Shapes::capsule(rect());
}

void TileFillButton::paintContent(QPainter& painter, const QRectF& bounds)
{
    painter.fillPath(Shapes::capsule(bounds), fill_.resolve(this));
    label().draw(painter, bounds, text_.resolve(this));
}

} // namespace bexo
