#include "ui/shell/AppStartup.h"

#include <cstdlib>
#include <random>

#include <QCoreApplication>
#include <QGuiApplication>

#include "app/AppInfo.h"
#include "app/alerts/AlarmSoundPlayer.h"
#include "app/alerts/DesktopBanners.h"
#include "app/alerts/DesktopNotificationService.h"
#include "app/alerts/PomodoroPulse.h"
#include "app/devices/notch/NotchScreen.h"
#include "app/reminders/ReminderButtonLook.h"
#include "app/reminders/ScheduledReminders.h"
#include "app/services/AssistiveSettings.h"
#include "app/services/JournalCenterFactory.h"
#include "app/services/SyncLink.h"
#include "app/shell/ShellFinishSurfaces.h"
#include "app/toast/PanelToastController.h"
#include "app/tray/StatusItemController.h"
#include "core/sentence/SentenceHost.h"
#include "platform/linux/DBusNotificationBus.h"
#include "platform/linux/DesktopFocusStatus.h"
#include "platform/linux/DesktopSleepPreventer.h"
#include "platform/linux/LinuxSystemEvents.h"
#include "platform/linux/ModuleSoundLibrary.h"
#include "platform/linux/QtMainThreadPost.h"
#include "platform/linux/QtScheduler.h"
#include "ui/accessibility/AccessibleAnnouncer.h"
#include "ui/design/DesktopPortal.h"
#include "ui/design/Typefaces.h"
#include "ui/devices/notch/DesktopScreenInfoSource.h"
#include "ui/screens/DesktopBreakScreenPanels.h"
#include "ui/shell/DesktopDictation.h"
#include "ui/shell/DesktopSyncSetup.h"
#include "ui/shell/JournalSyncStartup.h"
#include "ui/toast/ToastWindow.h"
#include "ui/tray/StatusItemShell.h"

namespace bexo {

namespace {

// The running app's sync start-up: the key-value store is asked for after
// the model exists.
std::shared_ptr<JournalSyncStartup>& runningSyncStartup()
{
    static std::shared_ptr<JournalSyncStartup> startup;
    return startup;
}

// What the running app's finishes show and sound, installed on its model
// as the model is built; the model owns them.
std::weak_ptr<ShellFinishSurfaces>& runningFinishSurfaces()
{
    static std::weak_ptr<ShellFinishSurfaces> surfaces;
    return surfaces;
}

// The status item and the panels it owns, for the whole run. Its break
// screen and time's up in the notch are the finish surfaces' while it lives.
class DesktopStatusItem final : public StatusItemHandle {
public:
    explicit DesktopStatusItem(std::shared_ptr<TimerModel> model)
        : model_(std::move(model))
        , shell_(*model_, StatusItemShell::chipModeFromEnvironment())
        , surfaces_(runningFinishSurfaces().lock())
    {
        if (surfaces_) surfaces_->attach(&shell_.controller());
        shell_.show();
    }
    ~DesktopStatusItem() override
    {
        if (surfaces_) surfaces_->attach(nullptr);
    }
    void openPopover() override { shell_.controller().showPopover(); }

private:
    std::shared_ptr<TimerModel> model_;
    StatusItemShell shell_;
    std::shared_ptr<ShellFinishSurfaces> surfaces_;
};

} // namespace

std::function<void(TimerModel&)> provideServices(TimerModel::Dependencies& d)
{
    d.sleepless = std::make_shared<DesktopSleepPreventer>();
    d.scheduler = std::make_shared<QtScheduler>();
    // The desktop's screens as the notch reads them: no housing on Linux.
    auto notchScreen = std::make_shared<NotchScreen>(std::make_shared<DesktopScreenInfoSource>());
    d.hasNotchedBuiltIn = notchScreen->hasNotchedBuiltIn();
    d.notchActive = [notchScreen] { return notchScreen->active().has_value(); };
    SentenceHost::useMainQueue(d.scheduler);
    auto systemEvents = std::make_shared<LinuxSystemEvents>();
    d.systemEvents = systemEvents;
    // The real player and notifier.
    auto sounds = std::make_shared<ModuleSoundLibrary>(Typefaces::resourceDirectory());
    auto player = std::make_shared<AlarmSoundPlayer>(sounds, d.defaults, d.scheduler, d.clock);
    d.sound = player;
    // Banners carry the app's icon by its theme name; a run from the build
    // tree, whose icon no theme holds, sends the picture's file as well.
    const std::filesystem::path bannerImage = Typefaces::resourceDirectory() / "icons" / "NotificationIcon.png";
    auto bannerBus = std::make_shared<DBusNotificationBus>(
        AppInfo::name, AppInfo::identifier, AppInfo::identifier, bannerImage.string());
    d.notifications = std::make_shared<DesktopNotificationService>(
        DesktopNotificationService::Dependencies { std::move(bannerBus), d.scheduler, player, d.defaults, sounds,
            [] { return QGuiApplication::applicationState() == Qt::ApplicationActive; },
            std::make_shared<ShownBannerFile>(ShownBannerFile::standardPath()) });
    // The journal lives in the folder that belongs to the user's settings
    // and syncs through the location they name.
    auto journalSync = std::make_shared<JournalSyncStartup>(d.clock, d.scheduler);
    runningSyncStartup() = journalSync;
    JournalCenter::Services journalServices { d.scheduler, d.clock };
    journalServices.toMain = qtMainThreadPost();
    journalServices.makeCloud = journalSync->cloudFactory();
    d.makeJournal = JournalCenters::onJournalFolder(std::move(journalServices), d.defaults.get());
    d.announcer = std::make_shared<AccessibleAnnouncer>();
    DesktopAssistiveSettings::install();
    d.makeReminders = [scheduler = d.scheduler, clock = d.clock, defaults = d.defaults, announcer = d.announcer](
                          NotificationService& notifications, Preferences& preferences) {
        ScheduledReminders::Dependencies reminders;
        reminders.scheduler = scheduler;
        reminders.clock = clock;
        reminders.announcer = announcer;
        // The windows are made when a reminder first shows.
        reminders.panels = std::make_shared<DesktopBreakScreenPanels>(
            [defaults] { return ReminderButtonLook::tint(*defaults, accentSoftCoral()); });
        reminders.random = [](std::size_t bound) {
            static std::mt19937 generator { std::random_device {}() };
            return std::uniform_int_distribution<std::size_t>(0, bound - 1)(generator);
        };
        return std::make_unique<ScheduledReminders>(notifications, preferences, std::move(reminders));
    };
    // The toast's window is built with the first toast, not at start.
    d.makeToast = [scheduler = d.scheduler] {
        auto toast = std::make_unique<PanelToastController>(
            scheduler,
            [](ToastModel& model) {
                // Increased contrast, as the card draws it.
                DesktopPortal::shared().follow();
                return std::make_unique<ToastWindow>(model);
            },
            [] { return AssistiveSettings::current().reduceMotion; });
        if (const char* desktop = std::getenv("XDG_CURRENT_DESKTOP"))
            toast->bannersAtTopCentre = DesktopBanners::atTopCentre(desktop);
        return toast;
    };
    // Presets and Pomodoro settings sync through the same location.
    d.makeSyncLink = bexoSyncLinkFactory(d.scheduler);
    // The platform keeps this for the whole run, and with it the journal's
    // sync start-up.
    return [sounds, preferences = d.defaults, journalSync, systemEvents, clock = d.clock](TimerModel& model) {
        startDesktopDictation(systemEvents.get());
        auto surfaces = std::make_shared<ShellFinishSurfaces>(std::make_shared<PomodoroPulse>(sounds, preferences));
        runningFinishSurfaces() = surfaces;
        model.useFinishSurfaces(surfaces);

        // The journal's cloud starts once its location is ready (a WebDAV
        // password comes from the keyring, later).
        std::weak_ptr<TimerModel> weak = model.shared_from_this();
        journalSync->beginStored(
            preferences->text(SyncLocationSetting::kKey).value_or(""),
            [preferences](const std::string& address) { preferences->setText(SyncLocationSetting::kKey, address); },
            [weak] {
                if (auto alive = weak.lock()) alive->journal().startCloud();
            });
        // The Sync settings page moves sync while the app runs.
        static std::unique_ptr<DesktopSyncSetup> setup;
        setup = std::make_unique<DesktopSyncSetup>(weak, journalSync, clock);
        SyncSetup::setRunning(setup.get());
        std::weak_ptr<JournalSyncStartup> sync = journalSync;
        // Quitting never waits for the network: requests under way end at
        // once and their records wait for the next run.
        if (auto* app = QCoreApplication::instance())
            QObject::connect(app, &QCoreApplication::aboutToQuit, app, [sync] {
                if (auto s = sync.lock()) s->cancelRequests();
            });
        journalSync->wakeSubscription = systemEvents->didWake.connect([sync] {
            if (auto s = sync.lock()) s->poke();
        });
        // The app comes to the front (its popover or a window opens): look now.
        if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            QObject::connect(gui, &QGuiApplication::applicationStateChanged, gui, [sync](Qt::ApplicationState state) {
                auto s = sync.lock();
                if (s && state == Qt::ApplicationActive) s->poke();
            });

        // Do-not-disturb of the desktop stands for Focus.
        model.focusAccess().use(std::make_shared<DesktopFocusStatus>());
    };
}

std::shared_ptr<SyncStore> makeKeyValueSyncStore()
{
    auto& startup = runningSyncStartup();
    if (!startup) return nullptr;
    return startup->keyValueStore();
}

std::unique_ptr<StatusItemHandle> makeStatusItem(std::shared_ptr<TimerModel> model)
{
    return std::make_unique<DesktopStatusItem>(std::move(model));
}

void haltDictationKeepingText(std::string_view path)
{
    if (auto dictation = FieldDictationSession::live()) dictation->haltKeepingText(path);
}

void unregisterHotkeys() { }

} // namespace bexo
