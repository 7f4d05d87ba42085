/*
 * Builds a one-line title label for the pill style, which does the drawing, and sets its face
 * height.
 */
#include "ui/controls/PillButton.h"

namespace bexo {

namespace {

ButtonLabel titleLabel(const QString& title)
{
    auto label = ButtonLabel::textOnly(title, DesignTokens::Fonts::button(13));
    label.minimumScale = 0.8;
    label.horizontalPadding = 12;
    return label;
}

} // namespace

PillButton::PillButton(const QString& title, Style style, qreal height, QWidget* parent)
    : PillStyleButton(titleLabel(title), style, parent)
{
    setFaceHeight(height);
    // The fixed height comes from the size hint, so a key's base is included.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

} // namespace bexo
