#include <gtest/gtest.h>

#include <QCoreApplication>

#include "QtTestApplication.h"
#include "core/tests/journal/JournalFixtures.h"
#include "core/tests/journal/cloud/TwoDeviceSync.h"
#include "platform/AtomicFile.h"
#include "platform/linux/WebDavSyncLocation.h"
#include "platform/tests/linux/ApacheDavServer.h"
#include "platform/tests/linux/SilentHttpServer.h"
#include "ui/shell/JournalSyncStartup.h"

using namespace bexo;
using namespace bexo::testing;

TEST(SyncLocationSetting, ReadsOffAFolderOrAWebDavAddressAndRefusesTheRest)
{
    using Kind = SyncLocationSetting::Kind;
    const std::vector<std::pair<const char*, Kind>> cases {
        { "", Kind::off },
        { "   ", Kind::off },
        { "/home/ana/Sync", Kind::folder },
        { "https://ana@cloud.example.org/remote.php/dav/files/ana/", Kind::webDav },
        { "http://127.0.0.1:8080/dav/", Kind::webDav },
        { "http://cloud.example.org/dav/", Kind::refused },
        { "https://ana:hunter2@cloud.example.org/dav/", Kind::refused },
        { "Sync", Kind::refused },
        { "ftp://cloud.example.org/", Kind::refused },
    };
    for (const auto& [text, kind] : cases) EXPECT_EQ(SyncLocationSetting::parse(text).kind, kind) << text;
    EXPECT_EQ(SyncLocationSetting::parse("/home/ana/Sync").folder, "/home/ana/Sync");
    EXPECT_EQ(SyncLocationSetting::parse("https://ana@h/dav/").url.userName(), "ana");
}

TEST(JournalSyncLocation, TwoDevicesConvergeThroughApacheModDav)
{
    bexo::testing::sharedApplication();
    ApacheDavServer server;
    ASSERT_TRUE(server.running()) << server.errorLog();
    const WebDavSyncLocation::Account account {
        QUrl(QString::fromStdString(server.url())), ApacheDavServer::kUser, ApacheDavServer::kPassword };
    twoDevicesConverge([account] { return std::make_shared<WebDavSyncLocation>(account); });
    EXPECT_TRUE(std::filesystem::exists(server.root() / "dav" / "sync" / "Journal"));
}

TEST(JournalSyncLocation, AWebDavCollectionAnswering404KeepsTheJournalAndIsFilledAgainAtTheNextStart)
{
    bexo::testing::sharedApplication();
    ApacheDavServer server;
    ASSERT_TRUE(server.running()) << server.errorLog();
    const WebDavSyncLocation::Account account {
        QUrl(QString::fromStdString(server.url())), ApacheDavServer::kUser, ApacheDavServer::kPassword };
    SyncDevice device("MAC-A", std::make_shared<WebDavSyncLocation>(account));
    for (int i = 0; i < 5; ++i) device.finishPomodoro(25);
    for (int i = 0; i < 3; ++i) device.turn();
    const JournalSnapshot synced = device.center->snapshot();
    ASSERT_EQ(synced.entries.size(), 5u);
    const std::filesystem::path collection = server.root() / "dav" / "sync" / "Journal";
    auto files = [&] {
        std::size_t count = 0;
        std::error_code error;
        for (std::filesystem::directory_iterator it(collection, error), end; !error && it != end; it.increment(error))
            ++count;
        return count;
    };
    const std::size_t records = files();
    ASSERT_GE(records, 5u);

    // PROPFIND answers 404 from now on.
    std::filesystem::rename(collection, server.root() / "dav" / "sync" / "Journal.away");
    for (int i = 0; i < 3; ++i) device.turn();
    EXPECT_EQ(device.center->snapshot(), synced);

    device.relaunch();
    for (int i = 0; i < 3; ++i) device.turn();
    EXPECT_EQ(device.center->snapshot(), synced) << "and on disk";
    EXPECT_EQ(files(), records) << "the collection made again holds every record";
}

TEST(JournalSyncLocation, QuittingWithASilentServerTakesUnderASecondAndKeepsTheRecordsPending)
{
    bexo::testing::sharedApplication();
    SilentHttpServer server;
    auto location = std::make_shared<WebDavSyncLocation>(
        WebDavSyncLocation::Account { QUrl(QString::fromStdString(server.url())), "", "" });
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("bexo-quit-" + Uuid::random().text());
    SerialQueue worker("test.quit.cloud");
    PostedWork main;
    JournalSnapshot journal;
    const Calendar utc("UTC");
    for (int i = 0; i < 3; ++i)
        journal.entries.push_back(journaltest::pomodoroEndingAt(Instant::sinceReferenceDate(700653600.0 + i * 3600), utc));
    auto cloud = JournalCloud::make(journal, JournalDevice::computer, folder,
        JournalCloud::Services { location, main.poster(), std::make_shared<SystemClock>(), [] { return Calendar("UTC"); },
            &worker });
    cloud->start();
    cloud->kick();
    ASSERT_TRUE(server.waitForConnections(1, 30));

    // What quitting does: end the requests, then wait for every queue.
    const auto quitting = std::chrono::steady_clock::now();
    location->cancel();
    SerialQueue::syncEvery();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - quitting).count();
    EXPECT_LT(seconds, 1.0);
    EXPECT_EQ(cloud->engine()->pendingSaves().size(), 3u) << "they go out next time";
    EXPECT_EQ(cloud->engine()->pendingDatabaseChanges().size(), 1u);
    const auto saved = SyncEngineState::decode(readWholeFile(folder / JournalCloud::kStateFile).value_or(""));
    ASSERT_TRUE(saved) << "the state is on disk";
    EXPECT_EQ(saved->pendingSaves.size(), 3u);
    cloud->stop();
    worker.sync();
    cloud.reset();
    std::filesystem::remove_all(folder);
}
