#include <gtest/gtest.h>

#include <QApplication>

#include <cstdlib>
#include <filesystem>

#include "QtTestApplication.h"
#include "app/model/TimerModel.h"
#include "app/shell/AppDelegate.h"
#include "ui/shell/LinuxAppPlatform.h"

using namespace bexo;
namespace fs = std::filesystem;

namespace {

fs::path freshHome()
{
    std::string pattern = (fs::temp_directory_path() / "bexo-startup-XXXXXX").string();
    const fs::path root = mkdtemp(pattern.data());
    setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    return root;
}

} // namespace

TEST(AppStartup, BuildsTheModelOnTheUsersSettingsAndRestoresItNextTime)
{
    const fs::path root = freshHome();
    bexo::testing::OwnApplication qt;

    Uuid first;
    {
        LinuxAppPlatform platform({ "bexo" });
        AppDelegate delegate(platform);
        auto& model = *delegate.model();
        ASSERT_EQ(model.slots.get().size(), 1u);
        first = model.slots.get().front()->id;
        EXPECT_EQ(model.defaults().integer("vesk.pomodoro.workMinutes"), 25);
        EXPECT_TRUE(model.autoTick());
        model.setLength(first, 600); // a change is saved at once
    }
    EXPECT_TRUE(fs::exists(root / "config" / "bexo" / "preferences.json"));
    {
        LinuxAppPlatform platform({ "bexo" });
        AppDelegate delegate(platform);
        ASSERT_EQ(delegate.model()->slots.get().size(), 1u);
        EXPECT_EQ(delegate.model()->slots.get().front()->id, first);
        EXPECT_EQ(delegate.model()->slots.get().front()->armed.get(), 600);
    }
    fs::remove_all(root);
}

// The model gets its finish surfaces as it is built; the break screen and
// time's up in the notch join them with the status item.
TEST(AppStartup, AFinishReachesTheStatusItemsBreakScreenOnceTheItemIsMade)
{
    const fs::path root = freshHome();
    bexo::testing::OwnApplication qt;
    {
        LinuxAppPlatform platform({ "bexo" });
        AppDelegate delegate(platform);
        auto& model = *delegate.model();
        model.startPomodoro();
        const Uuid id = model.focused()->id;
        model.finishSurfaces().showBreakScreen(id, PomodoroPhase::work);
        EXPECT_FALSE(model.finishSurfaces().breakScreenVisible()) << "no status item yet";
        delegate.applicationDidFinishLaunching();
        model.finishSurfaces().showBreakScreen(id, PomodoroPhase::work);
        EXPECT_TRUE(model.finishSurfaces().breakScreenVisible());
        EXPECT_FALSE(model.finishSurfaces().showTimesUpInNotch(id)) << "no notch on this desktop";
        model.stop(id);
    }
    fs::remove_all(root);
}

TEST(AppStartup, TellsATestHostFromThisProcesssEnvironmentOnEveryCall)
{
    const LinuxAppPlatform platform({ "bexo" });
    EXPECT_FALSE(platform.isTestProcess());
    setenv("XCTestBundlePath", "", 1);
    EXPECT_TRUE(platform.isTestProcess());
    unsetenv("XCTestBundlePath");
    EXPECT_FALSE(platform.isTestProcess());
}
