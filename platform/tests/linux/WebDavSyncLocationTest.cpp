#include <gtest/gtest.h>

#include <QCoreApplication>

#include <future>

#include "platform/linux/WebDavSyncLocation.h"
#include "platform/tests/SyncLocationContract.h"
#include "platform/tests/linux/ApacheDavServer.h"

using namespace bexo;
using namespace bexo::testing;

namespace {

// The location blocks, as it does on the sync worker: run it off the main thread.
template <class F> auto offMain(F&& work)
{
    return std::async(std::launch::async, std::forward<F>(work)).get();
}

WebDavSyncLocation::Account account(const ApacheDavServer& server, QString password = ApacheDavServer::kPassword)
{
    return { QUrl(QString::fromStdString(server.url())), ApacheDavServer::kUser, std::move(password) };
}

struct QtApp {
    int argc = 0;
    std::unique_ptr<QCoreApplication> app
        = QCoreApplication::instance() ? nullptr : std::make_unique<QCoreApplication>(argc, nullptr);
};

} // namespace

TEST(WebDavSyncLocation, RefusesPlainHttpToOtherHostsAndPasswordsInTheAddress)
{
    const std::vector<std::pair<const char*, bool>> cases {
        { "https://cloud.example.org/remote.php/dav/files/ana/", true },
        { "http://127.0.0.1:8080/dav/", true },
        { "http://localhost/dav/", true },
        { "http://[::1]/dav/", true },
        { "http://cloud.example.org/dav/", false },
        { "https://ana:secret@cloud.example.org/dav/", false },
        { "https://cloud.example.org/dav/?x=1", false },
        { "ftp://cloud.example.org/", false },
        { "/home/ana/Sync", false },
    };
    for (const auto& [url, accepted] : cases)
        EXPECT_EQ(!WebDavSyncLocation::refusal(QUrl(url)).has_value(), accepted) << url;
    EXPECT_EQ(WebDavSyncLocation({ QUrl("https://h/dav"), "", "" }).collection().toString(), "https://h/dav/Journal/");
}

TEST(WebDavSyncLocation, KeepsTheContractAgainstApacheModDav)
{
    QtApp qt;
    ApacheDavServer server;
    ASSERT_TRUE(server.running()) << server.errorLog();
    WebDavSyncLocation a(account(server)), b(account(server));
    offMain([&] { checkSyncLocationContract(a, b); });
}

TEST(WebDavSyncLocation, AWrongPasswordIsUnauthorizedAndAnUnreachableServerSaysSo)
{
    QtApp qt;
    ApacheDavServer server;
    ASSERT_TRUE(server.running()) << server.errorLog();
    WebDavSyncLocation wrong(account(server, "guess"));
    EXPECT_EQ(offMain([&] { return errorOf(wrong.list()); }), SyncLocationError::unauthorized);

    WebDavSyncLocation nobody({ QUrl("http://127.0.0.1:1/dav/"), "u", "p" });
    EXPECT_EQ(offMain([&] { return errorOf(nobody.list()); }), SyncLocationError::unreachable);
}

TEST(WebDavSyncLocation, PollsWhenPokedButNeverInABusyLoop)
{
    WebDavSyncLocation location({ QUrl("http://127.0.0.1:1/dav/"), "", "" }, std::chrono::milliseconds(100000));
    std::atomic<int> looks { 0 };
    location.watch([&] { ++looks; });
    location.poke();
    for (int i = 0; i < 100 && looks.load() == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(looks.load(), 1);
    // Pokes right after a look wait for the shortest interval.
    location.poke();
    location.poke();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(looks.load(), 1);
    location.watch({});
}
