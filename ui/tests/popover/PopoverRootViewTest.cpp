/*
 * Runs the popover's root view inside the real controller and panel, from a pull on the model to
 * the confirm step or the menu. The fixture builds the model, then a controller whose root factory
 * also notes the root it made, so a test can reach the widgets in the panel. A test makes a timer
 * wait with pendingPull, opens the confirm step and then types, clicks or presses keys, and reads
 * the outcome from the model and from the controller's visibility and mode. Other tests cover the
 * panel's width, the name field's colours and when a hidden root is used again.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

#include "QtTestApplication.h"
#include "model/ModelActionRig.h"
#include "ui/controls/KitButton.h"
#include "ui/design/ThemeColors.h"
#include "ui/popover/PopoverView.h"
#include "ui/popover/PopoverWindow.h"
#include "ui/popover/PopoverController.h"
#include "ui/popover/PopoverRootView.h"
#include "ui/popover/ConfirmReleaseView.h"

using namespace bexo;
using namespace bexo::testing;

namespace {

// The popover shell's root in the real panel, after a real pull.
struct PopoverRootViewTest : QtApplicationTest {
    ModelTestRig rig;
    std::shared_ptr<TimerModel> model;
    std::unique_ptr<PopoverController> popover;
    // Not owned. The factory sets it whenever a root is built, so after a rebuild it points to the
    // new one, and it stays null until the first show.
    PopoverRootView* root = nullptr;

    void SetUp() override
    {
        model = rig.build(false);
        model->onboarding().welcomeSeen = true;
        model->onboarding().newLookNoteSeen = true;
        model->onboarding().featuresNoteSeen = true;
        // With this setting a released pull leaves its timer waiting for confirmation and does not
        // start it; pendingPull relies on that.
        model->settings().confirmOnRelease = true;
        popover = std::make_unique<PopoverController>(*model, rig.appCentre);
        popover->setRootFactory([this](const PopoverRootContext& context) {
            QWidget* view = makePopoverRoot(context);
            // The cast gives null for a root of another kind, so the tests assert root before they
            // go through it.
            root = dynamic_cast<PopoverRootView*>(view);
            return view;
        });
    }
    // The controller was built on the model and the rig's centre, and its factory writes to this
    // fixture, so it goes first, while those still exist.
    void TearDown() override { popover.reset(); }
    PopoverController::Anchor anchor()
    {
        // A callable and not a plain rectangle, since the controller asks for the anchor itself.
        // It gives the same place each time: 22 wide and 24 high at the top of the screen.
        return [] { return std::optional<QRect>(QRect(389, 0, 22, 24)); };
    }
    Uuid pendingPull(double seconds)
    {
        model->beginPull();
        model->pull(seconds);
        // The id is read while the pull is still going on; after endPull the timer is no longer
        // the pulled one but the one waiting.
        const Uuid id = *model->pullSlot();
        model->endPull(true);
        return id;
    }
    // Finds a button of the confirm step by its exact label and gives null when there is none. The
    // confirm step must be showing, because the search starts from it.
    KitButton* button(const QString& text)
    {
        for (auto* b : root->confirm()->findChildren<KitButton*>())
            if (b->label().text == text) return b;
        return nullptr;
    }
};

} // namespace

TEST_F(PopoverRootViewTest, StartNamesAndStartsThePulledTimerEvenWhenAnotherIsFocused)
{
    const Uuid other = model->focusedID.get();
    const Uuid pulled = pendingPull(300);
    ASSERT_NE(pulled, other);
    // The focus is moved away from the pulled timer on purpose. If Start worked on the focused
    // timer, the wrong one would run and take the name.
    model->focusedID = other;
    popover->showConfirm(300, anchor());
    ASSERT_TRUE(root && root->confirm());
    // The confirm step has a narrower panel than the menu, 272 against 360.
    EXPECT_EQ(popover->panel()->width(), 272);

    QTest::keyClicks(root->confirm()->nameField(), "Tea");
    ASSERT_TRUE(button("Start"));
    QTest::mouseClick(button("Start"), Qt::LeftButton);
    EXPECT_EQ(model->slot(pulled)->phase.get(), TimerPhase::running);
    EXPECT_EQ(model->slot(pulled)->name.get(), "Tea");
    // The focused idle timer did not start (starting prunes idle rows).
    for (const auto& slot : model->slots.get())
        if (slot->id != pulled) {
            EXPECT_NE(slot->phase.get(), TimerPhase::running);
        }
    EXPECT_FALSE(popover->isVisible());
    EXPECT_EQ(popover->mode(), PopoverRootMode::menu());
}

TEST_F(PopoverRootViewTest, WhenThePulledTimerIsGoneStartTakesTheCancelPath)
{
    const Uuid pulled = pendingPull(300);
    popover->showConfirm(300, anchor());
    ASSERT_TRUE(root && root->confirm());
    // Removed after the step is showing, so Start is pressed for a timer that has gone in the
    // meantime. The step then has nothing to start and ends like Cancel: hidden, with nothing
    // waiting and nothing running.
    model->removeSlot(pulled, false);
    ASSERT_TRUE(button("Start"));
    QTest::mouseClick(button("Start"), Qt::LeftButton);
    EXPECT_FALSE(popover->isVisible());
    EXPECT_FALSE(model->confirmSlot());
    for (const auto& slot : model->slots.get()) EXPECT_NE(slot->phase.get(), TimerPhase::running);
}

TEST_F(PopoverRootViewTest, TheMenuFillsThePanelAtItsWidth)
{
    popover->showMenu(anchor());
    ASSERT_TRUE(root && root->menu());
    EXPECT_EQ(popover->panel()->width(), 360);
    // The height follows the content, so just a lower bound is checked, while the width is exact.
    EXPECT_GT(popover->panel()->height(), 200);
}

TEST_F(PopoverRootViewTest, ReturnStartsAndEscapeOrCancelDropTheWaitingTimer)
{
    // Return in the name field does what Start does.
    Uuid pulled = pendingPull(45);
    popover->showConfirm(45, anchor());
    ASSERT_TRUE(root && root->confirm());
    QLineEdit* name = root->confirm()->nameField();
    EXPECT_EQ(name->placeholderText(), "Name");
    EXPECT_TRUE(name->text().isEmpty());
    QTest::keyClicks(name, "Eggs");
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(model->slot(pulled)->phase.get(), TimerPhase::running);
    EXPECT_EQ(model->slot(pulled)->name.get(), "Eggs");
    EXPECT_FALSE(popover->isVisible());
    // The started timer is stopped again, because the loop below checks that no slot is running
    // and would otherwise trip over this one.
    model->stop(pulled);

    // Escape in the field, and the Cancel button: nothing starts, the
    // waiting timer is dropped and the panel hides.
    for (const bool escape : { true, false }) {
        pulled = pendingPull(120);
        popover->showConfirm(120, anchor());
        ASSERT_TRUE(root && root->confirm());
        // A new step starts with an empty name.
        EXPECT_TRUE(root->confirm()->nameField()->text().isEmpty());
        if (escape)
            QTest::keyClick(root->confirm()->nameField(), Qt::Key_Escape);
        else
            QTest::mouseClick(button("Cancel"), Qt::LeftButton);
        // The printed flag tells the two ways apart: 1 is Escape, 0 is the Cancel button.
        EXPECT_FALSE(popover->isVisible()) << escape;
        EXPECT_FALSE(model->confirmSlot()) << escape;
        for (const auto& slot : model->slots.get()) EXPECT_NE(slot->phase.get(), TimerPhase::running) << escape;
    }
}

TEST_F(PopoverRootViewTest, TheNameFieldTakesTheColoursOfTheSchemeItIsDrawnIn)
{
    // Built on its own, without the controller, with both callbacks left empty: nothing is started
    // or cancelled here.
    ConfirmReleaseView view(300, model, {}, {});
    ConfirmNameField* name = view.nameField();
    ThemeColors::setAppearance(&view, Appearance::light);
    // The field takes its colours when it is drawn, so grab() forces a drawing before the palette
    // is read. Without it the palette could still hold the colours of an earlier scheme.
    name->grab();
    EXPECT_EQ(name->palette().color(QPalette::Text), QColor(0x24, 0x18, 0x2F));
    EXPECT_EQ(name->palette().color(QPalette::PlaceholderText), QColor(0x6E, 0x60, 0x78));
    // Switched to dark while the step shows: the next drawing follows.
    ThemeColors::setAppearance(&view, Appearance::dark);
    name->grab();
    EXPECT_EQ(name->palette().color(QPalette::Text), QColor(0xFB, 0xF3, 0xEA));
    EXPECT_EQ(name->palette().color(QPalette::PlaceholderText), QColor(0xA6, 0x98, 0xB3));
}

TEST_F(PopoverRootViewTest, AMenuAtRestServesTheNextOpenAndOneThatMovedOnIsBuiltAgain)
{
    int built = 0;
    // Replaces the factory from SetUp with one that also counts, so reuse shows as a count that
    // stands still.
    popover->setRootFactory([this, &built](const PopoverRootContext& context) {
        ++built;
        QWidget* view = makePopoverRoot(context);
        root = dynamic_cast<PopoverRootView*>(view);
        return view;
    });
    // Offers the controller a way to take the old root again. It decides on each show whether the
    // kept view may serve or the factory has to run.
    popover->setRootReuse(reusePopoverRoot);
    popover->showMenu(anchor());
    ASSERT_TRUE(root && root->menu());
    // Kept for comparison. Once the second build has happened the test goes through root, since
    // this pointer belongs to the replaced view.
    PopoverRootView* first = root;
    EXPECT_FALSE(first->menu()->showsWaterHint());
    popover->hide();

    // Opened again, the same view serves and does what appearing does.
    rig.reminders->waterHint = true;
    popover->showMenu(anchor());
    // Still 1 after the second opening, and yet the hint was taken, so the reused view ran its
    // appearing steps again.
    EXPECT_EQ(built, 1);
    EXPECT_EQ(root, first);
    EXPECT_TRUE(first->menu()->showsWaterHint());
    EXPECT_FALSE(rig.reminders->waterHint) << "taken once, as a fresh view takes it";
    popover->hide();

    // A page the user moved to is not where a fresh view opens.
    first->menu()->setPage(PopoverPage::settings);
    popover->hide();
    popover->showMenu(anchor());
    EXPECT_EQ(built, 2);
    ASSERT_TRUE(root && root->menu());
    // With no timer running a fresh menu opens here, not on the settings page the old view was
    // left on.
    EXPECT_EQ(root->menu()->state().page, PopoverPage::pomodoro);
    popover->hide();

    // A confirm step has a root of its own, and the menu after it is new.
    pendingPull(120);
    popover->showConfirm(120, anchor());
    EXPECT_EQ(built, 3);
    EXPECT_TRUE(root->confirm());
    popover->hide();
    popover->showMenu(anchor());
    // The builds add up as one for the first two openings, a second after the move to settings, a
    // third for the confirm step and a fourth for the menu after it.
    EXPECT_EQ(built, 4);
    EXPECT_TRUE(root->menu());
}
