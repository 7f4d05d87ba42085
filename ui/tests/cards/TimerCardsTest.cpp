/*
 * Drives the timer cards and rows with mouse and key events, then checks both what the widget
 * offers and what the TimerModel holds. Most tests add slots in the phase they need, give the
 * widget a size and show it before they press anything. Model and widgets share the same timer
 * objects, so a click is followed from button to timer phase and back to the card's titles. The
 * row repaint test also moves the rig's clock by hand and compares painted regions and pixels. The
 * art test swaps MascotArtLibrary's static resource folder and has to put it back.
 */
#include <fstream>

#include <gtest/gtest.h>

#include <tuple>

#include <QAbstractButton>
#include <QTest>

#include "QtTestApplication.h"
#include "model/ModelActionRig.h"
#include "support/ImageDifference.h"
#include "support/PaintedRegions.h"
#include "ui/cards/MascotArtLibrary.h"
#include "ui/cards/CardButtonView.h"
#include "ui/cards/RunningTimerCard.h"
#include "ui/cards/OtherTimerRow.h"
#include "ui/cards/PomodoroHero.h"
#include "ui/cards/TimesUpCard.h"
#include "ui/controls/IconButton.h"
#include "ui/design/DrawPreferences.h"
#include "ui/design/Typefaces.h"

using namespace bexo;
using namespace bexo::testing;

namespace {

// GoogleTest builds a new fixture for each test, so slots and focus do not carry over from one
// test to the next.
struct TimerCardsTest : QtApplicationTest {
    ModelTestRig rig;
    // The initializer calls rig, so rig has to stay declared above it: members are built in the
    // order they are declared.
    std::shared_ptr<TimerModel> model = rig.build(false);

    // Keeps the order of buttonViews(), so an expected list also tells which index a test has to
    // click.
    std::vector<std::string> titles(const RunningTimerCard& card)
    {
        std::vector<std::string> out;
        for (const auto* view : card.buttonViews()) out.push_back(view->button().title);
        return out;
    }
    // A null point stands for the centre of the widget. QPoint(0, 0) is null too, so this helper
    // cannot aim at the top left corner. On a null widget the ASSERT leaves only this helper: the
    // failure is recorded and the calling test goes on.
    void click(QWidget* widget, QPoint at = {})
    {
        ASSERT_TRUE(widget);
        QTest::mouseClick(widget, Qt::LeftButton, {}, at.isNull() ? widget->rect().center() : at);
    }
};

} // namespace

TEST_F(TimerCardsTest, RunningTimerCardButtonsFollowThePhaseAndCallTheModel)
{
    auto timer = addSlot(*model, *rig.clock, TimerPhase::running, 300);
    RunningTimerCard card(model, timer, {});
    card.resize(320, card.heightForWidth(320));
    card.show();
    EXPECT_EQ(titles(card), (std::vector<std::string> { "Pause", "Reset", "Stop" }));
    click(card.buttonViews()[0]);
    EXPECT_EQ(timer->phase.get(), TimerPhase::paused);
    // The card follows the timer's new phase by itself.
    EXPECT_EQ(titles(card), (std::vector<std::string> { "Resume", "Reset", "Stop" }));
    // The views are asked for anew, so the test does not depend on those from before the pause
    // still being there. Index 2 is Stop in this card's order.
    click(card.buttonViews()[2]);
    EXPECT_EQ(timer->phase.get(), TimerPhase::idle);
    EXPECT_TRUE(card.buttonViews().empty());
}

TEST_F(TimerCardsTest, TheClockOpensTheEditorOnlyWhereTheLengthMayChange)
{
    auto idle = model->focused();
    RunningTimerCard plain(model, idle, {});
    plain.resize(320, plain.heightForWidth(320));
    plain.show();
    // 160 is the middle of the 320 wide card and 90 has to land on the clock, so a change in the
    // card's vertical layout can fail this click while the editor still works.
    click(&plain, QPoint(160, 90));
    EXPECT_TRUE(plain.editingLength());

    auto pomodoro = addSlot(*model, *rig.clock, TimerPhase::paused, 1500, true);
    RunningTimerCard timerKind(model, pomodoro, {});
    timerKind.resize(320, timerKind.heightForWidth(320));
    timerKind.show();
    // The same point opened the editor on the idle timer's card. This slot is paused and was added
    // with true as its last argument.
    click(&timerKind, QPoint(160, 90));
    EXPECT_FALSE(timerKind.editingLength());

    auto running = addSlot(*model, *rig.clock, TimerPhase::running, 300);
    RunningTimerCard live(model, running, {});
    live.resize(320, live.heightForWidth(320));
    live.show();
    // Calls the method without a click, so the refusal for a running timer is shown to sit in
    // openEditor() and not just in the handling of the mouse.
    live.openEditor();
    EXPECT_FALSE(live.editingLength());
}

TEST_F(TimerCardsTest, HelpButtonShowsTheHintUntilTheNextPress)
{
    RunningTimerCard card(model, model->focused(), {});
    card.resize(320, card.heightForWidth(320));
    card.show();
    ASSERT_TRUE(card.helpButton());
    click(card.helpButton());
    EXPECT_TRUE(card.showsScheduleHint());
    click(card.helpButton());
    EXPECT_FALSE(card.showsScheduleHint());
    // The hint is off at this point, so the next press would turn it on if the open editor did not
    // hold it back.
    card.openEditor();
    click(card.helpButton());
    EXPECT_FALSE(card.showsScheduleHint());
}

TEST_F(TimerCardsTest, PomodoroCardIsTheHeroWithItsButtons)
{
    auto timer = addSlot(*model, *rig.clock, TimerPhase::running, 1500, true);
    RunningTimerCard card(model, timer, { .kind = RunningTimerCardKind::pomodoro });
    card.resize(320, card.heightForWidth(320));
    card.show();
    ASSERT_TRUE(card.hero());
    // Stop is second here but third on the plain card, so button indices cannot be carried from
    // one kind of card to the other.
    EXPECT_EQ(titles(card), (std::vector<std::string> { "Pause", "Stop", "Skip", "Reset" }));
    click(card.buttonViews()[0]);
    EXPECT_EQ(timer->phase.get(), TimerPhase::paused);
    EXPECT_EQ(titles(card), (std::vector<std::string> { "Resume", "Stop", "Skip", "Reset" }));
    // Without the mascot and with nothing running yet the hero is 120 tall.
    PomodoroHeroValues values;
    values.time = "25:00";
    // Built without a card or a model, so the height comes from the hero's own inputs alone.
    PomodoroHero idle({ Qt::white, Qt::black, Qt::red, Qt::gray, true, false, true }, values, nullptr);
    EXPECT_EQ(idle.heightForWidth(320), 120);
}

TEST_F(TimerCardsTest, TimesUpCardReturnDismissesAndFiveMoreRestarts)
{
    auto done = addSlot(*model, *rig.clock, TimerPhase::finished, 60);
    done->name = "tea";
    {
        // The inner scope destroys this card before the second one is made for another slot.
        TimesUpCard card(model, done);
        card.resize(320, card.heightForWidth(320));
        card.show();
        ASSERT_TRUE(card.fiveMoreButton());
        click(card.fiveMoreButton());
    }
    // The local pointer keeps the timer alive, so its id can still be read after the model has let
    // the slot go.
    EXPECT_FALSE(model->slot(done->id));
    auto again = addSlot(*model, *rig.clock, TimerPhase::finished, 60);
    TimesUpCard card(model, again);
    card.resize(320, card.heightForWidth(320));
    card.show();
    card.activateWindow();
    // The key goes to the card itself and not to one of its buttons, so the card has to see that
    // Return dismisses.
    QTest::keyClick(&card, Qt::Key_Return);
    EXPECT_FALSE(model->slot(again->id));
    auto pomodoro = addSlot(*model, *rig.clock, TimerPhase::finished, 1500, true);
    // The temporary card lives until the end of the statement, long enough to test its button
    // pointer for null.
    EXPECT_FALSE(TimesUpCard(model, pomodoro).fiveMoreButton());
}

// Stop and +5 min stand at the same height whether the finished timer has
// a name (on one line) or none.
TEST_F(TimerCardsTest, TheTimesUpCardsButtonsStayPutWithOrWithoutAName)
{
    auto named = addSlot(*model, *rig.clock, TimerPhase::finished, 60);
    named->name = "Tea";
    auto nameless = addSlot(*model, *rig.clock, TimerPhase::finished, 60);
    // Returns copies of both rectangles and the height, since the card is gone when the lambda
    // returns. Both buttons are dereferenced unchecked, so a slot passed here must be of a kind
    // that has +5 min.
    const auto placed = [this](const std::shared_ptr<Timer>& slot) {
        TimesUpCard card(model, slot);
        card.resize(320, card.heightForWidth(320));
        card.show();
        return std::make_tuple(card.mainButton()->geometry(), card.fiveMoreButton()->geometry(), card.height());
    };
    EXPECT_EQ(placed(named), placed(nameless));
}

TEST_F(TimerCardsTest, RowTapBringsTheTimerToTheTopButAQueuedRowTakesNone)
{
    auto first = addSlot(*model, *rig.clock, TimerPhase::running, 300);
    auto second = addSlot(*model, *rig.clock, TimerPhase::running, 600);
    // Puts the focus on the other timer first, so that the tap has something to change.
    model->focus(*first);
    OtherTimerRow row(model, second, 2);
    row.resize(320, 48);
    row.show();
    click(&row, QPoint(40, 24));
    EXPECT_EQ(model->focusedID.get(), second->id);

    auto queued = addSlot(*model, *rig.clock, TimerPhase::next, 120);
    OtherTimerRow waiting(model, queued, 3);
    waiting.resize(320, 48);
    waiting.show();
    click(&waiting, QPoint(40, 24));
    EXPECT_NE(model->focusedID.get(), queued->id);
    // Hover is set directly, without a mouse, and the queued row still refuses it.
    waiting.setHovered(true);
    EXPECT_FALSE(waiting.hovered());
    EXPECT_FALSE(waiting.pauseButton());
    ASSERT_TRUE(waiting.lastButton());
    EXPECT_EQ(waiting.lastButton()->accessibleName(), "Remove from queue");
    // Goes back to the first row, whose timer has the focus by now: its pause button still acts on
    // that same timer.
    click(row.pauseButton());
    EXPECT_EQ(second->phase.get(), TimerPhase::paused);
}

// A new second of a row under the large card repaints its clock alone, and
// a move of its fill the columns around the edge: not its title, its
// buttons or the rest of its fill. What the window then shows is what a
// whole new paint of the row shows, also when the clock loses a digit
// (10:00 to 9:59) and the row is laid out anew.
TEST_F(TimerCardsTest, ANewSecondOfAnOtherTimersRowRepaintsItsClockAlone)
{
    enum class Repaint { clockAlone, clockAndFillEdge, whole };
    // Each length allows for two seconds: one that is not measured and one that is. With 302 the
    // first brings the clock to 5:01 and the second to 5:00; with 601 they bring it to 10:00 and
    // then 9:59, which drops a digit.
    const std::tuple<double, Repaint> cases[] = {
        { 3600.0, Repaint::clockAlone }, // the fill moves a point in ten seconds
        { 302.0, Repaint::clockAndFillEdge }, // 5:01 to 5:00, the fill a point a second
        { 601.0, Repaint::whole }, // 10:00 to 9:59
    };
    for (const auto& [length, expected] : cases) {
        SCOPED_TRACE(length);
        auto first = addSlot(*model, *rig.clock, TimerPhase::running, 300);
        auto second = addSlot(*model, *rig.clock, TimerPhase::running, length);
        second->name = "Pasta for the whole family tonight";
        model->focus(*first);
        OtherTimerRow row(model, second, 2);
        // The fill steps without easing, so the window is compared at rest.
        DrawPreferences::setFlag(&row, DrawPreferences::Flag::reduceMotion, true);
        row.resize(320, 48);
        PaintedRegions painted(&row);
        // Installed before show(), or the wait below could miss the first frame.
        row.installEventFilter(&painted);
        row.show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !painted.regions.empty(); }, 5000)) << "the first frame";
        ASSERT_TRUE(row.pauseButton() && row.lastButton());
        // The buttons are widgets with paint events of their own, which a filter on the row alone
        // would not see.
        for (QWidget* button : { static_cast<QWidget*>(row.pauseButton()), static_cast<QWidget*>(row.lastButton()) })
            button->installEventFilter(&painted);
        // Goes in quarter seconds until the clock's text changes, so it works from any fraction
        // and cannot jump over a second. Events are processed after each tick, so the repaints of
        // every step are recorded. It ends only if the timer is running.
        const auto nextSecond = [&] {
            const std::string before = row.content().clock;
            while (row.content().clock == before) {
                rig.clock->advance(0.25);
                model->tick();
                QCoreApplication::processEvents();
            }
        };
        // The first second also takes in what showing the row left to paint.
        nextSecond();
        // The two lists are read by the same index below, so they have to be cleared together.
        painted.regions.clear();
        painted.painters.clear();
        nextSecond();
        // Without this the loop below would pass on an empty list.
        ASSERT_FALSE(painted.regions.empty());
        // The union is the bounding rectangle, so the gap between the buttons counts as well.
        const QRect buttons = row.pauseButton()->geometry() | row.lastButton()->geometry();
        // A whole repaint may cover anything, so that case skips the loop and is judged by the
        // pixels alone.
        for (std::size_t i = 0; i < painted.regions.size() && expected != Repaint::whole; ++i) {
            EXPECT_EQ(painted.painters[i], &row) << "the buttons are not repainted";
            EXPECT_FALSE(painted.regions[i].intersects(buttons));
            if (expected == Repaint::clockAlone) {
                EXPECT_GT(painted.regions[i].left(), row.width() / 2) << "the clock, not the title";
            }
        }
        if (expected == Repaint::clockAndFillEdge) {
            // Two of 302 seconds have passed, so the fill's edge is still near the left end, well
            // inside a third of the width (320 / 3 = 106). One match is enough, as the clock's
            // region is in the list too.
            EXPECT_TRUE(std::any_of(painted.regions.begin(), painted.regions.end(),
                [&](const QRect& r) { return r.right() < row.width() / 3; }))
                << "the fill's edge";
        }
        // A fill step too small to see is drawn with the next repaint that
        // takes it in: a whole paint may differ from the window by a level.
        const QImage onScreen = row.screen()->grabWindow(row.winId()).toImage().copy(row.rect());
        // grab() paints the row again and so adds to the recorded regions: it has to come after
        // the checks on them. Both images need one format for their channels to be compared.
        const QImage fresh = row.grab().toImage().convertToFormat(onScreen.format());
        EXPECT_LE(largestChannelDifference(onScreen, fresh), 2) << "the window shows " << row.content().clock << " as a whole paint does";
        // The model is shared by all cases, so both timers are stopped before the next case adds
        // its own.
        for (const auto& slot : { first, second }) model->stop(slot->id);
    }
}

TEST_F(TimerCardsTest, ArtIsReadOnceWhenPresentAndLookedForAgainWhenMissing)
{
    const auto folder = std::filesystem::temp_directory_path() / ("bexo-art-" + Uuid::random().text());
    std::filesystem::create_directories(folder / "art");
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is read. This one lies in the art subfolder and the later one in the folder itself: both
    // places are searched.
    std::ofstream(folder / "art" / "bexo-work.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10"/></svg>)";
    MascotArtLibrary::setResourceDirectory(folder);
    // The count is static and may already include reads by other tests, so only the difference is
    // checked.
    const int before = MascotArtLibrary::filesRead();
    EXPECT_TRUE(MascotArtLibrary::image("bexo-work"));
    EXPECT_TRUE(MascotArtLibrary::image("bexo-work"));
    EXPECT_EQ(MascotArtLibrary::filesRead(), before + 1);
    // This miss must not be remembered, as the same name has to be found once its file is written.
    EXPECT_FALSE(MascotArtLibrary::image("bexo-break"));
    std::ofstream(folder / "bexo-break.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10"/></svg>)";
    EXPECT_TRUE(MascotArtLibrary::image("bexo-break"));
    EXPECT_FALSE(MascotArtLibrary::image("../bexo-work"));
    // The folder is static state, so it is set back before the temporary one is deleted. The
    // checks above are EXPECTs, which do not leave the test; a failing ASSERT there would skip
    // this line.
    MascotArtLibrary::setResourceDirectory(Typefaces::resourceDirectory());
    std::filesystem::remove_all(folder);
}

