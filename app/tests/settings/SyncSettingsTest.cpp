#include <gtest/gtest.h>

#include "app/settings/SyncSettings.h"
#include "core/text/TextLookup.h"

using namespace bexo;
using namespace std::chrono_literals;

namespace {

struct English : ::testing::Test {
    void SetUp() override { TextTables::setCurrentLanguage(TextLanguage::english); }
    void TearDown() override { TextTables::setCurrentLanguage(TextLanguage::english); }
};

} // namespace

using SyncSettingsTest = English;

TEST_F(SyncSettingsTest, TheStoredLocationNamesTheChoice)
{
    EXPECT_EQ(SyncSettings::choiceOf(""), SyncChoice::off);
    EXPECT_EQ(SyncSettings::choiceOf("   "), SyncChoice::off);
    EXPECT_EQ(SyncSettings::choiceOf("/home/ana/Sync"), SyncChoice::folder);
    EXPECT_EQ(SyncSettings::choiceOf(" https://ana@cloud.example.org/dav/"), SyncChoice::webDav);
    // A refused address still shows as an address, to be mended.
    EXPECT_EQ(SyncSettings::choiceOf("ftp://cloud"), SyncChoice::webDav);
}

TEST_F(SyncSettingsTest, AddressesAreAcceptedOrRefusedWithALineThatSaysWhy)
{
    const std::string notAddress = "That is not a web address. It starts with https:// and names the server.";
    const std::string password = "Leave the password out of the address and type it in the Password field.";
    const std::string plainHttp = "Use https:// for a server. Plain http:// works only with this computer itself.";
    struct Case {
        const char* address;
        std::optional<std::string> problem;
    };
    const Case cases[] = {
        { "https://ana@cloud.example.org/remote.php/dav/files/ana/Bexo/", std::nullopt },
        { "HTTPS://cloud.example.org:8443/dav", std::nullopt },
        { "  https://ana@[2001:db8::1]/dav/  ", std::nullopt },
        { "http://ana@127.0.0.1:8080/dav/", std::nullopt },
        { "http://localhost/dav", std::nullopt },
        { "http://[::1]:81/dav", std::nullopt },
        { "https://ana:secret@cloud.example.org/dav/", password },
        { "http://ana:secret@127.0.0.1/dav/", password },
        { "http://cloud.example.org/dav/", plainHttp },
        { "http://127.0.0.1.example.org/dav/", plainHttp },
        { "http://192.168.1.2/dav/", plainHttp },
        { "cloud.example.org/dav", notAddress },
        { "ftp://cloud.example.org/", notAddress },
        { "/home/ana/Sync", notAddress },
        { "https://", notAddress },
        { "https://ana@/dav", notAddress },
        { "https://cloud example.org/dav", notAddress },
        { "https://cloud.example.org/dav?user=ana", "Leave out the part after ? or # in the address." },
        { "", "Type the address of your WebDAV folder." },
    };
    for (const Case& each : cases)
        EXPECT_EQ(SyncSettings::addressProblem(each.address), each.problem) << each.address;
}

TEST_F(SyncSettingsTest, AFolderIsAFullPath)
{
    EXPECT_EQ(SyncSettings::folderProblem("/home/ana/Sync"), std::nullopt);
    EXPECT_EQ(SyncSettings::folderProblem(""), "Choose the folder to sync through.");
    EXPECT_EQ(SyncSettings::folderProblem("Sync"), "Choose a folder with Choose…, or type its full path from /.");

    // The chooser opens on the typed folder, else at home.
    EXPECT_EQ(SyncSettings::chooserStart(" /home/ana/Sync ", "/home/ana"), "/home/ana/Sync");
    EXPECT_EQ(SyncSettings::chooserStart("", "/home/ana"), "/home/ana");
    EXPECT_EQ(SyncSettings::chooserStart("Sync", "/home/ana"), "/home/ana");
}

TEST_F(SyncSettingsTest, TheStatusLineTellsEachOutcome)
{
    using T = SyncTrouble;
    struct Case {
        SyncStatusLine line;
        std::string text;
    };
    const Case cases[] = {
        { { SyncChoice::off, false, false, T::none, 120s }, "Sync is off. Your timers and journal stay on this computer." },
        { { SyncChoice::webDav, true, false, T::none, std::nullopt }, "Syncing…" },
        { { SyncChoice::webDav, false, false, T::none, std::nullopt }, "Not synced yet." },
        { { SyncChoice::webDav, false, false, T::none, 20s }, "Synced just now" },
        { { SyncChoice::folder, false, false, T::none, 61s }, "Synced a minute ago" },
        { { SyncChoice::folder, false, false, T::none, 150s }, "Synced 2 minutes ago" },
        { { SyncChoice::folder, false, false, T::none, 3h + 5min }, "Synced 3 hours ago" },
        { { SyncChoice::folder, false, false, T::none, 50h }, "Synced 2 days ago" },
        // Trouble outranks a sync under way and an earlier success.
        { { SyncChoice::folder, true, false, T::folderMissing, 60s },
            "The folder is missing. Connect its disk or choose another folder." },
        { { SyncChoice::folder, false, false, T::folderReadOnly, std::nullopt },
            "Bexo can’t write in this folder. Choose one you can change." },
        { { SyncChoice::webDav, false, false, T::unreachable, std::nullopt },
            "The server can’t be reached. Check the address and your connection." },
        { { SyncChoice::webDav, false, false, T::passwordRefused, std::nullopt },
            "The server refused the user name or password. Type them again." },
        { { SyncChoice::webDav, false, false, T::certificateNotTrusted, std::nullopt },
            "The server’s certificate is not trusted. Check the address." },
        { { SyncChoice::webDav, false, false, T::notWebDav, std::nullopt },
            "That address is not a WebDAV folder. Check it with your server’s sync settings." },
        { { SyncChoice::webDav, false, false, T::keyringSilent, std::nullopt },
            "The keyring doesn’t answer. Unlock it; Bexo tries again soon." },
        { { SyncChoice::webDav, false, false, T::keyringRefused, std::nullopt },
            "The keyring didn’t keep the password. Unlock it and save again." },
        { { SyncChoice::webDav, false, false, T::noKeyring, std::nullopt },
            "No keyring is running: install gnome-keyring or KeePassXC's Secret Service" },
        { { SyncChoice::webDav, false, false, T::keyringCancelled, std::nullopt },
            "The keyring’s window was cancelled, so the password wasn’t kept. Save again to answer it." },
    };
    for (const Case& each : cases) EXPECT_EQ(SyncSettings::statusText(each.line), each.text) << each.text;
}

TEST_F(SyncSettingsTest, AKeyringReasonThatNamesNoSecretServiceMeansNoKeyringRuns)
{
    const struct {
        const char* reason;
        bool none;
    } cases[] = {
        { "The name org.freedesktop.secrets was not provided by any .service files", true },
        { "org.freedesktop.DBus.Error.ServiceUnknown", true },
        { "no keyring: No keychain service available", true },
        { "Unknown error", false },
        { "Cannot create an item in a locked collection", false },
        { "", false },
    };
    for (const auto& c : cases) EXPECT_EQ(SyncSettings::saysNoKeyring(c.reason), c.none) << c.reason;
}

TEST_F(SyncSettingsTest, AKeyringRefusalTellsNoServiceACancelledPromptAndALockApart)
{
    using T = SyncTrouble;
    const struct {
        const char* reason;
        T trouble;
    } cases[] = {
        { "The name org.freedesktop.secrets was not provided by any .service files", T::noKeyring },
        // gnome-keyring 42's new-keyring prompt, cancelled (Escape or Cancel).
        { "Object does not exist at path “/org/freedesktop/secrets/collection/login”", T::keyringCancelled },
        { "The operation was cancelled", T::keyringCancelled },
        { "Operation was cancelled", T::keyringCancelled },
        { "Cancelled", T::keyringCancelled },
        { "The prompt was dismissed", T::keyringCancelled },
        { "Cannot create an item in a locked collection", T::keyringRefused },
        { "Access to keychain denied", T::keyringRefused },
        { "", T::keyringRefused },
    };
    for (const auto& c : cases) EXPECT_EQ(SyncSettings::refusalOf(c.reason), c.trouble) << c.reason;
}

TEST_F(SyncSettingsTest, TheTextsReadInSpanish)
{
    TextTables::setCurrentLanguage(TextLanguage::spanish);
    EXPECT_EQ(SyncSettings::statusText({ SyncChoice::webDav, false, false, SyncTrouble::none, 150s }),
        "Sincronizado hace 2 minutos");
    EXPECT_EQ(SyncSettings::addressProblem("https://ana:secret@cloud.example.org/"),
        "Quita la contraseña de la dirección y escríbela en el campo Contraseña.");
}

TEST_F(SyncSettingsTest, AChoiceIsStoredAsItsPlaceOrRefused)
{
    using V = std::variant<std::string, SyncSettings::Refused>;
    EXPECT_EQ(SyncSettings::storedValue(SyncChoice::off, "/home/ana/Sync", "https://x/"), V(std::string()));
    EXPECT_EQ(SyncSettings::storedValue(SyncChoice::folder, " /home/ana/Sync ", ""), V(std::string("/home/ana/Sync")));
    EXPECT_EQ(SyncSettings::storedValue(SyncChoice::webDav, "", "https://ana@cloud.example.org/dav/"),
        V(std::string("https://ana@cloud.example.org/dav/")));
    EXPECT_EQ(SyncSettings::storedValue(SyncChoice::webDav, "/home/ana/Sync", "https://ana:pw@cloud/"),
        V(SyncSettings::Refused { "Leave the password out of the address and type it in the Password field." }));
    EXPECT_EQ(SyncSettings::storedValue(SyncChoice::folder, "", "https://ana@cloud/"),
        V(SyncSettings::Refused { "Choose the folder to sync through." }));
}

TEST_F(SyncSettingsTest, ALocationsAnswerReadsAsTheTroubleTheUserCanMend)
{
    using E = SyncLocationError;
    using T = SyncTrouble;
    struct Case {
        SyncChoice choice;
        SyncSettings::Answer answer;
        T trouble;
    };
    const Case cases[] = {
        { SyncChoice::folder, {}, T::none },
        { SyncChoice::folder, { false, E::missingCollection }, T::folderMissing },
        { SyncChoice::folder, { false, E::unauthorized }, T::folderReadOnly },
        { SyncChoice::webDav, { false, E::unauthorized }, T::passwordRefused },
        { SyncChoice::webDav, { false, E::unreachable }, T::unreachable },
        { SyncChoice::webDav, { false, E::timedOut }, T::unreachable },
        { SyncChoice::webDav, { false, E::missingCollection }, T::notWebDav },
        { SyncChoice::webDav, { false, E::other, true, false }, T::certificateNotTrusted },
        { SyncChoice::webDav, { false, E::other, false, true }, T::notWebDav },
        { SyncChoice::webDav, { false, E::other }, T::other },
        { SyncChoice::webDav, { true, std::nullopt }, T::keyringSilent },
        { SyncChoice::webDav, { false, E::cancelled }, T::none },
        { SyncChoice::off, { true, E::unauthorized }, T::none },
    };
    for (const Case& each : cases)
        EXPECT_EQ(SyncSettings::troubleOf(each.choice, each.answer), each.trouble)
            << static_cast<int>(each.choice) << " " << (each.answer.error ? toText(*each.answer.error) : "none");
}
