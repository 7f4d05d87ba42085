/*
 * Builds a text-only label and hands it to the pill base class with the chosen look; the height
 * given is that of the face, and the width follows the layout.
 */
#include "ui/controls/SoftPillButton.h"

namespace bexo {

namespace {

SoftButtonLabel titleLabel(const QString& title)
{
    auto label = SoftButtonLabel::textOnly(title, DesignTokens::Fonts::button(13));
    label.minimumScale = 0.8;
    label.horizontalPadding = 12;
    return label;
}

} // namespace

SoftPillButton::SoftPillButton(const QString& title, Style style, qreal height, QWidget* parent)
    : SoftPillStyleButton(titleLabel(title), style, parent)
{
    setFaceHeight(height);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

} // namespace bexo
