/*
 * Drives the popover's confirm step and menu through a real controller and model, checking the
 * outcome on both. The fixture's root factory keeps a pointer to the view the controller shows, so
 * tests can type and click in it. A confirm test first makes a pending pull, then opens the
 * confirm step, then clicks Start; the menu test needs no pull.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

#include "QtTestApplication.h"
#include "model/ModelActionRig.h"
#include "ui/controls/SoftButton.h"
#include "ui/popover/ChromeMenuView.h"
#include "ui/popover/ChromePanel.h"
#include "ui/popover/ChromePopoverController.h"
#include "ui/popover/ChromeRootView.h"
#include "ui/popover/ConfirmReleaseView.h"

using namespace bexo;
using namespace bexo::testing;

namespace {

// The popover shell's root in the real panel, after a real pull.
struct ChromeRootViewTest : QtApplicationTest {
    ModelTestRig rig;
    std::shared_ptr<TimerModel> model;
    std::unique_ptr<ChromePopoverController> chrome;
    // Null until a show call makes the controller run the root factory, and null too if the built
    // view is of another type, so tests assert it before use.
    ChromeRootView* root = nullptr;

    void SetUp() override
    {
        model = rig.build(false);
        model->welcomeSeen = true;
        model->whatsNewSoftSeen = true;
        model->whatsNew021Seen = true;
        model->confirmOnRelease = true;
        chrome = std::make_unique<ChromePopoverController>(*model, rig.appCentre);
        chrome->setRootFactory([this](const ChromeRootContext& context) {
            QWidget* view = makeChromeRoot(context);
            root = dynamic_cast<ChromeRootView*>(view);
            return view;
        });
    }
    // The controller was built on a reference to the model, so it goes while the model and rig
    // still stand.
    void TearDown() override { chrome.reset(); }
    ChromePopoverController::Anchor anchor()
    {
        return [] { return std::optional<QRect>(QRect(389, 0, 22, 24)); };
    }
    // Reads the id between pull and endPull, while the pull is still under way; confirmOnRelease,
    // set in SetUp, leaves the released timer waiting.
    Uuid pendingPull(double seconds)
    {
        model->beginPull();
        model->pull(seconds);
        const Uuid id = *model->pullSlotID;
        model->endPull(true);
        return id;
    }
    // Matches the exact label among the confirm view's buttons and gives null when none fits; root
    // and its confirm view must exist.
    SoftButton* button(const QString& text)
    {
        for (auto* b : root->confirm()->findChildren<SoftButton*>())
            if (b->label().text == text) return b;
        return nullptr;
    }
};

} // namespace

TEST_F(ChromeRootViewTest, StartNamesAndStartsThePulledTimerEvenWhenAnotherIsFocused)
{
    const Uuid other = model->focusedID.get();
    const Uuid pulled = pendingPull(300);
    ASSERT_NE(pulled, other);
    // Moves the focus off the pulled timer, so a Start that went by focus would run the wrong one.
    model->focusedID = other;
    chrome->showConfirm(300, anchor());
    ASSERT_TRUE(root && root->confirm());
    EXPECT_EQ(chrome->panel()->width(), 272);

    QTest::keyClicks(root->confirm()->nameField(), "Tea");
    ASSERT_TRUE(button("Start"));
    QTest::mouseClick(button("Start"), Qt::LeftButton);
    EXPECT_EQ(model->slot(pulled)->phase.get(), TimerPhase::running);
    EXPECT_EQ(model->slot(pulled)->name.get(), "Tea");
    // The focused idle timer did not start (starting prunes idle rows).
    for (const auto& slot : model->slots.get())
        if (slot->id != pulled) EXPECT_NE(slot->phase.get(), TimerPhase::running);
    EXPECT_FALSE(chrome->isVisible());
    EXPECT_EQ(chrome->mode(), ChromeRootMode::menu());
}

TEST_F(ChromeRootViewTest, WhenThePulledTimerIsGoneStartTakesTheCancelPath)
{
    const Uuid pulled = pendingPull(300);
    chrome->showConfirm(300, anchor());
    ASSERT_TRUE(root && root->confirm());
    // Removed only after the confirm step is open, so the click on Start finds its timer gone.
    model->removeSlot(pulled, false);
    ASSERT_TRUE(button("Start"));
    QTest::mouseClick(button("Start"), Qt::LeftButton);
    EXPECT_FALSE(chrome->isVisible());
    EXPECT_FALSE(model->confirmSlotID);
    for (const auto& slot : model->slots.get()) EXPECT_NE(slot->phase.get(), TimerPhase::running);
}

TEST_F(ChromeRootViewTest, TheMenuFillsThePanelAtItsWidth)
{
    chrome->showMenu(anchor());
    ASSERT_TRUE(root && root->menu());
    EXPECT_EQ(chrome->panel()->width(), 360);
    EXPECT_GT(chrome->panel()->height(), 200);
}
