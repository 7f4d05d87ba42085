#include <gtest/gtest.h>

#include <algorithm>

#include "app/services/SyncDeviceIdentity.h"
#include "app/shell/AppDelegate.h"
#include "core/design/Accent.h"
#include "core/journal/store/JournalDisk.h"
#include "core/journal/store/JournalFileStore.h"
#include "platform/AtomicFile.h"
#include "shell/RecordingAppPlatform.h"

using namespace bexo;
using bexo::testing::RecordingAppPlatform;
using Calls = std::vector<std::string>;

namespace {

// The calls made from `from` on, in order.
Calls since(const Calls& log, std::size_t from)
{
    return Calls(log.begin() + static_cast<std::ptrdiff_t>(from), log.end());
}

} // namespace

TEST(AppDelegate, TheInitialiserBuildsUpdaterDefaultsModelAndCloudInOrder)
{
    RecordingAppPlatform platform;
    platform.standard->setInteger("vesk.pomodoro.workMinutes", 1);
    AppDelegate delegate(platform);

    EXPECT_EQ(platform.log,
        (Calls { "makeSoftwareUpdater starts=0 defaults=0", "standardPreferences",
            "provideServices", "cloudEntitled", "registerForRemoteNotifications",
            "makeKeyValueSyncStore" }));
    // The migration ran on the standard preferences before the model read them.
    EXPECT_EQ(delegate.model()->settings().workMinutes.get(), 25);
    EXPECT_EQ(&delegate.model()->defaults(), platform.standard.get());
    EXPECT_TRUE(delegate.model()->autoTick());
    EXPECT_EQ(&delegate.model()->presets().defaults(), platform.standard.get());
    ASSERT_EQ(platform.rig.linksMade, 1);
    EXPECT_EQ(platform.rig.link->deviceID, SyncDeviceIdentity::deviceID(*platform.standard));
    EXPECT_EQ(AppDelegate::runningModel(), delegate.model());
    EXPECT_EQ(AppDelegate::runningUpdater().get(), &delegate.updater());
    EXPECT_EQ(delegate.statusItem(), nullptr);
}

TEST(AppDelegate, TheCloudIsUsedOnlyOutsideTestHostsWithASyncLocation)
{
    struct Case {
        bool testProcess;
        bool entitled;
        bool usesCloud;
    };
    const Case cases[] = {
        { false, true, true },
        { true, true, false },
        { false, false, false },
        { true, false, false },
    };
    for (const Case& c : cases) {
        RecordingAppPlatform platform;
        platform.testProcess = c.testProcess;
        platform.entitled = c.entitled;
        AppDelegate delegate(platform);
        const bool registered = std::count(platform.log.begin(), platform.log.end(), "registerForRemoteNotifications");
        EXPECT_EQ(registered, c.usesCloud) << c.testProcess << c.entitled;
        EXPECT_EQ(platform.rig.linksMade, c.usesCloud ? 1 : 0);
        EXPECT_EQ(delegate.model()->cloudSyncLink() != nullptr, c.usesCloud);
    }
}

TEST(AppDelegate, LaunchingSetsTheLookThenStartsTheStatusItemBannersAndUpdates)
{
    RecordingAppPlatform platform;
    platform.updatesEnabled = true;
    setAccentSoftCoral(false);
    AppDelegate delegate(platform);
    const std::size_t built = platform.log.size();

    delegate.applicationWillFinishLaunching();
    EXPECT_TRUE(accentSoftCoral());
    delegate.applicationDidFinishLaunching();

    EXPECT_EQ(since(platform.log, built),
        (Calls {
            "applyColorAppIcon", "setAccessoryPolicy", "applyColorAppIcon", "setAccessoryPolicy",
            "makeStatusItem clears=0", "startUpdater clears=1" }));
    EXPECT_NE(delegate.statusItem(), nullptr);
    EXPECT_EQ(platform.rig.notifications->staleClears.size(), 1u);
    EXPECT_EQ(platform.updater->starts, 1);
    EXPECT_FALSE(platform.terminatedWith);
    EXPECT_FALSE(delegate.applicationShouldTerminateAfterLastWindowClosed());
}

TEST(AppDelegate, StaleBannersGoAtLaunchWhileARunningTimersTimesUpStays)
{
    RecordingAppPlatform platform;
    AppDelegate delegate(platform);
    auto& model = *delegate.model();
    const Uuid idle = model.slots->front()->id;
    model.startNew(90);
    const Uuid running = model.focused()->id;
    ASSERT_NE(idle, running);
    ASSERT_TRUE(model.slot(idle) == nullptr || !model.slot(idle)->isActive());

    platform.rig.notifications->pending = { "vesk.done." + running.text(), "vesk.done." + idle.text(),
        "vesk.done." + Uuid::random().text(), "bexo.phase.pulse.2", "bexo.phase.pulse." + running.text(), "app.other" };
    delegate.applicationDidFinishLaunching();

    EXPECT_EQ(platform.rig.notifications->staleClears.back(), std::set<std::string> { running.text() });
    EXPECT_EQ(platform.rig.notifications->pending, (Calls { "vesk.done." + running.text(), "app.other" }));
}

TEST(AppDelegate, AtLaunchTheBannersOfAnEarlierRunAreTakenBackWithTheRingingTimers)
{
    RecordingAppPlatform platform;
    AppDelegate delegate(platform);
    auto& model = *delegate.model();
    model.startNew(60);
    const auto tea = model.focused();
    // Restored ringing, as after a kill.
    tea->alarming = true;
    model.startNew(600);
    ASSERT_NE(model.focused()->id, tea->id);

    delegate.applicationDidFinishLaunching();
    ASSERT_EQ(platform.rig.notifications->takeBacks.size(), 1u);
    EXPECT_EQ(platform.rig.notifications->takeBacks[0],
        (std::vector<std::pair<Uuid, std::string>> { { tea->id, tea->notificationTitle() } }));
}

TEST(AppDelegate, ThePictureFlagsOfTheShotProgramsStartTheAppLikeAnyOtherArgument)
{
    for (const char* flag : { "-BexoPomodoroStopShot", "-BexoJournalShot", "-BexoPopoverFitShot" }) {
        RecordingAppPlatform platform;
        platform.launchArguments = { "/usr/bin/bexo", flag, "/tmp/shots" };
        AppDelegate delegate(platform);
        EXPECT_TRUE(delegate.model()->autoTick()) << flag;
        EXPECT_EQ(&delegate.model()->defaults(), platform.standard.get()) << flag;
        delegate.applicationWillFinishLaunching();
        delegate.applicationDidFinishLaunching();
        EXPECT_NE(delegate.statusItem(), nullptr) << flag;
        EXPECT_FALSE(platform.terminatedWith) << flag;
    }
}

TEST(AppDelegate, TerminationReleasesInOrderOnceAndTheModelSavesItsTimers)
{
    RecordingAppPlatform platform;
    AppDelegate delegate(platform);
    auto& model = *delegate.model();
    model.keepAwake().mode = KeepAwakeMode::untilOff;
    model.keepAwake().apply();
    ASSERT_TRUE(platform.rig.sleepless->isHeld());
    model.startNew(120);
    platform.standard->remove("vesk.timers");
    const std::size_t built = platform.log.size();

    platform.rig.events->terminate();
    delegate.applicationWillTerminate(); // a second request changes nothing

    EXPECT_EQ(since(platform.log, built),
        (Calls { "haltDictation quit released=0 stops=0", "unregisterHotkeys released=1 stops=1" }));
    // The journal's save of the run begun above is on disk once it returns.
    const auto journal = readWholeFile(platform.rig.journalFolder.path() / JournalFileStore::fileName);
    ASSERT_TRUE(journal);
    const auto disk = JournalDisk::decodeFile(*journal);
    ASSERT_TRUE(disk);
    EXPECT_EQ(disk->pendings.size(), 1u);
    EXPECT_FALSE(platform.rig.sleepless->isHeld());
    EXPECT_EQ(model.keepAwake().mode.get(), KeepAwakeMode::off);
    EXPECT_FALSE(model.keepAwake().held.get());
    EXPECT_TRUE(platform.standard->hasStoredValue("vesk.timers"));
}

TEST(AppDelegate, ASecondLaunchOpensThePopoverOnceItExists)
{
    RecordingAppPlatform platform;
    AppDelegate delegate(platform);
    delegate.activate();
    EXPECT_EQ(platform.log.back(), "makeKeyValueSyncStore");
    delegate.applicationDidFinishLaunching();
    EXPECT_EQ(platform.log.back(), "openPopover");
    EXPECT_EQ(platform.log[platform.log.size() - 2], "makeStatusItem clears=0");
    delegate.activate();
    EXPECT_EQ(std::count(platform.log.begin(), platform.log.end(), "openPopover"), 2);
}
