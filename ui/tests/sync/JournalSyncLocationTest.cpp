#include <gtest/gtest.h>

#include <QCoreApplication>

#include "core/tests/journal/cloud/TwoDeviceSync.h"
#include "platform/linux/WebDavSyncLocation.h"
#include "platform/tests/linux/ApacheDavServer.h"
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
    int argc = 0;
    QCoreApplication qt(argc, nullptr);
    ApacheDavServer server;
    ASSERT_TRUE(server.running()) << server.errorLog();
    const WebDavSyncLocation::Account account {
        QUrl(QString::fromStdString(server.url())), ApacheDavServer::kUser, ApacheDavServer::kPassword };
    twoDevicesConverge([account] { return std::make_shared<WebDavSyncLocation>(account); });
    EXPECT_TRUE(std::filesystem::exists(server.root() / "dav" / "sync" / "Journal"));
}
