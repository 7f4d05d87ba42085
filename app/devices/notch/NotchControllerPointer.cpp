// The notch's pointer watch. The panel ignores the mouse so it never takes
// clicks from the windows below; the controller watches presses and moves
// on the whole desktop instead, polls the pointer 30 times a second only
// while an open card is near it, and lets the panel take the mouse only
// over an ear or over the card outside the housing.

#include "app/devices/notch/NotchController.h"

#include "app/model/TimerModel.h"
#include "app/devices/notch/NotchRegions.h"

namespace bexo {

// Chooses what to watch from the drawn state. A card, including one that is closing, needs clicks,
// moves and perhaps the poll; visible ears need clicks and the dwell watch; otherwise all watching
// stops. It can be called after any change, because the install methods return early when their
// watch is active.
void NotchController::syncMonitors()
{
    if (visual_ == Visual::hiding || visual_ == Visual::open || cardClosing_) {
        installMonitors();
        removeHoverMonitors();
        installPointerWatch();
        updatePointerPolling();
    } else if (visual_ == Visual::ears && panelVisible()) {
        installMonitors();
        stopPolling();
        moveWatch_.reset();
        installHoverMonitors();
    } else {
        stopPolling();
        moveWatch_.reset();
        removeHoverMonitors();
        clickWatch_.reset();
    }
}

void NotchController::installMonitors()
{
    if (clickWatch_.active()) return;
    // The callback holds a bare `this`, so the weak pointer keeps a late click from reaching a
    // destroyed controller.
    std::weak_ptr<int> alive = lifetime_;
    clickWatch_ = services_.monitors->watchClicks([this, alive] {
        if (alive.lock()) notePointer(true);
    });
}

void NotchController::installPointerWatch()
{
    if (moveWatch_.active()) return;
    std::weak_ptr<int> alive = lifetime_;
    moveWatch_ = services_.monitors->watchMoves([this, alive] {
        if (alive.lock()) updatePointerPolling();
    });
}

void NotchController::installHoverMonitors()
{
    if (hoverWatch_.active()) return;
    std::weak_ptr<int> alive = lifetime_;
    hoverWatch_ = services_.monitors->watchMoves([this, alive] {
        if (alive.lock()) noteEarHover();
    });
    // The pointer may already rest on the ears when they appear, and then no move would come to
    // start the dwell.
    noteEarHover();
}

void NotchController::removeHoverMonitors()
{
    hoverWatch_.reset();
    hoverDwell_.cancel();
}

void NotchController::stopPolling()
{
    pointerTimer_.cancel();
}

void NotchController::updatePointerPolling()
{
    const bool cardUp = visual_ == Visual::hiding || visual_ == Visual::open || cardClosing_;
    if (!cardUp || !panelVisible()) return stopPolling();
    if (pointerIsNear()) {
        // Read before the timer starts. On first coming near, the pointer is handled at once
        // instead of a tick later, so the panel accepts the mouse without delay.
        const bool wasPolling = pointerTimer_.scheduled();
        startPointerTimer();
        if (!wasPolling) notePointer(false);
        return;
    }
    if (mode_ == CardMode::hover) {
        // This call may set outsideSince_, or close the card if the delay is already over, so
        // outsideSince_ is tested only afterwards.
        if (!pointerTimer_.scheduled()) notePointer(false);
        // The leave delay must go on being measured.
        if (outsideSince_) return startPointerTimer();
    }
    panel_->setIgnoresMouse(true);
    stopPolling();
}

void NotchController::startPointerTimer()
{
    if (pointerTimer_.scheduled()) return;
    pointerTimer_.every(scheduler_, pointerPollSeconds, [this] {
        notePointer(false);
        stopPointerTimerIfAway();
    });
}

void NotchController::stopPointerTimerIfAway()
{
    if (geometry_ && panelVisible()) {
        const ScreenPoint p = services_.pointer->position();
        if (NotchRegions::inEars(*geometry_, p) || NotchRegions::onEar(*geometry_, p) || openShapeContains(p)) return;
    }
    // A pointer at rest sends no moves, so the poll must outlive the pointer's leaving: at 30
    // ticks a second, the 0.4 s delay takes about 12 ticks.
    if (mode_ == CardMode::hover && outsideSince_) return;
    if (panel_) panel_->setIgnoresMouse(true);
    stopPolling();
}

bool NotchController::pointerIsNear() const
{
    if (!geometry_ || !panelVisible()) return false;
    const ScreenPoint p = services_.pointer->position();
    return NotchRegions::inEars(*geometry_, p) || NotchRegions::onEar(*geometry_, p) || openShapeContains(p);
}

bool NotchController::openShapeContains(ScreenPoint p) const
{
    // closeCard sets mode_ to hidden before the motion starts, so a shrinking card no longer
    // counts as under the pointer. While a card grows, its full final shape counts at once,
    // because openBodyHeight is used and not the animated outline.
    if (mode_ == CardMode::hidden || !geometry_ || !panel_) return false;
    const std::optional<ScreenRect> frame = panel_->frame();
    if (!frame) return false;
    return NotchRegions::containsHalfOpen(NotchRegions::openShape(*frame, *geometry_, openBodyHeight()), p);
}

void NotchController::notePointer(bool click)
{
    if (!geometry_ || !panelVisible()) return;
    const NotchGeometry g = *geometry_;
    const ScreenPoint p = services_.pointer->position();
    const bool onEar = NotchRegions::onEar(g, p);
    const bool inShape = openShapeContains(p);
    const bool inHousing = NotchRegions::inHousing(g, p);
    const bool inEars = NotchRegions::inEars(g, p);
    panel_->setIgnoresMouse(!(onEar || (inShape && !inHousing)));

    if (click) {
        // Tested first because a time's-up card closes on a click outside it, whatever the rest of
        // the click handling would do.
        if (timesUpContentUp()) {
            // The card's own buttons handle a click on the card.
            if (!inShape) closeCard();
            return;
        }
        const auto ringing = alarmSlots();
        if (inEars && !ringing.empty()) {
            mode_ = CardMode::pinned;
            showingDone_ = true;
            shownSlotID_ = ringing.front()->id;
            outsideSince_.reset();
            if (visual_ != Visual::open) transition(Visual::open, shownSlotID_, true);
            return;
        }
        if (onEar) {
            if (!model_.glanceLive()) return;
            const auto live = liveTimer();
            if (!live) return;
            // Clicking an ear under a hover card turns it into a pinned one without any motion.
            // The leave delay below applies only to hover mode, so the card then stays until a
            // click outside it or a model change closes it.
            mode_ = CardMode::pinned;
            shownSlotID_ = live->id;
            outsideSince_.reset();
            if (visual_ != Visual::open) transition(Visual::open, live->id, false);
            return;
        }
        if ((mode_ == CardMode::hover || mode_ == CardMode::pinned) && !inShape) closeCard();
        return;
    }

    const Instant now = model_.clock().now();
    if (inEars || inShape) {
        outsideSince_.reset();
        // While a card shrinks back, visual_ is already ears and the poll still runs, so this
        // reopens it for a pointer that stays on the ears. From the first tick inside, 0.15 s is
        // reached on the fifth tick after it, at about 0.167 s.
        if (inEars && mode_ == CardMode::hidden && visual_ == Visual::ears) {
            if (!insideSince_) insideSince_ = now;
            if (now - *insideSince_ >= earDwellSeconds) beginHoverOpen();
        }
        return;
    }
    insideSince_.reset();
    if (mode_ == CardMode::hover) {
        // Only the first sighting outside sets the time. Coming back clears it above, so a later
        // leave gets the full 0.4 s again.
        if (!outsideSince_) outsideSince_ = now;
        if (now - *outsideSince_ >= hoverLeaveSeconds) closeCard();
    }
}

bool NotchController::earHoverAllowed() const
{
    return visual_ == Visual::ears && !cardClosing_ && mode_ == CardMode::hidden && geometry_ && panelVisible();
}

void NotchController::noteEarHover()
{
    if (!earHoverAllowed()) return;
    if (NotchRegions::inEars(*geometry_, services_.pointer->position())) {
        // The dwell counts from entering the ears, so further moves inside them do not restart it.
        if (hoverDwell_.scheduled()) return;
        insideSince_ = model_.clock().now();
        hoverDwell_.after(scheduler_, earDwellSeconds, [this] { finishEarHover(); });
    } else if (hoverDwell_.scheduled() || insideSince_) {
        insideSince_.reset();
        hoverDwell_.cancel();
    }
}

void NotchController::finishEarHover()
{
    hoverDwell_.forget();
    // State and pointer may have changed since the dwell began, so both are checked again before
    // opening.
    if (!earHoverAllowed()) return;
    if (NotchRegions::inEars(*geometry_, services_.pointer->position()))
        beginHoverOpen();
    else
        insideSince_.reset();
}

void NotchController::beginHoverOpen()
{
    const auto ringing = alarmSlots();
    std::shared_ptr<Timer> timer;
    bool done = false;
    if (!ringing.empty()) {
        timer = ringing.front();
        done = true;
        mode_ = CardMode::hover;
        showingDone_ = true;
    } else {
        // liveTimer can fall back to the focused timer, so this stricter test comes first. mode_
        // is set only once a timer is found, which leaves the state untouched on return.
        if (!model_.glanceLive()) return;
        timer = liveTimer();
        if (!timer) return;
        mode_ = CardMode::hover;
    }
    // mode_ and the shown timer are set before the transition, because its syncMonitors call tests
    // the pointer against the open shape, and that test fails while mode_ is hidden.
    shownSlotID_ = timer->id;
    transition(Visual::open, timer->id, done);
}

} // namespace bexo
