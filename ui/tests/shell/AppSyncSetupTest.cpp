#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <algorithm>
#include <map>
#include <set>

#include "QtTestApplication.h"
#include "app/model/TimerModel.h"
#include "app/shell/AppDelegate.h"
#include "core/text/TextLookup.h"
#include "platform/tests/linux/ApacheDavServer.h"
#include "support/XvfbDisplay.h"
#include "ui/shell/DesktopSyncSetup.h"
#include "ui/shell/JournalSyncStartup.h"
#include "ui/shell/LinuxAppPlatform.h"

using namespace bexo;
using namespace bexo::testing;
namespace fs = std::filesystem;

namespace {

// The names of the records in a collection folder.
std::set<std::string> recordsIn(const fs::path& collection)
{
    std::set<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(collection, error), end; !error && it != end; it.increment(error))
        if (it->path().extension() == ".json" && it->path().filename().string().front() != '.')
            names.insert(it->path().filename().string());
    return names;
}

bool waitFor(const std::function<bool()>& done, int milliseconds = 30000)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return done();
}

} // namespace

TEST(AppSyncSetup, AWebDavPlaceAFolderAndBackTakeEffectAtOnceAndTheStatusTellsEachOutcome)
{
    std::string pattern = (fs::temp_directory_path() / "bexo-app-sync-setup-XXXXXX").string();
    const fs::path root = mkdtemp(pattern.data());
    setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    XvfbDisplay x;
    ASSERT_TRUE(x.ready()) << x.describe();
    SCOPED_TRACE(x.describe());
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    bexo::testing::OwnApplication qt;
    TextTables::setCurrentLanguage(TextLanguage::english);
    ApacheDavServer server;
    ASSERT_TRUE(server.running()) << server.errorLog();
    const fs::path remote = server.root() / "dav" / "sync" / "Journal";
    const fs::path shared = root / "Shared";
    fs::create_directories(shared);
    // "http://journal@127.0.0.1:port/sync/": the user in the address.
    std::string address = server.url();
    address.insert(address.find("//") + 2, std::string(ApacheDavServer::kUser) + "@");

    {
        LinuxAppPlatform platform({ "bexo" });
        AppDelegate delegate(platform);
        auto* setup = dynamic_cast<DesktopSyncSetup*>(SyncSetup::running());
        ASSERT_NE(setup, nullptr);
        // A keyring of the test's own: the desktop's is not here.
        std::map<QString, QString> kept;
        SyncKeyring keyring;
        keyring.read = [&kept](const QString& key, std::function<void(SyncPasswordWait::Answer)> answer) {
            auto found = kept.find(key);
            if (found == kept.end())
                answer({ SyncPasswordWait::Kind::none, "", "" });
            else
                answer({ SyncPasswordWait::Kind::found, found->second.toStdString(), "" });
        };
        keyring.write = [&kept](const QString& key, const QString& password,
                            std::function<void(std::optional<std::string>)> done) {
            kept[key] = password;
            done(std::nullopt);
        };
        setup->startup().useKeyring(keyring);
        EXPECT_EQ(
            SyncSettings::statusText(setup->status()), "Sync is off. Your timers and journal stay on this computer.");

        const auto& model = delegate.model();
        auto finish = [&] {
            const std::size_t before = model->journal().snapshot().entries.size();
            const auto timer = model->focused();
            model->setLength(timer->id, 1);
            model->start(timer->id);
            return waitFor([&] { return model->journal().snapshot().entries.size() > before; });
        };
        ASSERT_TRUE(finish());
        auto status = [&] { return SyncSettings::statusText(setup->status()); };
        auto synced = [&] { return status().rfind("Synced", 0) == 0; };

        // A password in the address is refused with its line; nothing moves.
        std::string withPassword = server.url();
        withPassword.insert(withPassword.find("//") + 2, "journal:pw@");
        EXPECT_EQ(setup->apply(SyncChoice::webDav, "", withPassword, ""),
            "Leave the password out of the address and type it in the Password field.");
        EXPECT_EQ(setup->storedLocation(), "");

        // A wrong password.
        EXPECT_EQ(setup->apply(SyncChoice::webDav, "", address, "not-the-password"), std::nullopt);
        EXPECT_TRUE(waitFor([&] { return setup->status().trouble == SyncTrouble::passwordRefused; })) << status();
        EXPECT_EQ(status(), "The server refused the user name or password. Type them again.");
        EXPECT_TRUE(recordsIn(remote).empty());

        // The right one: synced without a restart, never written to the settings file.
        EXPECT_EQ(setup->apply(SyncChoice::webDav, "", address, ApacheDavServer::kPassword), std::nullopt);
        EXPECT_TRUE(waitFor([&] { return synced() && !recordsIn(remote).empty(); })) << status();
        EXPECT_EQ(status(), "Synced just now");
        EXPECT_EQ(setup->storedLocation(), address);
        EXPECT_TRUE(waitFor([&] { return recordsIn(remote).size() >= model->journal().snapshot().entries.size(); }));

        // To a folder: it gets every record.
        EXPECT_EQ(setup->apply(SyncChoice::folder, shared.string(), "", ""), std::nullopt);
        EXPECT_TRUE(waitFor([&] {
            const auto there = recordsIn(shared / "Journal");
            const auto before = recordsIn(remote);
            return synced() && std::includes(there.begin(), there.end(), before.begin(), before.end());
        })) << status();

        // A second timer while on the folder, then back: the server gets what it
        // lacks, and holds each record once.
        ASSERT_TRUE(finish());
        EXPECT_TRUE(waitFor([&] { return recordsIn(shared / "Journal").size() > recordsIn(remote).size(); }));
        EXPECT_EQ(setup->apply(SyncChoice::webDav, "", address, ""), std::nullopt) << "the keyring keeps the password";
        EXPECT_TRUE(waitFor([&] { return synced() && recordsIn(remote) == recordsIn(shared / "Journal"); }))
            << status();
        const std::set<std::string> onServer = recordsIn(remote);
        for (const auto& entry : model->journal().snapshot().entries)
            EXPECT_EQ(onServer.count(entry.id.text() + ".json"), 1u);

        // Off: local data stays, the remote files are left as they are.
        const auto journal = model->journal().snapshot();
        EXPECT_EQ(setup->apply(SyncChoice::off, "", "", ""), std::nullopt);
        EXPECT_EQ(status(), "Sync is off. Your timers and journal stay on this computer.");
        EXPECT_EQ(model->journal().snapshot(), journal);
        EXPECT_EQ(recordsIn(remote), onServer);

        QTimer::singleShot(0, &qt, &QCoreApplication::quit);
        qt.exec();
    }
    std::error_code ignored;
    fs::remove_all(root, ignored);
}

TEST(AppSyncSetup, AFolderChosenOnThePageAfterAStartWithSyncOffCarriesThePomodoroSettingsAndQuickTimers)
{
    std::string pattern = (fs::temp_directory_path() / "bexo-app-sync-settings-XXXXXX").string();
    const fs::path root = mkdtemp(pattern.data());
    setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    XvfbDisplay x;
    ASSERT_FALSE(x.display().empty()) << "Xvfb did not start";
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    bexo::testing::OwnApplication qt;
    const fs::path shared = root / "Shared";
    fs::create_directories(shared);
    // Any file but the folder's own dot files.
    const auto settingsFiles = [&] {
        std::set<std::string> names;
        std::error_code error;
        for (fs::directory_iterator it(shared / "Settings", error), end; !error && it != end; it.increment(error))
            if (it->path().filename().string().front() != '.') names.insert(it->path().filename().string());
        return names;
    };
    {
        LinuxAppPlatform platform({ "bexo" });
        AppDelegate delegate(platform);
        auto* setup = dynamic_cast<DesktopSyncSetup*>(SyncSetup::running());
        ASSERT_NE(setup, nullptr);
        const auto& model = delegate.model();
        ASSERT_FALSE(model->cloudSyncLink()) << "the run begins with sync off";

        // Settings → Sync → Folder, Save; then Focus minutes and a quick timer change.
        EXPECT_EQ(setup->apply(SyncChoice::folder, shared.string(), "", ""), std::nullopt);
        ASSERT_TRUE(model->cloudSyncLink()) << "the key-value side did not attach to the folder chosen on the page";
        setup->syncNow();
        EXPECT_TRUE(waitFor([&] { return !settingsFiles().empty(); })) << "Settings/ stayed empty";

        // Changed once the folder holds the first copies: the changes follow.
        const auto holds = [&](const char* file, const char* text) {
            std::ifstream in(shared / "Settings" / file);
            const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            return content.find(text) != std::string::npos;
        };
        // No Sync now: each change goes out by itself.
        model->settings().workMinutes = 40;
        EXPECT_TRUE(waitFor([&] { return holds("bexo.sync.v1.desk", "\"workMinutes\":40"); }))
            << "the new focus length never reached the folder";
        const auto presets = model->presets().presets.get();
        ASSERT_FALSE(presets.empty());
        model->presets().update(presets.front().id, 420);
        EXPECT_TRUE(waitFor([&] { return holds("bexo.sync.v1.presets", "\"seconds\":420"); }))
            << "the changed quick timer never reached the folder";

        QTimer::singleShot(0, &qt, &QCoreApplication::quit);
        qt.exec();
    }
    std::error_code ignored;
    fs::remove_all(root, ignored);
}
