// Renders the popover's pages, the journal and the Pomodoro stop card to PNG
// files, off screen and on throwaway data:
//   bexo-shots -BexoPopoverFitShot <directory> [language]
//       [-BexoParityShot | -BexoLiveIdle | -BexoLiveEdit]
//   bexo-shots -BexoJournalShot <directory>
//   bexo-shots -BexoPomodoroStopShot <file> [-BexoShotDark]
// (ShotLaunch reads the flags.) The model is built as the app builds its
// own, on in-memory stores and services, so nothing of the user's is read
// or written but the accent the stop card takes from their settings.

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

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QCoreApplication>
#include <QTimer>

#include "app/AppInfo.h"
#include "app/model/TimerModel.h"
#include "app/services/JournalCenterFactory.h"
#include "app/services/memory/MemoryKeyValueSyncLink.h"
#include "app/services/memory/MemoryNotificationService.h"
#include "app/services/memory/MemoryReminderScheduler.h"
#include "app/services/memory/MemorySoundPlayer.h"
#include "app/services/memory/MemoryToastController.h"
#include "app/settings/StoredSettings.h"
#include "app/updates/AppUpdater.h"
#include "core/design/Accent.h"
#include "core/journal/store/JournalFiles.h"
#include "core/presets/PresetDefaults.h"
#include "core/presets/PresetStore.h"
#include "core/water/WaterStore.h"
#include "devtools/shots/ShotLaunch.h"
#include "platform/SerialQueue.h"
#include "platform/linux/PackageManagedUpdater.h"
#include "platform/linux/QtScheduler.h"
#include "platform/memory/InMemoryPreferences.h"
#include "platform/memory/MemoryDisplaySleepPreventer.h"
#include "platform/memory/MemorySystemEvents.h"
#include "ui/controls/KeyboardFocusRing.h"
#include "ui/design/Typefaces.h"
#include "ui/shell/AppIcon.h"

using namespace bexo;

namespace {

// Services that reach nothing outside the process: no banner, no sound, no
// sleep inhibitor, no journal on disk, no cloud. Standard error carries the
// harness's lines only.
void provideServices(TimerModel::Dependencies& d)
{
    d.notifications = std::make_shared<MemoryNotificationService>();
    d.sleepless = std::make_shared<MemoryDisplaySleepPreventer>();
    d.scheduler = std::make_shared<QtScheduler>();
    auto events = std::make_shared<MemorySystemEvents>();
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [weak = std::weak_ptr<MemorySystemEvents>(events)] {
        if (auto alive = weak.lock()) alive->terminate();
    });
    d.systemEvents = events;
    d.sound = std::make_shared<MemorySoundPlayer>();
    d.makeReminders = [](NotificationService&, Preferences&) { return std::make_unique<MemoryReminderScheduler>(); };
    d.makeJournal = [scheduler = d.scheduler, clock = d.clock](
                        Preferences& prefs, JournalDevice device, const std::string& deviceID, bool) {
        return std::make_unique<JournalCenter>(JournalFiles::directory(&prefs, nullptr), device, deviceID, false,
            JournalCenter::Services { scheduler, clock });
    };
    d.makeToast = [] { return std::make_unique<MemoryToastController>(); };
    d.makeSyncLink = [](std::shared_ptr<SyncStore> store, const std::string& deviceID, PresetStore&,
                         std::function<std::shared_ptr<Timer>()>,
                         const Clock&) { return std::make_unique<MemoryKeyValueSyncLink>(std::move(store), deviceID); };
}

// Without Qt's own teardown, as the app leaves.
[[noreturn]] void leave(int status)
{
    SerialQueue::syncEvery();
    std::fflush(nullptr);
#if BEXO_LEAK_CHECKED
    __lsan_do_leak_check();
#endif
    std::_Exit(status);
}

int run(const std::vector<std::string>& arguments)
{
    auto toMain
        = [](std::function<void()> work) { QMetaObject::invokeMethod(qApp, std::move(work), Qt::QueuedConnection); };
    std::shared_ptr<AppUpdater> updater = AppUpdater::make(
        [](bool) { return std::make_unique<PackageManagedUpdater>(); }, [] { return AppInfo::information(); }, toMain);
    // The settings pages show the updater the app would have.
    shotAppUpdater() = updater;

    KeyboardFocusRing focusRing;
    auto standard = std::make_shared<InMemoryPreferences>();
    auto group = std::make_shared<InMemoryPreferences>();
    WaterStore::setSharedSuite(group.get());
    WaterStore::setStandardPreferences(standard.get());
    StoredSettings::registerDefaults(*standard);

    TimerModel::Dependencies d;
    d.presets = std::make_shared<PresetStore>(*standard, PresetDefaults::presetsKey);
    d.clock = std::make_shared<SystemClock>();
    d.autoTick = false;
    d.defaults = std::make_shared<InMemoryPreferences>();
    provideServices(d);
    std::shared_ptr<TimerModel> model = TimerModel::make(std::move(d));

    setAccentSoftCoral(true);
    const std::optional<QIcon> icon = colorAppIcon(Typefaces::resourceDirectory());
    if (icon) QApplication::setWindowIcon(*icon);
    QApplication::setQuitOnLastWindowClosed(false);

    QTimer::singleShot(0, qApp, [&] {
        const int status = runScreenshotLaunch(arguments, *model);
        QMetaObject::invokeMethod(
            qApp, [status] { QCoreApplication::exit(status); }, Qt::QueuedConnection);
    });
    const int status = QApplication::exec();
    shotAppUpdater().reset();
    WaterStore::setSharedSuite(nullptr);
    WaterStore::setStandardPreferences(nullptr);
    return status;
}

} // namespace

int main(int argc, char* argv[])
{
    const std::vector<std::string> arguments(argv, argv + argc);
    // Off screen unless the caller chose a platform.
    if (!std::getenv("QT_QPA_PLATFORM")) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(AppInfo::name));
    QApplication::setApplicationVersion(QString::fromUtf8(AppInfo::version()));
    QApplication::setDesktopFileName(QString::fromUtf8(AppInfo::identifier));
    leave(run(arguments));
}
