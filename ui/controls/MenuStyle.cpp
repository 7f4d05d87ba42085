/*
 * Turns a menu into a rounded card in two parts: the window flags, see-through background and mask
 * are set on the first call, the font and style sheet on every call. A mask found among the menu's
 * children marks the first part as done, so a later call only renews the font and colours.
 */
#include "ui/controls/MenuStyle.h"

#include <QMenu>
#include <QPainterPath>

#include "ui/design/CompositorWatch.h"
#include "ui/design/RoundedWindowMask.h"

#include "ui/design/ThemeColors.h"
#include "ui/design/Typefaces.h"

namespace bexo {

namespace {

// Shared by the mask's outline and the style sheet's border, which must curve alike or the corners
// would not meet.
constexpr int kRadius = 12;

// Keeps the alpha in the text (#AARRGGBB), so a translucent colour survives the trip through the
// style sheet.
QString hex(const QColor& colour)
{
    return colour.name(QColor::HexArgb);
}

} // namespace

void MenuStyle::apply(QMenu& menu, Appearance appearance)
{
    using S = DesignTokens::Swatches;
    // Changing window flags hides a widget that is showing, one more reason to do this only once.
    if (!menu.findChild<RoundedWindowMask*>()) {
        menu.setWindowFlags(menu.windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
        // See-through corners need a compositor; without one the menu is
        // cut to its rounded card instead, so no black corners show.
        if (CompositorWatch::instance().compositing()) menu.setAttribute(Qt::WA_TranslucentBackground);
        // The outline is built from the size passed in, so it fits whatever size the menu takes.
        new RoundedWindowMask(menu, [](const QSizeF& size) {
            QPainterPath outline;
            outline.addRoundedRect(QRectF(QPointF(0, 0), size), kRadius, kRadius);
            return outline;
        });
    }
    menu.setFont(Typefaces::font(DesignTokens::Fonts::text(13, DesignTokens::Weight::semibold, DesignTokens::TextStyle::body)));
    menu.setStyleSheet(QStringLiteral("QMenu { background: %1; border: 1px solid %2; border-radius: %4px; padding: 6px; }"
                                      "QMenu::item { color: %3; padding: 7px 26px 7px 12px; border-radius: 8px; }"
                                      "QMenu::item:selected { background: %2; }"
                                      "QMenu::separator { height: 1px; background: %2; margin: 4px 8px; }"
                                      "QMenu::right-arrow { width: 8px; height: 8px; }")
                           .arg(hex(ThemeColors::color(S::paperCard, appearance)), hex(ThemeColors::color(S::line, appearance)),
                               hex(ThemeColors::color(S::ink, appearance)), QString::number(kRadius)));
}

} // namespace bexo
