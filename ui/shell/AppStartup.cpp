#include "ui/shell/AppStartup.h"

#include <set>
#include <string>

#include <QGuiApplication>

#include "app/AppInfo.h"
#include "app/alerts/AlarmSoundPlayer.h"
#include "app/alerts/DesktopNotificationService.h"
#include "app/alerts/PomodoroPulse.h"
#include "app/controls/SoftHaptics.h"
#include "app/model/TimerModel.h"
#include "app/services/JournalCenterFactory.h"
#include "app/services/memory/MemoryKeyValueSyncLink.h"
#include "app/services/memory/MemoryReminderScheduler.h"
#include "app/services/memory/MemoryToastController.h"
#include "app/settings/BexoSettings.h"
#include "core/presets/PresetStore.h"
#include "core/sentence/SentenceHost.h"
#include "core/water/BexoWaterStore.h"
#include "platform/linux/DBusNotificationBus.h"
#include "platform/linux/DesktopFocusStatus.h"
#include "platform/linux/JsonFilePreferences.h"
#include "platform/linux/LinuxSystemEvents.h"
#include "platform/linux/QtScheduler.h"
#include "platform/linux/QtSoundLibrary.h"
#include "platform/linux/SilentHapticPerformer.h"
#include "platform/memory/MemoryDisplaySleepPreventer.h"
#include "ui/design/SoftTypeface.h"
#include "ui/shell/JournalSyncStartup.h"

namespace bexo {

AppServices startApp()
{
    AppServices app;
    app.preferences = std::make_shared<JsonFilePreferences>(JsonFilePreferences::standardSuitePath());
    app.groupPreferences = std::make_shared<JsonFilePreferences>(JsonFilePreferences::groupSuitePath());
    BexoWaterStore::setSharedSuite(app.groupPreferences.get());
    BexoWaterStore::setStandardPreferences(app.preferences.get());
    BexoSettings::registerDefaults(*app.preferences);
    static SilentHapticPerformer haptics;
    SoftHaptics::install(app.preferences.get(), &haptics);

    TimerModel::Dependencies d;
    d.presets = std::make_shared<PresetStore>(*app.preferences);
    d.clock = std::make_shared<SystemClock>();
    d.autoTick = true;
    d.defaults = app.preferences;
    d.sleepless = std::make_shared<MemoryDisplaySleepPreventer>();
    d.scheduler = std::make_shared<QtScheduler>();
    SentenceHost::useMainQueue(d.scheduler);
    auto systemEvents = std::make_shared<LinuxSystemEvents>();
    d.systemEvents = systemEvents;
    // The real player and notifier; tests and the screenshot harness keep
    // the memory ones, so they stay silent.
    auto sounds = std::make_shared<QtSoundLibrary>(SoftTypeface::resourceDirectory());
    auto player = std::make_shared<AlarmSoundPlayer>(sounds, app.preferences, d.scheduler, d.clock);
    d.sound = player;
    d.notifications = std::make_shared<DesktopNotificationService>(DesktopNotificationService::Dependencies {
        std::make_shared<DBusNotificationBus>(AppInfo::name, AppInfo::identifier), d.scheduler, player, app.preferences,
        sounds, [] { return QGuiApplication::applicationState() == Qt::ApplicationActive; } });
    auto notifications = d.notifications;
    app.sound = player;
    d.makeReminders = [](NotificationService&, Preferences&) { return std::make_unique<MemoryReminderScheduler>(); };
    app.journalSync = std::make_shared<JournalSyncStartup>(d.clock);
    JournalCenter::Services journalServices { d.scheduler, d.clock };
    journalServices.makeCloud = app.journalSync->cloudFactory();
    d.makeJournal = JournalCenters::onJournalFolder(std::move(journalServices), app.preferences.get());
    d.makeToast = [] { return std::make_unique<MemoryToastController>(); };
    d.makeSyncLink = [](std::shared_ptr<SyncStore> store, const std::string& deviceID, PresetStore&,
                         std::function<std::shared_ptr<BexoTimer>()>,
                         const Clock&) { return std::make_unique<MemoryKeyValueSyncLink>(std::move(store), deviceID); };
    app.model = TimerModel::make(std::move(d));
    auto pulse = std::make_shared<PomodoroPulse>(sounds, app.preferences);
    app.model->pomodoroPulse = [pulse](BexoRingSound sound) { pulse->play(sound); };

    // Launch is done: banners left for timers that no longer run go.
    std::set<std::string> live;
    for (const auto& slot : app.model->slots.get())
        if (slot->isActive()) live.insert(slot->id.text());
    notifications->clearStale(live);

    // The journal's cloud starts once its location is ready (a WebDAV
    // password comes from the keyring, later).
    const auto setting = SyncLocationSetting::parse(app.preferences->text(SyncLocationSetting::kKey).value_or(""));
    std::weak_ptr<TimerModel> weak = app.model;
    app.journalSync->begin(setting, [weak] {
        if (auto model = weak.lock()) model->journal().startCloud();
    });
    std::weak_ptr<JournalSyncStartup> sync = app.journalSync;
    app.journalSync->wakeSubscription = systemEvents->didWake.connect([sync] {
        if (auto s = sync.lock()) s->poke();
    });
    // The app comes to the front (its popover or a window opens): look now.
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QObject::connect(gui, &QGuiApplication::applicationStateChanged, gui, [sync](Qt::ApplicationState state) {
            auto s = sync.lock();
            if (s && state == Qt::ApplicationActive) s->poke();
        });

    // Do-not-disturb of the desktop stands for Focus.
    app.model->useFocusStatus(std::make_shared<DesktopFocusStatus>());
    return app;
}

} // namespace bexo
