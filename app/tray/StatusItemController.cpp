/*
 * Turns raw presses on the item into one of three outcomes: a menu toggle, a rope pull or nothing.
 * trackPull filters repeated presses and opens a Gesture; the sampler and the item's own drag and
 * release events then feed the same sampleStep and releaseStep, so whichever sees the movement or
 * release first acts on it. button_.pulling separates a press from a pull, and finished makes the
 * release step run once per gesture. After a pull that started no timer, settleBar brings the sag
 * back to zero in steps.
 */
#include "app/tray/StatusItemController.h"

#include <algorithm>
#include <cmath>

#include "app/dictation/FieldDictationSession.h"
#include "app/hotkeys/HotkeyController.h"
#include "app/model/TimerModel.h"
#include "app/pill/PillController.h"
#include "app/reminders/BreakScreenController.h"
#include "app/rope/RopeOverlayController.h"

namespace bexo {

namespace {

double distance(ScreenPoint a, ScreenPoint b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

} // namespace

// One tracked press, from the press to its release step.
struct StatusItemController::Gesture {
    // Set at the start of the release step; the sampler and the item's mouse-up can both report
    // the same release, and the second finds this true and returns.
    bool finished = false;
    // An escaped press stays tracked until its release but can no longer become a pull or a click.
    bool escaped = false;
    ScreenPoint pressPoint;
    ScreenRect pressRect;
    Instant started;
    // Consecutive sampler ticks with the button up; a tick that sees it held sets this back to 0.
    int releaseTicks = 0;
};

StatusItemController::StatusItemController(
    TimerModel& model, RopeOverlayController& overlay, Ports ports, TrayIcon::Surface drawing)
    : model_(model)
    , overlay_(overlay)
    , ports_(std::move(ports))
    , button_(model, withFollowUp(std::move(drawing), this))
    , welcome_(model.scheduler(), welcomePorts())
{
    // The break screen first, before anything else.
    if (ports_.breakScreenPanels)
        breakScreen_ = std::make_unique<BreakScreenController>(ports_.breakScreenPanels, model_.scheduler());
    // This callback and dictation's capture this, so the destructor replaces both.
    if (ports_.pill) ports_.pill->onOpen = [this] { showPopover(); };
    button_.subscribe();
    installHandOffs();
    button_.refreshButton();
    button_.startPulseIfNeeded();
    // One turn later, once the shell has put the item on show. A welcome
    // already seen would find nothing to do then.
    if (model_.onboarding().welcomeAwaited())
        welcomeStart_.after(model_.scheduler(), 0, [this] {
            welcomeStart_.forget();
            welcome_.watchForWelcome();
        });
    installBreakScreenActions();
}

// Called while the constructor is still initialising members, so it only builds closures; they
// read ports_ and the model when they run.
WelcomeWatch::Ports StatusItemController::welcomePorts()
{
    WelcomeWatch::Ports ports;
    ports.welcomeWanted = [this] { return model_.onboarding().welcomeAwaited(); };
    ports.anchored = [this] { return ports_.hasButton() && ports_.welcomeAnchored && ports_.welcomeAnchored(); };
    ports.open = [this] {
        overlay_.hide();
        model_.notifications().refresh();
        ports_.showMenu();
    };
    return ports;
}

StatusItemController::~StatusItemController()
{
    // An empty function rather than a null one, so the pill can still call onOpen after the item
    // is gone.
    if (ports_.pill) ports_.pill->onOpen = [] {};
    if (ports_.dictation)
        if (auto d = ports_.dictation()) d->reopenIfHidden = nullptr;
    endPullTracking();
    if (ports_.hotkeys) ports_.hotkeys->unregisterRefs();
}

void StatusItemController::showPopover()
{
    if (!ports_.hasButton()) return;
    overlay_.hide();
    ports_.showMenu();
}

// A popover showing the confirm step doesn't count as open here: the click switches it to the menu
// instead of closing it.
void StatusItemController::toggleMenu()
{
    if (ports_.popoverVisible() && ports_.popoverInMenu())
        closeMenu();
    else
        ports_.showMenu();
}

void StatusItemController::closeMenu()
{
    // The welcome and the what's-new notes keep the popover up. It may have
    // opened by itself while another app had the keyboard, which the
    // desktop then kept: the click on the item hands it the keyboard.
    if (model_.onboarding().holdsPopover()) {
        if (ports_.activate) ports_.activate();
        return;
    }
    ports_.hidePopover();
}

// A right or control click opens the menu and never closes it. A left click goes through press
// tracking, because it may be the start of a pull.
void StatusItemController::handleClick(Click click, std::optional<double> timestamp)
{
    if (click == Click::left)
        trackPull(timestamp, false);
    else
        showPopover();
}

void StatusItemController::trayActivated()
{
    if (!ports_.hasButton()) return;
    if (ports_.popoverVisible() && ports_.popoverInMenu()) {
        closeMenu();
        return;
    }
    showPopover();
}

void StatusItemController::pressOnItem(double timestamp)
{
    trackPull(timestamp, true);
}

// With live true the caller vouches that the button is down, so a gesture opens even if
// leftButtonHeld says otherwise. With live false a button already up means a finished click,
// handled at once.
void StatusItemController::trackPull(std::optional<double> timestamp, bool live)
{
    if (!ports_.hasButton()) return;
    // Stands for "no timestamp", like the initial pullEventTime_; real event times are compared
    // only when the stored one is 0 or more.
    const double t = timestamp.value_or(-1);
    const bool isPress = timestamp.has_value();
    // The same press can come twice (as it happens and as the action).
    if (isPress) {
        if (t == pullEventTime_) return;
        if (gesture_ && pullEventTime_ >= 0 && std::abs(t - pullEventTime_) < duplicateWindow) return;
    }
    const ScreenPoint m = ports_.pointer();
    const std::optional<ScreenRect> frame = ports_.buttonFrame();
    // An item without a place gets a 1 by 1 rectangle at the pointer, so the press passes the hit
    // test below and can still become a pull.
    const ScreenRect rect = frame.value_or(ScreenRect { m.x, m.y, 1, 1 });
    const bool panelVisible = ports_.popoverVisible();
    if (!rect.contains(m)) return;
    if (pullEventTime_ >= 0) {
        if (t == pullEventTime_) return;
        const double gap = std::abs(t - pullEventTime_);
        if (gap < duplicateWindow && gesture_) return;
        // With a press tracked at 10.00, one at 10.03 is a duplicate and one at 10.20 comes too
        // soon; one at 10.40 ends the old press and opens a new one. Without a tracked press or
        // visible popover, 10.20 is accepted.
        if (gap < repressWindow && (panelVisible || gesture_)) return;
    }
    // A press while one is tracked ends the old one as a release.
    if (gesture_) releaseStep(*gesture_);
    if (ports_.leftButtonHeld() || live) {
        openGesture(isPress ? timestamp : std::nullopt, rect);
        return;
    }
    // The button is already up: a plain click.
    if (isPress) pullEventTime_ = t;
    if (frame && frame->contains(m)) toggleMenu();
}

void StatusItemController::openGesture(std::optional<double> timestamp, const ScreenRect& pressRect)
{
    // The sampler takes "button up" as a release only after it was seen down once; otherwise a
    // press the pointer state never reports would end within two ticks.
    sawLeftButtonDown_ = ports_.leftButtonHeld();
    loggedLocalDrag_ = false;
    loggedLocalUp_ = false;
    if (timestamp) pullEventTime_ = *timestamp;
    auto gesture = std::make_shared<Gesture>();
    gesture->pressPoint = ports_.pointer();
    gesture->pressRect = pressRect;
    gesture->started = model_.clock().now();
    gesture_ = gesture;
    button_.pulling = false;
    // Stops a spring-back still running from the last pull, which would otherwise keep lowering
    // barSag during this one.
    settleTimer_.cancel();
    if (ports_.trackKeyboard) ports_.trackKeyboard(true);
    pullSample_.every(model_.scheduler(), sampleSeconds, [this] { samplerTick(); });
}

void StatusItemController::samplerTick()
{
    // The local copy keeps the gesture alive when releaseStep drops gesture_ during this call.
    const std::shared_ptr<Gesture> gesture = gesture_;
    if (!gesture || gesture->finished) return;
    if (ports_.leftButtonHeld()) {
        sawLeftButtonDown_ = true;
        gesture->releaseTicks = 0;
        sampleStep(*gesture);
    } else if (sawLeftButtonDown_) {
        // Two ticks in a row with the button up: released.
        if (++gesture->releaseTicks >= 2) releaseStep(*gesture);
    } else if (!loggedLocalDrag_ && !loggedLocalUp_ && !button_.pulling
        && model_.clock().now() - gesture->started > unseenPressTimeout) {
        // The button was never seen held and the item sent no drag or release: after 0.15 s the
        // press ends as a release, which near the press point counts as a click.
        releaseStep(*gesture);
    }
}

void StatusItemController::itemDragged()
{
    const std::shared_ptr<Gesture> gesture = gesture_;
    if (!gesture) return;
    loggedLocalDrag_ = true;
    sampleStep(*gesture);
}

void StatusItemController::itemReleased()
{
    const std::shared_ptr<Gesture> gesture = gesture_;
    if (!gesture) return;
    loggedLocalUp_ = true;
    releaseStep(*gesture);
}

void StatusItemController::escapePressed()
{
    const std::shared_ptr<Gesture> gesture = gesture_;
    if (!gesture) return;
    gesture->escaped = true;
    // Before the pull starts, Escape only marks the gesture; the later release then neither
    // toggles the menu nor touches the model.
    if (button_.pulling) releaseStep(*gesture);
}

// The intro replay permits pulls even while a welcome or what's-new card shows; the rope setting
// must be on in either case.
bool StatusItemController::pullAllowed() const
{
    const OnboardingNotes& notes = model_.onboarding();
    const bool onboarding = notes.showsWelcomeCard() || notes.showsWhatsNew();
    return (notes.replayingIntro.get() || !onboarding) && model_.settings().ropeEnabled.get();
}

// The first sample beyond the threshold starts the pull; that one and those after it move the rope
// and the sag. Exactly 8 points away is still a click.
void StatusItemController::sampleStep(Gesture& gesture)
{
    if (gesture.finished || gesture.escaped) return;
    const ScreenPoint m = ports_.pointer();
    if (!button_.pulling) {
        if (distance(gesture.pressPoint, m) <= pullThreshold) return;
        // A refused pull leaves the press tracked. Each later sample asks again, and a release far
        // from the press does nothing.
        if (!pullAllowed()) return;
        button_.pulling = true;
        ports_.hidePopover();
        model_.beginPull();
        overlay_.show(ports_.buttonFrame());
        button_.refreshButton();
    }
    overlay_.update(m);
    // 240 points of pull give the full sag: 120 gives 0.5, and 300 is clamped to 1.
    button_.barSag = std::clamp(overlay_.session().pullDistance / 240, 0.0, 1.0);
    button_.refreshButton();
}

void StatusItemController::releaseStep(Gesture& gesture)
{
    if (gesture.finished) return;
    gesture.finished = true;
    // Keep the record alive while this step runs: ending the tracking drops it.
    const std::shared_ptr<Gesture> keep = gesture_;
    // Tracking ends before the model and popover are called, so the sampler and keyboard are
    // already released when they react.
    endPullTracking();
    if (gesture.escaped) {
        if (!button_.pulling) return;
        model_.cancelPull();
        overlay_.hide();
        button_.pulling = false;
        settleBar();
        return;
    }
    if (button_.pulling) {
        const EndPullResult result = model_.endPull(true);
        overlay_.hide();
        button_.pulling = false;
        if (result.kind == EndPullResult::Kind::started) {
            // The running timer shows at once.
            button_.barSag = 0;
            settleTimer_.cancel();
            button_.refreshButton();
            return;
        }
        settleBar();
        if (result.kind == EndPullResult::Kind::confirm) ports_.showConfirm(result.seconds);
        return;
    }
    // No pull: a click when the pointer stayed near the press.
    const ScreenPoint m = ports_.pointer();
    if (gesture.pressRect.contains(gesture.pressPoint) && distance(gesture.pressPoint, m) <= pullThreshold)
        toggleMenu();
}

void StatusItemController::endPullTracking()
{
    pullSample_.cancel();
    if (gesture_ && ports_.trackKeyboard) ports_.trackKeyboard(false);
    gesture_.reset();
}

// Lowers the sag by 0.12 every 0.05 s, so a full sag of 1 needs at most nine steps to reach 0.
// With reduced motion, or a sag already flat, it goes to 0 at once.
void StatusItemController::settleBar()
{
    settleTimer_.cancel();
    const bool reduceMotion = ports_.reduceMotion && ports_.reduceMotion();
    if (reduceMotion || button_.barSag <= TrayIcon::flatSag) {
        button_.barSag = 0;
        button_.refreshButton();
        return;
    }
    settleTimer_.every(model_.scheduler(), settleSeconds, [this] {
        button_.barSag = std::max(button_.barSag - settleStep, 0.0);
        if (button_.barSag <= TrayIcon::flatSag) {
            button_.barSag = 0;
            settleTimer_.cancel();
        }
        button_.refreshButton();
    });
}

} // namespace bexo
