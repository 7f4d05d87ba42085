// The journal's views on the popover's home page: the intention field in
// the idle Pomodoro set-up, the reflection card while a reflection waits.

#include <gtest/gtest.h>

#include <QApplication>

#include "QtTestApplication.h"
#include "core/journal/JournalPending.h"
#include "core/journal/center/JournalCenter.h"
#include "ui/journal/IntentionFieldView.h"
#include "ui/journal/ReflectionCardView.h"
#include "ui/popover/PopoverView.h"
#include "ui/testkit/ShotModel.h"

using namespace bexo;
using namespace bexo::testing;

namespace {

// The model is declared before the view, so the view is destroyed first, while the model it was
// built on still exists.
struct HomePageJournalTest : QtApplicationTest {
    ShotModel shot = ShotModel::make("test.home.journal", true);
    std::unique_ptr<PopoverView> view;

    void open()
    {
        view = std::make_unique<PopoverView>(shot.model, PopoverView::Options {});
        view->setAttribute(Qt::WA_DontShowOnScreen);
        view->show();
        settle();
    }
    // Runs a fixed number of event loop passes, so work that one pass posts can be handled in a
    // later one.
    void settle()
    {
        for (int i = 0; i < 12; ++i) QApplication::processEvents();
    }
    // findChildren returns hidden widgets too, so the count tests each with isVisibleTo, which
    // judges visibility relative to the popover.
    template <class T> int shown() const
    {
        int count = 0;
        for (T* widget : view->findChildren<T*>())
            if (widget->isVisibleTo(view.get())) ++count;
        return count;
    }
};

} // namespace

TEST_F(HomePageJournalTest, TheIdlePomodoroHasTheIntentionFieldAndAPendingReflectionItsCard)
{
    open();
    ASSERT_EQ(view->state().page, PopoverPage::pomodoro);
    EXPECT_EQ(shown<IntentionFieldView>(), 1);
    EXPECT_EQ(shown<ReflectionCardView>(), 0);

    const Uuid id = Uuid::random();
    const Instant now = shot.model->clock().now();
    // Presenting a reflection takes a finished entry: the session is begun as pending, running
    // from now - 1500 to now, then finished under the same id, and the result is handed on.
    shot.model->journal().begin(JournalPending(
        id, id, JournalKind::pomodoro, std::string("Write"), 1500, now - 1500, now, false, JournalDevice::computer));
    shot.model->journalLink().presentReflection(*shot.model->journal().finish(id, now, shot.model->calendar(), false));
    settle();
    ASSERT_EQ(shown<ReflectionCardView>(), 1);

    view->findChild<ReflectionCardView*>()->skip();
    settle();
    EXPECT_EQ(shown<ReflectionCardView>(), 0);
}
