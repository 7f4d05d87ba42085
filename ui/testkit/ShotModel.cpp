#include "ui/testkit/ShotModel.h"

#include <array>
#include <utility>

#include "app/services/JournalCenterFactory.h"
#include "app/services/memory/MemoryKeyValueSyncLink.h"
#include "app/services/memory/MemoryNotificationService.h"
#include "app/services/memory/MemoryReminderScheduler.h"
#include "app/services/memory/MemorySoundPlayer.h"
#include "app/services/memory/MemoryToastController.h"
#include "app/settings/StoredSettings.h"
#include "core/journal/store/JournalFiles.h"
#include "core/presets/PresetStore.h"
#include "platform/memory/ManualScheduler.h"
#include "platform/memory/MemoryDisplaySleepPreventer.h"
#include "platform/memory/MemorySystemEvents.h"

namespace bexo {

ShotModel ShotModel::make(std::string suiteName, bool systemClock, std::optional<std::filesystem::path> journalFolder)
{
    ShotModel shot;
    shot.suiteName = std::move(suiteName);
    shot.suite = std::make_shared<InMemoryPreferences>();
    // The defaults are registered before the preset store and the model are built on the suite.
    StoredSettings::registerDefaults(*shot.suite);
    shot.clock = std::make_shared<TestClock>(kStart);

    TimerModel::Dependencies d;
    // The presets too stay in memory: a shot shows the built-in ones.
    d.presets = std::make_shared<PresetStore>(*shot.suite);
    d.notifications = std::make_shared<MemoryNotificationService>();
    // With the system clock the model reads real time, while shot.clock still exists and still
    // drives the scheduler; advance() moves only shot.clock.
    if (systemClock)
        d.clock = std::make_shared<SystemClock>();
    else
        d.clock = shot.clock;
    d.autoTick = false;
    d.defaults = shot.suite;
    d.sleepless = std::make_shared<MemoryDisplaySleepPreventer>();
    d.scheduler = std::make_shared<ManualScheduler>(shot.clock);
    d.systemEvents = std::make_shared<MemorySystemEvents>();
    // A centre of its own: the app's in-process notifications never reach a shot.
    d.appNotifications = std::make_shared<AppNotificationCenter>();
    d.sound = std::make_shared<MemorySoundPlayer>();
    d.makeReminders = [](NotificationService&, Preferences&) { return std::make_unique<MemoryReminderScheduler>(); };
    // A shot's journal is never read from or written to the user's disk.
    d.makeJournal = [scheduler = d.scheduler, clock = d.clock, journalFolder](
                        Preferences& prefs, JournalDevice device, const std::string& deviceID, bool) {
        // The caller's last argument is ignored: whether a folder was given decides the flag
        // passed on, true with the folder and false with the default directory.
        if (journalFolder)
            return std::make_unique<JournalCenter>(
                *journalFolder, device, deviceID, true, JournalCenter::Services { scheduler, clock });
        return std::make_unique<JournalCenter>(JournalFiles::directory(&prefs, nullptr), device, deviceID, false,
            JournalCenter::Services { scheduler, clock });
    };
    d.makeToast = [] { return std::make_unique<MemoryToastController>(); };
    d.makeSyncLink = [](std::shared_ptr<SyncStore> store, const std::string& deviceID, PresetStore&,
                         std::function<std::shared_ptr<Timer>()>,
                         const Clock&) { return std::make_unique<MemoryKeyValueSyncLink>(std::move(store), deviceID); };
    shot.model = TimerModel::make(std::move(d));
    // A user who has been through the welcome, and so through both
    // what's-new lists: the popover shows its pages. The welcome's own shots
    // replay it.
    shot.model->onboarding().welcomeSeen = true;
    return shot;
}

// The clock moves before the tick, so the model sees the new time. A first advance(60) takes the
// test clock from 1000 to 1060 seconds and ticks once, not sixty times.
void ShotModel::advance(double seconds)
{
    clock->date = clock->date + seconds;
    model->tick();
}

std::string shotName(const std::string& name, const std::string& language)
{
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> spanish { {
        { "Eggs", "Huevos" },
        { "Tea", "Té" },
        { "Laundry", "Ropa" },
        { "Onboarding copy", "Textos de bienvenida" },
    } };
    // Only the exact code "es" translates: "Tea" becomes "Té", but "es-MX" leaves it as it is. A
    // name outside the table falls through to the end unchanged.
    if (language != "es") return name;
    for (const auto& [english, translated] : spanish)
        if (name == english) return std::string(translated);
    return name;
}

} // namespace bexo
