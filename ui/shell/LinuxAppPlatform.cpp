#include "ui/shell/LinuxAppPlatform.h"

#include <QApplication>
#include <QMetaObject>
#include <QTimer>

#include "app/AppInfo.h"
#include "app/controls/SoftHaptics.h"
#include "app/model/TimerModel.h"
#include "app/shell/CloudAccess.h"
#include "core/livesync/DeskProduction.h"
#include "core/water/BexoWaterStore.h"
#include "platform/linux/JsonFilePreferences.h"
#include "platform/linux/PackageManagedUpdater.h"
#include "platform/linux/SilentHapticPerformer.h"
#include "platform/linux/XdgAutostartLoginItem.h"
#include "platform/memory/InMemoryPreferences.h"
#include "ui/design/SoftTypeface.h"
#include "ui/shell/AppIcon.h"
#include "ui/shell/AppStartup.h"
#include "ui/shots/ShotLaunch.h"

namespace bexo {

LinuxAppPlatform::LinuxAppPlatform(std::vector<std::string> arguments)
    : arguments_(std::move(arguments))
{
}

LinuxAppPlatform::~LinuxAppPlatform()
{
    SoftHaptics::install(nullptr, nullptr);
    BexoWaterStore::setSharedSuite(nullptr);
    BexoWaterStore::setStandardPreferences(nullptr);
}

bool LinuxAppPlatform::isTestProcess() const
{
    return DeskProduction::isTestProcess();
}

std::shared_ptr<Preferences> LinuxAppPlatform::standardPreferences(bool screenshot)
{
    if (standard_) return standard_;
    // A screenshot run neither reads nor writes the user's settings.
    if (screenshot) {
        standard_ = std::make_shared<InMemoryPreferences>();
        group_ = std::make_shared<InMemoryPreferences>();
    } else {
        // Changes made in one turn of the event loop are written together.
        auto laterTurn = [](std::function<void()> work) {
            QMetaObject::invokeMethod(qApp, std::move(work), Qt::QueuedConnection);
        };
        auto standard = std::make_shared<JsonFilePreferences>(JsonFilePreferences::standardSuitePath(), laterTurn);
        auto group = std::make_shared<JsonFilePreferences>(JsonFilePreferences::groupSuitePath(), laterTurn);
        settingFiles_ = { standard, group };
        standard_ = std::move(standard);
        group_ = std::move(group);
        // Linux desktops offer no haptics: the setting is kept, nothing plays.
        static SilentHapticPerformer haptics;
        SoftHaptics::install(standard_.get(), &haptics);
    }
    BexoWaterStore::setSharedSuite(group_.get());
    BexoWaterStore::setStandardPreferences(standard_.get());
    return standard_;
}

std::shared_ptr<Preferences> LinuxAppPlatform::openSuite(const std::string&)
{
    // The only named suite is the screenshot run's, which lives in memory.
    return std::make_shared<InMemoryPreferences>();
}

std::unique_ptr<SoftwareUpdater> LinuxAppPlatform::makeSoftwareUpdater(bool)
{
    return std::make_unique<PackageManagedUpdater>();
}

void LinuxAppPlatform::toMainQueue(std::function<void()> work)
{
    QMetaObject::invokeMethod(qApp, std::move(work), Qt::QueuedConnection);
}

Json LinuxAppPlatform::information() const
{
    return AppInfo::information();
}

void LinuxAppPlatform::provideServices(TimerModel::Dependencies& services, bool screenshot)
{
    screenshot_ = screenshot;
    modelBuilt_ = bexo::provideServices(services, screenshot);
    if (services.systemEvents) sleepFlush_ = services.systemEvents->willSleep.connect([this] { flushSettingFiles(); });
}

void LinuxAppPlatform::modelBuilt(TimerModel& model)
{
    if (modelBuilt_) modelBuilt_(model);
    // A settings file that could not be read was kept aside: the user hears
    // it once, when the app is on show.
    for (const auto& file : settingFiles_)
        if (file && file->damagedCopy()) {
            std::weak_ptr<TimerModel> weak = model.shared_from_this();
            const std::string copy = file->damagedCopy()->string();
            QTimer::singleShot(0, qApp, [weak, copy] {
                if (auto alive = weak.lock()) alive->tellDamagedSettings(copy);
            });
            break;
        }
    // Connected after the system events' own quit handler, so what the
    // termination list writes is on disk before the event loop ends.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [this] { flushSettingFiles(); });
    // An "open at login" entry whose program was moved or removed starts
    // this one again; checked once the launch (and the icon) is done: the
    // first turn of the event loop runs the launch, the second this.
    if (!screenshot_)
        QTimer::singleShot(0, qApp,
            [] { QTimer::singleShot(0, qApp, [] { XdgAutostartLoginItem::forThisProgram()->mendIfStale(); }); });
}

void LinuxAppPlatform::flushSettingFiles()
{
    // The timers' save this turn still owes goes into the file too.
    if (auto model = TimerModel::live()) model->flushTimers();
    for (const auto& file : settingFiles_)
        if (file) file->flush();
}

bool LinuxAppPlatform::cloudEntitled()
{
    return standard_ && CloudAccess::entitled(*standard_);
}

// Linux has no push service: the sync location's own watch brings changes.
void LinuxAppPlatform::registerForRemoteNotifications() { }

std::shared_ptr<SyncStore> LinuxAppPlatform::makeKeyValueSyncStore()
{
    return bexo::makeKeyValueSyncStore();
}

void LinuxAppPlatform::applyColorAppIcon()
{
    if (!colorIcon_) colorIcon_ = colorAppIcon(SoftTypeface::resourceDirectory());
    if (*colorIcon_) QApplication::setWindowIcon(**colorIcon_);
}

void LinuxAppPlatform::setAccessoryPolicy()
{
    // No window means no taskbar entry; what remains is that closing a
    // panel never quits the tray app.
    QApplication::setQuitOnLastWindowClosed(false);
}

int LinuxAppPlatform::writeScreenshot(TimerModel& model)
{
    return runScreenshotLaunch(arguments_, model);
}

void LinuxAppPlatform::terminate(int status)
{
    // Queued: quitting works only from inside the event loop.
    QMetaObject::invokeMethod(
        qApp, [status] { QCoreApplication::exit(status); }, Qt::QueuedConnection);
}

std::unique_ptr<StatusItemHandle> LinuxAppPlatform::makeStatusItem(std::shared_ptr<TimerModel> model)
{
    return bexo::makeStatusItem(std::move(model));
}

void LinuxAppPlatform::haltDictationKeepingText(std::string_view path)
{
    bexo::haltDictationKeepingText(path);
}

void LinuxAppPlatform::unregisterHotkeys()
{
    bexo::unregisterHotkeys();
}

} // namespace bexo
