#include <gtest/gtest.h>

#include <QCoreApplication>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "QtTestApplication.h"
#include "app/settings/SyncSettings.h"
#include "core/text/TextLookup.h"
#include "platform/memory/ManualScheduler.h"
#include "ui/shell/JournalSyncStartup.h"

using namespace bexo;

namespace {

// A keyring of the test's own, which keeps or refuses what it is given.
struct TestKeyring {
    std::map<QString, QString> kept;
    std::optional<std::string> refusal;

    SyncKeyring keyring()
    {
        SyncKeyring made;
        made.read = [this](const QString& key, std::function<void(SyncPasswordWait::Answer)> answer) {
            auto found = kept.find(key);
            if (found == kept.end())
                answer({ SyncPasswordWait::Kind::none, "", "" });
            else
                answer({ SyncPasswordWait::Kind::found, found->second.toStdString(), "" });
        };
        made.write = [this](const QString& key, const QString& password,
                         std::function<void(std::optional<std::string>)> done) {
            if (!refusal) kept[key] = password;
            done(refusal);
        };
        return made;
    }
};

// The bus and network classes behind a WebDAV location want an application.
void ensureApplication() { bexo::testing::sharedApplication(); }

} // namespace

TEST(SyncLocationSetting, APasswordInAStoredAddressIsTakenOut)
{
    const struct {
        const char* stored;
        const char* address; // none: no password in it
        const char* password;
    } cases[] = {
        { "https://me:s3cret@dav.example.org/remote.php/dav/files/me/",
            "https://me@dav.example.org/remote.php/dav/files/me/", "s3cret" },
        { "  http://me:p%40ss%3Aw@127.0.0.1:8080/sync/ ", "http://me@127.0.0.1:8080/sync/", "p@ss:w" },
        { "https://:only@dav.example.org/", "https://dav.example.org/", "only" },
        { "https://me@dav.example.org/", nullptr, nullptr },
        { "https://dav.example.org/", nullptr, nullptr },
        { "/home/me/Sync", nullptr, nullptr },
        { "ftp://me:pw@host/", nullptr, nullptr },
        { "", nullptr, nullptr },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        const auto found = SyncLocationSetting::passwordInAddress(c.stored);
        ASSERT_EQ(found.has_value(), c.address != nullptr);
        if (!found) continue;
        EXPECT_EQ(found->address, c.address);
        EXPECT_EQ(found->password, c.password);
    }
}

TEST(JournalSyncStartup, AStoredPasswordGoesToTheKeyringAndOutOfTheFile)
{
    ensureApplication();
    auto clock = std::make_shared<TestClock>(Instant::fromSecondsSince1970(1700000000));
    auto scheduler = std::make_shared<ManualScheduler>(clock);
    const std::string stored = "https://me:s3cret@dav.example.org/dav/";

    // The keyring keeps it: sync begins on the address without it.
    {
        TestKeyring keys;
        JournalSyncStartup startup(clock, scheduler);
        startup.useKeyring(keys.keyring());
        std::vector<std::string> written;
        int readies = 0;
        startup.beginStored(
            stored, [&](const std::string& address) { written.push_back(address); }, [&] { ++readies; });
        EXPECT_EQ(written, std::vector<std::string> { "https://me@dav.example.org/dav/" });
        EXPECT_EQ(keys.kept, (std::map<QString, QString> { { "https://me@dav.example.org/dav/", "s3cret" } }));
        EXPECT_EQ(readies, 1);
        EXPECT_FALSE(startup.status().passwordRemoved);
        ASSERT_TRUE(startup.location());
    }
    // It refuses: the password is still out of the file, sync stays off and
    // the Sync page says why.
    {
        TestKeyring keys;
        keys.refusal = "locked";
        JournalSyncStartup startup(clock, scheduler);
        startup.useKeyring(keys.keyring());
        std::vector<std::string> written;
        int readies = 0;
        startup.beginStored(
            stored, [&](const std::string& address) { written.push_back(address); }, [&] { ++readies; });
        EXPECT_EQ(written, std::vector<std::string> { "https://me@dav.example.org/dav/" });
        EXPECT_TRUE(keys.kept.empty());
        EXPECT_EQ(readies, 0);
        EXPECT_FALSE(startup.location());
        EXPECT_TRUE(startup.status().passwordRemoved);

        TextTables::setCurrentLanguage(TextLanguage::english);
        SyncStatusLine line;
        line.choice = SyncChoice::webDav;
        line.trouble = SyncTrouble::passwordRemoved;
        EXPECT_EQ(SyncSettings::statusText(line),
            "Sync is off: the stored address held a password. Enter it again in Settings → Sync.");
    }
    // An address without a password is begun as it stands, nothing written.
    {
        TestKeyring keys;
        JournalSyncStartup startup(clock, scheduler);
        startup.useKeyring(keys.keyring());
        int writes = 0;
        startup.beginStored(
            "https://me@dav.example.org/dav/", [&](const std::string&) { ++writes; }, [] {});
        EXPECT_EQ(writes, 0);
        EXPECT_TRUE(keys.kept.empty());
    }
}
