// The Sync page on the app's own set-up, with a keyring that answers when
// the test says: at once, late, never, or refusing.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "QtTestApplication.h"
#include "app/model/TimerModel.h"
#include "app/services/SyncPasswordKeep.h"
#include "core/text/TextLookup.h"
#include "model/ModelTestRig.h"
#include "ui/controls/KitLabel.h"
#include "ui/settings/SyncSettingsPage.h"
#include "ui/shell/DesktopSyncSetup.h"
#include "ui/shell/JournalSyncStartup.h"

using namespace bexo;
using namespace bexo::testing;

namespace {

constexpr const char* kAddress = "https://ana@cloud.example.org/dav/";

// A keyring whose writes wait for the test's answer.
struct LateKeyring {
    struct Write {
        QString key;
        QString password;
        std::function<void(std::optional<std::string>)> done;
    };
    std::vector<Write> writes;

    SyncKeyring keyring()
    {
        SyncKeyring made;
        made.read = [](const QString&, std::function<void(SyncPasswordWait::Answer)> answer) {
            answer({ SyncPasswordWait::Kind::none, "", "" });
        };
        made.write = [this](const QString& key, const QString& password,
                         std::function<void(std::optional<std::string>)> done) {
            writes.push_back({ key, password, std::move(done) });
        };
        return made;
    }
};

struct SyncPageKeyring : QtApplicationTest {
    ModelTestRig rig;
    std::shared_ptr<TimerModel> model = rig.build(false);
    LateKeyring keys;
    std::shared_ptr<JournalSyncStartup> startup = std::make_shared<JournalSyncStartup>(rig.clock, rig.scheduler);
    std::optional<DesktopSyncSetup> setup;
    std::optional<SyncSettingsPage> page;

    void SetUp() override
    {
        TextTables::setCurrentLanguage(TextLanguage::english);
        startup->useKeyring(keys.keyring());
        setup.emplace(model, startup, rig.clock);
        page.emplace(&*setup);
        page->show();
        page->choose(SyncChoice::webDav);
        page->addressField()->setText(kAddress);
        page->passwordField()->setText("s3cret");
    }
    void TearDown() override { TextTables::setCurrentLanguage(TextLanguage::english); }

    std::string line() const { return page->statusLine()->text().toStdString(); }
    std::string stored() const { return setup->storedLocation(); }
    // Return in the password field, as a user saves.
    void pressReturn() { QTest::keyClick(page->passwordField(), Qt::Key_Return); }
};

} // namespace

TEST_F(SyncPageKeyring, ReturnSavesAndTheLineWaitsForTheKeyringThenTellsItKeptThePassword)
{
    pressReturn();
    ASSERT_EQ(keys.writes.size(), 1u) << "Return saves";
    EXPECT_EQ(keys.writes[0].key, kAddress);
    EXPECT_EQ(keys.writes[0].password, "s3cret");
    EXPECT_EQ(line(), "Waiting for the keyring…") << "not \"Sync is off\" while the keyring is asked";
    EXPECT_EQ(stored(), "") << "no place before its password is kept";
    EXPECT_EQ(page->passwordField()->text(), "s3cret");

    rig.scheduler->advance(SyncPasswordKeep::kAnswerSeconds / 2);
    keys.writes[0].done(std::nullopt);
    EXPECT_EQ(stored(), kAddress);
    EXPECT_TRUE(page->passwordField()->text().isEmpty()) << "kept by the keyring, forgotten here";
    EXPECT_EQ(line(), "Syncing…");
    EXPECT_EQ(model->defaults().text(SyncLocationSetting::kKey).value_or("").find("s3cret"), std::string::npos);
}

TEST_F(SyncPageKeyring, AKeyringThatNeverAnswersIsToldInTimeAndALateAnswerStillSavesThePlace)
{
    pressReturn();
    ASSERT_EQ(keys.writes.size(), 1u);
    rig.scheduler->advance(SyncPasswordKeep::kAnswerSeconds - 0.5);
    EXPECT_EQ(line(), "Waiting for the keyring…");
    rig.scheduler->advance(1);
    EXPECT_EQ(line(),
        "The keyring doesn’t answer: answer its prompt if one shows, or install gnome-keyring or KeePassXC's Secret "
        "Service, and save again.");
    EXPECT_EQ(page->passwordField()->text(), "s3cret") << "typed again is not asked for";
    EXPECT_EQ(stored(), "");

    TextTables::setCurrentLanguage(TextLanguage::spanish);
    setup->changed.emit();
    EXPECT_EQ(line(),
        "El llavero no responde: contesta a su ventana si aparece, o instala gnome-keyring o el Secret Service de "
        "KeePassXC, y guarda de nuevo.");
    TextTables::setCurrentLanguage(TextLanguage::english);

    // The prompt was answered at last: the place is taken.
    keys.writes[0].done(std::nullopt);
    EXPECT_EQ(stored(), kAddress);
    EXPECT_TRUE(page->passwordField()->text().isEmpty());
    EXPECT_EQ(line(), "Syncing…");
}

TEST_F(SyncPageKeyring, ARefusalLateOrAtOnceEndsInItsLineAndASecondSaveDropsTheFirstAnswer)
{
    // The prompt cancelled after the wait was told: its own line, with
    // nothing to unlock.
    pressReturn();
    rig.scheduler->advance(SyncPasswordKeep::kAnswerSeconds + 1);
    keys.writes[0].done("The operation was cancelled");
    EXPECT_EQ(line(), "The keyring’s window was cancelled, so the password wasn’t kept. Save again to answer it.");
    TextTables::setCurrentLanguage(TextLanguage::spanish);
    setup->changed.emit();
    EXPECT_EQ(line(), "Se canceló la ventana del llavero y la contraseña no se guardó. Guarda de nuevo para contestarla.");
    TextTables::setCurrentLanguage(TextLanguage::english);
    EXPECT_EQ(page->passwordField()->text(), "s3cret");
    EXPECT_EQ(stored(), "");

    // A locked keyring that would not open: the unlock line.
    pressReturn();
    keys.writes.back().done("Cannot create an item in a locked collection");
    EXPECT_EQ(line(), "The keyring didn’t keep the password. Unlock it and save again.");
    EXPECT_EQ(stored(), "");

    // No Secret Service on the bus at all.
    pressReturn();
    ASSERT_EQ(keys.writes.size(), 3u);
    keys.writes[2].done("The name org.freedesktop.secrets was not provided by any .service files");
    EXPECT_EQ(line(), "No keyring is running: install gnome-keyring or KeePassXC's Secret Service");
    EXPECT_EQ(stored(), "");

    // Saved again while the keyring still holds the third: its late answer
    // belongs to nothing; the fourth decides.
    pressReturn();
    pressReturn();
    ASSERT_EQ(keys.writes.size(), 5u);
    EXPECT_EQ(line(), "Waiting for the keyring…");
    keys.writes[3].done("locked");
    EXPECT_EQ(line(), "Waiting for the keyring…");
    keys.writes[4].done(std::nullopt);
    EXPECT_EQ(stored(), kAddress);
}

TEST_F(SyncPageKeyring, AFolderOrOffChosenWhileTheKeyringIsAskedEndsTheWait)
{
    pressReturn();
    page->choose(SyncChoice::off);
    EXPECT_EQ(line(), "Sync is off. Your timers and journal stay on this computer.");
    keys.writes[0].done(std::nullopt);
    EXPECT_EQ(stored(), "") << "the answer for a place given up is dropped";
    rig.scheduler->advance(SyncPasswordKeep::kAnswerSeconds + 1);
    EXPECT_EQ(line(), "Sync is off. Your timers and journal stay on this computer.");
}
