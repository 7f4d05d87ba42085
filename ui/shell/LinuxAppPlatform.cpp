#include "ui/shell/LinuxAppPlatform.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <string_view>
#include <utility>

#include "app/AppInfo.h"
#include "app/controls/Haptics.h"
#include "app/model/TimerModel.h"
#include "app/shell/CloudAccess.h"
#include "app/shell/SaveTroubleTexts.h"
#include "core/foundation/Log.h"
#include "core/devices/livesync/TestHostCheck.h"
#include "core/water/WaterStore.h"
#include "platform/linux/JsonFilePreferences.h"
#include "platform/linux/PackageManagedUpdater.h"
#include "platform/linux/QtScheduler.h"
#include "platform/linux/SilentHapticPerformer.h"
#include "platform/linux/XdgAutostartLoginItem.h"
#include "ui/design/Typefaces.h"
#include "ui/shell/AppIcon.h"
#include "ui/shell/AppStartup.h"
#include "ui/shell/PlainNoticeCall.h"

extern char** environ;

namespace bexo {

namespace {

constexpr Log kLog("shell");
// How long quit keeps trying a save that fails.
constexpr qint64 kQuitSaveWaitMs = 3000;

// Told while the app quits, so it is sent and waited for here: the event
// loop that would carry an asynchronous call has ended.
void notifyUnsavedAtQuit(const std::string& body)
{
    const QDBusMessage answer = QDBusConnection::sessionBus().call(plainNoticeCall(body), QDBus::Block, 2000);
    if (answer.type() != QDBusMessage::ReplyMessage)
        kLog.error("the unsaved changes could not be told: " + answer.errorName().toStdString() + " "
            + answer.errorMessage().toStdString());
    else
        kLog.info("the unsaved changes were told");
}

// This process's arguments as the kernel holds them (NUL-separated).
std::vector<std::string> ownArguments()
{
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    const std::string all((std::istreambuf_iterator<char>(in)), {});
    std::vector<std::string> arguments;
    std::string current;
    for (char c : all) {
        if (c == '\0') {
            arguments.push_back(std::move(current));
            current.clear();
        } else {
            current.push_back(c);
        }
    }
    if (!current.empty()) arguments.push_back(std::move(current));
    return arguments;
}

std::map<std::string, std::string> ownEnvironment()
{
    std::map<std::string, std::string> environment;
    for (char** entry = environ; entry && *entry; ++entry) {
        const std::string_view text(*entry);
        const auto equals = text.find('=');
        if (equals == std::string_view::npos) continue;
        environment.emplace(std::string(text.substr(0, equals)), std::string(text.substr(equals + 1)));
    }
    return environment;
}

} // namespace

LinuxAppPlatform::LinuxAppPlatform(std::vector<std::string> arguments)
    : arguments_(std::move(arguments))
{
}

LinuxAppPlatform::~LinuxAppPlatform()
{
    Haptics::install(nullptr, nullptr);
    WaterStore::setSharedSuite(nullptr);
    WaterStore::setStandardPreferences(nullptr);
}

bool LinuxAppPlatform::isTestProcess() const
{
    // Read again on every call: the environment may change while the app runs.
    return TestHostCheck::isTestProcess(ownEnvironment(), ownArguments());
}

std::shared_ptr<Preferences> LinuxAppPlatform::standardPreferences()
{
    if (standard_) return standard_;
    // Changes made in one turn of the event loop are written together.
    auto laterTurn = [](std::function<void()> work) {
        QMetaObject::invokeMethod(qApp, std::move(work), Qt::QueuedConnection);
    };
    // A write that fails is tried again on the main queue's timers.
    auto retries = std::make_shared<QtScheduler>();
    auto standard = std::make_shared<JsonFilePreferences>(JsonFilePreferences::standardSuitePath(), laterTurn, retries);
    auto group = std::make_shared<JsonFilePreferences>(JsonFilePreferences::groupSuitePath(), laterTurn, retries);
    settingFiles_ = { standard, group };
    standard_ = std::move(standard);
    group_ = std::move(group);
    // Linux desktops offer no haptics: the setting is kept, nothing plays.
    static SilentHapticPerformer haptics;
    Haptics::install(standard_.get(), &haptics);
    WaterStore::setSharedSuite(group_.get());
    WaterStore::setStandardPreferences(standard_.get());
    return standard_;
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

void LinuxAppPlatform::provideServices(TimerModel::Dependencies& services)
{
    modelBuilt_ = bexo::provideServices(services);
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
                if (auto alive = weak.lock()) alive->notices().tellDamagedSettings(copy);
            });
            break;
        }
    // One that is there but cannot be read: this run shows defaults (the
    // welcome among them) and leaves the file alone, and says so.
    for (const auto& file : settingFiles_)
        if (file && file->fileUnreadable()) {
            std::weak_ptr<TimerModel> weak = model.shared_from_this();
            const std::string path = file->file().string();
            const std::string error = file->readError();
            std::fprintf(stderr, "bexo: %s\n", SaveTroubleTexts::unreadableSettingsNotice(path, error).c_str());
            QTimer::singleShot(0, qApp, [weak, path, error] {
                auto alive = weak.lock();
                if (!alive) return;
                alive->notices().showToast(
                    SaveTroubleTexts::unreadableSettingsTitle(), SaveTroubleTexts::unreadableSettingsDetail(path, error));
                alive->notifications().postNotice(
                    "vesk.settings.unreadable", SaveTroubleTexts::unreadableSettingsNotice(path, error));
            });
            break;
        }
    // Connected after the system events' own quit handler, so what the
    // termination list writes is on disk before the event loop ends.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [this] {
        flushSettingFiles();
        settleSavesAtQuit();
    });
    // An "open at login" entry whose program was moved or removed starts
    // this one again; checked once the launch (and the icon) is done: the
    // first turn of the event loop runs the launch, the second this.
    QTimer::singleShot(
        0, qApp, [] { QTimer::singleShot(0, qApp, [] { XdgAutostartLoginItem::forThisProgram()->mendIfStale(); }); });
}

void LinuxAppPlatform::flushSettingFiles()
{
    // The timers' save this turn still owes goes into the file too.
    if (auto model = TimerModel::live()) model->storedTimers().flush();
    for (const auto& file : settingFiles_)
        if (file) file->flush();
}

std::optional<std::string> LinuxAppPlatform::writePendingSaves()
{
    flushSettingFiles();
    for (const auto& file : settingFiles_)
        if (file && file->hasPendingWrite()) return file->lastWriteError();
    if (auto model = TimerModel::live()) {
        model->journal().flushToDisk();
        if (auto failure = model->journal().saveFailure()) return failure;
    }
    return std::nullopt;
}

void LinuxAppPlatform::settleSavesAtQuit()
{
    std::optional<std::string> failure = writePendingSaves();
    if (!failure) return;
    // A disk that is full for a moment may have room again in a few seconds.
    QElapsedTimer waited;
    waited.start();
    while (failure && waited.elapsed() < kQuitSaveWaitMs) {
        QThread::msleep(250);
        failure = writePendingSaves();
    }
    if (!failure) return;
    quitUnsaved_ = true;
    kLog.error("quit with changes not saved: " + *failure);
    notifyUnsavedAtQuit(SaveTroubleTexts::quitNotice(*failure));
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
    if (colorIcon_) {
        if (*colorIcon_) QApplication::setWindowIcon(**colorIcon_);
        return;
    }
    // The windows' icon is for windows, and none shows before the tray
    // icon; reading the picture loads Qt's image plugins. So it is read once
    // the launch is done: the loop's first turn runs the launch (and makes
    // the tray icon), the second this.
    if (std::exchange(colorIconQueued_, true)) return;
    QTimer::singleShot(0, &colorIconTurn_, [this] {
        QTimer::singleShot(0, &colorIconTurn_, [this] {
            colorIcon_ = colorAppIcon(Typefaces::resourceDirectory());
            if (*colorIcon_) QApplication::setWindowIcon(**colorIcon_);
        });
    });
}

void LinuxAppPlatform::setAccessoryPolicy()
{
    // No window means no taskbar entry; what remains is that closing a
    // panel never quits the tray app.
    QApplication::setQuitOnLastWindowClosed(false);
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
