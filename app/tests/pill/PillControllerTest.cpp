// The floating pill's controller on fakes: when it shows, the hide button,
// where it goes, its drag and its fade under the pointer.

#include <gtest/gtest.h>

#include "app/pill/PillController.h"
#include "model/ModelActionRig.h"

namespace bexo {
namespace {

using testing::ModelFixture;

// Stands in for the window and notes what the controller asks of it. Moves are reported at once
// or, with `deferMoves`, held back until `reportMoves`, so both kinds of window system can be
// played.
class RecordingPillPanel final : public PillPanel {
public:
    bool visible() const override { return visible_; }
    // The size is fixed at 280 × 40; the expected origins in the cases below are worked out from
    // these two numbers.
    ScreenRect frame() const override { return { origin.x, origin.y, 280, 40 }; }
    // The origin is stored before the signal goes out, so a listener that reads the frame sees the
    // new place.
    void setFrameOrigin(ScreenPoint o) override
    {
        origin = o;
        if (deferMoves)
            ++unreported;
        else
            moved.emit();
    }
    // The window system tells of the moves later, as X11 does.
    void reportMoves()
    {
        // One signal goes out for each held-back move, but the frame read by then is the latest
        // one, not the place of each move.
        for (; unreported > 0; --unreported) moved.emit();
    }
    double alpha() const override { return alpha_; }
    void setAlpha(double a) override { alpha_ = a; }
    // Jumps straight to the target, so `alpha` can be checked without waiting; the duration is
    // only noted.
    void animateAlpha(double target, double seconds) override
    {
        alpha_ = target;
        fades.push_back({ target, seconds });
    }
    void orderFrontRegardless() override
    {
        visible_ = true;
        // Counts the calls, not the changes, so bringing a visible panel to the front again would
        // show up.
        ++fronts;
    }
    void orderOut() override { visible_ = false; }

    ScreenPoint origin;
    bool deferMoves = false;
    int unreported = 0;
    int fronts = 0;
    std::vector<std::pair<double, double>> fades;

private:
    bool visible_ = false;
    double alpha_ = 1;
};

class StillPointer final : public PointerService {
public:
    ScreenPoint position() const override { return at; }
    // Starts outside both screens below, so no pill placed on them lies under the pointer until a
    // case moves it there.
    ScreenPoint at { -500, -500 };
};

// A 1440 × 900 main screen with a 24-point bar at its top (y up).
ScreenInfo mainScreen()
{
    ScreenInfo s;
    s.frame = { 0, 0, 1440, 900 };
    s.visibleFrame = { 0, 0, 1440, 876 };
    return s;
}

// Shares the edge x = 1440 with the main screen and has no bar, so its visible frame is the full
// one.
ScreenInfo rightScreen()
{
    ScreenInfo s;
    s.frame = { 1440, 0, 1920, 1080 };
    s.visibleFrame = { 1440, 0, 1920, 1080 };
    return s;
}

// Runs a real controller on the fixture's model and fake services. The cases change the flags, the
// pointer and the screens directly; the services read them when asked, so the pill needn't be
// built again.
class PillControllerTest : public ModelFixture {
public:
    void SetUp() override
    {
        ModelFixture::SetUp();
        screens = std::make_shared<FixedScreenInfoSource>(std::vector<ScreenInfo> { mainScreen() });
        makePill(false);
    }
    // Called again by cases that need another setting at construction. It replaces the controller,
    // and the next panel is made only when that one first shows.
    void makePill(bool bannersAtTopCentre)
    {
        // The controller owns the panel, so once it is gone the raw pointer would dangle; hence it
        // is cleared next.
        pill.reset();
        panel = nullptr;
        PillController::Services services;
        services.bannersAtTopCentre = bannersAtTopCentre;
        services.screens = screens;
        services.makePanel = [this](PillController&) {
            auto made = std::make_unique<RecordingPillPanel>();
            // Copied once, as the panel is made; setting the fixture's flag later has no effect on
            // an existing panel.
            made->deferMoves = deferMoves;
            // A plain pointer is kept for the checks while the ownership goes to the controller.
            panel = made.get();
            ++panelsMade;
            return made;
        };
        services.pointer = pointer;
        services.primaryButtonDown = [this] { return buttonDown; };
        services.reduceTransparency = [this] { return reduceTransparency; };
        services.reduceMotion = [this] { return reduceMotion; };
        pill = std::make_unique<PillController>(*model, std::move(services));
        settle();
    }
    // The controller was built on the model and on services that capture this fixture, so it goes
    // before them.
    void TearDown() override { pill.reset(); }

    // Advancing by nothing runs the work that is already due. Changes to the model or the settings
    // reach the pill this way, so a check made before this call would see the old state.
    void settle() { rig.scheduler->advance(0); }
    // False as well before the first show, when there is no panel yet.
    bool shows() const { return panel && panel->visible(); }
    void pointAt(ScreenPoint p) { pointer->at = p; }
    // Moves the clock by one polling interval, enough for a single look at the pointer.
    void watch() { rig.scheduler->advance(PillController::pointerSeconds); }
    // The pointer comes over the window, which says so.
    void enter(ScreenPoint p)
    {
        // The position must be set before the signal, as the controller may look at the pointer
        // while handling it.
        pointAt(p);
        panel->pointerCrossed.emit(true);
    }

    std::shared_ptr<FixedScreenInfoSource> screens;
    std::shared_ptr<StillPointer> pointer = std::make_shared<StillPointer>();
    std::unique_ptr<PillController> pill;
    RecordingPillPanel* panel = nullptr;
    int panelsMade = 0;
    bool buttonDown = false;
    bool deferMoves = false;
    bool reduceTransparency = false;
    bool reduceMotion = false;
};

TEST_F(PillControllerTest, ShowsWhileATimerRunsIsPausedOrRingsAndWatchesThePointerOnlyWhileItIsOver)
{
    EXPECT_FALSE(shows());
    EXPECT_FALSE(pill->watchingPointer());
    EXPECT_EQ(panelsMade, 0) << "the window is made on the first show";

    const auto s = plain(TimerPhase::running, 60);
    settle();
    ASSERT_TRUE(shows());
    EXPECT_FALSE(pill->watchingPointer()) << "nothing is polled while the pointer is away";
    // The centre 720 less half of 280 gives x = 580; the bar's lower edge 876 less the height 40
    // and a gap of 10 gives y = 826.
    EXPECT_EQ(panel->origin, (ScreenPoint { 720 - 140, 876 - 40 - 10 })) << "centred under the bar";
    enter({ panel->origin.x + 20, panel->origin.y + 20 });
    EXPECT_TRUE(pill->watchingPointer());
    pointAt({ -500, -500 });
    panel->pointerCrossed.emit(false);
    EXPECT_FALSE(pill->watchingPointer()) << "leaving ends the watch";
    // The pointer is put back over the pill so that the dismissal below happens during a watch,
    // and hiding is seen to end it.
    enter({ panel->origin.x + 20, panel->origin.y + 20 });

    model->pause(s->id);
    settle();
    EXPECT_TRUE(shows());
    model->resume(s->id);
    runOut(s);
    settle();
    EXPECT_TRUE(shows()) << "ringing";
    model->dismissFinished(s->id);
    settle();
    EXPECT_FALSE(shows());
    EXPECT_FALSE(pill->watchingPointer());

    plain(TimerPhase::running);
    settle();
    EXPECT_TRUE(shows());
    EXPECT_EQ(panelsMade, 1) << "kept and reused";
}

TEST_F(PillControllerTest, TheNotchOnlyScreenAsksThePillOnNotchSettingAndOtherScreensTheFloatingPill)
{
    plain(TimerPhase::running);
    model->settings().floatingPill = true;
    model->settings().pillOnNotch = false;
    screens->setScreens({ FixedScreenInfoSource::simulatedBuiltIn() });
    settle();
    EXPECT_FALSE(shows()) << "the notch shows the timer";

    // No `settle` follows: a screen change acts at once, while the settings changed below need
    // one.
    screens->setScreens({ FixedScreenInfoSource::simulatedBuiltIn(), rightScreen() });
    EXPECT_TRUE(shows()) << "a screen change re-decides at once";
    model->settings().floatingPill = false;
    settle();
    EXPECT_FALSE(shows());

    screens->setScreens({ FixedScreenInfoSource::simulatedBuiltIn() });
    // The general setting is still off here, so on the notched screen alone this one decides.
    model->settings().pillOnNotch = true;
    settle();
    EXPECT_TRUE(shows());
}

TEST_F(PillControllerTest, HidingARunKeepsItAwayUntilItsTimeIsUpOrAnotherRunShows)
{
    const auto tea = plain(TimerPhase::running, 60);
    settle();
    pill->hideForThisRun();
    EXPECT_FALSE(shows());
    // The hidden run is remembered by its run identifier, which pausing and resuming don't change.
    EXPECT_EQ(pill->hiddenRun(), tea->runID->text());
    model->pause(tea->id);
    settle();
    EXPECT_FALSE(shows()) << "the same run, paused";
    model->resume(tea->id);
    runOut(tea);
    settle();
    EXPECT_TRUE(shows()) << "time's up always shows";
    EXPECT_FALSE(pill->hiddenRun());

    // The hide button on a ringing pill stops the alarm instead.
    pill->hideForThisRun();
    EXPECT_FALSE(tea->alarming.get());
    EXPECT_FALSE(pill->hiddenRun());
    settle();
    EXPECT_FALSE(shows());

    const auto pasta = plain(TimerPhase::running, 600);
    settle();
    pill->hideForThisRun();
    ASSERT_FALSE(shows());
    // Another timer becomes the subject for one refresh: the hidden run is forgotten.
    const auto eggs = plain(TimerPhase::running, 300);
    // The hidden key is compared with the subject's key at each refresh. Once "eggs" is the
    // subject the keys differ and the hiding ends, so going back to "pasta" can't bring it back.
    model->focus(*eggs);
    settle();
    EXPECT_TRUE(shows());
    model->focus(*pasta);
    settle();
    EXPECT_TRUE(shows()) << "and stays shown for the first run";
}

TEST_F(PillControllerTest, ASyncedTimerStaysOnThePhonesLiveActivity)
{
    // Three things together keep the pill away: a paired companion, a synced timer and the live
    // activity as its place. Changing only the place, further down, brings the pill back.
    rig.companionPaired = true;
    model->enableCloudSync(nullptr, "device", false);
    model->settings().runningTimerPlace = RunningTimerPlace::liveActivity;
    const auto s = plain(TimerPhase::running);
    settle();
    ASSERT_TRUE(model->timerIsSynced(*s));
    EXPECT_FALSE(shows());
    model->settings().runningTimerPlace = RunningTimerPlace::notch;
    settle();
    EXPECT_TRUE(shows());
}

TEST_F(PillControllerTest, WithNoCompanionASyncedTimerStaysOnThePillWhateverThePlace)
{
    // Sync turned on through a folder: no phone shows the timer, so the
    // pill keeps it, with the running place at its default (no notch).
    const auto s = plain(TimerPhase::running);
    settle();
    ASSERT_TRUE(shows());
    model->enableCloudSync(nullptr, "device", false);
    // Confirms that the place is the one that hid the pill in the case before, so the missing
    // companion alone makes the difference.
    ASSERT_EQ(model->settings().runningTimerPlace.get(), RunningTimerPlace::liveActivity);
    settle();
    ASSERT_TRUE(model->timerIsSynced(*s));
    EXPECT_TRUE(shows());
    EXPECT_FALSE(model->shownByPairedCompanion(*s));
}

TEST_F(PillControllerTest, StoredOriginsCountOnlyAsTwoNumbersOnAScreen)
{
    // The default place on the main screen: 720 - 140 = 580 and 876 - 40 - 10 = 826.
    const ScreenPoint fallback { 580, 826 };
    const struct {
        const char* what;
        std::optional<PreferenceValue> stored;
        ScreenPoint origin;
    } cases[] = {
        { "nothing stored", std::nullopt, fallback },
        { "on the screen", PreferenceValue::array({ 100, 200 }), { 100, 200 } },
        { "touching the edge only", PreferenceValue::array({ 1440, 200 }), fallback },
        // Half off the screen (dragged on a larger one): moved inside it.
        { "overlapping the edge", PreferenceValue::array({ 1439, 200 }), { 1440 - 280, 200 } },
        { "over the top", PreferenceValue::array({ 100, 860 }), { 100, 876 - 40 } },
        { "three numbers", PreferenceValue::array({ 100, 200, 3 }), fallback },
        { "one number", PreferenceValue::array({ 100 }), fallback },
        { "text", PreferenceValue("100,200"), fallback },
        { "text inside", PreferenceValue::array({ "100", 200 }), fallback },
        { "a detached screen", PreferenceValue::array({ 2000, 300 }), fallback },
    };
    for (const auto& c : cases) {
        if (c.stored)
            rig.prefs->set(PillController::originKey, *c.stored);
        else
            rig.prefs->remove(PillController::originKey);
        // Asked directly, without a timer or a shown panel, so the rows can't be affected by an
        // earlier placement.
        EXPECT_EQ(pill->restoredOrigin(), c.origin) << c.what;
    }

    // The default goes under the notched screen, else the main one; (0, 0) without screens.
    rig.prefs->remove(PillController::originKey);
    const ScreenInfo notched = FixedScreenInfoSource::simulatedBuiltIn();
    // The notched screen is second in the list and still chosen. The 50 is the height of 40 plus
    // the gap of 10.
    EXPECT_EQ(PillPlacement::defaultOrigin({ rightScreen(), notched }),
        (ScreenPoint { notched.visibleFrame.midX() - 140, notched.visibleFrame.maxY() - 50 }));
    // With no notch the first in the list is used: the right screen's centre is 1440 + 960 = 2400,
    // and 1080 - 50 = 1030.
    EXPECT_EQ(PillPlacement::defaultOrigin({ rightScreen(), mainScreen() }), (ScreenPoint { 2400 - 140, 1030 }));
    EXPECT_EQ(PillPlacement::defaultOrigin({}), (ScreenPoint { 0, 0 }));
}

TEST_F(PillControllerTest, ADragStaysOnTheScreenUnderThePointerAndIsFreeBetweenScreens)
{
    screens->setScreens({ mainScreen(), rightScreen() });
    plain(TimerPhase::running);
    settle();
    ASSERT_TRUE(shows());
    // This move comes from outside a drag and is reported at once, so it is stored; the check
    // after the loop finds this value.
    panel->setFrameOrigin({ 100, 100 });
    pointAt({ 110, 110 });
    // The first call of a drag only notes where the pointer and the panel are. Later calls work
    // from these two points.
    pill->drag(false);
    EXPECT_EQ(pill->dragStart(), (PillPlacement::DragStart { { 110, 110 }, { 100, 100 } }));

    // The new origin is the starting origin plus the pointer's whole travel, so here the pointer
    // less 10 each way, then held to the screen under the pointer. For (1435, 895) that is (1425,
    // 885), held to (1160, 836). As it doesn't build on the last position, a clamped step leaves
    // no error in the next. (1400, 1000) is above one screen and left of the other, so nothing
    // holds it.
    const struct {
        ScreenPoint mouse;
        ScreenPoint origin;
    } moves[] = {
        { { 300, 400 }, { 290, 390 } }, { { 5, 5 }, { 0, 0 } }, // clamped at the bottom-left
        { { 1435, 895 }, { 1160, 836 } }, // under the bar, inside the right edge
        { { 1500, 50 }, { 1490, 40 } }, // on the other screen
        { { 1400, 1000 }, { 1390, 990 } }, // between screens: unclamped
    };
    for (const auto& m : moves) {
        pointAt(m.mouse);
        pill->drag(false);
        EXPECT_EQ(panel->origin, m.origin) << m.mouse.x << "," << m.mouse.y;
    }
    EXPECT_EQ(rig.prefs->value(PillController::originKey), PreferenceValue::array({ 100.0, 100.0 }))
        << "the moves of a drag are stored when it ends";
    pill->drag(true);
    EXPECT_FALSE(pill->dragStart());
    EXPECT_EQ(rig.prefs->value(PillController::originKey), PreferenceValue::array({ 1390.0, 990.0 }));

    // A visible frame narrower than the pill: the right-hand bound wins.
    ScreenInfo narrow;
    // The right-hand bound is 200 - 280 = -80 and the left-hand one 0. They can't both be met, so
    // the order in which they are applied decides.
    narrow.frame = { 0, 0, 200, 900 };
    narrow.visibleFrame = { 0, 0, 200, 900 };
    EXPECT_EQ(
        PillPlacement::dragOrigin({ 50, 50 }, { { 50, 50 }, { 10, 10 } }, { narrow }), (ScreenPoint { -80, 10 }));
}

TEST_F(PillControllerTest, ARestingPointerFadesAQuietPillAndLeavingFoldsTheControls)
{
    plain(TimerPhase::running);
    settle();
    ASSERT_TRUE(shows());
    const ScreenPoint inside { panel->origin.x + 20, panel->origin.y + 20 };

    watch();
    EXPECT_TRUE(panel->fades.empty()) << "nothing to do with the pointer away";
    enter(inside);
    EXPECT_TRUE(pill->state().hovering.get());
    ASSERT_EQ(panel->fades.size(), 1u);
    // The pair is the target opacity and the duration in seconds.
    EXPECT_EQ(panel->fades.back(), (std::pair<double, double> { 0.15, 0.2 }));
    watch();
    EXPECT_EQ(panel->fades.size(), 1u) << "a resting pointer starts no more fades";

    pill->state().revealed.set(true);
    // The flags and the revealed state are picked up at the next look at the pointer, so each
    // change here is followed by one.
    watch();
    EXPECT_EQ(panel->fades.back().first, 1);
    pill->state().revealed.set(false);
    buttonDown = true;
    watch();
    EXPECT_EQ(panel->alpha(), 1) << "pressed";
    buttonDown = false;
    reduceTransparency = true;
    reduceMotion = true;
    watch();
    // Reduced transparency raises the target to 0.45, and reduced motion sets the duration to 0.
    EXPECT_EQ(panel->fades.back(), (std::pair<double, double> { 0.45, 0 }));

    pill->state().revealed.set(true);
    // Only the position changes and no crossing is signalled, so the polling has to notice that
    // the pointer has left.
    pointAt({ -50, -50 });
    watch();
    EXPECT_FALSE(pill->state().hovering.get());
    EXPECT_FALSE(pill->state().revealed.get()) << "the controls fold away once the pointer leaves";
    EXPECT_EQ(panel->alpha(), 1);

    // A pointer that leaves without a word from the window ends the watch
    // at its next look; hiding stops the watch and clears the hover state.
    EXPECT_FALSE(pill->watchingPointer());
    enter(inside);
    watch();
    pill->hide();
    EXPECT_FALSE(pill->watchingPointer());
    EXPECT_FALSE(pill->state().hovering.get());
}

TEST_F(PillControllerTest, ARingingPillStaysOpaqueUnderThePointer)
{
    const auto s = plain(TimerPhase::running, 30);
    runOut(s);
    settle();
    ASSERT_TRUE(shows());
    enter({ panel->origin.x + 10, panel->origin.y + 10 });
    watch();
    EXPECT_TRUE(pill->state().hovering.get());
    EXPECT_EQ(panel->alpha(), 1);
    // The opacity is already 1 and the target is 1 too, so no fade is started at all.
    EXPECT_TRUE(panel->fades.empty());
}

TEST_F(PillControllerTest, ShowingAgainReappliesTheStoredOriginButAShownPillIsNeverMoved)
{
    rig.prefs->set(PillController::originKey, PreferenceValue::array({ 300, 300 }));
    const auto s = plain(TimerPhase::running);
    settle();
    ASSERT_TRUE(shows());
    EXPECT_EQ(panel->origin, (ScreenPoint { 300, 300 }));
    // Changed while the pill is visible. The pause causes a refresh, but the stored place is read
    // only on a new show, so a pill in view doesn't jump.
    rig.prefs->set(PillController::originKey, PreferenceValue::array({ 500, 500 }));
    model->pause(s->id);
    settle();
    EXPECT_EQ(panel->origin, (ScreenPoint { 300, 300 }));
    EXPECT_EQ(panel->fronts, 1);
    pill->hide();
    rig.prefs->set(PillController::originKey, PreferenceValue::array({ 500, 500 }));
    // The refresh after this finds the pill hidden and the timer live, so it shows it again and
    // now takes the stored place.
    model->resume(s->id);
    settle();
    EXPECT_EQ(panel->origin, (ScreenPoint { 500, 500 }));
    EXPECT_EQ(panel->fronts, 2);
}

TEST_F(PillControllerTest, ASmallerScreenTakesThePillInsideAndKeepsTheStoredPlace)
{
    // Dragged to the top right of a 1920 × 1080 screen.
    ScreenInfo large = mainScreen();
    large.frame = { 0, 0, 1920, 1080 };
    large.visibleFrame = { 0, 0, 1920, 1056 };
    screens->setScreens({ large });
    // The pill covers 1300..1580 by 860..900, which fits the large screen. On the smaller one it
    // still overlaps, so it is moved in rather than sent to the default place.
    rig.prefs->set(PillController::originKey, PreferenceValue::array({ 1300.0, 860.0 }));
    plain(TimerPhase::running);
    settle();
    ASSERT_TRUE(shows());
    EXPECT_EQ(panel->origin, (ScreenPoint { 1300, 860 }));

    // A 1440 × 900 screen instead, which the pill's place still meets: the
    // whole pill on it, under its bar.
    screens->setScreens({ mainScreen() });
    EXPECT_EQ(panel->origin, (ScreenPoint { 1440 - 280, 876 - 40 }));
    // The panel reported the controller's own move, yet that must not replace the user's place;
    // the large screen could not bring it back otherwise.
    EXPECT_EQ(rig.prefs->value(PillController::originKey), PreferenceValue::array({ 1300.0, 860.0 }));

    // The large one back: the pill where it was put.
    screens->setScreens({ large });
    EXPECT_EQ(panel->origin, (ScreenPoint { 1300, 860 }));
}


TEST_F(PillControllerTest, TheWindowSystemsLateWordOfTheAppsOwnPlacementStoresNothing)
{
    // Dragged on a 1920-wide screen to where a 1440-wide one has nothing:
    // the pill starts at the default place, and X11 reports that move after
    // the placement has returned.
    deferMoves = true;
    makePill(false);
    rig.prefs->set(PillController::originKey, PreferenceValue::array({ 1600.0, 300.0 }));
    plain(TimerPhase::running);
    settle();
    ASSERT_TRUE(shows());
    EXPECT_EQ(panel->origin, (ScreenPoint { 720 - 140, 876 - 40 - 10 }));
    // The late signal arrives with the panel exactly where the controller put it, and so must not
    // be taken for a move by the user.
    panel->reportMoves();
    EXPECT_EQ(rig.prefs->value(PillController::originKey), PreferenceValue::array({ 1600.0, 300.0 }));

    // The window manager moving it elsewhere, or a drag, is still kept.
    panel->origin = { 200, 300 };
    panel->moved.emit();
    EXPECT_EQ(rig.prefs->value(PillController::originKey), PreferenceValue::array({ 200.0, 300.0 }));
    // The drag starts with the pointer at (210, 310) and the panel at (200, 300). Moving the
    // pointer 200 to the right gives (400, 300), and the signals that come after its end must
    // leave that value stored.
    pointAt({ 210, 310 });
    pill->drag(false);
    pointAt({ 410, 310 });
    pill->drag(false);
    pill->drag(true);
    panel->reportMoves();
    EXPECT_EQ(rig.prefs->value(PillController::originKey), PreferenceValue::array({ 400.0, 300.0 }));
}

TEST_F(PillControllerTest, WhereBannersShowAtTheTopCentreThePillSitsBesideTheirPlace)
{
    makePill(true);
    plain(TimerPhase::running);
    settle();
    ASSERT_TRUE(shows());
    // Under the bar, left of the banners' place (460..980 on 1440 points).
    EXPECT_EQ(panel->origin, (ScreenPoint { 720 - 260 - 8 - 280, 876 - 40 - 10 }));
    // A place the user chose lower down is kept; one in the banners' way
    // is moved beside it, and the stored place stays.
    pill->hide();
    rig.prefs->set(PillController::originKey, PreferenceValue::array({ 600.0, 400.0 }));
    // The model hasn't changed since the pill was hidden, so the refresh is asked for directly.
    pill->refresh();
    settle();
    EXPECT_EQ(panel->origin, (ScreenPoint { 600, 400 }));
    pill->hide();
    rig.prefs->set(PillController::originKey, PreferenceValue::array({ 900.0, 836.0 }));
    pill->refresh();
    settle();
    // From x = 900 the pill would cover 900..1180 and meet the banners, which end at 980. It moves
    // to 988, just past the gap, at the same height.
    EXPECT_EQ(panel->origin, (ScreenPoint { 980 + 8, 836 }));
    EXPECT_EQ(rig.prefs->value(PillController::originKey), PreferenceValue::array({ 900.0, 836.0 }));
}

TEST_F(PillControllerTest, AnOpenPopoverOverThePillKeepsItAwayUntilItCloses)
{
    plain(TimerPhase::running);
    settle();
    ASSERT_TRUE(shows());
    const ScreenPoint at = panel->origin;
    // The popover over the pill (as at a large scale), then one beside it.
    pill->keepClearOf(ScreenRect { at.x + 100, at.y - 300, 360, 320 });
    EXPECT_FALSE(shows());
    pill->keepClearOf(ScreenRect { at.x + 100, at.y - 400, 360, 320 });
    EXPECT_TRUE(shows());
    EXPECT_EQ(panel->origin, at);
    // Even a small overlap at one corner is enough to hide the pill.
    pill->keepClearOf(ScreenRect { at.x, at.y, 10, 10 });
    EXPECT_FALSE(shows());
    // No rectangle means that no popover is open. The pill returns to the same origin, so hiding
    // it this way must not lose its place.
    pill->keepClearOf(std::nullopt);
    EXPECT_TRUE(shows());
    EXPECT_EQ(panel->origin, at);
}
} // namespace
} // namespace bexo
