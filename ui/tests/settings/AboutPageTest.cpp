/*
 * Checks the About page at two levels: most tests build its body alone from a rig with an
 * in-memory updater, and the last opens it inside the settings page of a whole popover. The rig's
 * body writes the drawer's state through a pointer into the rig and reports layout changes by a
 * callback, so a test clicks a control and then reads the rig. Updater settings are changed before
 * the body is made, and texts are checked as a screen reader would get them.
 */
#include <gtest/gtest.h>

#include <QScrollArea>
#include <QTest>

#include "app/updates/AppUpdater.h"
#include "platform/memory/MemorySoftwareUpdater.h"
#include "settings/ReminderPageRig.h"
#include "support/SpokenValue.h"
#include "ui/controls/TileSwitch.h"
#include "ui/design/StillPicture.h"
#include "ui/popover/PopoverView.h"
#include "ui/settings/AboutPage.h"
#include "ui/settings/SettingsPageView.h"
#include "ui/testkit/ShotModel.h"

using bexo::testing::spokenValue;
using namespace bexo;
using bexo::testing::ReminderPageRig;

namespace {

// The lambdas and hooks point into the rig, so it must not be moved and has to outlive each body
// it makes; the tests declare it first for that reason.
struct AboutRig {
    ReminderPageRig base;
    // An app that updates itself; the Linux packages leave this off.
    Json information = Json { { "BexoUpdatesEnabled", true } };
    // Has to stand before updater: the factory sets it while updater is being made, and an
    // initializer that ran afterwards would set it back to null. The updater owns the object.
    MemorySoftwareUpdater* controller = nullptr;
    // Work is run on the spot instead of being queued, so tests needn't wait for it.
    std::shared_ptr<AppUpdater> updater = AppUpdater::make(
        [this](bool) {
            auto made = std::make_unique<MemorySoftwareUpdater>();
            controller = made.get();
            return made;
        },
        [this] { return information; }, [](std::function<void()> work) { work(); });
    bool drawerOpen = false;
    int relayouts = 0;

    // Without an updater the hook stays empty, and the body then has no drawer.
    std::unique_ptr<AboutBody> body(bool withUpdater = true)
    {
        AboutBody::Hooks hooks;
        if (withUpdater) hooks.updater = updater;
        hooks.drawerOpen = &drawerOpen;
        hooks.relayout = [this] { ++relayouts; };
        return std::make_unique<AboutBody>(base.model, std::move(hooks));
    }
};

} // namespace

TEST(AboutPage, TheCardFollowsShowBexoAndTheDrawerTheUpdater)
{
    AboutRig rig;
    rig.base.model->settings().showBexo = true;
    auto withBexo = rig.body();
    EXPECT_TRUE(dynamic_cast<AboutBexoTile*>(withBexo->card()));
    EXPECT_TRUE(withBexo->drawer());
    rig.base.model->settings().showBexo = false;
    // A new body is made for the changed setting. Leaving the updater out as well covers the
    // missing drawer in the same step.
    auto plain = rig.body(false);
    EXPECT_TRUE(dynamic_cast<AboutPlainTile*>(plain->card()));
    EXPECT_FALSE(plain->drawer());
}

TEST(AboutPage, TheDrawerOpensClosesAndSaysSo)
{
    AboutRig rig;
    auto body = rig.body();
    UpdatesDrawer* drawer = body->drawer();
    ASSERT_TRUE(drawer);
    EXPECT_EQ(drawer->header()->accessibleName(), "Updates, Automatic off");
    EXPECT_EQ(spokenValue(drawer->header()), "collapsed");
    // The body is never shown, so isVisible() would be false in either state; isVisibleTo() tells
    // whether the button would appear along with the body.
    EXPECT_FALSE(drawer->checkButton()->isVisibleTo(body.get()));
    drawer->header()->click();
    EXPECT_TRUE(rig.drawerOpen);
    // One layout request for each flip, so closing again brings the count to 2.
    EXPECT_EQ(rig.relayouts, 1);
    EXPECT_EQ(spokenValue(drawer->header()), "expanded");
    EXPECT_TRUE(drawer->checkButton()->isVisibleTo(body.get()));
    drawer->header()->click();
    EXPECT_FALSE(rig.drawerOpen);
    EXPECT_EQ(rig.relayouts, 2);
}

TEST(AboutPage, WithUpdatesOffThePackageManagerRowStandsInForTheDrawer)
{
    AboutRig rig;
    // The updater already exists here, but its lambda reads this member at each call, so the body
    // still finds updates off.
    rig.information = Json { { "BexoUpdatesEnabled", false } };
    auto body = rig.body();
    // Nothing to choose: no drawer, no switch, one row that says who updates Bexo.
    EXPECT_FALSE(body->drawer());
    // Covers each kind of button at any depth, so a leftover switch or check button would fail
    // here.
    EXPECT_TRUE(body->findChildren<QAbstractButton*>().empty());
    const auto* row = body->findChild<QWidget*>("packageUpdates");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->accessibleName(), "Updates, Your package manager keeps Bexo up to date.");
}

TEST(AboutPage, UpdatesThatCannotCheckYetDisableBothControls)
{
    AboutRig rig;
    rig.drawerOpen = true;
    auto body = rig.body();
    UpdatesDrawer* drawer = body->drawer();
    ASSERT_TRUE(drawer);
    EXPECT_FALSE(drawer->checkButton()->isEnabled());
    EXPECT_FALSE(drawer->installToggle()->isEnabled());
    // Qt ignores click() on a disabled button, so the setting behind it must remain false.
    drawer->installToggle()->click();
    EXPECT_FALSE(rig.controller->downloadsAutomatically);
}

TEST(AboutPage, TheSwitchFlipsTheDownloadSettingWhenAvailable)
{
    AboutRig rig;
    // What sets this apart from the test above: with automatic checks on, the toggle is enabled.
    // It is set before the body is made.
    rig.controller->checksAutomatically = true;
    rig.drawerOpen = true;
    auto body = rig.body();
    InstallUpdatesToggle* toggle = body->drawer()->installToggle();
    ASSERT_TRUE(toggle->isEnabled());
    EXPECT_EQ(spokenValue(toggle), "Off");
    toggle->click();
    EXPECT_TRUE(rig.controller->downloadsAutomatically);
    // The updater's own value is checked right after the click; the switch and the summary are
    // checked after a round of events, which delivers queued updates.
    QApplication::processEvents();
    EXPECT_TRUE(toggle->tileSwitch()->isOn());
    EXPECT_EQ(body->drawer()->summary(), "Automatic on");
}

TEST(AboutPage, TheEntrySpeaksTheVersion)
{
    AboutRig rig;
    AboutEntry entry("0.1.0");
    EXPECT_EQ(entry.accessibleName(), "About, Bexo, version 0.1.0");
    AboutBexoTile tile("");
    // An empty version isn't replaced by other text: the second line keeps its label and the blank
    // after it.
    EXPECT_EQ(tile.cloudText(), "Bexo\nVersion ");
}

TEST(AboutPage, InTheSettingsPageItTakesThePagesHeaderAndBackClosesTheDrawer)
{
    AboutRig rig;
    ShotModel shot = ShotModel::make("about.frame.test");
    PopoverView::Options options;
    // The page's updater; no page named, so the popover behaves as the app's.
    options.still = std::make_shared<StillPicture>(StillPicture { .updater = rig.updater });
    // A fixed height keeps the popover's layout independent of the screen the test runs on.
    options.visibleScreenHeight = [] { return std::optional<double>(900); };
    PopoverView view(shot.model, options);
    view.openSettings();
    SettingsPageView* page = view.settingsPage();
    ASSERT_TRUE(page);
    // The argument asks for the drawer to be open on arrival, which the state and the drawer
    // itself confirm below.
    page->openAbout(true);
    // The pages' own header, titled About.
    EXPECT_EQ(page->title(), "About");
    EXPECT_TRUE(page->backButton()->isVisibleTo(page));
    ASSERT_TRUE(page->aboutBody());
    EXPECT_TRUE(view.state().showsAbout);
    EXPECT_TRUE(view.state().updatesDrawerOpen);
    EXPECT_TRUE(page->aboutBody()->drawer()->isOpen());
    // The settings list gives way to the About body and returns after back().
    EXPECT_FALSE(page->scrollArea()->isVisibleTo(page));

    // Going back removes the About body, so pointers into it must not be kept past this call. The
    // drawer's state is cleared too, and the page's title and main list come back.
    page->back();
    EXPECT_FALSE(view.state().showsAbout);
    EXPECT_FALSE(view.state().updatesDrawerOpen);
    EXPECT_FALSE(page->aboutBody());
    EXPECT_EQ(page->title(), "Settings");
    EXPECT_TRUE(page->scrollArea()->isVisibleTo(page));
    EXPECT_TRUE(page->mainPage());
}
