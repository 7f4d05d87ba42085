/*
 * Builds the menu of drinks and pops it up beneath a widget. A drink with parts becomes a submenu
 * through a recursive call of make(); the others become plain actions. show() puts the building
 * off to the event loop and checks the anchor again there.
 */
#include "ui/water/DrinkMenu.h"

#include <QAction>
#include <QMenu>
#include <QTimer>
#include <QWidget>

#include "app/tray/PopoverLayout.h"
#include "ui/controls/MenuStyle.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/WorkArea.h"

namespace bexo {

void DrinkMenu::style(QMenu& menu, Appearance appearance)
{
    MenuStyle::apply(menu, appearance);
}

QMenu* DrinkMenu::make(const std::vector<DrinkMenuItem>& items, QWidget* parent)
{
    auto* menu = new QMenu(parent);
    style(*menu, parent ? ThemeColors::appearanceOf(parent) : ThemeColors::systemAppearance());
    for (const DrinkMenuItem& item : items) {
        const QString title = QString::fromStdString(item.title);
        // Three parts make a submenu of four entries, with the separator put in before index 1.
        // The whole drink is copied without its parts, which ends the recursion.
        if (!item.parts.empty()) {
            // The whole drink first, then its parts below a separator.
            std::vector<DrinkMenuItem> entries { DrinkMenuItem { item.title, {}, item.action } };
            entries.insert(entries.end(), item.parts.begin(), item.parts.end());
            QMenu* sub = make(entries, menu);
            sub->insertSeparator(sub->actions().at(1));
            sub->setTitle(title);
            menu->addMenu(sub);
            continue;
        }
        QAction* action = menu->addAction(title);
        // The action is copied into the handler, so the items need not outlive this call; an empty
        // one does nothing when chosen.
        QObject::connect(action, &QAction::triggered, menu, [run = item.action] {
            if (run) run();
        });
    }
    return menu;
}

bool DrinkMenu::anchorShown(const QWidget* anchor)
{
    // A widget without a parent is its own window, so one taken out of its layout fails here.
    return anchor && anchor->window() != anchor && anchor->isVisible();
}

void DrinkMenu::show(std::vector<DrinkMenuItem> items, QPointer<QWidget> anchor)
{
    // The QPointer turns null if the anchor is destroyed before this runs.
    QTimer::singleShot(0, [items = std::move(items), anchor] {
        if (!anchorShown(anchor)) return;
        QMenu* menu = make(items);
        style(*menu, ThemeColors::appearanceOf(anchor));
        menu->setAttribute(Qt::WA_DeleteOnClose);
        // Inside the work area, as far from its edges as the popover keeps.
        const QPoint corner = anchor->mapToGlobal(QPoint(0, 0));
        const QRect area = WorkArea::of(anchor->screen());
        const QSize size = menu->sizeHint();
        const PixelRect frame = drinkMenuFrame({ corner.x(), corner.y(), anchor->width(), anchor->height() },
            size.width(), size.height(), { area.x(), area.y(), area.width(), area.height() }, kDrop,
            int(PopoverLayout::edgeInset));
        menu->popup(QPoint(frame.x, frame.y));
    });
}

} // namespace bexo
