/*
 * Paints a question-mark symbol in a colour handed in at construction, on top of KitButton. The
 * opacity is chosen at each paint, so a changed contrast option needs a repaint and nothing else.
 */
#include "ui/cards/CardHelpButton.h"

#include <QPainter>
#include <QPainterPath>

#include "app/cards/CardTexts.h"
#include "ui/design/DrawPreferences.h"
#include "ui/popover/DisplayAccess.h"

namespace bexo {

CardHelpButton::CardHelpButton(QColor ink, QWidget* parent)
    : KitButton(
        ButtonLabel::symbolOnly("questionmark.circle.fill", 18, DesignTokens::Weight::regular, QSizeF(36, 36)), parent)
    , ink_(std::move(ink))
{
    setFixedSize(36, 36);
    setAccessibleName(QString::fromStdString(cardText("How to schedule timers")));
    // The opacity follows the desktop's contrast option while on screen.
    connect(&DisplayAccess::shared(), &DisplayAccess::changed, this, [this] { update(); });
}

QPainterPath CardHelpButton::hitShape() const
{
    // The corners around the round symbol belong to the target too.
    QPainterPath all;
    all.addRect(QRectF(rect()));
    return all;
}

void CardHelpButton::paintButton(QPainter& painter)
{
    QColor color = ink_;
    // setAlphaF replaces any alpha the given ink carried.
    color.setAlphaF(DrawPreferences::increasedContrast(this) ? 1.0 : 0.8);
    label().draw(painter, QRectF(rect()), color);
}

} // namespace bexo
