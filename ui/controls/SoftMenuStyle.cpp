/*
 * Gives a QMenu a rounded card look by setting window flags, font and a style sheet in one call.
 * The colours are looked up for the given appearance and written into the sheet as text, so a
 * later change of appearance needs another call.
 */
#include "ui/controls/SoftMenuStyle.h"

#include <QMenu>

#include "ui/design/SoftColors.h"
#include "ui/design/SoftTypeface.h"

namespace bexo {

namespace {

QString hex(const QColor& colour)
{
    // HexArgb writes #AARRGGBB, so a swatch's alpha survives into the sheet.
    return colour.name(QColor::HexArgb);
}

} // namespace

void SoftMenuStyle::apply(QMenu& menu, Appearance appearance)
{
    using S = BexoSoft::Swatches;
    // Changing window flags hides a widget, so apply belongs before the menu is shown.
    menu.setWindowFlags(menu.windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    // Without translucency the window's square corners would show outside the 12-pixel radius.
    menu.setAttribute(Qt::WA_TranslucentBackground);
    menu.setFont(SoftTypeface::font(BexoSoft::Fonts::text(13, BexoSoft::Weight::semibold, BexoSoft::TextStyle::body)));
    menu.setStyleSheet(QStringLiteral("QMenu { background: %1; border: 1px solid %2; border-radius: 12px; padding: 6px; }"
                                      "QMenu::item { color: %3; padding: 7px 26px 7px 12px; border-radius: 8px; }"
                                      "QMenu::item:selected { background: %2; }"
                                      "QMenu::separator { height: 1px; background: %2; margin: 4px 8px; }"
                                      "QMenu::right-arrow { width: 8px; height: 8px; }")
                           .arg(hex(SoftColors::color(S::paperCard, appearance)), hex(SoftColors::color(S::line, appearance)),
                               hex(SoftColors::color(S::ink, appearance))));
}

} // namespace bexo
