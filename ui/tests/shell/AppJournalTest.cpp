#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdlib>
#include <filesystem>

#include "QtTestApplication.h"
#include "app/model/TimerModel.h"
#include "app/shell/AppDelegate.h"
#include "core/journal/store/JournalDisk.h"
#include "platform/AtomicFile.h"
#include "platform/linux/JsonFilePreferences.h"
#include "support/XvfbDisplay.h"
#include "ui/shell/JournalSyncStartup.h"
#include "ui/shell/LinuxAppPlatform.h"

using namespace bexo;
namespace fs = std::filesystem;

TEST(AppJournal, AFinishedTimerIsInTheJournalFileAfterARestart)
{
    std::string pattern = (fs::temp_directory_path() / "bexo-app-journal-XXXXXX").string();
    const fs::path root = mkdtemp(pattern.data());
    setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    bexo::testing::XvfbDisplay x;
    ASSERT_TRUE(x.ready()) << x.describe();
    SCOPED_TRACE(x.describe());
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    bexo::testing::OwnApplication qt;
    const fs::path file = root / "data" / "bexo" / "Journal" / "journal.json";

    Uuid run;
    {
        LinuxAppPlatform platform({ "bexo" });
        AppDelegate delegate(platform);
        const auto& model = delegate.model();
        const auto timer = model->focused();
        model->setLength(timer->id, 1);
        model->start(timer->id);
        ASSERT_TRUE(timer->runID);
        run = *timer->runID;
        QElapsedTimer waited;
        waited.start();
        while (model->journal().snapshot().entries.empty() && waited.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        ASSERT_EQ(model->journal().snapshot().entries.size(), 1u);
        // Quit as the tray's Quit item does.
        QTimer::singleShot(0, &qt, &QCoreApplication::quit);
        qt.exec();
    }

    auto bytes = readWholeFile(file);
    ASSERT_TRUE(bytes);
    auto disk = JournalDisk::decodeFile(*bytes);
    ASSERT_TRUE(disk);
    ASSERT_EQ(disk->snapshot.entries.size(), 1u);
    EXPECT_EQ(disk->snapshot.entries[0].id, run);
    EXPECT_EQ(disk->snapshot.entries[0].kind, JournalKind::timer);
    EXPECT_EQ(disk->snapshot.entries[0].durationSeconds, 1);
    EXPECT_TRUE(disk->pendings.empty());
    {
        LinuxAppPlatform platform({ "bexo" });
        AppDelegate again(platform);
        ASSERT_EQ(again.model()->journal().snapshot().entries.size(), 1u);
        EXPECT_EQ(again.model()->journal().snapshot().entries[0].id, run);
    }
    fs::remove_all(root);
}

TEST(AppJournal, WithASharedFolderInTheSettingsAFinishedTimerReachesIt)
{
    std::string pattern = (fs::temp_directory_path() / "bexo-app-sync-XXXXXX").string();
    const fs::path root = mkdtemp(pattern.data());
    setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    const fs::path shared = root / "Sync";
    {
        JsonFilePreferences settings(JsonFilePreferences::standardSuitePath());
        settings.setText(SyncLocationSetting::kKey, shared.string());
    }
    bexo::testing::XvfbDisplay x;
    ASSERT_TRUE(x.ready()) << x.describe();
    SCOPED_TRACE(x.describe());
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    bexo::testing::OwnApplication qt;

    {
        LinuxAppPlatform platform({ "bexo" });
        AppDelegate delegate(platform);
        const auto& model = delegate.model();
        const auto timer = model->focused();
        model->setLength(timer->id, 1);
        model->start(timer->id);
        ASSERT_TRUE(timer->runID);
        const fs::path record = shared / "Journal" / (timer->runID->text() + ".json");
        QElapsedTimer waited;
        waited.start();
        while (!fs::exists(record) && waited.elapsed() < 15000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        EXPECT_TRUE(fs::exists(record)) << "the entry's record in the shared folder";
        EXPECT_TRUE(fs::exists(root / "data" / "bexo" / "Journal" / "cksync.json"));

        // The presets and the Pomodoro settings go to its Settings folder,
        // even those published before the folder was first looked at.
        const fs::path presets = shared / "Settings" / "bexo.sync.v1.presets";
        const fs::path desk = shared / "Settings" / "bexo.sync.v1.desk";
        while (!(fs::exists(presets) && fs::exists(desk)) && waited.elapsed() < 15000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        EXPECT_TRUE(fs::exists(presets));
        EXPECT_TRUE(fs::exists(desk));
    }
    // The sync worker may still be putting a last file down: a cleanup
    // that meets it is no failure of the app.
    std::error_code ignored;
    fs::remove_all(root, ignored);
}
