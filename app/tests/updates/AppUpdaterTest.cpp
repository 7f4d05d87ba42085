/*
 * Checks a wrapper around a software updater: when updates are enabled, how a start and its
 * failure are reported, and how the controller's signals reach observers. The rig hands the
 * wrapper a factory, an information source and a main queue that runs when drain() is called.
 * Tests set the controller's fields by hand, then start the wrapper or emit a signal and compare
 * the published values.
 */
#include <gtest/gtest.h>

#include "app/updates/AppUpdater.h"
#include "core/foundation/Log.h"
#include "platform/memory/MemorySoftwareUpdater.h"

using namespace bexo;

namespace {

// The callbacks given to the wrapper capture the rig, so the rig has to outlive it; the tests
// declare it first.
struct UpdaterRig {
    Json information = Json::object();
    std::vector<std::function<void()>> mainQueue;
    // Set when the factory runs. Ownership goes to the wrapper, so this pointer must not be used
    // once the wrapper is gone.
    MemorySoftwareUpdater* controller = nullptr;
    std::optional<bool> startsAtOnce;
    bool canCheckAtCreation = false;

    std::shared_ptr<AppUpdater> make()
    {
        return AppUpdater::make(
            [this](bool starts) {
                startsAtOnce = starts;
                auto made = std::make_unique<MemorySoftwareUpdater>();
                made->canCheck = canCheckAtCreation;
                controller = made.get();
                return made;
            },
            [this] { return information; }, [this](std::function<void()> work) { mainQueue.push_back(work); });
    }
    void drain()
    {
        // Taking the queue out first leaves it empty, so work queued while this runs waits for the
        // next drain and cannot disturb the loop.
        auto work = std::move(mainQueue);
        for (auto& w : work) w();
    }
};

} // namespace

TEST(AppUpdater, UpdatesAreOnOnlyWhenTheFlagIsTheBooleanTrue)
{
    struct Case {
        Json information;
        bool enabled;
    };
    const Case cases[] = {
        { Json::object(), false },
        { Json { { "BexoUpdatesEnabled", true } }, true },
        { Json { { "BexoUpdatesEnabled", false } }, false },
        { Json { { "BexoUpdatesEnabled", "true" } }, false },
        { Json { { "BexoUpdatesEnabled", 1 } }, false },
        { Json::array(), false },
    };
    for (const Case& c : cases) {
        UpdaterRig rig;
        rig.information = c.information;
        auto updater = rig.make();
        EXPECT_EQ(updater->updatesEnabled(), c.enabled) << c.information.dump();
        // The optional is empty until the factory is called, so this also fails if no controller
        // was made.
        EXPECT_EQ(rig.startsAtOnce, c.enabled);
        updater->startIfReady();
        EXPECT_EQ(rig.controller->starts, c.enabled ? 1 : 0);
        EXPECT_FALSE(updater->startError.get());
    }
}

TEST(AppUpdater, AStartFailureIsKeptAndTheCheckStillFollowsTheController)
{
    UpdaterRig rig;
    rig.information = Json { { "BexoUpdatesEnabled", true } };
    // Must be set before make(), which is where the wrapper takes its first value.
    rig.canCheckAtCreation = true;
    auto updater = rig.make();
    EXPECT_TRUE(updater->canCheckForUpdates.get());

    rig.controller->startFailure = "The feed could not be read.";
    // No signal is emitted for this change, so the false below shows that startIfReady() reads the
    // controller again even when the start fails.
    rig.controller->canCheck = false;
    updater->startIfReady();
    EXPECT_EQ(updater->startError.get(), "The feed could not be read.");
    EXPECT_FALSE(updater->canCheckForUpdates.get());

    rig.controller->startFailure.reset();
    rig.controller->canCheck = true;
    rig.controller->downloadsAutomatically = false;
    std::vector<std::string> lines;
    const Log::Sink old = Log::setSink([&lines](LogLevel, std::string_view category, std::string_view message) {
        lines.push_back(std::string(category) + ": " + std::string(message));
    });
    // A second call tries again after a failure, and its success clears the kept error.
    updater->startIfReady();
    // The sink writes to the local `lines`, so the old one must be back before this test returns.
    Log::setSink(old);
    EXPECT_FALSE(updater->startError.get());
    EXPECT_TRUE(updater->canCheckForUpdates.get());
    EXPECT_EQ(lines,
        std::vector<std::string> {
            "updates: startUpdater ok canCheckForUpdates=true automaticallyDownloadsUpdates=false" });
}

TEST(AppUpdater, ControllerChangesArriveOnTheMainQueueAndSwitchesOnlyRedraw)
{
    UpdaterRig rig;
    auto updater = rig.make();
    int redraws = 0;
    Subscription watch = updater->objectWillChange.connect([&] { ++redraws; });

    rig.controller->canCheck = true;
    rig.controller->canCheckForUpdatesChanged.emit(true);
    EXPECT_FALSE(updater->canCheckForUpdates.get()); // not before the main queue runs
    rig.drain();
    EXPECT_TRUE(updater->canCheckForUpdates.get());

    // The count starts afresh because the change above may have caused redraws too. The two
    // signals below carry true and false, yet canCheckForUpdates keeps its value.
    redraws = 0;
    rig.controller->automaticallyDownloadsUpdatesChanged.emit(true);
    rig.controller->automaticallyChecksForUpdatesChanged.emit(false);
    rig.drain();
    EXPECT_EQ(redraws, 2);
    EXPECT_TRUE(updater->canCheckForUpdates.get());

    // The observations hold the wrapper weakly: work queued before it went
    // finds nothing to change.
    rig.controller->canCheckForUpdatesChanged.emit(false);
    updater.reset();
    rig.drain();
}
