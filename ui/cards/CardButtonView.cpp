#include "ui/cards/CardButtonView.h"

#include <cmath>

#include <QPainter>

#include "ui/design/DrawPreferences.h"
#include "ui/design/Shapes.h"

namespace bexo {

namespace {

ButtonLabel labelOf(const CardButton& button)
{
    ButtonLabel label;
    label.symbol = button.symbol;
    label.symbolSize = 13;
    label.symbolWeight = DesignTokens::Weight::bold;
    if (!button.iconOnly) label.text = QString::fromStdString(button.title);
    label.font = DesignTokens::Fonts::button(14);
    label.minimumScale = 0.8;
    return label;
}

} // namespace

CardButtonView::CardButtonView(const CardButton& button, QColor fill, QColor text, QWidget* parent)
    : PressScaleButton(labelOf(button), parent)
    , button_(button)
    , fill_(std::move(fill))
    , text_(std::move(text))
{
    const QString title = QString::fromStdString(button.title);
    setAccessibleName(title);
    if (button.iconOnly) setToolTip(title);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(int(button.height));
}

QSize CardButtonView::sizeHint() const
{
    return QSize(int(std::ceil(label().idealSize().width() + button_.height)), int(button_.height));
}

QPainterPath CardButtonView::hitShape() const
{
    return Shapes::capsule(rect());
}

void CardButtonView::paintContent(QPainter& painter, const QRectF& bounds)
{
    const QPainterPath capsule = Shapes::capsule(bounds);
    painter.fillPath(capsule, fill_);
    if (DrawPreferences::increasedContrast(this)) {
        painter.setPen(QPen(text_, 1));
        painter.drawPath(Shapes::capsule(bounds.adjusted(0.5, 0.5, -0.5, -0.5)));
    }
    label().draw(painter, bounds, text_);
}

} // namespace bexo
