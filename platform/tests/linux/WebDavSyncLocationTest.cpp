#include <gtest/gtest.h>

#include <QCoreApplication>

#include <future>

#include "platform/linux/WebDavSyncLocation.h"
#include "platform/tests/SyncLocationContract.h"
#include "platform/tests/linux/ApacheDavServer.h"
#include "platform/tests/linux/SilentHttpServer.h"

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
    for (int i = 0; i < 2000 && looks.load() == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(looks.load(), 1);
    // Pokes right after a look wait for the shortest interval.
    location.poke();
    location.poke();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(looks.load(), 1);
    location.watch({});
}

TEST(WebDavSyncLocation, CancelEndsARequestToASilentServerAtOnceAndRefusesTheRest)
{
    QtApp qt;
    SilentHttpServer server;
    WebDavSyncLocation location({ QUrl(QString::fromStdString(server.url())), "", "" });
    auto listing = std::async(std::launch::async, [&] { return location.list(); });
    ASSERT_TRUE(server.waitForConnections(1, 30)) << "the request reached the server";

    const auto cancelled = std::chrono::steady_clock::now();
    location.cancel();
    const auto result = listing.get();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - cancelled).count();
    ASSERT_FALSE(succeeded(result));
    EXPECT_EQ(errorOf(result), SyncLocationError::cancelled);
    EXPECT_LT(seconds, 1.0) << "not the 30 s the silent server would take";
    EXPECT_EQ(offMain([&] { return errorOf(location.read("a.json")); }), SyncLocationError::cancelled);
    EXPECT_EQ(offMain([&] { return errorOf(location.write("a.json", "{}", SyncPrecondition::absent())); }),
        SyncLocationError::cancelled);
}

TEST(WebDavSyncLocation, AServerThatTricklesIsCutOffAtTheRequestsDeadline)
{
    QtApp qt;
    SilentHttpServer server(SilentHttpServer::Mode::trickle);
    // Each byte resets the idle time-out; the deadline holds regardless.
    WebDavSyncLocation location({ QUrl(QString::fromStdString(server.url())), "", "" },
        WebDavSyncLocation::kPollInterval,
        { std::chrono::milliseconds(5000), std::chrono::milliseconds(1500) });
    EXPECT_EQ(offMain([&] { return errorOf(location.list()); }), SyncLocationError::timedOut);
}
