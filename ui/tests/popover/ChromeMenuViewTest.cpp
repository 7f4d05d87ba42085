/*
 * Drives the popover views through clicks, key presses, direct calls and posted notifications,
 * then checks the page, menu and timer state that results. Each test builds its own model and
 * hands it to the view, so a user action can be checked both in the view's state and in the model.
 * The application object must exist before the first widget and outlive the last, so the scope
 * comes first in each test.
 */
#include <gtest/gtest.h>

#include <optional>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "ui/popover/ChromeMenuView.h"
#include "ui/popover/ChromeRootView.h"
#include "ui/popover/ConfirmReleaseView.h"
#include "ui/popover/KeepAwakeMenuView.h"
#include "ui/shots/ShotModel.h"

using namespace bexo;

namespace {

struct AppScope {
    AppScope()
    {
        // Qt allows one application object per process, so an existing one is reused and left
        // alone on exit.
        if (!qApp) app.emplace(argc, nullptr);
    }
    // QApplication keeps a reference to argc, so this must be declared before app to be destroyed
    // after it.
    int argc = 0;
    std::optional<QApplication> app;
};

} // namespace

TEST(ChromeMenuView, OpensOnTheChoicePageAndTheFooterLeadsToJournalAndSettings)
{
    AppScope scope;
    ShotModel shot = ShotModel::make("test");
    std::vector<bool> settingsOpen;
    ChromeMenuView::Options options;
    options.onSettingsOpen = [&](bool open) { settingsOpen.push_back(open); };
    ChromeMenuView view(shot.model, options);
    EXPECT_EQ(view.state().page, ChromeMenuPage::pomodoro);
    ASSERT_TRUE(view.keepChip());

    view.openSettings();
    EXPECT_EQ(view.state().page, ChromeMenuPage::settings);
    EXPECT_FALSE(view.keepChip()); // no footer on settings
    view.setPage(ChromeMenuPage::pomodoro);
    // Exactly two calls are expected: true on entering settings, false on leaving. Building the
    // view on another page must not report anything.
    EXPECT_EQ(settingsOpen, (std::vector<bool> { true, false }));

    // A running plain timer opens the timers page on it.
    shot.model->startNew(120);
    ChromeMenuView again(shot.model, {});
    EXPECT_EQ(again.state().page, ChromeMenuPage::timers);
}

TEST(ChromeMenuView, TheKeepChipOpensItsMenuAndAChoiceClosesIt)
{
    AppScope scope;
    ShotModel shot = ShotModel::make("test");
    ChromeMenuView view(shot.model, {});
    // Lets show() run layout and make isVisible() true without putting a window on the screen.
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.show();
    QApplication::processEvents();
    ASSERT_TRUE(view.keepChip());
    QTest::mouseClick(view.keepChip(), Qt::LeftButton);
    EXPECT_TRUE(view.state().keepMenu);
    ASSERT_TRUE(view.keepMenu()->isVisible());
    // The menu's bottom sits 8 points above the chip.
    const int chipTop = view.keepChip()->mapTo(&view, QPoint()).y();
    // QRect::bottom() is top + height - 1, hence the + 1; the shadow margin is then taken off to
    // reach the drawn edge. With a chip top of 300 and a shadow of 20, bottom() must be 311: 311 +
    // 1 - 20 = 292 = 300 - 8.
    EXPECT_EQ(view.keepMenu()->geometry().bottom() + 1 - KeepAwakeMenuView::kShadow, chipTop - 8);

    // "Until I turn it off" is the second row.
    auto rows = view.keepMenu()->findChildren<QAbstractButton*>();
    // An assert, not an expect, because rows[1] below would be out of range on a short list.
    ASSERT_EQ(rows.size(), 6);
    QTest::mouseClick(rows[1], Qt::LeftButton);
    EXPECT_EQ(shot.model->keepAwake.get(), KeepAwakeMode::untilOff);
    EXPECT_FALSE(view.state().keepMenu);
    EXPECT_FALSE(view.keepMenu()->isVisible());
}

TEST(ChromeRootView, TheConfirmStepStartsThePulledTimerOrTakesTheCancelPath)
{
    AppScope scope;
    ShotModel shot = ShotModel::make("test");
    const auto pulled = shot.model->spawnSlot(420);
    // Marks the spawned slot as the one awaiting confirmation; the view is given only the model,
    // not the slot.
    shot.model->confirmSlotID = pulled->id;
    int started = 0, cancelled = 0;
    ChromeRootView::Actions actions;
    actions.onStart = [&] { ++started; };
    actions.onCancel = [&] { ++cancelled; };
    {
        ChromeRootView root(ChromeRootView::Mode::confirm(420), shot.model, actions);
        ASSERT_TRUE(root.confirm());
        EXPECT_FALSE(root.menu());
        EXPECT_EQ(root.confirm()->nameField()->placeholderText(), "Name");
        QTest::keyClicks(root.confirm()->nameField(), "Tea");
        QTest::keyClick(root.confirm()->nameField(), Qt::Key_Return);
    }
    EXPECT_EQ(started, 1);
    EXPECT_EQ(pulled->name.get(), "Tea");
    EXPECT_EQ(pulled->phase.get(), TimerPhase::running);
    // Nothing waits now: Start takes the cancel path; so does Escape.
    {
        ChromeRootView root(ChromeRootView::Mode::confirm(60), shot.model, actions);
        root.confirm()->start();
        QTest::keyClick(root.confirm()->nameField(), Qt::Key_Escape);
    }
    // The count stays at 1 because the first Return used up the waiting slot. The two cancels are
    // the direct start() and the Escape.
    EXPECT_EQ(started, 1);
    EXPECT_EQ(cancelled, 2);
    EXPECT_NE(ChromeRootView::Mode::confirm(45), ChromeRootView::Mode::confirm(46));
    EXPECT_EQ(ChromeRootView::Mode::menu(), ChromeRootView::Mode::menu());
}

TEST(ChromeMenuView, FollowsTheInAppNotificationsOfThePanel)
{
    AppScope scope;
    ShotModel shot = ShotModel::make("test");
    auto centre = std::make_shared<AppNotificationCenter>();
    ChromeMenuView::Options options;
    options.notifications = centre;
    ChromeMenuView view(shot.model, options);
    using N = AppNotificationNames;

    centre->post(N::showSettings);
    // Checked with no event processing in between, so delivery has to be synchronous.
    EXPECT_EQ(view.state().page, ChromeMenuPage::settings);
    centre->post(N::dictateTimers);
    EXPECT_EQ(view.state().page, ChromeMenuPage::timers);
    view.setKeepMenu(true);
    centre->post(N::popoverWillHide);
    EXPECT_FALSE(view.state().anyMenuOpen());
    // Shown again with nothing running: the opening choice's page.
    centre->post(N::openPomodoro);
    EXPECT_EQ(view.state().page, ChromeMenuPage::pomodoro);
    view.setKeepMenu(true);
    centre->post(N::dictateTimers);
    // Changing page by notification must also close an open keep menu.
    EXPECT_FALSE(view.state().keepMenu);
}
