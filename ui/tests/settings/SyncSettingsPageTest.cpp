#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>

#include "QtTestApplication.h"
#include "app/settings/MemorySyncSetup.h"
#include "core/text/TextLookup.h"
#include "ui/controls/KitLabel.h"
#include "ui/controls/SegmentedControl.h"
#include "ui/design/TextDrawing.h"
#include "ui/design/Typefaces.h"
#include "ui/settings/SyncSettingsPage.h"

using namespace bexo;

namespace {

struct AppScope {
    AppScope()
    {
        bexo::testing::sharedApplication();
        TextTables::setCurrentLanguage(TextLanguage::english);
    }
};

} // namespace

TEST(SyncSettingsPage, AnAddressWithAPasswordIsRefusedAndAGoodOneIsTakenWithoutKeepingThePassword)
{
    AppScope scope;
    MemorySyncSetup setup;
    SyncSettingsPage page(&setup);
    page.show();
    EXPECT_EQ(page.choice(), SyncChoice::off);
    EXPECT_FALSE(page.addressField()->isVisible());
    EXPECT_EQ(page.statusLine()->text(), "Sync is off. Your timers and journal stay on this computer.");

    page.choose(SyncChoice::webDav);
    EXPECT_TRUE(page.addressField()->isVisible());
    EXPECT_EQ(page.passwordField()->echoMode(), QLineEdit::Password) << "never on the screen";
    page.addressField()->setText("https://ana:secret@cloud.example.org/dav/");
    page.save();
    EXPECT_TRUE(page.problemLine()->isVisible());
    EXPECT_EQ(page.problemLine()->text(), "Leave the password out of the address and type it in the Password field.");
    EXPECT_EQ(setup.stored, "");

    page.addressField()->setText("https://ana@cloud.example.org/dav/");
    page.passwordField()->setText("secret");
    QTest::keyClick(page.passwordField(), Qt::Key_Return);
    EXPECT_FALSE(page.problemLine()->isVisible());
    EXPECT_EQ(setup.stored, "https://ana@cloud.example.org/dav/");
    EXPECT_TRUE(page.passwordField()->text().isEmpty()) << "handed over, not kept";
    EXPECT_EQ(page.statusLine()->text(), "Not synced yet.");

    setup.line.sinceLastSync = std::chrono::seconds(150);
    setup.changed.emit();
    EXPECT_EQ(page.statusLine()->text(), "Synced 2 minutes ago");

    // Off takes effect at once.
    page.choose(SyncChoice::off);
    EXPECT_EQ(setup.stored, "");
}

TEST(SyncSettingsPage, WithNoKeyringTheLineSaysWhatToInstallAndTheTypedPasswordStaysInItsField)
{
    AppScope scope;
    MemorySyncSetup setup;
    setup.keyringRefuses = SyncTrouble::noKeyring;
    SyncSettingsPage page(&setup);
    page.show();
    page.choose(SyncChoice::webDav);
    page.addressField()->setText("https://ana@cloud.example.org/dav/");
    page.passwordField()->setText("secret");
    page.save();
    EXPECT_EQ(page.statusLine()->text(), "No keyring is running: install gnome-keyring or KeePassXC's Secret Service");
    EXPECT_EQ(page.passwordField()->text(), "secret") << "typed again is not asked for";
    EXPECT_EQ(setup.stored, "") << "nothing taken without its password";

    // A keyring now runs: the same Save hands it over and the field forgets it.
    setup.keyringRefuses.reset();
    setup.line.trouble = SyncTrouble::none;
    page.save();
    EXPECT_EQ(setup.stored, "https://ana@cloud.example.org/dav/");
    EXPECT_TRUE(page.passwordField()->text().isEmpty());

    TextTables::setCurrentLanguage(TextLanguage::spanish);
    setup.keyringRefuses = SyncTrouble::noKeyring;
    page.passwordField()->setText("secret");
    page.save();
    EXPECT_NE(page.statusLine()->text().toStdString().find("gnome-keyring"), std::string::npos);
    EXPECT_NE(page.statusLine()->text(),
        "No keyring is running: install gnome-keyring or KeePassXC's Secret Service") << "in Spanish";
    EXPECT_EQ(page.passwordField()->text(), "secret");
    TextTables::setCurrentLanguage(TextLanguage::english);
}

TEST(SyncSettingsPage, TheFolderChooserOpensAtHomeAndItsChoiceWaitsForSave)
{
    AppScope scope;
    MemorySyncSetup setup;
    SyncSettingsPage page(&setup);
    page.show();
    page.choose(SyncChoice::folder);
    QString opened;
    SyncSettingsPage::folderChooser = [&](QWidget*, const QString&, const QString& start) {
        opened = start;
        return QString("/home/ana/Sync");
    };
    auto* choose = page.findChild<QAbstractButton*>("chooseFolder");
    ASSERT_TRUE(choose);
    choose->click();
    EXPECT_EQ(opened, QDir::homePath());
    EXPECT_EQ(page.folderField()->text(), "/home/ana/Sync");
    EXPECT_EQ(setup.stored, "") << "nothing moves before Save";
    page.findChild<QAbstractButton*>("saveSync")->click();
    EXPECT_EQ(setup.stored, "/home/ana/Sync");

    // Chosen again, it opens where the field points.
    choose->click();
    EXPECT_EQ(opened, "/home/ana/Sync");
    SyncSettingsPage::folderChooser = nullptr;
}

TEST(SyncSettingsPage, AStoredFolderShowsAsTheFolderChoice)
{
    AppScope scope;
    MemorySyncSetup setup;
    setup.stored = "/home/ana/Sync";
    SyncSettingsPage page(&setup);
    page.show();
    EXPECT_EQ(page.choice(), SyncChoice::folder);
    EXPECT_TRUE(page.folderField()->isVisible());
    EXPECT_EQ(page.folderField()->text(), "/home/ana/Sync");
    EXPECT_FALSE(page.addressField()->isVisible());
}

// Only quick timers, the Pomodoro settings and the journal travel; running
// timers stay on each computer, and the page's note must not promise otherwise.
TEST(SyncSettingsPage, ItsNoteNamesWhatTravelsInBothLanguages)
{
    AppScope scope;
    struct Case {
        TextLanguage language;
        std::string note;
    };
    const Case cases[] = {
        { TextLanguage::english,
            "Quick timers, Pomodoro settings and the journal meet your other computers in a folder that a sync tool "
            "shares, or in a WebDAV folder (Nextcloud, ownCloud). The password stays in your keyring." },
        { TextLanguage::spanish,
            "Los temporizadores rápidos, los ajustes de Pomodoro y el diario se encuentran con tus otros ordenadores "
            "en una carpeta que comparte una herramienta de sincronización, o en una carpeta WebDAV (Nextcloud, "
            "ownCloud). La contraseña se queda en tu llavero." },
    };
    for (const Case& each : cases) {
        TextTables::setCurrentLanguage(each.language);
        MemorySyncSetup setup;
        SyncSettingsPage page(&setup);
        page.show();
        EXPECT_EQ(page.footerLine()->text().toStdString(), each.note);
        // Each choice reads whole in its third of the picker.
        const SegmentedControl* picker = page.picker();
        const QFont font = Typefaces::font(DesignTokens::Fonts::label(12));
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_LE(TextDrawing::idealWidth(picker->title(i), font), picker->width() / 3.0 - 12)
                << picker->title(i).toStdString();
    }
    TextTables::setCurrentLanguage(TextLanguage::english);
}
