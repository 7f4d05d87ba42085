// Bexo: a tray timer for the Linux desktop.

#include <QApplication>
#include <QSessionManager>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/AppInfo.h"
#include "app/shell/AppDelegate.h"
#include "app/shell/LaunchArguments.h"
#include "cli/DbusIntentTransport.h"
#include "cli/IntentCommand.h"
#include "core/foundation/Log.h"
#include "ui/shell/DisplayCheck.h"
#include "ui/shell/IntentService.h"
#include "ui/shell/LinuxAppPlatform.h"
#include "ui/shell/QtPlatformChoice.h"
#include "ui/shell/SingleInstance.h"

int main(int argc, char* argv[])
{
    using namespace bexo;
    const std::vector<std::string> arguments(argv, argv + argc);
    // "bexo start 5" and the like ask the running app and need no display.
    if (cli::isClientInvocation(arguments)) return cli::runCommandLine(argc, argv);
    const bool screenshotRun = LaunchArguments::isScreenshotRun(arguments);

    applyQtPlatformChoice(screenshotRun);
    if (auto reason = missingDisplayReason(
            std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"), std::getenv("QT_QPA_PLATFORM"))) {
        std::fprintf(stderr, "bexo: %s\n", reason->c_str());
        return 2;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(AppInfo::name));
    QApplication::setApplicationVersion(QString::fromUtf8(AppInfo::version()));
    QApplication::setDesktopFileName(QString::fromUtf8(AppInfo::identifier));

    constexpr Log log("shell");
    // A screenshot run may overlap a running app: it neither owns the name
    // nor hands over.
    SingleInstance instance;
    // Until the delegate has built the model, the intents answer that Bexo
    // is not ready.
    new IntentService(instance.busObject(), [] { return AppDelegate::runningModel(); });
    if (!screenshotRun) {
        switch (instance.claim()) {
        case SingleInstance::Claim::handedOver:
            return 0;
        case SingleInstance::Claim::unanswered:
            std::fprintf(stderr, "bexo: another Bexo is running but does not answer\n");
            return 1;
        case SingleInstance::Claim::primary:
        case SingleInstance::Claim::noBus:
            break;
        }
    }

    LinuxAppPlatform platform(arguments);
    AppDelegate delegate(platform);
    instance.onActivate = [&delegate] { delegate.activate(); };
    // A session that ends asks for its data first; the end itself quits
    // the app, which runs the termination list.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, [&delegate](QSessionManager&) {
        delegate.model()->persistTimers();
        delegate.model()->journal().flushToDisk();
    });

    delegate.applicationWillFinishLaunching();
    QTimer::singleShot(0, &app, [&delegate] { delegate.applicationDidFinishLaunching(); });
    const int status = QApplication::exec();
    if (!screenshotRun) log.info("ended");
    return status;
}
