// Bexo: a tray timer for the Linux desktop.

#if defined(__SANITIZE_ADDRESS__)
#define BEXO_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BEXO_LEAK_CHECKED 1
#endif
#endif
#ifndef BEXO_LEAK_CHECKED
#define BEXO_LEAK_CHECKED 0
#endif
#if BEXO_LEAK_CHECKED
#include <sanitizer/lsan_interface.h>
#endif

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QSessionManager>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/AppInfo.h"
#include "app/shell/AppDelegate.h"
#include "cli/DbusIntentTransport.h"
#include "cli/IntentCommand.h"
#include "core/foundation/Log.h"
#include "core/text/CoreTextTable.h"
#include "core/text/TextLookup.h"
#include "platform/InstanceLock.h"
#include "platform/SerialQueue.h"
#include "platform/XdgPaths.h"
#include "platform/linux/SoundServerIdentity.h"
#include "ui/controls/KeyboardFocusRing.h"
#include "ui/shell/DisplayCheck.h"
#include "ui/shell/IntentService.h"
#include "ui/shell/LinuxAppPlatform.h"
#include "ui/shell/PlainNoticeCall.h"
#include "ui/shell/QtPlatformChoice.h"
#include "ui/shell/SingleInstance.h"
#include "ui/shell/XcbImageTransport.h"

namespace {

// Said where a user who started Bexo from the applications menu looks too:
// standard error, the log and a desktop notification. A copy that ends next
// waits briefly for the notification to go out; one that goes on starting
// only queues it, so nothing waits before the icon shows.
enum class ThenWhat { ends, goesOn };
void tellAtStart(const std::string& text, ThenWhat then)
{
    using namespace bexo;
    std::fprintf(stderr, "bexo: %s\n", text.c_str());
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return;
    const QDBusMessage notify = plainNoticeCall(text, desktopEntryHint());
    if (then == ThenWhat::ends)
        bus.call(notify, QDBus::Block, 2000);
    else
        bus.send(notify);
}

void tellAlreadyRunning(const bexo::InstanceLock& lock)
{
    using namespace bexo;
    constexpr Log log("shell");
    const TextLanguage language = TextTables::currentLanguage();
    std::string text = lock.owner()
        ? fillPlaceholders(TextTables::lookup("Bexo is already running for this user (process %@).", language),
            { std::to_string(*lock.owner()) })
        : TextTables::lookup("Bexo is already running for this user.", language);
    log.error("another copy holds the data lock; not starting"
        + (lock.owner() ? " owner=" + std::to_string(*lock.owner()) : std::string()));
    tellAtStart(text, ThenWhat::ends);
}

// Everything of ours lives in here, so that it is gone, with its saves,
// when this returns.
int runApp(QApplication& app, const std::vector<std::string>& arguments)
{
    using namespace bexo;
    constexpr Log log("shell");
    SingleInstance instance;
    // Until the delegate has built the model, the intents answer that Bexo
    // is not ready.
    auto* intents = new IntentService(instance.busObject(), [] { return AppDelegate::runningModel(); });
    // Before any stored file is read. A test's app has a data folder of its
    // own, so a running copy of the user's never blocks it.
    InstanceLock dataLock(xdg::dataDirectory());
    if (dataLock.status() == InstanceLock::Status::failed) {
        log.error("data lock not taken; running without it: " + dataLock.error());
        tellAtStart(fillPlaceholders(TextTables::lookup("Bexo couldn't lock its data folder, so a second copy "
                                                        "could overwrite its files: %@",
                                         TextTables::currentLanguage()),
                        { (xdg::dataDirectory() / InstanceLock::fileName).string() + " (" + dataLock.error() + ")" }),
            ThenWhat::goesOn);
    }
    if (dataLock.status() == InstanceLock::Status::heldElsewhere) {
        // The owner may be on this bus (then it opens) or on another
        // session's (then this copy only says so).
        switch (instance.handOver()) {
        case SingleInstance::Claim::handedOver:
            return 0;
        default:
            tellAlreadyRunning(dataLock);
            return 1;
        }
    }
    switch (instance.claim()) {
    case SingleInstance::Claim::handedOver:
        return 0;
    case SingleInstance::Claim::unanswered:
    case SingleInstance::Claim::absent:
        log.error("another copy owns the bus name but does not answer; not starting");
        tellAtStart(TextTables::lookup("Another Bexo is running but does not answer. Quit it, or end its "
                                       "process, and start Bexo again.",
                        TextTables::currentLanguage()),
            ThenWhat::ends);
        return 1;
    case SingleInstance::Claim::primary:
    case SingleInstance::Claim::noBus:
        break;
    }

    LinuxAppPlatform platform(arguments);
    // An intent's "done" waits for its change to be on disk.
    intents->setSaveNow([&platform] { return platform.writePendingSaves(); });
    // Tab shows where the keyboard is in every window of the app.
    KeyboardFocusRing focusRing;
    AppDelegate delegate(platform);
    instance.onActivate = [&delegate] { delegate.activate(); };
    // A session that ends asks for its data first; the end itself quits
    // the app, which runs the termination list.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, [&delegate](QSessionManager&) {
        delegate.model()->storedTimers().persist();
        delegate.model()->storedTimers().flush();
        delegate.model()->journal().flushToDisk();
    });

    delegate.applicationWillFinishLaunching();
    QTimer::singleShot(0, &app, [&delegate] { delegate.applicationDidFinishLaunching(); });
    int status = QApplication::exec();
    intents->setSaveNow({});
    // Changes that never reached the disk make the run a failed one.
    if (status == 0 && platform.quitWithUnsavedChanges()) status = 1;
    log.info("ended");
    return status;
}

// Leaves once every queued write is on disk, without Qt's own teardown:
// that would set fontconfig up from scratch (53 configuration files and the
// font cache) only to drop it again, though no font may have been used.
[[noreturn]] void leaveWithoutQtTeardown(int status)
{
    bexo::SerialQueue::syncEvery();
    std::fflush(nullptr);
#if BEXO_LEAK_CHECKED
    // The leak check would have run at exit.
    __lsan_do_leak_check();
#endif
    std::_Exit(status);
}

} // namespace

int main(int argc, char* argv[])
{
    using namespace bexo;
    const std::vector<std::string> arguments(argv, argv + argc);
    // "bexo start 5" and the like ask the running app and need no display.
    if (cli::isClientInvocation(arguments)) return cli::runCommandLine(argc, argv);

    applyQtPlatformChoice();
    if (auto reason = missingDisplayReason(
            std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"), std::getenv("QT_QPA_PLATFORM"))) {
        std::fprintf(stderr, "bexo: %s\n", reason->c_str());
        return 2;
    }

    // Before Qt Multimedia reaches the sound server: the mixer shows "Bexo".
    SoundServerIdentity::apply(AppInfo::name, AppInfo::identifier);
    const bool socketImages = chooseSocketImageTransport();
    QApplication app(argc, argv);
    forgetImageTransportChoice(socketImages);
    QApplication::setApplicationName(QString::fromUtf8(AppInfo::name));
    QApplication::setApplicationVersion(QString::fromUtf8(AppInfo::version()));
    QApplication::setDesktopFileName(QString::fromUtf8(AppInfo::identifier));

    const int status = runApp(app, arguments);
    leaveWithoutQtTeardown(status);
}
