// Key-value sync over real locations: each device has its own location
// object, backend, store, preset store and link, and the Qt event loop
// carries the main-thread work, as in the app.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "QtTestApplication.h"
#include "app/services/SyncLink.h"
#include "core/foundation/Clock.h"
#include "core/presets/PresetStore.h"
#include "core/sync/SyncKey.h"
#include "core/sync/KeyValueSyncStore.h"
#include "core/sync/LocationKeyValueBackend.h"
#include "platform/FolderSyncLocation.h"
#include "platform/linux/QtMainThreadPost.h"
#include "platform/linux/QtScheduler.h"
#include "platform/linux/WebDavSyncLocation.h"
#include "platform/memory/InMemoryPreferences.h"
#include "platform/memory/MemorySyncLocation.h"
#include "platform/tests/linux/ApacheDavServer.h"

namespace bexo {
namespace {

namespace fs = std::filesystem;
using testing::ApacheDavServer;

struct QtLoop {
    QtLoop() { bexo::testing::sharedApplication(); }
    // Timers cancelled as the devices went are freed on the next turn.
    ~QtLoop() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // Spins the loop until `done` holds or `seconds` pass; answers `done`.
    bool until(const std::function<bool()>& done, double seconds)
    {
        QElapsedTimer elapsed;
        elapsed.start();
        while (!done()) {
            if (elapsed.elapsed() > seconds * 1000) return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return true;
    }
};

struct Device {
    std::shared_ptr<LocationKeyValueBackend> backend;
    std::shared_ptr<KeyValueSyncStore> store;
    std::vector<bool> calls;

    Device(std::shared_ptr<SyncLocation> location, std::shared_ptr<Scheduler> scheduler)
    {
        backend = std::make_shared<LocationKeyValueBackend>(qtMainThreadPost());
        KeyValueSyncStore::Services services;
        services.scheduler = std::move(scheduler);
        services.toMain = qtMainThreadPost();
        services.system = backend;
        services.print = [](std::string_view) {};
        services.background = [b = backend.get()](std::function<void()> work) { b->background(std::move(work)); };
        store = KeyValueSyncStore::make(std::move(services));
        store->observe([this](bool flag) { calls.push_back(flag); });
        backend->attach(std::move(location));
    }
    ~Device() { backend->drain(); }
};

struct LinkedDevice : Device {
    SystemClock clock;
    InMemoryPreferences preferences;
    PresetStore presets { preferences };
    std::unique_ptr<SyncLink> link;
    int workMinutes = 25;

    LinkedDevice(std::shared_ptr<SyncLocation> location, std::shared_ptr<Scheduler> scheduler, std::string id)
        : Device(std::move(location), scheduler)
    {
        link = SyncLink::make(
            store, std::move(id), presets, [] { return nullptr; }, clock, scheduler);
        link->desk = [this] { return SyncedDesk({}, std::nullopt, workMinutes, 5, 15, 4, false, "mac"); };
        link->applyDesk = [this](const SyncedDesk& desk) { workMinutes = desk.workMinutes; };
        link->start();
    }
};

// A preset changed on one device shows on the other within about two
// seconds, and the other's Pomodoro length comes back the same way.
// `nudged` says whether a device must be poked to look (WebDAV is polled
// once a minute; a folder and memory tell at once).
void twoDevicesConverge(const std::function<std::shared_ptr<SyncLocation>()>& location, bool nudged = false)
{
    QtLoop loop;
    auto scheduler = std::make_shared<QtScheduler>();
    LinkedDevice a(location(), scheduler, "DEVICE-A");
    LinkedDevice b(location(), scheduler, "DEVICE-B");
    const auto loaded = [](const Device& device) {
        return std::find(device.calls.begin(), device.calls.end(), true) != device.calls.end();
    };
    ASSERT_TRUE(loop.until([&] { return loaded(a) && loaded(b); }, 20));
    // The publishes that follow the first loads go out first: a late one
    // would overwrite the change below (the later writer wins). Each goes
    // after the store's half-second batch; a look it starts may publish once
    // more, so the wait is for both devices to be settled twice in a row.
    for (int round = 0; round < 2; ++round) {
        QCoreApplication::processEvents();
        ASSERT_TRUE(loop.until([&] { return !a.backend->hasUnsentWrites() && !b.backend->hasUnsentWrites(); }, 20));
        a.backend->drain();
        b.backend->drain();
    }

    a.presets.update(a.presets.presets.get()[1].id, 900);
    if (nudged) {
        ASSERT_TRUE(loop.until([&] { return !a.backend->hasUnsentWrites(); }, 20)); // the write went out
        a.backend->drain();
        b.backend->poke();
    }
    // Generous bounds: a loaded machine may be slow, a quick one returns early.
    EXPECT_TRUE(loop.until([&] { return b.presets.presets.get()[1].seconds == 900; }, 20));

    b.workMinutes = 45;
    b.link->publishLocal();
    if (nudged) {
        ASSERT_TRUE(loop.until([&] { return !b.backend->hasUnsentWrites(); }, 20));
        b.backend->drain();
        a.backend->poke();
    }
    EXPECT_TRUE(loop.until([&] { return a.workMinutes == 45; }, 20));
    EXPECT_EQ(a.presets.presets.get(), b.presets.presets.get());
}

TEST(KeyValueSyncLocation, TwoDevicesConvergeInMemory)
{
    auto server = std::make_shared<MemorySyncServer>();
    twoDevicesConverge([server] { return std::make_shared<MemorySyncLocation>(server); });
}

struct TempFolder {
    fs::path path = fs::temp_directory_path() / ("bexo-kv-" + Uuid::random().text());
    TempFolder() { fs::create_directories(path); }
    ~TempFolder()
    {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

TEST(KeyValueSyncLocation, TwoDevicesConvergeOnAFolder)
{
    TempFolder folder;
    twoDevicesConverge([&] { return std::make_shared<FolderSyncLocation>(folder.path / "Settings"); });
}

TEST(KeyValueSyncLocation, TwoDevicesConvergeThroughApacheModDav)
{
    ApacheDavServer server;
    ASSERT_TRUE(server.running()) << server.errorLog();
    WebDavSyncLocation::Account account { QUrl(QString::fromStdString(server.url())), ApacheDavServer::kUser,
        ApacheDavServer::kPassword, "Settings" };
    twoDevicesConverge([account] { return std::make_shared<WebDavSyncLocation>(account); }, true);
}

TEST(KeyValueSyncLocation, OversizedFilesAndOtherNamesReadAsAbsent)
{
    QtLoop loop;
    TempFolder folder;
    const fs::path settings = folder.path / "Settings";
    fs::create_directories(settings);
    const std::string key(SyncKey::presets);
    std::ofstream(settings / key) << std::string(2 * 1024 * 1024, ' ');
    std::ofstream(settings / (key + ".sync-conflict-20261231-1")) << "{}";
    std::ofstream(settings / std::string(SyncKey::desk)) << "{\"partial";
    Device device(std::make_shared<FolderSyncLocation>(settings), std::make_shared<QtScheduler>());
    ASSERT_TRUE(loop.until([&] { return !device.calls.empty(); }, 20));
    EXPECT_EQ(device.calls, std::vector<bool> { true });
    EXPECT_EQ(device.store->data(key), std::nullopt);
    EXPECT_EQ(device.store->data(key + ".sync-conflict-20261231-1"), std::nullopt);
    // A partial file is there as bytes; the link's decoder refuses it.
    EXPECT_EQ(device.store->data(std::string(SyncKey::desk)), "{\"partial");
}

TEST(KeyValueSyncLocation, AnotherWritersChangeReachesTheHandlersWithoutAPoke)
{
    QtLoop loop;
    TempFolder folder;
    auto scheduler = std::make_shared<QtScheduler>();
    Device device(std::make_shared<FolderSyncLocation>(folder.path / "Settings"), scheduler);
    ASSERT_TRUE(loop.until([&] { return device.calls.size() == 1; }, 20));
    // Our own write is not reported back.
    device.store->set(std::string("mine"), std::string(SyncKey::desk));
    loop.until([] { return false; }, 1.0);
    EXPECT_EQ(device.calls.size(), 1u);

    FolderSyncLocation other(folder.path / "Settings");
    ASSERT_TRUE(succeeded(other.write(std::string(SyncKey::presets), "theirs", SyncPrecondition::absent())));
    // The watch tells at once; the bound is for a loaded machine.
    EXPECT_TRUE(loop.until([&] { return device.calls.size() == 2; }, 20));
    EXPECT_EQ(device.calls.back(), false);
    EXPECT_EQ(device.store->data(std::string(SyncKey::presets)), "theirs");
}

TEST(KeyValueSyncLocation, ALocationThatAppearsLaterIsOneFirstFullLoad)
{
    QtLoop loop;
    TempFolder folder;
    // A file where the location's folder belongs: nothing can be made there.
    const fs::path root = folder.path / "Sync";
    std::ofstream(root) << "not a folder";
    Device device(std::make_shared<FolderSyncLocation>(root / "Settings"), std::make_shared<QtScheduler>());
    loop.until([] { return false; }, 0.3);
    EXPECT_TRUE(device.calls.empty());
    EXPECT_FALSE(device.backend->hasAccount());
    device.store->set(std::string("dropped"), std::string(SyncKey::desk));

    fs::remove(root);
    fs::create_directories(root);
    device.backend->poke(); // as at a wake or when the app comes to the front
    ASSERT_TRUE(loop.until([&] { return !device.calls.empty(); }, 20));
    device.backend->poke();
    loop.until([] { return false; }, 0.3);
    EXPECT_EQ(device.calls, std::vector<bool> { true });
    EXPECT_FALSE(fs::exists(root / "Settings" / std::string(SyncKey::desk)));
}

TEST(KeyValueSyncLocation, AFolderGoneKeepsTheCopyAndOneBackGetsWhatItLacks)
{
    QtLoop loop;
    TempFolder folder;
    const fs::path settings = folder.path / "Settings";
    Device device(std::make_shared<FolderSyncLocation>(settings), std::make_shared<QtScheduler>());
    ASSERT_TRUE(loop.until([&] { return device.backend->hasAccount(); }, 20));
    const std::string key(SyncKey::desk);
    device.store->set(std::string("mine"), key);
    ASSERT_TRUE(loop.until([&] { return fs::exists(settings / key); }, 20));

    fs::rename(settings, folder.path / "Settings.away");
    device.backend->poke();
    device.backend->drain();
    loop.until([] { return false; }, 0.2);
    EXPECT_EQ(device.store->data(key), "mine") << "the copy stays";
    EXPECT_FALSE(fs::exists(settings)) << "not made again behind the user's back";

    // Made again, empty: our value goes back, not taken for removed.
    fs::create_directories(settings);
    device.backend->poke();
    EXPECT_TRUE(loop.until([&] { return fs::exists(settings / key); }, 20));
    EXPECT_EQ(device.store->data(key), "mine");
}

// A folder whose disk goes away between the look and the removal that
// follows it: the first removal finds the folder moved away.
class FolderGoneAtRemoval final : public SyncLocation {
public:
    FolderGoneAtRemoval(fs::path collection, fs::path away)
        : folder_(collection)
        , collection_(std::move(collection))
        , away_(std::move(away))
    {
    }
    SyncResult<std::vector<SyncItemVersion>> list() override { return folder_.list(); }
    SyncResult<SyncItem> read(const std::string& name) override { return folder_.read(name); }
    SyncResult<std::string> write(const std::string& name, std::string_view bytes, const SyncPrecondition& when) override
    {
        return folder_.write(name, bytes, when);
    }
    SyncResult<std::monostate> remove(const std::string& name) override
    {
        if (!moved_.exchange(true)) fs::rename(collection_, away_);
        return folder_.remove(name);
    }
    SyncResult<std::monostate> createCollection() override { return folder_.createCollection(); }
    SyncResult<std::monostate> removeCollection() override { return folder_.removeCollection(); }
    void watch(std::function<void()> changed) override { folder_.watch(std::move(changed)); }
    bool moved() const { return moved_.load(); }

private:
    FolderSyncLocation folder_;
    fs::path collection_;
    fs::path away_;
    std::atomic<bool> moved_ { false };
};

// A removal that met no folder is not done: the key does not come back
// from the folder when it returns, and is removed there then.
TEST(KeyValueSyncLocation, AKeyRemovedWhileTheFolderIsAwayStaysRemovedWhenItComesBack)
{
    QtLoop loop;
    TempFolder folder;
    const fs::path settings = folder.path / "Settings";
    const fs::path away = folder.path / "Settings.away";
    auto location = std::make_shared<FolderGoneAtRemoval>(settings, away);
    Device device(location, std::make_shared<QtScheduler>());
    ASSERT_TRUE(loop.until([&] { return device.backend->hasAccount(); }, 20));
    const std::string key(SyncKey::desk);
    device.store->set(std::string("mine"), key);
    ASSERT_TRUE(loop.until([&] { return fs::exists(settings / key); }, 20));
    ASSERT_TRUE(loop.until([&] { return !device.backend->hasUnsentWrites(); }, 20));

    device.store->set(std::nullopt, key);
    ASSERT_TRUE(loop.until([&] { return location->moved(); }, 20));
    device.backend->drain();
    EXPECT_TRUE(device.backend->hasUnsentWrites()) << "the removal is still to go out";
    EXPECT_TRUE(fs::exists(away / key));

    fs::rename(away, settings);
    device.backend->poke();
    EXPECT_TRUE(loop.until([&] { return !fs::exists(settings / key); }, 20)) << "removed once the folder is back";
    device.backend->poke();
    device.backend->drain();
    loop.until([] { return false; }, 0.2);
    EXPECT_EQ(device.store->data(key), std::nullopt) << "the removed key came back";
    EXPECT_FALSE(device.backend->hasUnsentWrites());
    // Sync goes on: a later value reaches the folder.
    device.store->set(std::string("later"), key);
    EXPECT_TRUE(loop.until([&] { return fs::exists(settings / key); }, 20));
}

} // namespace
} // namespace bexo
