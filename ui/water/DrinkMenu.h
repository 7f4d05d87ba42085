#pragma once
// The drink menu: a native menu of the drink entries, a leaf per drink and a
// submenu (the whole drink, a separator, its fractions) per own bottle,
// popped up under the menu button on the next turn of the event loop.

#include <vector>

#include <QPointer>

#include "app/water/WaterRowContent.h"

class QMenu;
class QWidget;

namespace bexo {

struct DrinkMenu {
    DrinkMenu() = delete;

    // Points between the anchor's bottom-left corner and the menu's top.
    static constexpr int kDrop = 4;

    // A new menu; each entry runs its item's action when chosen.
    static QMenu* make(const std::vector<MacDrinkMenuItem>& items, QWidget* parent = nullptr);
    // Pops the menu up under `anchor` once the event loop turns, unless the
    // anchor is gone or has left its window by then. The menu deletes
    // itself when it closes.
    static void show(std::vector<MacDrinkMenuItem> items, QPointer<QWidget> anchor);
    // Whether `anchor` can still carry a menu.
    static bool anchorShown(const QWidget* anchor);
};

} // namespace bexo
