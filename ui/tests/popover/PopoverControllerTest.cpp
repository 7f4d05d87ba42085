#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QVBoxLayout>
#include <QScreen>
#include <QScrollArea>
#include <QMenu>
#include <QTest>

#include "QtTestApplication.h"
#include "app/tray/PopoverLayout.h"
#include "model/ModelActionRig.h"
#include "ui/popover/HomePage.h"
#include "ui/popover/PopoverRootView.h"
#include "ui/popover/PopoverWindow.h"
#include "ui/popover/PopoverController.h"
#include "ui/water/DrinkMenu.h"

using namespace bexo;
using namespace bexo::testing;

namespace {

struct PopoverControllerTest : QtApplicationTest {
    ModelTestRig rig;
    std::shared_ptr<TimerModel> model;
    std::unique_ptr<PopoverController> popover;
    std::vector<std::string> posted;
    std::vector<Subscription> observers;
    std::vector<PopoverRootContext> roots;
    std::function<void(QPoint)> outsideClick;
    // A status item in the middle of the top edge.
    QRect item { 389, 0, 22, 24 };

    void SetUp() override
    {
        model = rig.build(false);
        model->onboarding().welcomeSeen = true;
        model->onboarding().newLookNoteSeen = true;
        model->onboarding().featuresNoteSeen = true;
        model->settings().confirmOnRelease = true;
        for (const char* name : { "vesk.openPomodoro", "vesk.popoverWillHide", "vesk.showSettings" })
            observers.push_back(
                rig.appCentre->observe(name, [this, name](const AppNotification&) { posted.push_back(name); }));
        popover = std::make_unique<PopoverController>(*model, rig.appCentre);
        popover->setRootFactory([this](const PopoverRootContext& context) {
            roots.push_back(context);
            return makeEmptyPopoverRoot(context);
        });
        popover->watchOutsideClicks = [this](std::function<void(QPoint)> report) {
            outsideClick = std::move(report);
            return Subscription([this] { outsideClick = nullptr; });
        };
    }
    void TearDown() override { popover.reset(); }
    PopoverController::Anchor anchor()
    {
        return [this] { return std::optional<QRect>(item); };
    }
    // A pull that now waits for confirmation in the popover.
    Uuid pendingPull()
    {
        model->beginPull();
        model->pull(120);
        const Uuid id = *model->pullSlot();
        model->endPull(true);
        return id;
    }
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QCoreApplication::sendEvent(popover->panel(), &press);
    }
};

} // namespace

TEST_F(PopoverControllerTest, MenuOpensUnderTheItemAtItsWidth)
{
    popover->showMenu(anchor());
    ASSERT_TRUE(popover->isVisible());
    EXPECT_EQ(posted, std::vector<std::string> { "vesk.openPomodoro" });
    const QRect frame = popover->panel()->geometry();
    EXPECT_EQ(frame.width(), 360);
    EXPECT_EQ(frame.top(), item.bottom() + 1 + 6);
    EXPECT_EQ(frame.x(), item.x() + 11 - 180);
    EXPECT_EQ(frame.height(), 160); // the empty root's height
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_FALSE(roots.back().mode.isConfirm());

    // An open panel stays where it opened while the item moves: a click in
    // it never lands beside it.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    item = QRect(screen.right() - 10, 0, 10, 24);
    popover->layout(0);
    EXPECT_EQ(popover->panel()->geometry(), frame);
    // Opened again near the right edge, it shifts left, 8 from the edge.
    popover->hide();
    popover->showMenu(anchor());
    EXPECT_EQ(popover->panel()->geometry().right(), screen.right() - 8);
}

TEST_F(PopoverControllerTest, WithoutAnItemItHangsFromTheHostsPlaceOrUnderTheTopEdge)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const PopoverController::Anchor none = [] { return std::optional<QRect>(); };
    // The place a panel host passed with its click.
    popover->setHostPlace(QPoint(300, screen.top() + 200));
    popover->showMenu(none);
    QRect frame = popover->panel()->geometry();
    EXPECT_EQ(frame.x() + frame.width() / 2, 300);
    EXPECT_GE(frame.top(), screen.top() + 200);
    popover->hide();
    // No place (a hot key, the command line): under the top edge at the right.
    popover->showMenu(none);
    frame = popover->panel()->geometry();
    EXPECT_EQ(frame.right(), screen.right() - 8);
    EXPECT_EQ(frame.top(), screen.top() + 6);
}

TEST_F(PopoverControllerTest, AContentWiderThanTheMenuStaysEightPointsInsideTheScreen)
{
    // A content that cannot shrink to the menu's width, as the welcome's
    // widest step.
    popover->setRootFactory([](const PopoverRootContext&) {
        auto* wide = new QWidget;
        wide->setMinimumSize(556, 400);
        return wide;
    });
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const QRect at : { QRect(screen.right() - 30, 0, 22, 24), QRect(screen.left() + 4, 0, 22, 24) }) {
        item = at;
        popover->showMenu(anchor());
        QApplication::processEvents();
        const QRect frame = popover->panel()->geometry();
        EXPECT_GE(frame.width(), 556) << at.x();
        EXPECT_LE(frame.right(), screen.right() - 8) << at.x();
        EXPECT_GE(frame.left(), screen.left() + 8) << at.x();
        popover->hide();
    }
}

TEST_F(PopoverControllerTest, TheDisplayedPanelFollowsItsContentsHeightWithoutBeingAsked)
{
    // A content that shrinks on its own, as the home page does when a saved
    // reflection's card goes, and grows again, as the journal's
    // achievements do.
    QPointer<QWidget> card;
    popover->setRootFactory([&card](const PopoverRootContext&) {
        auto* root = new QWidget;
        auto* column = new QVBoxLayout(root);
        column->setSizeConstraint(QLayout::SetFixedSize);
        column->setContentsMargins(0, 0, 0, 0);
        card = new QWidget(root);
        card->setFixedSize(360, 420);
        column->addWidget(card);
        return root;
    });
    const auto settled = [this](int height) {
        for (int turn = 0; turn < 20 && popover->panel()->height() != height; ++turn) {
            QApplication::processEvents();
            QCoreApplication::sendPostedEvents();
        }
        return popover->panel()->height();
    };
    popover->reduceMotion = [] { return true; };
    popover->showMenu(anchor());
    EXPECT_EQ(settled(420), 420);
    ASSERT_TRUE(card);
    card->setFixedHeight(240);
    EXPECT_EQ(settled(240), 240) << "the panel kept its height with empty bands";
    card->setFixedHeight(380);
    EXPECT_EQ(settled(380), 380);
}

namespace {

// A content that counts how often the panel asks its size.
class MeasuredContent : public QWidget {
public:
    mutable int asked = 0;
    int height = 300;
    QSize sizeHint() const override
    {
        ++asked;
        return QSize(360, height);
    }
};

} // namespace

// A tick of a running timer changes no content's size: the open panel
// measures nothing; a content that asks for another size is followed.
TEST_F(PopoverControllerTest, TicksMeasureNothingAndAContentsNewSizeIsFollowed)
{
    QPointer<MeasuredContent> content;
    popover->setRootFactory([&content](const PopoverRootContext&) {
        content = new MeasuredContent;
        return content.data();
    });
    popover->reduceMotion = [] { return true; };
    const auto slot = addSlot(*model, *rig.clock, TimerPhase::running, 600);
    popover->showMenu(anchor());
    const auto settle = [] {
        for (int turn = 0; turn < 5; ++turn) {
            QApplication::processEvents();
            QCoreApplication::sendPostedEvents();
        }
    };
    settle();
    ASSERT_TRUE(content);
    ASSERT_EQ(popover->panel()->height(), 300);
    const int asked = content->asked;
    for (int i = 0; i < 8; ++i) {
        rig.clock->advance(0.25);
        model->tick();
        settle();
    }
    EXPECT_EQ(content->asked, asked) << "ticks measured the panel";
    content->height = 340;
    content->updateGeometry();
    for (int turn = 0; turn < 20 && popover->panel()->height() != 340; ++turn) settle();
    EXPECT_EQ(popover->panel()->height(), 340);
    EXPECT_EQ(slot->phase.get(), TimerPhase::running);
}

TEST_F(PopoverControllerTest, ConfirmIsNarrowAndItsDismissalDropsThePendingTimer)
{
    const Uuid pulled = pendingPull();
    popover->showConfirm(120, anchor());
    EXPECT_EQ(popover->panel()->width(), 272);
    EXPECT_TRUE(roots.back().mode == PopoverRootMode::confirm(120));
    key(Qt::Key_Escape);
    EXPECT_FALSE(popover->isVisible());
    EXPECT_FALSE(model->slot(pulled));
    EXPECT_FALSE(model->confirmSlot());
    EXPECT_EQ(posted.back(), "vesk.popoverWillHide");
}

TEST_F(PopoverControllerTest, ControlCommaOpensTheSettings)
{
    popover->showMenu(anchor());
    key(Qt::Key_Comma, Qt::ControlModifier);
    EXPECT_EQ(posted.back(), "vesk.showSettings");

    const Uuid pulled = pendingPull();
    popover->showConfirm(120, anchor());
    const std::size_t built = roots.size();
    key(Qt::Key_Comma, Qt::ControlModifier);
    // The confirm step turns into the menu opened on its settings.
    EXPECT_FALSE(popover->mode().isConfirm());
    ASSERT_EQ(roots.size(), built + 1);
    EXPECT_TRUE(roots.back().startOnSettings);
    EXPECT_FALSE(roots.back().mode.isConfirm());
    EXPECT_EQ(popover->panel()->width(), 360);
    EXPECT_FALSE(model->slot(pulled));
    EXPECT_TRUE(popover->isVisible());
}

TEST_F(PopoverControllerTest, PanelKeys)
{
    using K = PopoverWindow::KeyAction;
    EXPECT_EQ(PopoverWindow::keyAction(Qt::Key_Escape, Qt::NoModifier), K::cancel);
    EXPECT_EQ(PopoverWindow::keyAction(Qt::Key_Comma, Qt::ControlModifier), K::settings);
    EXPECT_EQ(PopoverWindow::keyAction(Qt::Key_Comma, Qt::ControlModifier | Qt::ShiftModifier), K::none);
    EXPECT_EQ(PopoverWindow::keyAction(Qt::Key_Comma, Qt::NoModifier), K::none);
    EXPECT_EQ(PopoverWindow::keyAction(Qt::Key_A, Qt::ControlModifier), K::none);
    EXPECT_EQ(PopoverWindow::keyAction(Qt::Key_Return, Qt::NoModifier), K::confirm);
    EXPECT_EQ(PopoverWindow::keyAction(Qt::Key_Enter, Qt::KeypadModifier), K::confirm);
    EXPECT_EQ(PopoverWindow::keyAction(Qt::Key_Return, Qt::ShiftModifier), K::none);
}

TEST_F(PopoverControllerTest, ReturnWithNothingFocusedStartsThePomodoroOfTheHomePage)
{
    popover->setRootFactory(makePopoverRoot);
    popover->showMenu(anchor());
    for (int i = 0; i < 12; ++i) QApplication::processEvents();
    auto homes = popover->panel()->findChildren<HomePage*>();
    ASSERT_EQ(homes.size(), 1);
    ASSERT_TRUE(homes.front()->startPomodoroButton());
    ASSERT_TRUE(homes.front()->startPomodoroButton()->isVisible());
    if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
    ASSERT_FALSE(model->glanceLive());

    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(popover->panel(), &press);
    const auto live = model->glanceLive();
    ASSERT_TRUE(live);
    EXPECT_TRUE(live->pomodoroActive.get());
    EXPECT_EQ(live->phase.get(), TimerPhase::running);
}

TEST_F(PopoverControllerTest, ClicksOutsideThePanelAndTheItemCloseIt)
{
    popover->showMenu(anchor());
    ASSERT_TRUE(outsideClick);
    const auto click = [this](QPoint at) {
        auto report = outsideClick; // the watcher may go while it reports
        report(at);
    };
    click(popover->panel()->geometry().center());
    EXPECT_TRUE(popover->isVisible());
    click(item.center());
    EXPECT_TRUE(popover->isVisible());
    click(QPoint(5, 500));
    EXPECT_FALSE(popover->isVisible());
    EXPECT_FALSE(outsideClick); // the watcher went with the panel

    // A press in another window of the application closes it too.
    popover->showMenu(anchor());
    QWidget other;
    other.setGeometry(0, 300, 100, 100);
    other.show();
    QMouseEvent press(
        QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 305), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&other, &press);
    EXPECT_FALSE(popover->isVisible());
}

// A drink logged from a submenu of the drink menu, which stands beside the
// panel, leaves the panel open as the menu's other entries do; a press in
// another window still closes it.
TEST_F(PopoverControllerTest, APickInTheDrinkMenusSubmenuBesideThePanelKeepsItOpen)
{
    popover->showMenu(anchor());
    ASSERT_TRUE(popover->isVisible());
    int logged = 0;
    std::unique_ptr<QMenu> menu(DrinkMenu::make(
        { DrinkMenuItem { "Bottle", { DrinkMenuItem { "1/2", {}, [&logged] { ++logged; } } }, [] {} } }));
    ASSERT_EQ(menu->actions().size(), 1);
    QMenu* sub = menu->actions().front()->menu();
    ASSERT_TRUE(sub);
    const QRect panel = popover->panel()->frameGeometry();
    sub->popup(QPoint(panel.right() + 20, panel.top() + 40));
    ASSERT_TRUE(sub->isVisible());
    ASSERT_FALSE(panel.contains(sub->geometry().center()));
    QAction* half = sub->actions().last();
    const QPoint at = sub->actionGeometry(half).center();
    QTest::mouseClick(sub, Qt::LeftButton, {}, at);
    EXPECT_EQ(logged, 1);
    EXPECT_TRUE(popover->isVisible()) << "the pick in the submenu closed the popover";
}

// Eight timers in the shell's own root: the panel stops at its cap (the
// screen's room up to 600) and the other timers' list takes all of what the
// cards, the water row and the footer leave, not a row and a half.
TEST_F(PopoverControllerTest, ALongListOfOtherTimersFillsThePanelToItsCap)
{
    for (int i = 0; i < 8; ++i) model->startNew(60.0 * (i + 1));
    popover->setRootFactory(makePopoverRoot);
    popover->reduceMotion = [] { return true; };
    popover->showMenu(anchor());
    const double visible = QGuiApplication::primaryScreen()->availableGeometry().height();
    const int room = int(std::min(visible - 40, 600.0));
    for (int turn = 0; turn < 40 && popover->panel()->height() != room; ++turn) {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents();
    }
    auto* home = popover->panel()->findChild<HomePage*>();
    ASSERT_TRUE(home);
    ASSERT_TRUE(home->list());
    EXPECT_EQ(popover->panel()->height(), room);
    // The panel is the content's height: nothing below the footer is blank.
    QWidget* root = popover->panel()->findChild<PopoverRootView*>();
    ASSERT_TRUE(root);
    EXPECT_NEAR(root->sizeHint().height(), room, 1);
    EXPECT_LT(home->list()->height(), home->list()->widget()->sizeHint().height());
    EXPECT_GT(home->list()->height(), 64) << "the list shrank to its floor";
}

TEST_F(PopoverControllerTest, OnboardingKeepsThePanelUp)
{
    popover->showMenu(anchor());
    model->onboarding().welcomeSeen = false;
    model->onboarding().newLookNoteSeen = false;
    ASSERT_TRUE(model->onboarding().showsWelcomeCard() || model->onboarding().showsWhatsNew());
    popover->hide();
    EXPECT_TRUE(popover->isVisible());
    model->onboarding().replayingIntro = true;
    popover->hide();
    EXPECT_FALSE(popover->isVisible());
}

TEST_F(PopoverControllerTest, RevealBringsTheMenuBackWithoutRebuilding)
{
    const Uuid pulled = pendingPull();
    popover->showConfirm(120, anchor());
    const std::size_t built = roots.size();
    popover->revealMenu(anchor());
    EXPECT_EQ(roots.size(), built);
    EXPECT_FALSE(popover->mode().isConfirm());
    EXPECT_TRUE(model->slot(pulled)); // the confirmation is not dropped
    EXPECT_EQ(popover->panel()->width(), 360);
}
