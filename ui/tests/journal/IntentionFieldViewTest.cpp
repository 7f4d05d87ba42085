/*
 * Drives the intention field with simulated typing, pasting and Return against a test model, and
 * checks both what the view shows and what the model stores. Text flows from the line edit into
 * the model's intention; Return starts a Pomodoro, after which the view becomes a pill or draws
 * nothing. Further tests build the view under a still picture and under another text language.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include "QtTestApplication.h"
#include "core/text/TextLookup.h"
#include "ui/controls/KitLabel.h"
#include "ui/design/StillPicture.h"
#include "ui/journal/IntentionFieldView.h"
#include "ui/testkit/ShotModel.h"

using namespace bexo;
using namespace bexo::testing;
using Look = IntentionField::Look;

namespace {

// The host owns the view through Qt's parent link, so the raw pointer needs no delete. Being
// declared after the model, the host goes first and takes the view with it.
struct IntentionFieldViewTest : QtApplicationTest {
    ShotModel shot = ShotModel::make("test.intention");
    QWidget host;
    IntentionFieldView* view = nullptr;

    void SetUp() override
    {
        host.setAttribute(Qt::WA_DontShowOnScreen);
        host.resize(300, 60);
        view = new IntentionFieldView(shot.model, &host);
        view->setGeometry(0, 0, 300, IntentionFieldView::kHeight);
        host.show();
    }
    void settle() { QCoreApplication::processEvents(); }
};

} // namespace

TEST_F(IntentionFieldViewTest, TypingAndPastingAreCutToSixtyCharacters)
{
    ASSERT_NE(view->field(), nullptr);
    EXPECT_TRUE(view->hint()->isVisible());
    QTest::keyClicks(view->field(), QString(60, 'a'));
    EXPECT_FALSE(view->hint()->isVisible());
    // The sixty-first character must be dropped, in the field and in the model alike.
    QTest::keyClicks(view->field(), "b");
    EXPECT_EQ(view->field()->text(), QString(60, 'a'));
    EXPECT_EQ(shot.model->intention.get(), std::string(60, 'a'));

    view->field()->clear();
    EXPECT_TRUE(view->hint()->isVisible());
    QApplication::clipboard()->setText(QString(100, 'x'));
    view->field()->paste();
    EXPECT_EQ(view->field()->text(), QString(60, 'x'));
    EXPECT_EQ(shot.model->intention.get(), std::string(60, 'x'));
}

TEST_F(IntentionFieldViewTest, ReturnStartsThePomodoroAndThePillShowsItsIntention)
{
    QTest::keyClicks(view->field(), "Write the report");
    QTest::keyClick(view->field(), Qt::Key_Return);
    settle();
    ASSERT_TRUE(shot.model->focused()->pomodoroActive.get());
    // Starting empties the draft, so the pill's text can't be read from this value any more.
    EXPECT_EQ(shot.model->intention.get(), "");
    EXPECT_EQ(view->look(), Look::pill);
    EXPECT_EQ(view->shownText(), "Write the report");
    EXPECT_EQ(view->field(), nullptr);

    // Paused: still the pill.
    shot.model->pause(shot.model->focused()->id);
    settle();
    EXPECT_EQ(view->look(), Look::pill);
}

TEST_F(IntentionFieldViewTest, ReturnOnAnEmptyFieldStartsAndTheLockedFieldDrawsNothing)
{
    QTest::keyClick(view->field(), Qt::Key_Return);
    settle();
    ASSERT_TRUE(shot.model->focused()->pomodoroActive.get());
    // Without an intention there is no text for a pill, so the view hides itself.
    EXPECT_EQ(view->look(), Look::nothing);
    EXPECT_FALSE(view->isVisible());
}

TEST_F(IntentionFieldViewTest, AStillPictureOfTheJournalDrawsTheFieldAsAPicture)
{
    QWidget frame;
    const StillPicture picture { .stillJournal = true };
    // Attached before the field is built, since the look is checked right after construction with
    // no event pass between.
    StillPicture::attach(&frame, &picture);
    auto* still = new IntentionFieldView(shot.model, &frame);
    EXPECT_EQ(still->look(), Look::still);
    EXPECT_EQ(still->shownText(), "What are you working on?");
}

TEST_F(IntentionFieldViewTest, ThePlaceholderSpeaksTheAppsTextLanguage)
{
    // The widget's locale is the system's (English here); the texts are Spanish.
    const TextLanguage before = TextTables::currentLanguage();
    TextTables::setCurrentLanguage(TextLanguage::spanish);
    QWidget other;
    auto* spanish = new IntentionFieldView(shot.model, &other);
    // Put back before the assertions, so that a failed ASSERT can't leave Spanish set for later
    // tests. The field must keep the placeholder it was built with.
    TextTables::setCurrentLanguage(before);
    ASSERT_NE(spanish->field(), nullptr);
    EXPECT_EQ(spanish->field()->placeholderText().toStdString(), IntentionField::placeholder("es"));
    EXPECT_NE(IntentionField::placeholder("es"), IntentionField::placeholder("en"));
}
