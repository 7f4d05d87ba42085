/*
 * Drives the popover's view directly, without the panel, and checks how clicks, keys, in-app notes
 * and model changes move its page, its menus and what it tells the host. A test builds a model,
 * fills the options with recorders or counters, constructs the view and then acts on it. The
 * opening page is chosen during construction, so whatever should affect it has to be set on the
 * model first. Closing the keep-awake menu changes the view's state at once while the widget stays
 * until its fade ends, so the two are checked separately. The last tests cover the journal chip's
 * text and the height of the welcome steps.
 */
#include <gtest/gtest.h>

#include <optional>

#include <QAbstractButton>
#include <QApplication>
#include <QLayout>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include "QtTestApplication.h"
#include "app/services/memory/MemoryAnnouncer.h"
#include "app/services/memory/MemoryToastController.h"
#include "app/popover/FooterContent.h"
#include "core/journal/JournalText.h"
#include "ui/onboarding/WelcomeFlow.h"
#include "ui/popover/PopoverView.h"
#include "ui/popover/PopoverRootView.h"
#include "ui/popover/ConfirmReleaseView.h"
#include "ui/popover/KeepAwakeMenuView.h"
#include "ui/testkit/ShotModel.h"

using namespace bexo;
using bexo::testing::AppScope;

namespace {

// The keep-awake menu fades out; it is gone once the fade ends.
bool menuGoes(const PopoverView& view)
{
    // Runs events while it waits, which the fade needs to move on. Gives false if the menu is
    // still visible after 2000 milliseconds.
    return QTest::qWaitFor([&] { return !view.keepMenu()->isVisible(); }, 2000);
}

} // namespace

TEST(PopoverView, OpensOnTheChoicePageAndTheFooterLeadsToJournalAndSettings)
{
    AppScope scope;
    ShotModel shot = ShotModel::make("test");
    std::vector<bool> settingsOpen;
    PopoverView::Options options;
    options.onSettingsOpen = [&](bool open) { settingsOpen.push_back(open); };
    PopoverView view(shot.model, options);
    EXPECT_EQ(view.state().page, PopoverPage::pomodoro);
    ASSERT_TRUE(view.keepChip());

    view.openSettings();
    EXPECT_EQ(view.state().page, PopoverPage::settings);
    EXPECT_FALSE(view.keepChip()); // no footer on settings
    view.setPage(PopoverPage::pomodoro);
    // One report for entering settings and one for leaving. The first page made no report, or the
    // list would start with a false.
    EXPECT_EQ(settingsOpen, (std::vector<bool> { true, false }));

    // A running plain timer opens the timers page on it.
    shot.model->startNew(120);
    // A second view on the same model, because the running timer is meant to show in the choice of
    // the opening page.
    PopoverView again(shot.model, {});
    EXPECT_EQ(again.state().page, PopoverPage::timers);
}

TEST(PopoverView, EscapeOnASettingsSubPageGoesBackToSettings)
{
    AppScope scope;
    ShotModel shot = ShotModel::make("test");
    PopoverView view(shot.model, {});
    view.openSettings();
    for (const SettingsSection section : { SettingsSection::sound, SettingsSection::timers }) {
        view.setSettingsSub(section);
        // The key goes to the view itself, so no focused child is needed to pass it on.
        QTest::keyClick(&view, Qt::Key_Escape);
        EXPECT_EQ(view.state().page, PopoverPage::settings);
        // Escape climbs one level at a time: the section is cleared and the page stays, so a
        // further Escape is needed to leave settings.
        EXPECT_EQ(view.state().settingsSub, std::nullopt);
    }
    // From the main settings page Escape leaves for the timers.
    QTest::keyClick(&view, Qt::Key_Escape);
    EXPECT_EQ(view.state().page, PopoverPage::timers);
    // Lets deletes put off by the page changes run while the view and the model still exist.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(PopoverView, TheKeepChipOpensItsMenuAndAChoiceClosesIt)
{
    AppScope scope;
    ShotModel shot = ShotModel::make("test");
    PopoverView view(shot.model, {});
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.show();
    QApplication::processEvents();
    ASSERT_TRUE(view.keepChip());
    QTest::mouseClick(view.keepChip(), Qt::LeftButton);
    EXPECT_TRUE(view.state().keepMenu);
    ASSERT_TRUE(view.keepMenu()->isVisible());
    // The menu's bottom sits 8 points above the chip.
    const int chipTop = view.keepChip()->mapTo(&view, QPoint()).y();
    // QRect::bottom() is one less than the true lower edge, hence the 1, and the widget reaches
    // kShadow below the menu that is seen. With a chip top of 400 the seen menu ends at 392, the
    // widget at 392 plus kShadow, and bottom() gives one less than that.
    EXPECT_EQ(view.keepMenu()->geometry().bottom() + 1 - KeepAwakeMenuView::kShadow, chipTop - 8);

    // "Until I turn it off" is the second row.
    auto rows = view.keepMenu()->findChildren<QAbstractButton*>();
    // Fatal, because the click below picks a row by index. The rows come in the order they were
    // added to the menu.
    ASSERT_EQ(rows.size(), 6);
    QTest::mouseClick(rows[1], Qt::LeftButton);
    EXPECT_EQ(shot.model->keepAwake().mode.get(), KeepAwakeMode::untilOff);
    // The state is closed right away, while the widget is given time for its fade.
    EXPECT_FALSE(view.state().keepMenu);
    EXPECT_TRUE(menuGoes(view));
}

TEST(PopoverRootView, TheConfirmStepStartsThePulledTimerOrTakesTheCancelPath)
{
    AppScope scope;
    ShotModel shot = ShotModel::make("test");
    // A pull that asks for confirmation leaves its timer waiting.
    shot.model->settings().confirmOnRelease = true;
    shot.model->beginPull();
    shot.model->pull(420);
    // The release gives back the pulled length, 420 seconds, as a request to confirm; nothing has
    // started yet.
    ASSERT_EQ(shot.model->endPull(true), EndPullResult::confirm(420));
    ASSERT_TRUE(shot.model->confirmSlot());
    // Taken while the timer is still waiting. Once it starts, confirmSlot() no longer leads to it,
    // but the name and phase have to be read after that.
    const auto pulled = shot.model->slot(*shot.model->confirmSlot());
    int started = 0, cancelled = 0;
    PopoverRootView::Actions actions;
    actions.onStart = [&] { ++started; };
    actions.onCancel = [&] { ++cancelled; };
    {
        // The root lives in its own block, so it is gone before the outcome is read and before a
        // second root is built on the same model.
        PopoverRootView root(PopoverRootView::Mode::confirm(420), shot.model, actions);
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
        PopoverRootView root(PopoverRootView::Mode::confirm(60), shot.model, actions);
        // Called directly, with no timer waiting. The length given to the mode is not enough to
        // start one: without a waiting timer start() ends in onCancel.
        root.confirm()->start();
        QTest::keyClick(root.confirm()->nameField(), Qt::Key_Escape);
    }
    EXPECT_EQ(started, 1);
    // One cancel from start() and one from Escape; the start count stays at 1 from the first
    // block.
    EXPECT_EQ(cancelled, 2);
    // Modes compare by their length as well as their kind, so a confirm step for 45 seconds is not
    // taken for one of 46.
    EXPECT_NE(PopoverRootView::Mode::confirm(45), PopoverRootView::Mode::confirm(46));
    EXPECT_EQ(PopoverRootView::Mode::menu(), PopoverRootView::Mode::menu());
}

TEST(PopoverView, FollowsTheInAppNotificationsOfThePanel)
{
    AppScope scope;
    ShotModel shot = ShotModel::make("test");
    auto centre = std::make_shared<AppNotificationCenter>();
    PopoverView::Options options;
    options.notifications = centre;
    PopoverView view(shot.model, options);
    using N = AppNotificationNames;

    // Notes are handled within the post, so the state can be read on the next line.
    centre->post(N::showSettings);
    EXPECT_EQ(view.state().page, PopoverPage::settings);
    centre->post(N::dictateTimers);
    EXPECT_EQ(view.state().page, PopoverPage::timers);
    view.setKeepMenu(true);
    centre->post(N::popoverWillHide);
    // Hiding closes the menus held in the state, so the popover does not come back with one open.
    EXPECT_FALSE(view.state().anyMenuOpen());
    // Shown again with nothing running: the opening choice's page.
    centre->post(N::openPomodoro);
    EXPECT_EQ(view.state().page, PopoverPage::pomodoro);
    // The menu is opened again to show that a note which changes the page also closes it.
    view.setKeepMenu(true);
    centre->post(N::dictateTimers);
    EXPECT_FALSE(view.state().keepMenu);
}

TEST(PopoverView, StartingOnSettingsTellsTheHostAsOpeningItDoes)
{
    AppScope scope;
    ShotModel shot = ShotModel::make("test");
    std::vector<bool> settingsOpen;
    PopoverView::Options options;
    options.startOnSettings = true;
    options.onSettingsOpen = [&](bool open) { settingsOpen.push_back(open); };
    PopoverView view(shot.model, options);
    EXPECT_EQ(view.state().page, PopoverPage::settings);
    // Exactly one report, made during construction. The callback is therefore called before the
    // constructor returns and must not use the view.
    EXPECT_EQ(settingsOpen, std::vector<bool> { true });
}

TEST(PopoverView, ANewKeepAwakeChoiceIsConfirmedOnceAndTheActiveOneOnlyCloses)
{
    AppScope scope;
    ShotModel shot = ShotModel::make("test");
    // The cast reaches the list of shown toasts; as a cast to a reference it throws if the model
    // holds another controller.
    auto& toasts = dynamic_cast<MemoryToastController&>(shot.model->toast());
    int haptics = 0;
    PopoverView::Options options;
    options.levelChangeHaptic = [&] { ++haptics; };
    PopoverView view(shot.model, options);
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.show();
    QApplication::processEvents();
    // Asks for the rows afresh on each use, so a test step does not hold pointers from an earlier
    // opening of the menu.
    const auto rowButtons = [&] { return view.keepMenu()->findChildren<QAbstractButton*>(); };

    shot.model->settings().pullHaptics = true;
    view.setKeepMenu(true);
    QTest::mouseClick(rowButtons()[2], Qt::LeftButton); // "For 1 hour"
    EXPECT_EQ(shot.model->keepAwake().mode.get(), KeepAwakeMode::timedOption1);
    // Fatal, since the next line reads the first entry.
    ASSERT_EQ(toasts.shown.size(), 1u);
    EXPECT_EQ(toasts.shown[0].first, "Keeping your computer awake for 1 hour");
    EXPECT_EQ(haptics, 1);
    EXPECT_FALSE(view.state().keepMenu);

    // The active mode again: the menu closes, nothing else happens.
    view.setKeepMenu(true);
    QTest::mouseClick(rowButtons()[2], Qt::LeftButton);
    // Compared with the counts from the first choice: picking the active mode adds neither a toast
    // nor a haptic, but still closes the menu.
    EXPECT_EQ(toasts.shown.size(), 1u);
    EXPECT_EQ(haptics, 1);
    EXPECT_FALSE(view.state().keepMenu);

    // Without the haptics setting the toast still comes, the haptic not.
    shot.model->settings().pullHaptics = false;
    view.setKeepMenu(true);
    QTest::mouseClick(rowButtons()[0], Qt::LeftButton); // "Off"
    // The second toast comes from the change to "Off". The haptic count stays at 1 because the
    // setting is read when the choice is made, not when the view is built.
    EXPECT_EQ(toasts.shown.size(), 2u);
    EXPECT_EQ(haptics, 1);
}

TEST(PopoverView, AClickBesideTheKeepAwakeMenuClosesIt)
{
    AppScope scope;
    ShotModel shot = ShotModel::make("test");
    PopoverView view(shot.model, {});
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.show();
    QApplication::processEvents();
    // The layer is there from the start but hidden, so it catches no clicks while no menu is open.
    EXPECT_FALSE(view.dismissLayer()->isVisible());
    view.setKeepMenu(true);
    ASSERT_TRUE(view.dismissLayer()->isVisible());
    // The layer lies under the menu and over the rest of the popover.
    EXPECT_EQ(view.childAt(10, 10), view.dismissLayer());
    QTest::mouseClick(view.dismissLayer(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(view.state().keepMenu);
    EXPECT_FALSE(view.dismissLayer()->isVisible());
    EXPECT_TRUE(menuGoes(view));
    // The click closed the menu without choosing a row, so the mode is what it was before.
    EXPECT_EQ(shot.model->keepAwake().mode.get(), KeepAwakeMode::off);

    // Escape closes it too, and goes no further; without a menu it passes.
    view.setKeepMenu(true);
    // With a menu open Escape is spent on closing it, ahead of the steps that would leave a page.
    QTest::keyClick(&view, Qt::Key_Escape);
    EXPECT_FALSE(view.state().keepMenu);
    EXPECT_TRUE(menuGoes(view));
}

TEST(PopoverView, DictationIsAnnouncedThroughTheGivenAnnouncer)
{
    AppScope scope;
    ShotModel shot = ShotModel::make("test");
    auto announcer = std::make_shared<MemoryAnnouncer>();
    PopoverView::Options options;
    options.announcer = announcer;
    PopoverView view(shot.model, options);
    // The arguments are the old and the new value. From false to true is said as a start, and from
    // true to false further down as a stop.
    view.listeningChanged(false, true);
    view.missedCatch();
    view.listeningChanged(true, false);
    using Said = std::vector<std::pair<std::string, int>>;
    // The priority is compared too: the three texts go out as status messages, in the order of the
    // calls.
    EXPECT_EQ(announcer->said,
        (Said { { "Listening", Announcer::kStatus }, { "Didn't catch that", Announcer::kStatus },
            { "Stopped listening", Announcer::kStatus } }));
}

TEST(PopoverView, ANewReflectionInThePopoverLeadsToThePomodoroPage)
{
    AppScope scope;
    ShotModel shot = ShotModel::make("test");
    PopoverView view(shot.model, {});
    view.setPage(PopoverPage::journal);
    JournalEntry entry;
    entry.id = Uuid::random();
    // Set before the reflection, because the view looks at it when the reflection arrives. With
    // the notch in use the page stays where the user left it.
    shot.model->journalLink().usesNotch = true;
    shot.model->journalLink().reflection = entry;
    EXPECT_EQ(view.state().page, PopoverPage::journal); // shown in the notch
    shot.model->journalLink().usesNotch = false;
    // A new id makes this a different reflection from the one already handled, so the second
    // assignment counts as a new arrival.
    entry.id = Uuid::random();
    shot.model->journalLink().reflection = entry;
    EXPECT_EQ(view.state().page, PopoverPage::pomodoro);
}

TEST(PopoverView, AModeLinkClosesTheOpenMenuBeforeItActs)
{
    AppScope scope;
    ShotModel shot = ShotModel::make("test");
    PopoverView view(shot.model, {});
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.show();
    // Starts as true, so the check below also fails if the action is not run at all.
    bool menuOpenWhenActing = true;
    // The action reads the state at the moment it runs. That is how the test sees the order: the
    // menu has to be closed before the action is called, not after it.
    QWidget* link = view.modeLink(
        "New timer", "plus", [&] { menuOpenWhenActing = view.state().keepMenu; }, &view);
    link->show();
    view.setKeepMenu(true);
    // Opening the menu puts the dismiss layer over the rest of the popover; the link is raised to
    // lie above it.
    link->raise();
    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(5, 16));
    EXPECT_FALSE(menuOpenWhenActing);
    EXPECT_FALSE(view.state().keepMenu);
    EXPECT_EQ(link->height(), 32);
}

TEST(PopoverView, TheFocusedTimersNewLengthBecomesTheQueuedOne)
{
    AppScope scope;
    ShotModel shot = ShotModel::make("test");
    PopoverView view(shot.model, {});
    // With nothing armed yet the queued length is 300 seconds, five minutes.
    EXPECT_EQ(view.state().queuedSeconds, 300);
    // Arming the timer is all the test does; the view follows the model and needs no call of its
    // own. The length did not come from a preset, so that flag is down.
    shot.model->focused()->arm(420);
    EXPECT_EQ(view.state().queuedSeconds, 420);
    EXPECT_FALSE(view.state().lengthFromPreset);
    // While a timer runs the queued length stays.
    shot.model->startNew(60);
    shot.model->focused()->arm(90);
    // Neither the 60 of the started timer nor the 90 armed on it gets through: the queued length
    // is still the 420 from before.
    EXPECT_EQ(view.state().queuedSeconds, 420);
}

// Two one-minute rounds make "2m" on the journal page: the footer's chip
// reads the same once the second is in, without reopening the popover.
TEST(PopoverView, TheJournalChipFollowsTodaysFocusAsTheJournalPageDoes)
{
    AppScope scope;
    ShotModel shot = ShotModel::make("test");
    PopoverView view(shot.model, {});
    ASSERT_TRUE(view.journalChip());
    auto& journal = shot.model->journal();
    // Writes one finished focus round into the journal: 60 seconds long, from a minute ago until
    // now. begin and finish are joined by the timer id, so each round gets its own.
    const auto round = [&] {
        const Instant now = shot.model->clock().now();
        const Uuid timer = Uuid::random();
        journal.begin(JournalPending(
            Uuid::random(), timer, JournalKind::pomodoro, std::nullopt, 60, now - 60, now, false, JournalDevice::computer));
        journal.finish(timer, now, shot.model->calendar(), false);
    };
    const auto chipSays = [&](const QString& detail) {
        // Polls the chip and does not read it once, because its text is brought up to date by
        // events after the journal changes.
        return QTest::qWaitFor([&] { return view.journalChip()->accessibleDescription() == detail; }, 2000);
    };
    // Read before the rounds are written, to have something to compare with.
    const QString before = view.journalChip()->accessibleDescription();
    round();
    round();
    const QString expected = QString::fromStdString(
        JournalText::focusLabel(FooterContent::todayFocusSeconds(*shot.model)));
    // Guards the wait below. If the expected text were the same as the old one, the chip would
    // pass without having changed.
    EXPECT_NE(expected, before);
    EXPECT_TRUE(chipSays(expected)) << view.journalChip()->accessibleDescription().toStdString();
}

TEST(PopoverView, EachWelcomeStepAsksNoMoreHeightThanItsContentTakes)
{
    // The popover is as tall as its least height asks; a least height
    // measured with the rows' texts wrapped at their narrowest left a tall
    // blank below the welcome's step of small yeses.
    AppScope scope;
    ShotModel shot = ShotModel::make("test");
    // Makes the view show the welcome flow, which the search further down depends on.
    shot.model->onboarding().replayingIntro = true;
    // Hosted as the popover's root hosts it, and measured as the panel is.
    QWidget host;
    auto* column = new QVBoxLayout(&host);
    column->setContentsMargins(0, 0, 0, 0);
    // The host takes its size from the layout, so the height the layout asks for is the height the
    // popover would get.
    column->setSizeConstraint(QLayout::SetFixedSize);
    auto* view = new PopoverView(shot.model, {}, &host);
    column->addWidget(view);
    host.setAttribute(Qt::WA_DontShowOnScreen);
    host.show();
    QApplication::processEvents();
    auto* welcome = view->findChild<WelcomeFlow*>("welcomeFlow");
    // The welcome is looked up by its object name. The check is fatal because the loop goes
    // through the pointer.
    ASSERT_TRUE(welcome);
    for (int step = 0; step < 9; ++step) {
        SCOPED_TRACE(step);
        // Fatal as well: if a step were skipped, the heights below would be put down to the wrong
        // one.
        ASSERT_EQ(welcome->flow().step(), step);
        QApplication::sendPostedEvents();
        // Drops the sizes the layout has remembered from the step before, then works them out
        // again. Without this the comparison could use the old height.
        column->invalidate();
        column->activate();
        // The column has no margins and holds just the view, so the two heights agree unless the
        // view's least height is larger than its content needs. In that case the column's figure
        // is the larger one, and the difference is blank space.
        EXPECT_EQ(column->heightForWidth(view->width()), view->heightForWidth(view->width()));
        welcome->flow().advance();
        // Lets the flow build its next step before the loop measures it.
        QApplication::processEvents();
    }
}
