#include <gtest/gtest.h>

#include <vector>

#include "app/rope/PullFeedback.h"
#include "app/rope/RopeOverlayController.h"
#include "app/rope/RopeOverlayGeometry.h"
#include "core/pull/PullMap.h"
#include "model/ModelActionRig.h"
#include "platform/memory/MemorySoundLibrary.h"

using namespace bexo;
using namespace bexo::testing;

namespace {

// Two screens side by side (y up): the primary 1440 × 900 with a 24-point
// bar, and a second one to its right whose visible frame starts at x 1440.
const ScreenRect kPrimaryFrame { 0, 0, 1440, 876 };
const ScreenRect kSecondFrame { 1440, 0, 1920, 1056 };

struct RopeOverlayControllerTest : ::testing::Test {
    ModelTestRig rig;
    std::shared_ptr<TimerModel> model;
    std::unique_ptr<RopeOverlayController> overlay;
    ScreenPoint pointer { 711, 870 };
    bool reduceMotion = false;
    bool noScreen = false;
    std::vector<ScreenRect> fronts;
    int orderOuts = 0;
    int prepares = 0;
    int ticks = 0;
    int haptics = 0;

    void SetUp() override
    {
        model = rig.build(false);
        RopeOverlayController::Surface s;
        s.visibleFrame = [this](const std::optional<ScreenRect>& item) -> std::optional<ScreenRect> {
            if (noScreen) return std::nullopt;
            return item && item->minX() >= 1440 ? kSecondFrame : kPrimaryFrame;
        };
        s.pointer = [this] { return pointer; };
        s.reduceMotion = [this] { return reduceMotion; };
        s.orderFront = [this](const ScreenRect& frame) { fronts.push_back(frame); };
        s.orderOut = [this] { ++orderOuts; };
        s.prepareTick = [this] { ++prepares; };
        s.playTick = [this] { ++ticks; };
        s.playHaptic = [this] { ++haptics; };
        overlay = std::make_unique<RopeOverlayController>(std::make_shared<OverlaySession>(), *model, s);
    }
    OverlaySession& session() { return overlay->session(); }
    // A pull begun by the status item, as it does it.
    void begin(std::optional<ScreenRect> item = ScreenRect { 700, 876, 22, 24 })
    {
        model->beginPull();
        overlay->show(item);
    }
    // The pointer `down` points below the anchor (2 under the frame's top;
    // y up on the desktop).
    void sampleAt(double down)
    {
        pointer = { 711, 876 - 2 - down };
        overlay->update(pointer);
    }
};

} // namespace

TEST_F(RopeOverlayControllerTest, ShowPlacesTheAnchorUnderTheItemOnItsScreen)
{
    begin();
    ASSERT_EQ(fronts.size(), 1u);
    EXPECT_EQ(fronts[0], kPrimaryFrame);
    EXPECT_EQ(session().anchor, (RopePoint { 711, 2 })); // at least 2 below the top
    EXPECT_TRUE(session().timelineRunning.get());
    EXPECT_TRUE(session().needsReset);
    EXPECT_EQ(prepares, 1);

    // Pulling on a second display moves the overlay there.
    overlay->hide();
    begin(ScreenRect { 2000, 1056, 22, 24 });
    EXPECT_EQ(fronts.back(), kSecondFrame);
    EXPECT_EQ(session().anchor.x, 2011 - 1440);
    // An item below the top of the frame hangs the anchor lower.
    begin(ScreenRect { 100, 800, 22, 24 });
    EXPECT_EQ(session().anchor, (RopePoint { 111, 76 }));
}

TEST_F(RopeOverlayControllerTest, AnItemWithoutAPlaceAnchorsAtASquareAtThePointer)
{
    pointer = { 300, 850 };
    begin(std::nullopt);
    // The square starts at the pointer: the anchor hangs 26 below the top.
    EXPECT_EQ(session().anchor, (RopePoint { 311, 26 }));
    // Without any screen nothing shows, and samples do nothing.
    noScreen = true;
    RopeOverlayController fresh(std::make_shared<OverlaySession>(), *model, {});
    fresh.show(std::nullopt);
    fresh.update({ 0, 0 });
    EXPECT_FALSE(fresh.panelFrame());
    EXPECT_FALSE(fresh.session().timelineRunning.get());
}

TEST_F(RopeOverlayControllerTest, SamplesConvertThePointerAndSetTheModelsLength)
{
    begin();
    sampleAt(200);
    EXPECT_EQ(session().mouse, (RopePoint { 711, 202 }));
    EXPECT_NEAR(session().pullDistance, 200, 1e-9);
    EXPECT_EQ(model->slot(*model->pullSlot())->armed.get(), session().seconds);
    EXPECT_EQ(session().seconds, model->focused()->displayedSeconds());
    EXPECT_GT(session().seconds, 10);

    // Above the anchor the dot stays 28 below it.
    sampleAt(-50);
    EXPECT_NEAR(session().pullDistance, 28, 1e-9);
    EXPECT_EQ(RopeOverlayGeometry::pullDistance({ 10, 10 }, { 40, 0 }), std::hypot(30, 28));
}

TEST_F(RopeOverlayControllerTest, OneTickPerWholeSecondAndNeverOnTheFirstSample)
{
    model->settings().pullSound = true;
    model->settings().pullHaptics = true;
    begin(); // show takes the first sample
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(haptics, 0);
    sampleAt(0.2); // the same shown length
    EXPECT_EQ(ticks, 0);
    sampleAt(300);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(haptics, 1);
    EXPECT_EQ(prepares, 2); // before every tick; loading happens once in the shell
    sampleAt(300);
    EXPECT_EQ(ticks, 1);

    // Each subject to its setting; no haptic with reduce motion.
    model->settings().pullSound = false;
    sampleAt(100);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(haptics, 2);
    model->settings().pullSound = true;
    reduceMotion = true;
    sampleAt(400);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(haptics, 2);

    // A new pull starts counting afresh.
    overlay->hide();
    EXPECT_FALSE(overlay->pullTracker().last);
    begin();
    EXPECT_EQ(ticks, 2);
}

TEST_F(RopeOverlayControllerTest, PullSecondTrackerRoundsHalvesAwayAndNegativesToZero)
{
    struct Case {
        double from, to;
        bool ticks;
    } cases[] = { { 10, 10.4, false }, { 10.4, 10.5, true }, { 9.5, 10.49, false }, { -3, 0.4, false },
        { -3, 0.5, true }, { 59.6, 60.2, false } };
    for (const Case& c : cases) {
        PullSecondTracker tracker;
        EXPECT_FALSE(tracker.changed(c.from));
        EXPECT_EQ(tracker.changed(c.to), c.ticks) << c.from << " → " << c.to;
        EXPECT_EQ(tracker.last, c.to);
    }
}

TEST_F(RopeOverlayControllerTest, HideLetsTheRopeSpringBackForASecond)
{
    begin();
    sampleAt(200);
    overlay->hide();
    EXPECT_TRUE(session().engine.releasing);
    EXPECT_TRUE(session().timelineRunning.get());
    rig.scheduler->advance(0.99);
    EXPECT_EQ(orderOuts, 0);
    rig.scheduler->advance(0.02);
    EXPECT_FALSE(session().timelineRunning.get());
    EXPECT_EQ(orderOuts, 1);

    // A second pull within the tail keeps the overlay up and restarts the rope.
    begin();
    overlay->hide();
    rig.scheduler->advance(0.5);
    begin();
    EXPECT_TRUE(session().needsReset);
    EXPECT_FALSE(session().engine.releasing);
    rig.scheduler->advance(2);
    EXPECT_TRUE(session().timelineRunning.get());
    EXPECT_EQ(orderOuts, 1);

    // With reduce motion, and while nothing runs, the overlay goes at once.
    reduceMotion = true;
    sampleAt(100);
    overlay->hide();
    EXPECT_FALSE(session().timelineRunning.get());
    EXPECT_EQ(orderOuts, 2);
    EXPECT_FALSE(session().engine.releasing);
    overlay->hide();
    EXPECT_EQ(orderOuts, 3);
    EXPECT_EQ(rig.scheduler->pendingCount(), 0u);
}

TEST(RopeOverlayGeometry, TheLabelPillStaysInsideTheCanvas)
{
    const RopePoint canvas { 1440, 876 };
    struct Case {
        RopePoint knob;
        double textWidth;
        RopeLabelPill pill;
    } cases[] = {
        { { 700, 300 }, 40, { 718, 285, 60, 30 } },
        // Near the right edge: its right side stays 8 inside.
        { { 1430, 300 }, 40, { 1440 - 40 - 28, 285, 60, 30 } },
        // Near the bottom: its bottom stays 4 above the edge.
        { { 700, 870 }, 40, { 718, 876 - 34, 60, 30 } },
    };
    for (const Case& c : cases) {
        const RopeLabelPill pill = RopeOverlayGeometry::labelPill(c.knob, c.textWidth, canvas);
        EXPECT_EQ(pill, c.pill) << c.knob.x << "," << c.knob.y;
        EXPECT_LE(pill.left + pill.width, canvas.x - 8);
        EXPECT_LE(pill.top + pill.height, canvas.y - 4);
    }
}

TEST(RopeOverlayGeometry, DesktopPointsBecomeOverlayPoints)
{
    EXPECT_EQ(RopeOverlayGeometry::toOverlay({ 100, 876 }, kPrimaryFrame), (RopePoint { 100, 0 }));
    EXPECT_EQ(RopeOverlayGeometry::toOverlay({ 1500, 56 }, kSecondFrame), (RopePoint { 60, 1000 }));
}

TEST(RopeOverlayGeometry, SmoothPathRunsThroughEveryPoint)
{
    EXPECT_TRUE(RopeOverlayGeometry::smoothPath({}).empty());
    EXPECT_TRUE(RopeOverlayGeometry::smoothPath({ { 1, 1 } }).empty());
    const auto line = RopeOverlayGeometry::smoothPath({ { 0, 0 }, { 0, 10 } });
    ASSERT_EQ(line.size(), 1u);
    EXPECT_EQ(line[0].end, (RopePoint { 0, 10 }));

    const std::vector<RopePoint> points { { 0, 0 }, { 6, 6 }, { 12, 0 }, { 18, 6 } };
    const auto curve = RopeOverlayGeometry::smoothPath(points);
    ASSERT_EQ(curve.size(), 3u);
    for (std::size_t i = 0; i < curve.size(); ++i) EXPECT_EQ(curve[i].end, points[i + 1]);
    // The ends clamp their missing neighbour to themselves.
    EXPECT_EQ(curve[0].control1, (RopePoint { 1, 1 }));
    EXPECT_EQ(curve[0].control2, (RopePoint { 4, 6 }));
    EXPECT_EQ(curve[2].control2, (RopePoint { 17, 5 }));
}

TEST(PullFeedback, LoadsTheTickOnceAndRestartsIt)
{
    auto library = std::make_shared<MemorySoundLibrary>(std::map<std::string, double> { { "PullTick", 0.025 } });
    PullFeedback feedback(library);
    feedback.playTick(); // nothing loaded yet: silent
    feedback.prepare();
    feedback.prepare();
    ASSERT_EQ(library->made.size(), 1u);
    const auto tick = library->last();
    EXPECT_FALSE(tick->loops);
    EXPECT_EQ(tick->volume, PullFeedback::volume);
    feedback.playTick();
    feedback.playTick(); // the one still sounding is cut off and starts again
    EXPECT_EQ(tick->plays, 2);
    EXPECT_EQ(tick->stops, 1);

    // Without the file the desktop's sound serves; without either, silence
    // and no second try.
    auto system = std::make_shared<MemorySoundLibrary>(
        std::map<std::string, double> {}, std::map<std::string, double> { { "PullTick", 0.1 } });
    PullFeedback fallback(system);
    fallback.prepare();
    ASSERT_TRUE(fallback.hasTick());
    EXPECT_FALSE(system->last()->bundled);
    auto empty = std::make_shared<MemorySoundLibrary>(std::map<std::string, double> {});
    PullFeedback silent(empty);
    silent.prepare();
    empty->bundledSounds["PullTick"] = 0.1;
    silent.prepare();
    silent.playTick();
    EXPECT_FALSE(silent.hasTick());
    EXPECT_TRUE(empty->made.empty());
}
