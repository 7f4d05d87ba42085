/*
 * Checks the WhatsNew sheet alone and as part of the popover's Pomodoro page. The onboarding flags
 * of a ShotModel decide which rows the sheet lists and whether it is due at all, so tests write
 * those flags and then read rows, callbacks, pages and visibility. Inside the popover a flag
 * change rebuilds the page over queued turns, which is why events are processed between a write
 * and its check.
 */
#include <gtest/gtest.h>

#include <optional>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetricsF>
#include <QTest>

#include "core/text/TextLookup.h"
#include "ui/cards/MascotStillView.h"
#include "ui/onboarding/OnboardingParts.h"
#include "ui/onboarding/WhatsNew.h"
#include "ui/popover/PopoverView.h"
#include "ui/testkit/ShotModel.h"
#include "QtTestApplication.h"

using namespace bexo;

namespace {

// The shared application scope, in English.
struct AppScope : bexo::testing::AppScope {
    // The base sets up the application first. The language is process-wide, so each scope sets it
    // again for the English strings compared below.
    AppScope() { TextTables::setCurrentLanguage(TextLanguage::english); }
};

// Takes the first child of that name that was not hidden itself. Unlike isVisible() this needs no
// shown window, so it also serves the sheets that are only built.
QWidget* shown(QWidget& root, const char* name)
{
    for (QWidget* child : root.findChildren<QWidget*>(name))
        if (!child->isHidden()) return child;
    return nullptr;
}

} // namespace

TEST(WhatsNew, ListsFollowTheFlagsAndTheMascotSetting)
{
    AppScope scope;
    ShotModel shot = ShotModel::make("test");
    shot.model->onboarding().newLookNoteSeen = false;
    WhatsNew redesign(shot.model, nullptr, nullptr);
    EXPECT_EQ(redesign.rowCount(), 6);
    EXPECT_TRUE(shown(redesign, "mascot"));
    // The fourth argument drops one of the six rows under the same flags.
    EXPECT_EQ(WhatsNew(shot.model, nullptr, nullptr, true).rowCount(), 5);

    // With the new look already seen only the shorter list is left: 3 rows and a title that names
    // the release.
    shot.model->onboarding().newLookNoteSeen = true;
    shot.model->settings().showBexo = false;
    WhatsNew shorter(shot.model, nullptr, nullptr);
    EXPECT_EQ(shorter.rowCount(), 3);
    EXPECT_FALSE(shown(shorter, "mascot"));
    EXPECT_EQ(shown(shorter, "title")->accessibleName(), "New in 0.2.1.");
}

TEST(WhatsNew, GotItAndReturnRunDoneAndOpenSettingsItsAction)
{
    AppScope scope;
    ShotModel shot = ShotModel::make("test");
    int done = 0, settings = 0;
    WhatsNew sheet(
        shot.model, [&] { ++settings; }, [&] { ++done; });
    sheet.setAttribute(Qt::WA_DontShowOnScreen);
    sheet.resize(320, 600);
    sheet.show();
    QTest::mouseClick(static_cast<QAbstractButton*>(shown(sheet, "gotIt")), Qt::LeftButton);
    EXPECT_EQ(done, 1);
    QTest::mouseClick(static_cast<QAbstractButton*>(shown(sheet, "openSettings")), Qt::LeftButton);
    EXPECT_EQ(settings, 1);
    // The sheet is kept off the screen and so is not activated by the window system; this is done
    // before the key is sent.
    QApplication::setActiveWindow(&sheet);
    QTest::keyClick(&sheet, Qt::Key_Return);
    // One from the click on gotIt and one from Return; openSettings has its own callback and does
    // not add to this.
    EXPECT_EQ(done, 2);
}

TEST(WhatsNew, TheHomePageShowsItUntilItIsDismissed)
{
    AppScope scope;
    ShotModel shot = ShotModel::make("test");
    shot.model->onboarding().featuresNoteSeen = false;
    // Asserted first, so that a model that does not ask for the sheet is not mistaken for a
    // popover that fails to build it.
    ASSERT_TRUE(shot.model->onboarding().showsWhatsNew());
    PopoverView view(shot.model, {});
    ASSERT_EQ(view.state().page, PopoverPage::pomodoro);
    auto* sheet = view.findChild<WhatsNew*>();
    ASSERT_TRUE(sheet);
    // The button does two things here: it marks the notes as seen, which ends the sheet, and it
    // moves the popover to its settings page.
    QTest::mouseClick(static_cast<QAbstractButton*>(shown(*sheet, "openSettings")), Qt::LeftButton);
    EXPECT_FALSE(shot.model->onboarding().showsWhatsNew());
    EXPECT_TRUE(shot.model->onboarding().newLookNoteSeen.get());
    EXPECT_TRUE(shot.model->onboarding().newLookWelcomeSeen.get());
    EXPECT_EQ(view.state().page, PopoverPage::settings);
}

namespace {

// Whether the menu's page on show holds the sheet (a replaced page waits
// for deletion, hidden).
bool showsSheet(PopoverView& view)
{
    // Checks up to the popover rather than the sheet alone, since a sheet on a hidden page is not
    // hidden itself.
    for (WhatsNew* sheet : view.findChildren<WhatsNew*>())
        if (sheet->isVisibleTo(&view)) return true;
    return false;
}

} // namespace

TEST(WhatsNew, ThePomodoroPageFollowsWhetherTheSheetShows)
{
    AppScope scope;
    ShotModel shot = ShotModel::make("test");
    shot.model->onboarding().featuresNoteSeen = false;
    shot.model->startPomodoro();
    // The note is unseen, yet a running timer holds the sheet back. This is the state that the
    // test leaves by stopping the timer.
    ASSERT_FALSE(shot.model->onboarding().showsWhatsNew());
    PopoverView view(shot.model, {});
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.show();
    QApplication::processEvents();
    view.setPage(PopoverPage::pomodoro);
    QApplication::processEvents();
    EXPECT_FALSE(showsSheet(view));
    // The last timer stops: the sheet takes the stack's place (the new page
    // shows a turn after it is built).
    shot.model->stop(shot.model->focused()->id);
    QApplication::processEvents();
    QApplication::processEvents();
    ASSERT_TRUE(shot.model->onboarding().showsWhatsNew());
    EXPECT_TRUE(showsSheet(view));
    // Seen elsewhere (another device, the welcome): the stack comes back.
    shot.model->onboarding().featuresNoteSeen = true;
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_FALSE(showsSheet(view));
}

TEST(WhatsNew, AReplayedIntroEndsOnTheStackNotOnASheetItMarkedSeen)
{
    AppScope scope;
    ShotModel shot = ShotModel::make("test");
    shot.model->onboarding().featuresNoteSeen = false;
    // Both reasons hold at once: the intro is being replayed and the note is unseen. The welcome
    // goes first.
    shot.model->onboarding().replayingIntro = true;
    PopoverView view(shot.model, {});
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.show();
    QApplication::processEvents();
    // The welcome's finishing writes, in their order.
    shot.model->onboarding().welcomeSeen = true;
    // From this write until the notes are marked below, the intro is over while a note is still
    // unseen, so a sheet could come due. No events run in between, and the page has to follow the
    // final state.
    shot.model->onboarding().replayingIntro = false;
    shot.model->onboarding().newLookNoteSeen = true;
    shot.model->onboarding().featuresNoteSeen = true;
    shot.model->onboarding().newLookWelcomeSeen = true;
    QApplication::processEvents();
    EXPECT_FALSE(shot.model->onboarding().showsWhatsNew());
    EXPECT_FALSE(showsSheet(view));
}

TEST(WhatsNew, TheTitleBreaksItsLinesAndShrinksToSeventyPercentBeforeItIsCut)
{
    AppScope scope;
    ShotModel shot = ShotModel::make("test");
    shot.model->onboarding().newLookNoteSeen = false;
    WhatsNew sheet(shot.model, nullptr, nullptr);
    auto* title = sheet.findChild<TrackedText*>("title");
    ASSERT_TRUE(title);
    // 38 is the full size, used when the width of 320 is enough.
    EXPECT_EQ(title->fontAt(320).pixelSize(), 38);
    // Too narrow for three lines at full size: smaller, never under 0.7.
    const int narrow = title->fontAt(140).pixelSize();
    EXPECT_LT(narrow, 38);
    // Seventy percent of 38 is 26.6, so 26 is the lowest whole size that this bound lets through.
    EXPECT_GE(narrow, 26);
    // No size would fit a width of 20, so the shrinking stops at its floor: 26.6 rounded to 27.
    EXPECT_EQ(title->fontAt(20).pixelSize(), 27);
    // "New look." and "Same Bexo." stand on lines of their own, however wide.
    const qreal line = QFontMetricsF(title->fontAt(1000)).lineSpacing();
    // At 1000 the text would fit on one line, so a height of two lines can only come from the
    // break in the text. The tolerance allows for rounding.
    EXPECT_NEAR(title->heightForWidth(1000), 2 * line, 1.5);
}
