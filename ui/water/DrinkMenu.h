#pragma once
// The drink menu: a menu in the kit's look of the drink entries, a submenu
// (the whole drink, a separator, its quarter, half and three quarters) per
// drink, the glass included, popped up under the menu button on the next
// turn of the event loop.

#include <vector>

#include <QPointer>

#include "app/water/WaterRowContent.h"
#include "core/design/DesignTokens.h"

class QMenu;
class QWidget;

namespace bexo {

struct DrinkMenu {
    DrinkMenu() = delete;

    // Points between the anchor's bottom-left corner and the menu's top.
    static constexpr int kDrop = 4;

    // The kit's look on a menu, in the given appearance.
    static void style(QMenu& menu, Appearance appearance);
    // A new menu; each entry runs its item's action when chosen.
    static QMenu* make(const std::vector<DrinkMenuItem>& items, QWidget* parent = nullptr);
    // Pops the menu up under `anchor` once the event loop turns, unless the
    // anchor is gone or has left its window by then. The menu deletes
    // itself when it closes.
    static void show(std::vector<DrinkMenuItem> items, QPointer<QWidget> anchor);
    // Whether `anchor` can still carry a menu.
    static bool anchorShown(const QWidget* anchor);
};

} // namespace bexo
