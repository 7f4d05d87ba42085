/*
 * Drives a pull through the shared session: show() places the overlay and resets the state,
 * update() turns each pointer position into a distance and a length for the model, and hide()
 * starts the release or ends at once. update() does nothing until show() has found a frame. A
 * generation number, raised by show() and hide(), keeps an outdated delayed hide from closing a
 * newer pull.
 */
#include "app/rope/RopeOverlayController.h"

#include "app/model/TimerModel.h"
#include "app/rope/RopeOverlayGeometry.h"
#include "core/pull/PullMap.h"

namespace bexo {

RopeOverlayController::RopeOverlayController(
    std::shared_ptr<OverlaySession> session, TimerModel& model, Surface surface)
    : session_(std::move(session))
    , model_(model)
    , surface_(std::move(surface))
{
}

RopeOverlayController::~RopeOverlayController() = default;

void RopeOverlayController::show(const std::optional<ScreenRect>& item)
{
    const std::optional<ScreenRect> frame = surface_.visibleFrame ? surface_.visibleFrame(item) : std::nullopt;
    // Without a screen nothing changes: the session, the tracker and a pending hide stay as they
    // were.
    if (!frame) return;
    // The overlay follows the item's screen on every pull.
    surface_.orderFront(*frame);
    const ScreenPoint pointer = surface_.pointer ? surface_.pointer() : ScreenPoint {};
    const ScreenRect itemRect = RopeOverlayGeometry::itemOrLooseSquare(item, pointer);
    OverlaySession& s = *session_;
    s.anchor = RopeOverlayGeometry::anchor(itemRect, *frame);
    s.mouse = s.anchor;
    s.reduceMotion = surface_.reduceMotion && surface_.reduceMotion();
    s.needsReset = true;
    s.engine.releasing = false;
    s.engine.settled = false;
    s.engine.returnTime = 0;
    s.seconds = 10;
    pullTracker_.reset();
    // Also ends a delayed hide still pending from the previous pull.
    ++hideGeneration_;
    delayedHide_.cancel();
    if (surface_.prepareTick) surface_.prepareTick();
    panel_ = frame;
    s.timelineRunning = true;
    // The first sample goes through update() after the tracker's reset, so it sets the starting
    // second without a tick.
    update(pointer);
}

void RopeOverlayController::update(ScreenPoint mouseScreen)
{
    if (!panel_) return;
    OverlaySession& s = *session_;
    s.mouse = RopeOverlayGeometry::toOverlay(mouseScreen, *panel_);
    s.reduceMotion = surface_.reduceMotion && surface_.reduceMotion();
    s.pullDistance = RopeOverlayGeometry::pullDistance(s.anchor, s.mouse);
    model_.pull(PullMap::seconds(s.pullDistance));
    // Read back after the pull, so the tick follows the length the focused timer displays, not the
    // raw distance; without a focused timer the previous value stays.
    if (const auto focused = model_.focused()) s.seconds = focused->displayedSeconds();
    if (!pullTracker_.changed(s.seconds)) return;
    if (model_.settings().pullHaptics.get() && !s.reduceMotion && surface_.playHaptic) surface_.playHaptic();
    if (model_.settings().pullSound.get()) {
        if (surface_.prepareTick) surface_.prepareTick();
        if (surface_.playTick) surface_.playTick();
    }
}

void RopeOverlayController::hide()
{
    pullTracker_.reset();
    const int generation = ++hideGeneration_;
    OverlaySession& s = *session_;
    // Reduced motion, or a timeline that is not running, skips the spring back and hides at once.
    if (s.timelineRunning.get() && !s.reduceMotion) {
        s.engine.beginRelease();
        delayedHide_.after(model_.scheduler(), releaseTail, [this, generation] {
            delayedHide_.forget();
            if (hideGeneration_ != generation) return;
            session_->timelineRunning = false;
            if (panel_ && surface_.orderOut) surface_.orderOut();
        });
        return;
    }
    s.timelineRunning = false;
    if (panel_ && surface_.orderOut) surface_.orderOut();
}

} // namespace bexo
