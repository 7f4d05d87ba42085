#include "SessionTimerModel.h"

#include "app/services/JournalCenterFactory.h"
#include "app/services/memory/MemoryNotificationService.h"
#include "app/services/memory/MemoryReminderScheduler.h"
#include "app/services/memory/MemorySoundPlayer.h"
#include "app/services/memory/MemoryToastController.h"
#include "platform/linux/QtScheduler.h"
#include "platform/memory/InMemoryPreferences.h"
#include "platform/memory/MemoryDisplaySleepPreventer.h"
#include "platform/memory/MemorySystemEvents.h"

namespace bexo::testing {

TimerModel::Dependencies sessionModelDependencies()
{
    auto prefs = std::make_shared<InMemoryPreferences>();
    TimerModel::Dependencies d;
    // The store is handed the object itself, not the shared pointer; d.defaults below keeps the
    // preferences alive after this function returns.
    d.presets = std::make_shared<PresetStore>(*prefs);
    d.notifications = std::make_shared<MemoryNotificationService>();
    d.clock = std::make_shared<SystemClock>();
    d.defaults = prefs;
    d.sleepless = std::make_shared<MemoryDisplaySleepPreventer>();
    d.scheduler = std::make_shared<QtScheduler>();
    d.systemEvents = std::make_shared<MemorySystemEvents>();
    d.appNotifications = std::make_shared<AppNotificationCenter>();
    d.sound = std::make_shared<MemorySoundPlayer>();
    d.makeReminders = [](NotificationService&, Preferences&) { return std::make_unique<MemoryReminderScheduler>(); };
    // Reads d.scheduler and d.clock right here, so both must be set above this line.
    d.makeJournal = JournalCenters::onJournalFolder({ d.scheduler, d.clock }, nullptr);
    d.makeToast = [] { return std::make_unique<MemoryToastController>(); };
    // A fixed zone keeps day boundaries the same on every machine.
    d.calendar = [] { return Calendar("UTC"); };
    return d;
}

} // namespace bexo::testing
