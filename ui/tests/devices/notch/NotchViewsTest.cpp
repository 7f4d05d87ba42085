/*
 * Drives the notch views as a user would, with real widgets but a simulated screen, pointer, clock
 * and scheduler. In the window tests a model change or click reaches the controller, which works
 * through the scheduler, so a test advances the clock, ticks the model and runs the due work
 * before it looks at the panel. The journal tests use no controller: they set the model's journal
 * link and look at the panel or card directly.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

#include "QtTestApplication.h"
#include "devices/notch/NotchTestRig.h"
#include "ui/design/ThemeColors.h"
#include "ui/devices/notch/JournalNotchCard.h"
#include "ui/devices/notch/JournalNotchPanel.h"
#include "ui/devices/notch/NotchBlob.h"
#include "ui/devices/notch/NotchMotionPlayer.h"
#include "ui/devices/notch/NotchPanelWindow.h"
#include "ui/devices/notch/NotchSurfaceView.h"

using namespace bexo;
using namespace bexo::testing;

namespace {

struct NotchBlobTest : QtApplicationTest { };

// The controller over the real panel window.
struct NotchWindowTest : QtApplicationTest {
    // Order matters: model is built from rig, and notch refers to the members above it.
    // Destruction runs in reverse, so the controller goes first.
    ModelTestRig rig;
    std::shared_ptr<TimerModel> model = rig.build(false);
    std::shared_ptr<FixedScreenInfoSource> screens
        = std::make_shared<FixedScreenInfoSource>(std::vector<ScreenInfo> { FixedScreenInfoSource::simulatedBuiltIn() });
    std::shared_ptr<MovablePointer> pointer = std::make_shared<MovablePointer>();
    std::shared_ptr<FiringMonitors> monitors = std::make_shared<FiringMonitors>();
    // Does not own the window: makePanel hands that to the controller and keeps this pointer for
    // the tests. It is null until the controller asks for a panel.
    NotchPanelWindow* panel = nullptr;
    std::unique_ptr<NotchController> notch;

    NotchWindowTest()
    {
        model->settings().notchTimesUp = true;
        NotchController::Services services;
        services.screen = std::make_shared<NotchScreen>(screens);
        services.makePanel = [this](NotchController& controller) {
            auto made = std::make_unique<NotchPanelWindow>(
                controller, [](PomodoroPhase) { return std::nullopt; }, [] { return false; });
            panel = made.get();
            return made;
        };
        services.pointer = pointer;
        services.monitors = monitors;
        notch = std::make_unique<NotchController>(*model, std::move(services));
        // The lambda looks up notch when a timer finishes, not now, so it always reaches the
        // fixture's current controller.
        RecordingFinishSurfaces::on(*model)->notch = [this](const Uuid& id) { return notch->presentTimesUp(id); };
        rig.scheduler->runDue();
    }
    // Adds a running timer, focuses it and runs the due work, so the panel has caught up when this
    // returns.
    TimerModel::Slot running(double seconds)
    {
        auto s = addSlot(*model, *rig.clock, TimerPhase::running, seconds);
        model->focus(*s);
        rig.scheduler->runDue();
        return s;
    }
};

struct JournalNotchPanelTest : QtApplicationTest { };

} // namespace

// The radius is limited to half the shorter side: 292 by 10 gives 5, 12 by 100 gives 6, and 360 by
// 252 leaves 22 as it is.
TEST_F(NotchBlobTest, TheBottomCornersClampToHalfTheShapeAndZeroIsARectangle)
{
    struct Case {
        QRectF rect;
        qreal radius;
        qreal expected;
    };
    const std::vector<Case> cases {
        { { 0, 0, 360, 252 }, 22, 22 },
        { { 0, 0, 292, 10 }, 22, 5 }, // lower than twice the radius
        { { 0, 0, 12, 100 }, 22, 6 }, // narrower than twice the radius
        { { 0, 0, 360, 252 }, 0, 0 },
    };
    for (const auto& c : cases) EXPECT_EQ(NotchBlob::clampedRadius(c.rect, c.radius), c.expected);

    const QRectF rect(0, 0, 360, 252);
    const QPainterPath rounded = NotchBlob::path(rect, 22);
    EXPECT_EQ(rounded.boundingRect(), rect);
    EXPECT_TRUE(rounded.contains(QPointF(0.5, 0.5))); // square top corners
    EXPECT_TRUE(rounded.contains(QPointF(359.5, 0.5)));
    // A corner of radius 22 crosses the diagonal about 6.4 in, so a point half a pixel from the
    // bottom corner is outside. With radius 0 the same point is inside.
    EXPECT_FALSE(rounded.contains(QPointF(359.5, 251.5)));
    EXPECT_FALSE(rounded.contains(QPointF(0.5, 251.5)));
    const QPainterPath square = NotchBlob::path(rect, 0);
    EXPECT_TRUE(square.contains(QPointF(359.5, 251.5)));
    EXPECT_TRUE(square.contains(QPointF(0.5, 251.5)));
}

TEST_F(NotchBlobTest, ZeroZeroBreathesBetweenFullAndDimOver12s)
{
    // One breath takes 2.4: from 1 down to 0.35 at 1.2 and back. A quarter of the way through, at
    // 0.6, it is midway: (1 + 0.35) / 2 = 0.675.
    EXPECT_DOUBLE_EQ(NotchSurfaceView::breathOpacity(0), 1);
    EXPECT_NEAR(NotchSurfaceView::breathOpacity(1.2), 0.35, 1e-9);
    EXPECT_NEAR(NotchSurfaceView::breathOpacity(2.4), 1, 1e-9);
    EXPECT_NEAR(NotchSurfaceView::breathOpacity(0.6), 0.675, 1e-9);
}

TEST_F(NotchWindowTest, ThePanelHangsOverTheHousingWithItsHoleAndRebuildsOnlyOnChange)
{
    const auto s = running(600);
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->isVisible());
    const double body = panel->openBodyHeight();
    EXPECT_GT(body, 40);
    EXPECT_NE(body, NotchCardContent::firstBodyHeight); // measured from the card's layout
    // The y axis points up here, so the frame's top edge, 982, is the top of the screen. The x of
    // 576 centres a width of 360: 576 + 360 + 576 = 1512.
    EXPECT_EQ(panel->frame(), (ScreenRect { 576, 982 - (32 + body), 360, 32 + body }));
    // In the panel's own coordinates the housing, 180 wide, is centred in 360, which leaves an ear
    // of 90 on each side.
    EXPECT_EQ(panel->hole(), QRectF(90, 0, 180, 32));
    EXPECT_TRUE(panel->ignoresMouse());

    // Passing seconds must not rebuild the panel. The count is compared with this starting value
    // because setting up has already caused some rebuilds.
    const int rebuilds = panel->rebuilds();
    for (int i = 0; i < 3; ++i) {
        rig.clock->advance(1);
        model->tick();
        rig.scheduler->runDue();
    }
    EXPECT_EQ(panel->rebuilds(), rebuilds);
    (void)s;
}

TEST_F(NotchWindowTest, RenamingARingingTimerRebuildsAndThePanelFollowsTheStack)
{
    const auto s = running(2);
    // Advancing by the timer's full length brings it exactly to its end. The tick makes the model
    // notice, and the scheduler then carries the change to the controller.
    rig.clock->advance(2);
    model->tick();
    rig.scheduler->runDue();
    ASSERT_EQ(notch->mode(), NotchController::CardMode::timesUp);
    const int rebuilds = panel->rebuilds();
    const double one = panel->openBodyHeight();
    s->name.set("Tea");
    model->settings().showBexo = model->settings().showBexo.get(); // a model change, nothing else
    model->slots = model->slots.get();
    rig.scheduler->runDue();
    EXPECT_GT(panel->rebuilds(), rebuilds);
    // A second ringing timer makes the stack two cards tall.
    auto second = running(1);
    rig.clock->advance(1);
    model->tick();
    rig.scheduler->runDue();
    // The factor 1.5 asks for clearly more than one card without fixing the exact height of the
    // stack.
    EXPECT_GT(panel->openBodyHeight(), one * 1.5);
    // The housing's 32 is added once, however many cards hang below it.
    EXPECT_EQ(panel->frame()->height, 32 + panel->openBodyHeight());
    (void)second;
}

TEST_F(NotchWindowTest, APressInTheHousingIsDroppedAndTheStopButtonStops)
{
    const auto s = running(600);
    // Screen coordinates, y up. The panel starts at 576 and the housing at 576 + 90 = 666, so x =
    // 630 is in the left ear, and y = 960 is within the top 32. The position is set before the
    // click fires, as the click itself carries none.
    pointer->at = { 630, 960 }; // the left ear
    monitors->click();
    rig.scheduler->advance(1);
    ASSERT_EQ(notch->visual(), NotchController::Visual::open);
    // Ends the opening animation, so the clicks below meet the full outline and not one still
    // growing.
    panel->player().settle();
    auto& surface = panel->surface();
    surface.resize(panel->size());
    QTest::mouseClick(&surface, Qt::LeftButton, {}, QPoint(180, 16)); // the housing
    EXPECT_EQ(s->phase.get(), TimerPhase::running);
    const auto layout = NotchCardPainter::layout(surface.cards().front());
    // Stops the test here if there are fewer buttons, as buttonRects[1] would otherwise read past
    // the end.
    ASSERT_EQ(layout.buttons.size(), 2u);
    // Button rectangles are measured from the top of the card, which hangs below the housing, so
    // its 32 is added to get surface coordinates.
    const QPointF stop = layout.buttonRects[1].center() + QPointF(0, 32);
    QTest::mouseClick(&surface, Qt::LeftButton, {}, stop.toPoint());
    EXPECT_NE(s->phase.get(), TimerPhase::running);
}

TEST_F(JournalNotchPanelTest, ShowsThePendingReflectionOnlyWhileTheModelAsksAndKeepsWhatIsTyped)
{
    ModelTestRig rig;
    const auto model = rig.build(false);
    JournalNotchPanel panel(*model, [] { return std::optional<QRect>(QRect(0, 0, 1512, 982)); });
    JournalEntry entry;
    entry.name = "<b>Essay</b>";
    entry.plannedSeconds = 1500;
    model->journalLink().reflection = entry;
    panel.refresh();
    // The window is created on the first refresh that finds usesNotch set. A pending reflection
    // alone is not enough.
    EXPECT_FALSE(panel.window()); // the flag is false: never made

    model->journalLink().usesNotch = true;
    panel.refresh();
    ASSERT_TRUE(panel.window());
    QWidget* window = panel.window();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->width(), 360);
    // Widget coordinates run downwards, so the top of the screen is y = 0. The x is (1512 - 360) /
    // 2 = 576.
    EXPECT_EQ(window->geometry().topLeft(), QPoint(576, 0));
    EXPECT_EQ(window->size(), panel.card()->sizeHint());

    panel.card()->field()->setText("Wrote the intro");
    model->settings().accent = Accent::cyan;
    panel.refresh();
    // An accent change must update the card in place: a new window or field would lose the text
    // typed so far.
    EXPECT_EQ(panel.window(), window); // reused
    EXPECT_EQ(panel.card()->typedText(), "Wrote the intro");

    model->journalLink().usesNotch = false;
    panel.refresh();
    // Clearing the flag hides the window but does not destroy it, so the pointer taken earlier can
    // still be used.
    EXPECT_FALSE(window->isVisible());
}

// The panel hears the journal link and the settings it shows, each on its
// own: no one calls refresh().
TEST_F(JournalNotchPanelTest, FollowsTheJournalLinkAndTheAccentByItself)
{
    ModelTestRig rig;
    const auto model = rig.build(false);
    JournalNotchPanel panel(*model, [] { return std::optional<QRect>(QRect(0, 0, 1512, 982)); });
    const auto settle = [] {
        // Changes arrive through the event loop, and handling one event may post another, so
        // several passes are made.
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    };
    JournalEntry entry;
    entry.name = "Essay";
    entry.plannedSeconds = 1500;
    model->journalLink().reflection = entry;
    model->journalLink().usesNotch = true;
    settle();
    ASSERT_TRUE(panel.window());
    EXPECT_TRUE(panel.window()->isVisible());

    model->settings().accent = Accent::cyan;
    settle();
    EXPECT_EQ(panel.card()->fields().accent, ThemeColors::accent(Accent::cyan));

    model->journalLink().usesNotch = false;
    settle();
    EXPECT_FALSE(panel.window()->isVisible());
}

TEST_F(JournalNotchPanelTest, ReturnSavesTheLineAndAHoldingCardHasNoCountdown)
{
    JournalEntry entry;
    entry.plannedSeconds = 600;
    // The card's callbacks capture saved and focused by reference, so both are declared before it
    // and outlive it.
    std::vector<std::string> saved;
    int focused = 0;
    JournalNotchCard card({ entry, Qt::red, "en", false, {}, [&](std::string t) { saved.push_back(t); },
        [&] { ++focused; } });
    card.show();
    QTest::keyClick(card.field(), Qt::Key_Return);
    // An empty line is saved too: Return calls back once, with "".
    EXPECT_EQ(saved, std::vector<std::string> { "" });
    card.setFraction(0.5);
    EXPECT_EQ(card.fraction(), 0.5);
    // The fourth value marks the card as holding.
    JournalNotchCard holding({ entry, Qt::red, "en", true, {}, {}, {} });
    holding.show();
    // Real time passes with events running, so a countdown would have moved the fraction below 1
    // by now.
    QTest::qWait(50);
    EXPECT_EQ(holding.fraction(), 1);
}
