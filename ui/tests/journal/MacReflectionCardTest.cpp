/*
 * Tests the card that asks for one line about a finished session. Setup stores an entry and
 * presents it as the model's current reflection; the card writes the line back to that entry and
 * clears the reflection when it is saved or skipped. Focus, reduced motion and the holds-open
 * callback decide whether the countdown bar is drawn, so the tests change these one at a time.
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
#include "ui/journal/MacReflectionCard.h"
#include "ui/testkit/ShotModel.h"

using namespace bexo;
using namespace bexo::testing;

namespace {

struct MacReflectionCardTest : QtApplicationTest {
    ShotModel shot = ShotModel::make("test.reflection", true);
    QWidget host;
    bool holdsOpen = false;
    JournalEntry entry;

    void SetUp() override
    {
        host.setAttribute(Qt::WA_DontShowOnScreen);
        const Uuid id = Uuid::random();
        const Instant now = shot.model->clock().now();
        shot.model->journal().begin(JournalPending(
            id, id, JournalKind::pomodoro, std::string("Write"), 1500, now - 1500, now, false, JournalDevice::mac));
        // The journal's copy of the entry is kept, since its id is what later reads use to find
        // the stored state.
        entry = *shot.model->journal().finish(id, now, shot.model->calendar(), false);
        shot.model->presentJournalReflection(entry);
    }
    // Removes the forced value, which is shared beyond this fixture. GoogleTest runs this even
    // after a failed ASSERT in the test body.
    void TearDown() override { DrawPreferences::force(DrawPreferences::Flag::reduceMotion, std::nullopt); }

    // Builds a new card on each call, owned by the host. The callback reads holdsOpen through the
    // fixture, so a test sets the flag before asking for a card.
    MacReflectionCard* card()
    {
        auto* view = new MacReflectionCard(shot.model, entry, &host, [this] { return holdsOpen; });
        view->resize(296, view->sizeHint().height());
        host.show();
        view->show();
        return view;
    }
    // Looks the entry up again by id, because the fixture's own copy doesn't follow later saves.
    std::optional<std::string> reflection() const { return shot.model->journal().entry(entry.id)->reflection; }
};

} // namespace

TEST_F(MacReflectionCardTest, ReturnSavesTheLineAndEndsTheReflection)
{
    MacReflectionCard* view = card();
    EXPECT_TRUE(MacReflectionCard::shows(*shot.model));
    QTest::keyClicks(view->field(), "Drafted the intro");
    QTest::keyClick(view->field(), Qt::Key_Return);
    EXPECT_EQ(reflection(), "Drafted the intro");
    EXPECT_FALSE(shot.model->journalReflection.get());
    EXPECT_FALSE(MacReflectionCard::shows(*shot.model));
}

TEST_F(MacReflectionCardTest, ABlankLineAndSkipEndTheReflectionWithoutChangingTheEntry)
{
    MacReflectionCard* view = card();
    QTest::keyClicks(view->field(), "   ");
    view->save();
    EXPECT_FALSE(shot.model->journalReflection.get());
    EXPECT_FALSE(reflection());

    // The blank save ended the reflection, so it is presented again before the skip is tried.
    shot.model->presentJournalReflection(entry);
    MacReflectionCard* again = card();
    QTest::keyClicks(again->field(), "Drafted");
    // Skipping must discard text already typed, not save it.
    QTest::mouseClick(static_cast<QAbstractButton*>(again->skipButton()), Qt::LeftButton);
    EXPECT_FALSE(shot.model->journalReflection.get());
    EXPECT_FALSE(reflection());
}

TEST_F(MacReflectionCardTest, TheFieldKeepsEightyCharacters)
{
    MacReflectionCard* view = card();
    QTest::keyClicks(view->field(), QString(81, 'a'));
    EXPECT_EQ(view->field()->text(), QString(80, 'a'));
}

TEST_F(MacReflectionCardTest, FocusingTheFieldEngagesHidesTheBarAndShowsTheCheckmark)
{
    MacReflectionCard* view = card();
    EXPECT_TRUE(view->drawsBar());
    EXPECT_TRUE(view->counting());
    EXPECT_FALSE(view->saveButton()->isVisible());
    // Qt gives keyboard focus only within the active window, so the host is activated before
    // setFocus.
    QApplication::setActiveWindow(&host);
    view->field()->setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(view->field()->hasFocus());
    EXPECT_TRUE(shot.model->journalEngaged);
    EXPECT_FALSE(view->drawsBar());
    EXPECT_TRUE(view->saveButton()->isVisible());

    view->field()->clearFocus();
    QCoreApplication::processEvents();
    EXPECT_FALSE(view->saveButton()->isVisible());
    // Engagement outlasts focus: the checkmark goes, but the bar does not come back.
    EXPECT_FALSE(view->drawsBar());
}

TEST_F(MacReflectionCardTest, NoBarUnderReducedMotionOrWhileTheCardHoldsOpen)
{
    DrawPreferences::force(DrawPreferences::Flag::reduceMotion, true);
    MacReflectionCard* reduced = card();
    EXPECT_FALSE(reduced->drawsBar());
    EXPECT_FALSE(reduced->counting());
    // Turned off again so that only holdsOpen can be what hides the next card's bar.
    DrawPreferences::force(DrawPreferences::Flag::reduceMotion, false);

    holdsOpen = true;
    MacReflectionCard* held = card();
    EXPECT_FALSE(held->drawsBar());
    EXPECT_FALSE(held->counting());
}
