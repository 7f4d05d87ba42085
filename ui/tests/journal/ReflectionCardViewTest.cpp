/*
 * Tests the reflection card whose state lives in the model's journalLink: the reflection being
 * asked for and whether the user has engaged with it. A finished entry is presented before each
 * test, and the card then saves a line to it or leaves it alone, clearing the reflection either
 * way. The remaining tests check the length limit and the conditions under which the countdown bar
 * is drawn.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "QtTestApplication.h"
#include "core/journal/JournalPending.h"
#include "core/journal/center/JournalCenter.h"
#include "ui/design/DrawPreferences.h"
#include "ui/journal/ReflectionCardView.h"
#include "ui/testkit/ShotModel.h"

using namespace bexo;
using namespace bexo::testing;

namespace {

struct ReflectionCardViewTest : QtApplicationTest {
    ShotModel shot = ShotModel::make("test.reflection", true);
    QWidget host;
    // Read by the card through a callback, so it stands in for whatever would keep the surrounding
    // window open.
    bool holdsOpen = false;
    JournalEntry entry;

    void SetUp() override
    {
        host.setAttribute(Qt::WA_DontShowOnScreen);
        const Uuid id = Uuid::random();
        const Instant now = shot.model->clock().now();
        shot.model->journal().begin(JournalPending(
            id, id, JournalKind::pomodoro, std::string("Write"), 1500, now - 1500, now, false, JournalDevice::computer));
        // The result of finish is dereferenced at once, so it must hold an entry; begin with the
        // same id just before provides for that.
        entry = *shot.model->journal().finish(id, now, shot.model->calendar(), false);
        shot.model->journalLink().presentReflection(entry);
    }
    // Clearing the override here keeps a forced motion setting from reaching the next test.
    void TearDown() override { DrawPreferences::force(DrawPreferences::Flag::reduceMotion, std::nullopt); }

    ReflectionCardView* card()
    {
        auto* view = new ReflectionCardView(shot.model, entry, &host, [this] { return holdsOpen; });
        // A width of 296 is set by hand, as no layout manages the host; the height is the card's
        // own hint.
        view->resize(296, view->sizeHint().height());
        host.show();
        view->show();
        return view;
    }
    // Reads the stored entry, so a test sees what was saved and not what the card displays. It
    // expects the id to be in the journal.
    std::optional<std::string> reflection() const { return shot.model->journal().entry(entry.id)->reflection; }
};

} // namespace

TEST_F(ReflectionCardViewTest, ReturnSavesTheLineAndEndsTheReflection)
{
    ReflectionCardView* view = card();
    EXPECT_TRUE(ReflectionCardView::shows(*shot.model));
    QTest::keyClicks(view->field(), "Drafted the intro");
    QTest::keyClick(view->field(), Qt::Key_Return);
    EXPECT_EQ(reflection(), "Drafted the intro");
    EXPECT_FALSE(shot.model->journalLink().reflection.get());
    EXPECT_FALSE(ReflectionCardView::shows(*shot.model));
}

TEST_F(ReflectionCardViewTest, ABlankLineAndSkipEndTheReflectionWithoutChangingTheEntry)
{
    ReflectionCardView* view = card();
    QTest::keyClicks(view->field(), "   ");
    // Three spaces count as blank: save still ends the reflection but leaves the entry without a
    // line.
    view->save();
    EXPECT_FALSE(shot.model->journalLink().reflection.get());
    EXPECT_FALSE(reflection());

    shot.model->journalLink().presentReflection(entry);
    ReflectionCardView* again = card();
    QTest::keyClicks(again->field(), "Drafted");
    QTest::mouseClick(static_cast<QAbstractButton*>(again->skipButton()), Qt::LeftButton);
    EXPECT_FALSE(shot.model->journalLink().reflection.get());
    EXPECT_FALSE(reflection());
}

TEST_F(ReflectionCardViewTest, TheFieldKeepsEightyCharacters)
{
    ReflectionCardView* view = card();
    // One character over the limit is typed, and the last must be dropped.
    QTest::keyClicks(view->field(), QString(81, 'a'));
    EXPECT_EQ(view->field()->text(), QString(80, 'a'));
}

TEST_F(ReflectionCardViewTest, FocusingTheFieldEngagesHidesTheBarAndShowsTheCheckmark)
{
    ReflectionCardView* view = card();
    EXPECT_TRUE(view->drawsBar());
    EXPECT_TRUE(view->counting());
    EXPECT_FALSE(view->saveButton()->isVisible());
    QApplication::setActiveWindow(&host);
    view->field()->setFocus();
    // Focus changes are given an event pass to take effect before the state is read.
    QCoreApplication::processEvents();
    ASSERT_TRUE(view->field()->hasFocus());
    EXPECT_TRUE(shot.model->journalLink().engaged);
    EXPECT_FALSE(view->drawsBar());
    EXPECT_TRUE(view->saveButton()->isVisible());

    view->field()->clearFocus();
    QCoreApplication::processEvents();
    EXPECT_FALSE(view->saveButton()->isVisible());
    // Once engaged, the card doesn't resume its countdown look when focus leaves, though the save
    // button hides again.
    EXPECT_FALSE(view->drawsBar());
}

TEST_F(ReflectionCardViewTest, NoBarUnderReducedMotionOrWhileTheCardHoldsOpen)
{
    DrawPreferences::force(DrawPreferences::Flag::reduceMotion, true);
    ReflectionCardView* reduced = card();
    EXPECT_FALSE(reduced->drawsBar());
    EXPECT_FALSE(reduced->counting());
    DrawPreferences::force(DrawPreferences::Flag::reduceMotion, false);

    // Set before the card is built, with reduced motion already off, so this flag alone accounts
    // for the missing bar.
    holdsOpen = true;
    ReflectionCardView* held = card();
    EXPECT_FALSE(held->drawsBar());
    EXPECT_FALSE(held->counting());
}
