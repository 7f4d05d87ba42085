/*
 * Builds a tray icon whose menu holds one entry that quits the application; nothing appears until
 * show() is called.
 */
#include "ui/shell/TrayShell.h"

#include <QApplication>
#include <QMenu>
#include <QSystemTrayIcon>

#include "app/AppInfo.h"
#include "core/text/TextLookup.h"
#include "ui/shell/AppIcon.h"

namespace bexo {

TrayShell::TrayShell(QObject* parent)
    : QObject(parent)
    , menu_(std::make_unique<QMenu>())
    , tray_(std::make_unique<QSystemTrayIcon>())
{
    QAction* quit = menu_->addAction(QString::fromStdString(localized("Quit Bexo")));
    connect(quit, &QAction::triggered, qApp, &QApplication::quit);
    tray_->setIcon(appIcon());
    tray_->setToolTip(QString::fromUtf8(AppInfo::name));
    // The tray only borrows the menu: menu_ is declared before tray_, so it is destroyed after the
    // tray that points at it.
    tray_->setContextMenu(menu_.get());
}

TrayShell::~TrayShell() = default;

void TrayShell::show()
{
    tray_->show();
}

} // namespace bexo
