// Bexo: a tray timer for the Linux desktop.

#include <QApplication>
#include <QSystemTrayIcon>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/AppInfo.h"
#include "app/services/SoundPlayer.h"
#include "core/design/BexoAccent.h"
#include "core/foundation/Log.h"
#include "ui/shell/AppIcon.h"
#include "ui/shell/AppStartup.h"
#include "ui/shell/DisplayCheck.h"
#include "ui/shots/ShotLaunch.h"
#include "ui/shots/ShotModel.h"
#include "ui/statusbar/StatusItemShell.h"

int main(int argc, char* argv[])
{
    const std::vector<std::string> arguments(argv, argv + argc);
    const bool screenshots = bexo::isScreenshotLaunch(arguments);
    // Screenshots render off screen and need no display.
    if (screenshots && !std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Under Wayland the app runs on XWayland, where it may place its windows.
    if (auto platform = bexo::preferredPlatform(
            std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"), std::getenv("QT_QPA_PLATFORM")))
        setenv("QT_QPA_PLATFORM", platform->c_str(), 1);
    if (auto reason = bexo::missingDisplayReason(
            std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"), std::getenv("QT_QPA_PLATFORM"))) {
        std::fprintf(stderr, "bexo: %s\n", reason->c_str());
        return 2;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(bexo::AppInfo::name));
    QApplication::setApplicationVersion(QString::fromUtf8(bexo::AppInfo::version()));
    QApplication::setDesktopFileName(QString::fromUtf8(bexo::AppInfo::identifier));
    QApplication::setWindowIcon(bexo::appIcon());
    // A tray app lives on with no window open.
    QApplication::setQuitOnLastWindowClosed(false);

    if (screenshots) {
        // A screenshot run never touches the user's settings, journal or desktop.
        bexo::ShotModel shotModel = bexo::ShotModel::make("bexo.pomodoro.stop.shot", true);
        return bexo::runScreenshotLaunch(arguments, *shotModel.model);
    }

    constexpr bexo::Log log("shell");
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        log.info("no tray host answers yet; the icon appears when one starts");

    bexo::AppServices services = bexo::startApp();
    // The soft coral, before any view draws.
    bexo::setAccentSoftCoral(true);
    bexo::StatusItemShell statusItem(*services.model, bexo::StatusItemShell::chipModeFromEnvironment());
    statusItem.show();
    log.info("started");
    const int status = app.exec();
    services.sound->stopAlarm();
    return status;
}
