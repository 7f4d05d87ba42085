#pragma once
// The seed of the desktop shell: a tray icon with the app's name and a menu
// that can quit. Windows and panels hang off it as they are built.

#include <QObject>

#include <memory>

class QMenu;
class QSystemTrayIcon;

namespace bexo {

class TrayShell : public QObject {
    Q_OBJECT
public:
    explicit TrayShell(QObject* parent = nullptr);
    ~TrayShell() override;

    void show();
    QSystemTrayIcon* trayIcon() const { return tray_.get(); }

private:
    std::unique_ptr<QMenu> menu_;
    std::unique_ptr<QSystemTrayIcon> tray_;
};

} // namespace bexo
