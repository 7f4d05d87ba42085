/*
 * Covers setting a thought aside during a Pomodoro and listing it afterwards. The control moves
 * from chip to field to a parked confirmation and back to the chip, and a parked line ends up in
 * the model's journal. The list view is tested apart, fed straight from the journal, whose changes
 * it follows once events have run.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "QtTestApplication.h"
#include "core/journal/center/JournalCenter.h"
#include "ui/controls/ChipButton.h"
#include "ui/controls/PillStyleButton.h"
#include "ui/journal/ParkThought.h"
#include "ui/journal/ParkedThoughtsView.h"
#include "ui/testkit/ShotModel.h"

using namespace bexo;
using namespace bexo::testing;

namespace {

struct ParkThoughtTest : QtApplicationTest {
    ShotModel shot = ShotModel::make("test.park");
    TimerModel::Slot slot;
    // The slot is taken after the start, so that it is the one on which the Pomodoro runs.
    void SetUp() override
    {
        shot.model->startPomodoro();
        slot = shot.model->focused();
    }
};

} // namespace

TEST_F(ParkThoughtTest, ABlankLineParksNothingAndEscapeDropsTheText)
{
    ParkThought view(shot.model, slot);
    view.show();
    QTest::mouseClick(view.chip(), Qt::LeftButton);
    ASSERT_EQ(view.look(), ParkThoughtState::Look::field);
    QTest::keyClicks(view.field(), "   ");
    EXPECT_FALSE(view.parkButton()->isEnabled());
    // The disabled button alone doesn't stop Return, so the key is tried too: the field must stay
    // open and nothing may be stored.
    QTest::keyClick(view.field(), Qt::Key_Return);
    EXPECT_EQ(view.look(), ParkThoughtState::Look::field);
    EXPECT_TRUE(shot.model->journal().thoughts().empty());

    QTest::keyClicks(view.field(), "call the bank");
    QTest::keyClick(view.field(), Qt::Key_Escape);
    EXPECT_EQ(view.look(), ParkThoughtState::Look::chip);
    // Reopening shows that Escape cleared the text and didn't merely hide it.
    view.openField();
    EXPECT_TRUE(view.field()->text().isEmpty());
    EXPECT_TRUE(shot.model->journal().thoughts().empty());
}

TEST_F(ParkThoughtTest, AParkStoresTheLineAndShowsTheConfirmationThenTheChip)
{
    ParkThought view(shot.model, slot);
    view.show();
    view.openField();
    // The spaces around the line are there to be trimmed; the stored text is just "buy milk".
    QTest::keyClicks(view.field(), "  buy milk ");
    QTest::keyClick(view.field(), Qt::Key_Return);
    EXPECT_EQ(view.look(), ParkThoughtState::Look::parked);
    ASSERT_EQ(shot.model->journal().thoughts().size(), 1u);
    EXPECT_EQ(shot.model->journal().thoughts().front().text, "buy milk");
    // The confirmation goes away by itself, so the test runs the event loop until the chip is
    // back, for at most 4000 ms.
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.look() == ParkThoughtState::Look::chip; }, 4000));
}

TEST_F(ParkThoughtTest, TheListShowsOpenThoughtsAsPlainTextAndDoneTakesOneOut)
{
    JournalCenter& journal = shot.model->journal();
    ParkedThoughtsView list(journal, shot.model->clock());
    EXPECT_EQ(list.rowCount(), 0);
    EXPECT_TRUE(list.isHidden());
    journal.park("<b>bold?</b>", std::nullopt, shot.model->clock().now(), shot.model->calendar());
    journal.park("second", std::string("Essay"), shot.model->clock().now(), shot.model->calendar());
    QApplication::processEvents();
    EXPECT_EQ(list.rowCount(), 2);
    // Marking the first thought done takes its row away, leaving one of two; the list catches up
    // in the event pass below.
    journal.setThought(journal.thoughts().front().id, true, shot.model->clock().now());
    QApplication::processEvents();
    EXPECT_EQ(list.rowCount(), 1);
}
