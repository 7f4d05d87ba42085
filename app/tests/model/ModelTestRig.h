/*
 * Builds a TimerModel over fakes that the test can read and steer. build() passes dependencies()
 * to TimerModel::make; the long-lived fakes go in as shared pointers, while reminders, journal,
 * toast and sync link come from factory lambdas that note a raw pointer in the rig. A second
 * build() on the same rig reuses the clock, preferences and journal folder, which lets a test play
 * a relaunch, and the raw pointers then follow the newer objects. The lambdas capture `this`, so
 * the rig must stay in place and outlive the calls its models make.
 */
#pragma once
// A model on fakes: test clock, manual scheduler, in-memory preferences and
// recording services. Tests reach every fake through the rig.

#include <filesystem>
#include <memory>

#include "app/model/TimerModel.h"
#include "app/services/JournalCenterFactory.h"
#include "app/services/memory/MemoryKeyValueSyncLink.h"
#include "app/services/memory/MemoryNotificationService.h"
#include "app/services/memory/MemoryReminderScheduler.h"
#include "app/services/memory/MemorySoundPlayer.h"
#include "app/services/memory/MemoryAnnouncer.h"
#include "app/services/memory/MemoryToastController.h"
#include "core/tests/journal/RecordingJournalCloud.h"
#include "platform/SerialQueue.h"
#include "platform/memory/InMemoryPreferences.h"
#include "platform/memory/ManualScheduler.h"
#include "platform/memory/MemoryDisplaySleepPreventer.h"
#include "platform/memory/MemorySystemEvents.h"

namespace bexo::testing {

struct ModelTestRig {
    // 2023-03-16 10:00:00 UTC.
    static constexpr Instant kStart = Instant::sinceReferenceDate(700653600.0);

    std::shared_ptr<TestClock> clock = std::make_shared<TestClock>(kStart);
    // Initialised from `clock`, so it has to stay declared after it.
    std::shared_ptr<ManualScheduler> scheduler = std::make_shared<ManualScheduler>(clock);
    std::shared_ptr<InMemoryPreferences> prefs = std::make_shared<InMemoryPreferences>();
    std::shared_ptr<PresetStore> presets;
    std::shared_ptr<MemoryNotificationService> notifications = std::make_shared<MemoryNotificationService>();
    std::shared_ptr<MemorySystemEvents> events = std::make_shared<MemorySystemEvents>();
    std::shared_ptr<AppNotificationCenter> appCentre = std::make_shared<AppNotificationCenter>();
    std::shared_ptr<MemoryDisplaySleepPreventer> sleepless = std::make_shared<MemoryDisplaySleepPreventer>();
    std::shared_ptr<MemorySoundPlayer> sound = std::make_shared<MemorySoundPlayer>();

    // Owned by the model; valid while it lives.
    MemoryReminderScheduler* reminders = nullptr;
    JournalCenter* journal = nullptr;
    // The journal folder of every model this rig builds, removed with the
    // last copy of the rig once the queued writes are done.
    struct JournalFolder {
        struct Owned {
            std::filesystem::path path;
            ~Owned()
            {
                // Waits for journal writes already queued; one that ran after the removal could
                // put files back in the folder.
                SerialQueue::journalSaves().sync();
                // The overload with an error code keeps a failed removal from throwing, which
                // would end the test program from inside a destructor.
                std::error_code ignored;
                std::filesystem::remove_all(path, ignored);
            }
        };
        // The temporary is destroyed once it has been copied into the shared one, so the clean-up
        // runs a first time while the randomly named folder has no files yet.
        std::shared_ptr<Owned> owned = std::make_shared<Owned>(
            Owned { std::filesystem::temp_directory_path() / ("bexo-model-journal-" + Uuid::random().text()) });
        const std::filesystem::path& path() const { return owned->path; }
    };
    JournalFolder journalFolder;
    std::shared_ptr<CloudCalls> cloud = std::make_shared<CloudCalls>();
    MemoryToastController* toast = nullptr;
    std::shared_ptr<MemoryAnnouncer> announcer = std::make_shared<MemoryAnnouncer>();
    MemoryKeyValueSyncLink* link = nullptr;
    int journalsMade = 0;
    int linksMade = 0;
    // Whether the notch display is on screen, as the desktop's screens would
    // answer it; no screen has one unless a test says so.
    bool notchOnScreen = false;
    // Whether a companion phone is paired; none is unless a test pairs one.
    bool companionPaired = false;

    TimerModel::Dependencies dependencies(bool autoTick)
    {
        // Made on the first call and kept for later ones, so models built one after another share
        // a store; a test may also put its own in `presets` beforehand.
        if (!presets) presets = std::make_shared<PresetStore>(*prefs);
        TimerModel::Dependencies d;
        d.presets = presets;
        d.notifications = notifications;
        d.clock = clock;
        d.autoTick = autoTick;
        d.defaults = prefs;
        d.sleepless = sleepless;
        d.scheduler = scheduler;
        d.systemEvents = events;
        d.appNotifications = appCentre;
        d.sound = sound;
        d.announcer = announcer;
        d.makeReminders = [this](NotificationService&, Preferences&) {
            auto made = std::make_unique<MemoryReminderScheduler>();
            reminders = made.get();
            return made;
        };
        d.makeJournal = [this](Preferences&, JournalDevice device, const std::string& deviceID, bool persists) {
            // Later models get the same folder, so they meet the journal files an earlier one
            // left. The UTC calendar keeps day boundaries independent of the machine's time zone.
            auto made = std::make_unique<JournalCenter>(journalFolder.path(), device, deviceID, persists,
                JournalCenter::Services {
                    scheduler, clock, [] { return Calendar("UTC"); }, RecordingJournalCloud::factory(cloud) });
            journal = made.get();
            ++journalsMade;
            return made;
        };
        d.makeToast = [this] {
            auto made = std::make_unique<MemoryToastController>();
            toast = made.get();
            return made;
        };
        d.makeSyncLink = [this](std::shared_ptr<SyncStore> store, const std::string& deviceID, PresetStore&,
                             std::function<std::shared_ptr<Timer>()>, const Clock&) {
            auto made = std::make_unique<MemoryKeyValueSyncLink>(std::move(store), deviceID);
            link = made.get();
            ++linksMade;
            return made;
        };
        d.calendar = [] { return Calendar("UTC"); };
        // Reads the flag at each call, so a test can change it after the model is built.
        d.notchActive = [this] { return notchOnScreen; };
        d.companionPaired = [this] { return companionPaired; };
        return d;
    }

    // Ticking is off unless asked for: a test advances `clock` and calls tick() itself.
    std::shared_ptr<TimerModel> build(bool autoTick = false) { return TimerModel::make(dependencies(autoTick)); }
};

} // namespace bexo::testing
