/*
 * Exercises the journal page alone and inside the popover, feeding it finished entries through the
 * model's journal and reading back its title, streak chip, lists and geometry. Navigation is a
 * small state machine: the chip and the earlier list lead away from today, back returns there, and
 * back from today or from a day the host opened calls the host's onBack. Layout tests compare the
 * scrolling form with the expanded one. The text language is process-wide state, so tests that
 * change it must set it back.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include "QtTestApplication.h"
#include "core/foundation/Clock.h"
#include "core/journal/JournalDay.h"
#include "core/journal/JournalPending.h"
#include "core/journal/center/JournalCenter.h"
#include "core/text/TextLookup.h"
#include "ui/journal/JournalEarlierList.h"
#include "ui/journal/JournalWeekBars.h"
#include "ui/journal/JournalPage.h"
#include "ui/popover/PopoverView.h"
#include "ui/popover/PopoverRootView.h"
#include "ui/testkit/ShotModel.h"

using namespace bexo;
using namespace bexo::testing;

namespace {

struct JournalPageTest : QtApplicationTest {
    ShotModel shot = ShotModel::make("test.journal.page", true);
    // Read once per test, so that the entries a test records are spaced exactly, relative to one
    // moment.
    Instant now = SystemClock().now();
    // Counts calls of onBack, which tells a back step handled inside the page from one passed to
    // the host.
    int backs = 0;

    // Stores a finished entry that ends at the given time; its start is derived as end - seconds.
    // The entry passes through the pending state, as finish looks it up by the id given to begin.
    void record(Instant end, JournalKind kind = JournalKind::pomodoro, double seconds = 1500)
    {
        const Uuid id = Uuid::random();
        shot.model->journal().begin(
            JournalPending(id, id, kind, std::nullopt, seconds, end - seconds, end, false, JournalDevice::computer));
        shot.model->journal().finish(id, end, shot.model->calendar(), false);
    }
    // Steps back by a calendar day instead of subtracting 86400 seconds, which would be off where
    // a day is longer or shorter.
    Instant yesterday() const { return shot.model->calendar().addingDays(now, -1); }

    // Builds and shows a page at a fixed width of 320; adjustSize then lets the height follow the
    // content, which the height checks rely on. An empty locale makes the page use the app's text
    // language. The options capture the fixture, so the page must not outlive it.
    std::unique_ptr<JournalPage> page(
        bool expands, std::optional<std::string> openedDay = std::nullopt, std::string locale = "en_US")
    {
        JournalPage::Options options;
        options.onBack = [this] { ++backs; };
        options.expands = expands;
        options.openedDay = std::move(openedDay);
        options.locale = std::move(locale);
        auto view = std::make_unique<JournalPage>(shot.model, std::move(options));
        view->setAttribute(Qt::WA_DontShowOnScreen);
        view->setFixedWidth(320);
        view->show();
        view->adjustSize();
        return view;
    }

    // Counts descendants at any depth, hidden ones included, so zero means that the widget doesn't
    // exist, not just that it isn't visible.
    template <class T> static int count(QWidget& root) { return int(root.findChildren<T*>().size()); }
};

} // namespace

TEST_F(JournalPageTest, TheContentScrollsPast520PointsUnlessThePageExpands)
{
    // A long day: more rows than 520 points hold.
    for (int i = 0; i < 16; ++i) record(now - 60.0 * i, i % 2 ? JournalKind::timer : JournalKind::pomodoro, 50);

    auto scrolling = page(false);
    ASSERT_NE(scrolling->scrollArea(), nullptr);
    QScrollArea* scroll = scrolling->scrollArea();
    EXPECT_LE(scroll->height(), JournalPage::kMaxScrollHeight);
    // The lower bound makes sure the area really grows towards its limit; a collapsed scroll area
    // would pass the upper bound alone.
    EXPECT_GT(scroll->height(), 400);
    EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
    EXPECT_GT(scrolling->content()->height(), JournalPage::kMaxScrollHeight);
    // The kit's thin indicator scrolls it, not the desktop's scroll bar,
    // and the rows keep the page's width beside it.
    EXPECT_LE(scroll->verticalScrollBar()->sizeHint().width(), 6);
    // At a page width of 320 the rows must be at least 314 wide, leaving no more than the 6 points
    // allowed for the indicator.
    EXPECT_GE(scrolling->content()->width(), scrolling->width() - 6);

    auto expanded = page(true);
    EXPECT_EQ(expanded->scrollArea(), nullptr);
    EXPECT_EQ(count<QScrollArea>(*expanded), 0);
    EXPECT_GT(expanded->content()->height(), JournalPage::kMaxScrollHeight);
    EXPECT_GT(expanded->height(), expanded->content()->height());
}

TEST_F(JournalPageTest, AShortDayTakesOnlyTheHeightItNeeds)
{
    record(now);
    auto view = page(false);
    ASSERT_NE(view->scrollArea(), nullptr);
    EXPECT_LT(view->scrollArea()->height(), JournalPage::kMaxScrollHeight);
    // A maximum of zero means that there is nothing to scroll, so the content fits whole.
    EXPECT_EQ(view->scrollArea()->verticalScrollBar()->maximum(), 0);
}

TEST_F(JournalPageTest, TheChipAndTheEarlierListLeadToTheirLooksAndBackReturnsToToday)
{
    record(now);
    record(yesterday());
    auto view = page(true);
    EXPECT_EQ(view->title(), "Journal.");
    ASSERT_NE(view->streakChip(), nullptr);
    // Today and yesterday each have an entry, which makes two days in a row.
    EXPECT_EQ(view->streakChip()->text(), "2-day streak");

    QTest::mouseClick(view->streakChip(), Qt::LeftButton);
    EXPECT_EQ(view->state().look(), JournalLook::achievements);
    EXPECT_EQ(view->title(), "Achievements.");
    EXPECT_EQ(view->streakChip(), nullptr);
    // The point is given explicitly; without it QTest would click the widget's centre.
    QTest::mouseClick(view->backButton(), Qt::LeftButton, {}, QPoint(15, 15));
    EXPECT_EQ(view->state().look(), JournalLook::today);
    // Leaving the achievements is handled inside the page, so the host hears nothing yet.
    EXPECT_EQ(backs, 0);

    const auto lists = view->content()->findChildren<JournalEarlierList*>();
    ASSERT_EQ(lists.size(), 1);
    // Two days have entries but only yesterday is listed, as today is not an earlier day.
    ASSERT_EQ(lists.front()->rows().size(), 1u);
    QTest::mouseClick(lists.front()->rows().front(), Qt::LeftButton);
    EXPECT_EQ(view->state().look(), JournalLook::earlierDay);
    EXPECT_EQ(view->title(), "Yesterday");
    EXPECT_EQ(view->streakChip(), nullptr);
    EXPECT_EQ(count<JournalWeekBars>(*view->content()), 0);
    view->back();
    EXPECT_EQ(view->title(), "Journal.");
    // The page already shows today, so this second step back is the one that reaches the host.
    view->back();
    EXPECT_EQ(backs, 1);
}

TEST_F(JournalPageTest, ADayOpenedByTheHostGoesBackToTheHostAtOnce)
{
    record(yesterday());
    const Calendar calendar = shot.model->calendar();
    auto view = page(true, JournalDay::key(yesterday(), calendar));
    EXPECT_EQ(view->state().look(), JournalLook::hostDay);
    EXPECT_EQ(view->title(), "Yesterday");
    EXPECT_EQ(view->streakChip(), nullptr);
    // Unlike a day picked from the earlier list, this one has no today look to return to, so a
    // single step calls onBack.
    view->back();
    EXPECT_EQ(backs, 1);
}

TEST_F(JournalPageTest, WithoutALocaleThePageSpeaksTheAppsTextLanguage)
{
    const TextLanguage before = TextTables::currentLanguage();
    TextTables::setCurrentLanguage(TextLanguage::spanish);
    const Calendar calendar = shot.model->calendar();
    const Instant earlier = calendar.addingDays(now, -2);
    record(earlier);
    const std::string key = JournalDay::key(earlier, calendar);
    auto view = page(true, key, "");
    // Restored after the page is built but before the checks, so the title must come from the
    // language in force at construction.
    TextTables::setCurrentLanguage(before);
    EXPECT_EQ(view->title().toStdString(), dayTitle(key, now, calendar, "es", "es"));
    // Guards the check above: if both languages gave the same title, it would prove nothing.
    EXPECT_NE(view->title().toStdString(), dayTitle(key, now, calendar, "en_US", "en"));
}

TEST_F(JournalPageTest, AnEmptyJournalShowsNeitherBarsNorEarlierDays)
{
    auto empty = page(true);
    EXPECT_EQ(count<JournalWeekBars>(*empty->content()), 0);
    EXPECT_EQ(count<JournalEarlierList>(*empty->content()), 0);
    EXPECT_EQ(empty->streakChip(), nullptr);

    // Entries on another day only: the bars and the earlier list, no streak
    // counted from a day before yesterday.
    record(shot.model->calendar().addingDays(now, -3));
    auto other = page(true);
    EXPECT_EQ(count<JournalWeekBars>(*other->content()), 1);
    EXPECT_EQ(count<JournalEarlierList>(*other->content()), 1);
    EXPECT_EQ(other->streakChip(), nullptr);
}

TEST_F(JournalPageTest, TheJournalChangingRebuildsThePage)
{
    auto view = page(true);
    EXPECT_EQ(count<JournalWeekBars>(*view->content()), 0);
    record(now);
    // The rebuild arrives through the event loop, so events must run before the new widgets are
    // looked up.
    QCoreApplication::processEvents();
    EXPECT_EQ(count<JournalWeekBars>(*view->content()), 1);
    EXPECT_NE(view->streakChip(), nullptr);
}

// The page as the running popover holds it: the popover's root view (which
// takes its content's own size) in a window of its own, reached from the
// footer's chip. The content takes the popover's whole width, in both
// languages, and no desktop scroll bar shows.
TEST_F(JournalPageTest, InThePopoverTheContentFillsThePopoversWidth)
{
    for (const TextLanguage language : { TextLanguage::english, TextLanguage::spanish }) {
        TextTables::setCurrentLanguage(language);
        SCOPED_TRACE(language == TextLanguage::english ? "en" : "es");
        // Declared before the window, so the window and the popover inside it are destroyed while
        // the model still exists. A fresh model per language keeps the two rounds apart.
        ShotModel popover = ShotModel::make("test.journal.popover", true);
        for (int i = 0; i < 3; ++i) {
            const Uuid id = Uuid::random();
            popover.model->journal().begin(JournalPending(id, id, JournalKind::timer, std::optional<std::string>("Tea"),
                60, now - 60 - i, now - i, false, JournalDevice::computer));
            popover.model->journal().finish(id, now - i, popover.model->calendar(), false);
        }
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        PopoverRootContext context;
        context.model = popover.model.get();
        context.onDismiss = context.onStart = context.onCancel = [] {};
        context.onRelayout = [](double) {};
        context.onSettingsOpen = [](bool) {};
        QWidget* root = makePopoverRoot(context);
        layout->addWidget(root);
        window.show();
        // The window is really shown here, without WA_DontShowOnScreen, because the test waits for
        // it to be exposed before clicking.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        auto* view = root->findChild<PopoverView*>();
        ASSERT_TRUE(view && view->journalChip());
        QTest::mouseClick(view->journalChip(), Qt::LeftButton);
        // Several passes let the page open and the layouts pass its new size upwards before widths
        // are compared.
        for (int i = 0; i < 10; ++i) QApplication::processEvents();
        auto* page = window.findChild<JournalPage*>();
        ASSERT_TRUE(page && page->scrollArea());
        EXPECT_EQ(view->width(), PopoverView::kWidth);
        // The page is 40 points narrower than the popover, and the content must then use all of
        // the page.
        EXPECT_EQ(page->width(), PopoverView::kWidth - 40);
        EXPECT_EQ(page->content()->width(), page->width());
        EXPECT_FALSE(page->scrollArea()->verticalScrollBar()->isVisible());
    }
    // The loop ends in Spanish, so English is set again for the tests that follow.
    TextTables::setCurrentLanguage(TextLanguage::english);
}
