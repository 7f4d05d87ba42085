/*
 * Checks the SoftWhatsNew sheet on its own and inside ChromeMenuView. A test makes an AppScope
 * first, since widgets need a QApplication, then sets flags on a ShotModel and builds the view
 * from it. What follows is read back through row counts, accessible names, callback counters and
 * the model's own flags.
 */
#include <gtest/gtest.h>

#include <optional>

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include "core/text/TextLookup.h"
#include "ui/cards/BexoStillView.h"
#include "ui/onboarding/SoftWhatsNew.h"
#include "ui/popover/ChromeMenuView.h"
#include "ui/shots/ShotModel.h"

using namespace bexo;

namespace {

struct AppScope {
    AppScope()
    {
        // A process can hold one QApplication, so a test that finds one running leaves app empty
        // and reuses it.
        if (!qApp) app.emplace(argc, nullptr);
        TextTables::setCurrentLanguage(TextLanguage::english);
    }
    int argc = 0;
    std::optional<QApplication> app;
};

QWidget* shown(QWidget& root, const char* name)
{
    // isHidden() is false for a child that was not hidden itself, even while its window has not
    // been shown, so this works on sheets that never call show().
    for (QWidget* child : root.findChildren<QWidget*>(name))
        if (!child->isHidden()) return child;
    return nullptr;
}

} // namespace

TEST(SoftWhatsNew, ListsFollowTheFlagsAndTheMascotSetting)
{
    AppScope scope;
    ShotModel shot = ShotModel::make("test");
    shot.model->whatsNewSoftSeen = false;
    SoftWhatsNew redesign(shot.model, nullptr, nullptr);
    EXPECT_EQ(redesign.rowCount(), 6);
    EXPECT_TRUE(shown(redesign, "mascot"));
    // The same flags with the fourth argument true leave out one row: 5 instead of 6.
    EXPECT_EQ(SoftWhatsNew(shot.model, nullptr, nullptr, true).rowCount(), 5);

    shot.model->whatsNewSoftSeen = true;
    shot.model->showBexo = false;
    SoftWhatsNew shorter(shot.model, nullptr, nullptr);
    EXPECT_EQ(shorter.rowCount(), 3);
    EXPECT_FALSE(shown(shorter, "mascot"));
    EXPECT_EQ(shown(shorter, "title")->accessibleName(), "New in 0.2.1.");
}

TEST(SoftWhatsNew, GotItAndReturnRunDoneAndOpenSettingsItsAction)
{
    AppScope scope;
    ShotModel shot = ShotModel::make("test");
    int done = 0, settings = 0;
    SoftWhatsNew sheet(
        shot.model, [&] { ++settings; }, [&] { ++done; });
    sheet.setAttribute(Qt::WA_DontShowOnScreen);
    sheet.resize(320, 600);
    sheet.show();
    QTest::mouseClick(static_cast<QAbstractButton*>(shown(sheet, "gotIt")), Qt::LeftButton);
    EXPECT_EQ(done, 1);
    QTest::mouseClick(static_cast<QAbstractButton*>(shown(sheet, "openSettings")), Qt::LeftButton);
    EXPECT_EQ(settings, 1);
    QApplication::setActiveWindow(&sheet);
    QTest::keyClick(&sheet, Qt::Key_Return);
    // The click brought the counter to 1, so 2 shows that Return ran the same callback.
    EXPECT_EQ(done, 2);
}

TEST(SoftWhatsNew, TheHomePageShowsItUntilItIsDismissed)
{
    AppScope scope;
    ShotModel shot = ShotModel::make("test");
    shot.model->whatsNew021Seen = false;
    ASSERT_TRUE(shot.model->showsWhatsNew());
    ChromeMenuView view(shot.model, {});
    ASSERT_EQ(view.state().page, ChromeMenuPage::pomodoro);
    auto* sheet = view.findChild<SoftWhatsNew*>();
    ASSERT_TRUE(sheet);
    // One click both dismisses the sheet, which sets the two other flags as well, and turns the
    // menu to its settings.
    QTest::mouseClick(static_cast<QAbstractButton*>(shown(*sheet, "openSettings")), Qt::LeftButton);
    EXPECT_FALSE(shot.model->showsWhatsNew());
    EXPECT_TRUE(shot.model->whatsNewSoftSeen.get());
    EXPECT_TRUE(shot.model->welcomeV2Seen.get());
    EXPECT_EQ(view.state().page, ChromeMenuPage::settings);
}
