#include "ui/water/DrinkMenu.h"

#include <QAction>
#include <QMenu>
#include <QTimer>
#include <QWidget>

#include "ui/design/SoftColors.h"
#include "ui/design/SoftTypeface.h"

namespace bexo {

namespace {

QString hex(const QColor& colour)
{
    return colour.name(QColor::HexArgb);
}

} // namespace

void DrinkMenu::style(QMenu& menu, Appearance appearance)
{
    using S = BexoSoft::Swatches;
    // A card of the kit: rounded paper with a hairline, ink entries that
    // take the hairline's tone under the pointer; no desktop frame around it.
    menu.setWindowFlags(menu.windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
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

QMenu* DrinkMenu::make(const std::vector<MacDrinkMenuItem>& items, QWidget* parent)
{
    auto* menu = new QMenu(parent);
    style(*menu, parent ? SoftColors::appearanceOf(parent) : SoftColors::systemAppearance());
    for (const MacDrinkMenuItem& item : items) {
        const QString title = QString::fromStdString(item.title);
        if (!item.parts.empty()) {
            // The whole drink first, then its parts below a separator.
            std::vector<MacDrinkMenuItem> entries { MacDrinkMenuItem { item.title, {}, item.action } };
            entries.insert(entries.end(), item.parts.begin(), item.parts.end());
            QMenu* sub = make(entries, menu);
            sub->insertSeparator(sub->actions().at(1));
            sub->setTitle(title);
            menu->addMenu(sub);
            continue;
        }
        QAction* action = menu->addAction(title);
        QObject::connect(action, &QAction::triggered, menu, [run = item.action] {
            if (run) run();
        });
    }
    return menu;
}

bool DrinkMenu::anchorShown(const QWidget* anchor)
{
    return anchor && anchor->window() != anchor && anchor->isVisible();
}

void DrinkMenu::show(std::vector<MacDrinkMenuItem> items, QPointer<QWidget> anchor)
{
    QTimer::singleShot(0, [items = std::move(items), anchor] {
        if (!anchorShown(anchor)) return;
        QMenu* menu = make(items);
        style(*menu, SoftColors::appearanceOf(anchor));
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(anchor->mapToGlobal(QPoint(0, anchor->height() + kDrop)));
    });
}

} // namespace bexo
