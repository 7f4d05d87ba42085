/*
 * Checks the texts of the about entry and the updates drawer, and when the drawer's controls may
 * act. The text and availability tests call plain functions with literal values. The last test
 * builds an AppUpdater over a memory updater, presses the switch and the check through
 * UpdatesDrawerContent, and reads what reached the memory updater.
 */
#include <gtest/gtest.h>

#include "app/AppInfo.h"
#include "app/settings/AboutContent.h"
#include "app/updates/AppUpdater.h"
#include "core/text/TextLookup.h"
#include "platform/memory/MemorySoftwareUpdater.h"

using namespace bexo;

namespace {

struct UpdaterRig {
    // Read through a callback that captures this rig, so set it before make() and keep the rig
    // alive longer than the updater.
    Json information = Json { { "BexoUpdatesEnabled", true } };
    // Null until make() has run. It does not own the object, which goes to the AppUpdater, so it
    // is valid no longer than that updater.
    MemorySoftwareUpdater* controller = nullptr;

    std::shared_ptr<AppUpdater> make()
    {
        // The last argument runs its work on the spot, so its effects are visible as soon as a
        // call returns.
        return AppUpdater::make(
            [this](bool) {
                auto made = std::make_unique<MemorySoftwareUpdater>();
                controller = made.get();
                return made;
            },
            [this] { return information; }, [](std::function<void()> work) { work(); });
    }
};

} // namespace

TEST(AboutContentTest, TheVersionIsTheInformationsTextOrEmpty)
{
    TextTables::setCurrentLanguage(TextLanguage::english);
    EXPECT_EQ(AboutContent::bundleVersion(Json { { "CFBundleShortVersionString", "1.2.3" } }), "1.2.3");
    // A number where text is expected, a missing key and a value that is not an object all give an
    // empty version instead of an error.
    EXPECT_EQ(AboutContent::bundleVersion(Json { { "CFBundleShortVersionString", 3 } }), "");
    EXPECT_EQ(AboutContent::bundleVersion(Json::object()), "");
    EXPECT_EQ(AboutContent::bundleVersion(Json::array()), "");
    // The label stays, with its trailing space, when there is no version to show.
    EXPECT_EQ(AboutContent::versionLine(""), "Version ");
    EXPECT_EQ(AboutContent::versionLine("0.1.0"), "Version 0.1.0");
    EXPECT_EQ(AboutContent::entrySpoken("0.1.0"), "About, Bexo, version 0.1.0");
    EXPECT_EQ(AboutContent::cloudSpoken("0.1.0"), "Bexo, version 0.1.0");
    // The build's information carries the project's version.
    EXPECT_EQ(AboutContent::bundleVersion(AppInfo::information()), AppInfo::version());
    EXPECT_FALSE(std::string(AppInfo::version()).empty());
    TextTables::setCurrentLanguage(TextLanguage::spanish);
    EXPECT_EQ(AboutContent::versionLine("0.1.0"), "Versión 0.1.0");
    // The language outlives the test, so English is put back for whatever runs next.
    TextTables::setCurrentLanguage(TextLanguage::english);
}

TEST(AboutContentTest, DrawerSummaryAndSpokenValue)
{
    TextTables::setCurrentLanguage(TextLanguage::english);
    EXPECT_EQ(UpdatesDrawerContent::summary(true), "Automatic on");
    EXPECT_EQ(UpdatesDrawerContent::summary(false), "Automatic off");
    EXPECT_EQ(UpdatesDrawerContent::spoken(false), "Updates, Automatic off");
    EXPECT_EQ(UpdatesDrawerContent::spokenValue(true), "expanded");
    EXPECT_EQ(UpdatesDrawerContent::spokenValue(false), "collapsed");
}

TEST(AboutContentTest, WhenTheControlsAreEnabled)
{
    EXPECT_TRUE(UpdatesDrawerContent::checkEnabled(true, true));
    EXPECT_FALSE(UpdatesDrawerContent::checkEnabled(true, false));
    EXPECT_FALSE(UpdatesDrawerContent::checkEnabled(false, true));
    EXPECT_EQ(UpdatesDrawerContent::checkHint(false), "Updates are not available yet.");
    EXPECT_EQ(UpdatesDrawerContent::checkHint(true), std::nullopt);
    // All three conditions must hold: each line after this one spoils a different one, the middle
    // one with a failure text.
    EXPECT_TRUE(UpdatesDrawerContent::installAvailable(true, std::nullopt, true));
    EXPECT_FALSE(UpdatesDrawerContent::installAvailable(false, std::nullopt, true));
    EXPECT_FALSE(UpdatesDrawerContent::installAvailable(true, std::string("failed"), true));
    EXPECT_FALSE(UpdatesDrawerContent::installAvailable(true, std::nullopt, false));
}

TEST(AboutContentTest, TheSwitchFlipsOnlyWhileAvailableAndTheCheckAsksOnlyWhenItMay)
{
    UpdaterRig rig;
    auto updater = rig.make();
    int announced = 0;
    Subscription watch = updater->objectWillChange.connect([&] { ++announced; });

    // Not checking automatically: pressing does nothing.
    UpdatesDrawerContent::toggleInstall(*updater);
    EXPECT_FALSE(rig.controller->downloadsAutomatically);
    rig.controller->checksAutomatically = true;
    // Counted after automatic checks are turned on, so the rise measured below belongs to the
    // switch alone.
    const int before = announced;
    UpdatesDrawerContent::toggleInstall(*updater);
    EXPECT_TRUE(rig.controller->downloadsAutomatically);
    // Asks for more and not for exactly one, leaving open how many notices a flip sends.
    EXPECT_GT(announced, before);
    UpdatesDrawerContent::toggleInstall(*updater);
    EXPECT_FALSE(rig.controller->downloadsAutomatically);

    UpdatesDrawerContent::check(*updater);
    // The updater has not yet said that it can check, so the press is dropped and not kept for
    // later: the count below is 1, not 2.
    EXPECT_EQ(rig.controller->checks, 0);
    rig.controller->canCheck = true;
    // The memory updater's field and its signal are separate, so the test sets one and sends the
    // other.
    rig.controller->canCheckForUpdatesChanged.emit(true);
    UpdatesDrawerContent::check(*updater);
    EXPECT_EQ(rig.controller->checks, 1);

    // With updates off in the information, neither control acts.
    UpdaterRig off;
    off.information = Json::object();
    auto offUpdater = off.make();
    // Everything else is ready, which leaves the missing flag as the one reason that nothing
    // happens.
    off.controller->checksAutomatically = true;
    off.controller->canCheck = true;
    UpdatesDrawerContent::toggleInstall(*offUpdater);
    UpdatesDrawerContent::check(*offUpdater);
    EXPECT_FALSE(off.controller->downloadsAutomatically);
    EXPECT_EQ(off.controller->checks, 0);
}
