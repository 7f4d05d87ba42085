#include "KeepAwakeChild.h"

#include <QCoreApplication>

#include <cstdio>

#include "app/model/TimerModel.h"
#include "app/services/JournalCenterFactory.h"
#include "app/services/memory/MemoryNotificationService.h"
#include "app/services/memory/MemoryReminderScheduler.h"
#include "app/services/memory/MemorySoundPlayer.h"
#include "app/services/memory/MemoryToastController.h"
#include "platform/linux/LinuxSystemEvents.h"
#include "platform/linux/QtScheduler.h"
#include "platform/linux/DesktopSleepPreventer.h"
#include "platform/memory/InMemoryPreferences.h"

namespace bexo::testing {

int runKeepAwakeChild()
{
    auto prefs = std::make_shared<InMemoryPreferences>();
    TimerModel::Dependencies d;
    d.presets = std::make_shared<PresetStore>(*prefs);
    d.notifications = std::make_shared<MemoryNotificationService>();
    d.clock = std::make_shared<SystemClock>();
    d.defaults = prefs;
    d.sleepless = std::make_shared<DesktopSleepPreventer>();
    d.scheduler = std::make_shared<QtScheduler>();
    auto events = std::make_shared<LinuxSystemEvents>();
    d.systemEvents = events;
    d.appNotifications = std::make_shared<AppNotificationCenter>();
    d.sound = std::make_shared<MemorySoundPlayer>();
    d.makeReminders = [](NotificationService&, Preferences&) { return std::make_unique<MemoryReminderScheduler>(); };
    d.makeJournal = JournalCenters::onJournalFolder({ d.scheduler, d.clock }, nullptr);
    d.makeToast = [] { return std::make_unique<MemoryToastController>(); };
    d.calendar = [] { return Calendar("UTC"); };
    auto model = TimerModel::make(std::move(d));

    bool said = false;
    Subscription held = model->sleepless().heldChanged.connect([&] {
        if (said || !model->sleepless().isHeld()) return;
        said = true;
        std::printf("held\n");
        std::fflush(stdout);
    });
    // As the application delegate does at termination.
    Subscription quit = events->willTerminate.connect([&] { model->releaseKeepAwake(); });
    model->setKeepAwake(KeepAwakeMode::untilOff);
    return QCoreApplication::exec();
}

} // namespace bexo::testing
