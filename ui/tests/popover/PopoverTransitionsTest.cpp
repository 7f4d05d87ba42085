// The popover's page and menu changes fade, except with reduced motion
// and in still pictures.

#include <gtest/gtest.h>

#include <optional>

#include <QApplication>
#include <QTest>

#include "QtTestApplication.h"
#include "app/services/AppNotificationCenter.h"
#include "ui/design/DrawPreferences.h"
#include "ui/design/StillPicture.h"
#include "ui/popover/PopoverView.h"
#include "ui/popover/PopoverTransitions.h"
#include "ui/popover/KeepAwakeMenuView.h"
#include "ui/testkit/ShotModel.h"

using namespace bexo;
using bexo::testing::AppScope;

namespace {

// Pictures laid over the view: the old page fading out.
int fadingPictures(const PopoverView& view)
{
    int count = 0;
    // Looks at direct children alone, and asks for both marks: a picture lets the mouse through
    // and carries a graphics effect. Either mark by itself could belong to an ordinary widget.
    for (const QWidget* child : view.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->testAttribute(Qt::WA_TransparentForMouseEvents) && child->graphicsEffect()) ++count;
    return count;
}

void show(PopoverView& view)
{
    // Qt treats the view as shown, so isVisible() and layout work, but no window reaches the
    // screen. The events are then run so that the first layout is done.
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.show();
    QApplication::processEvents();
}

} // namespace

TEST(PopoverTransitions, APageChangeFadesTheOldPageOutAndTheMenuInAndOut)
{
    AppScope scope;
    ShotModel shot = ShotModel::make("test");
    PopoverView view(shot.model, {});
    // Set explicitly, so that the setting of the machine running the test does not decide whether
    // anything fades.
    DrawPreferences::setFlag(&view, DrawPreferences::Flag::reduceMotion, false);
    show(view);

    view.setPage(PopoverPage::journal);
    EXPECT_EQ(fadingPictures(view), 1);
    // Runs events until the picture is gone and returns as soon as it is; 2000 milliseconds is the
    // limit, not the expected length.
    EXPECT_TRUE(QTest::qWaitFor([&] { return fadingPictures(view) == 0; }, 2000));

    view.setPage(PopoverPage::pomodoro);
    QApplication::processEvents();
    view.setKeepMenu(true);
    EXPECT_TRUE(view.keepMenu()->isVisible());
    EXPECT_TRUE(PopoverTransitions::fading(*view.keepMenu()));
    view.setKeepMenu(false);
    // Still on screen while it fades, then gone.
    EXPECT_TRUE(view.keepMenu()->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !view.keepMenu()->isVisible(); }, 2000));
    // Opened again while fading out, it comes back and stays.
    view.setKeepMenu(true);
    // Closed and opened again with no events in between, so the fade-out has just begun when it is
    // turned round.
    view.setKeepMenu(false);
    view.setKeepMenu(true);
    // Waits for the fade to finish before looking. A fade-out that was left running would hide the
    // menu at its end, and the check below would catch it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !PopoverTransitions::fading(*view.keepMenu()); }, 2000));
    EXPECT_TRUE(view.keepMenu()->isVisible());
}

TEST(PopoverTransitions, ReducedMotionAndStillPicturesChangeAtOnce)
{
    AppScope scope;
    ShotModel shot = ShotModel::make("test");
    PopoverView calm(shot.model, {});
    // The two views reach the same result for different reasons: this one through the
    // reduced-motion flag, the other through the still picture in its options, with its flag left
    // alone.
    DrawPreferences::setFlag(&calm, DrawPreferences::Flag::reduceMotion, true);
    PopoverView::Options options;
    options.still = std::make_shared<StillPicture>(StillPicture { .page = "keep" });
    PopoverView pictured(shot.model, options);
    for (PopoverView* view : { &calm, &pictured }) {
        show(*view);
        view->setPage(PopoverPage::journal);
        EXPECT_EQ(fadingPictures(*view), 0);
        view->setPage(PopoverPage::pomodoro);
        QApplication::processEvents();
        view->setKeepMenu(true);
        EXPECT_TRUE(view->keepMenu()->isVisible());
        EXPECT_FALSE(PopoverTransitions::fading(*view->keepMenu()));
        view->setKeepMenu(false);
        // Checked without waiting: with no fade the menu is hidden by the time the call returns.
        EXPECT_FALSE(view->keepMenu()->isVisible());
    }
}

TEST(PopoverTransitions, TheChipsAndTheOpeningPageChangeAtOnce)
{
    AppScope scope;
    ShotModel shot = ShotModel::make("test");
    shot.model->onboarding().welcomeSeen = true;
    shot.model->onboarding().newLookWelcomeSeen = true;
    shot.model->onboarding().newLookNoteSeen = true;
    shot.model->onboarding().featuresNoteSeen = true;
    auto notifications = std::make_shared<AppNotificationCenter>();
    PopoverView::Options options;
    options.notifications = notifications;
    PopoverView view(shot.model, options);
    // Motion is allowed here, so the changes that come at once do so because of how they were
    // asked for, not because fading is off.
    DrawPreferences::setFlag(&view, DrawPreferences::Flag::reduceMotion, false);
    show(view);
    ASSERT_EQ(view.state().page, PopoverPage::pomodoro);

    // A running timer: the panel's "open" note moves to the timers page.
    shot.model->startNew(300);
    QApplication::processEvents();
    notifications->post(AppNotificationNames::openPomodoro);
    // Read straight after the post with no events run, so the view must act on the note within the
    // call.
    EXPECT_EQ(view.state().page, PopoverPage::timers);
    EXPECT_EQ(fadingPictures(view), 0);
    QApplication::processEvents();

    // The keep-awake chip shows its menu at once; a click beside it fades
    // it out.
    ASSERT_TRUE(view.keepChip());
    QTest::mouseClick(view.keepChip(), Qt::LeftButton);
    EXPECT_TRUE(view.keepMenu()->isVisible());
    // The chip differs from a direct setKeepMenu(true), which fades the menu in. Closing by a
    // click beside it still fades.
    EXPECT_FALSE(PopoverTransitions::fading(*view.keepMenu()));
    QTest::mouseClick(view.dismissLayer(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(PopoverTransitions::fading(*view.keepMenu()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !view.keepMenu()->isVisible(); }, 2000));

    ASSERT_TRUE(view.journalChip());
    QTest::mouseClick(view.journalChip(), Qt::LeftButton);
    EXPECT_EQ(view.state().page, PopoverPage::journal);
    // The same page change through setPage would leave one picture here.
    EXPECT_EQ(fadingPictures(view), 0);
}
