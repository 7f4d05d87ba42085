/*
 * Drives the floating pill's window. Model and screen changes lead to refresh, which hides the
 * panel or creates, places and shows it; a shown panel then reports moves and pointer crossings
 * back. Moves end in the stored origin, crossings in watchPointer, which sets the hover state and
 * the opacity. A few members tell the user's doing from the app's: placing_ and placed_ mark the
 * app's own moves, dragStart_ a drag under way, and hiddenRun_ a run the user sent away.
 */
#include "app/pill/PillController.h"

#include <cmath>

#include "app/alerts/DesktopBanners.h"
#include "app/pill/PillContent.h"

namespace bexo {

PillController::PillController(TimerModel& model, Services services)
    : model_(model)
    , services_(std::move(services))
{
    // A caller may pass empty functions in place of the defaults, and watchPointer calls these
    // three without a test; calling an empty std::function throws.
    if (!services_.primaryButtonDown) services_.primaryButtonDown = [] { return false; };
    if (!services_.reduceTransparency) services_.reduceTransparency = [] { return false; };
    if (!services_.reduceMotion) services_.reduceMotion = [] { return false; };
    // Read the model once the change has been applied; one pending refresh
    // serves every change of the same turn.
    modelWatch_ = model_.objectWillChange.connect([this] {
        if (pendingRefresh_.scheduled()) return;
        pendingRefresh_.after(model_.scheduler(), 0, [this] {
            // Forgotten before refresh runs, so that a model change made during it can schedule a
            // further one.
            pendingRefresh_.forget();
            refresh();
        });
    });
    if (services_.screens)
        screenWatch_ = services_.screens->changed.connect([this] {
            // A pill on show comes inside the screens as they are now.
            if (panel_ && panel_->visible() && !dragStart_) place();
            refresh();
        });
    // The view reaches drag through this hook, which captures this; the destructor therefore swaps
    // in one that does nothing.
    state_.onDrag = [this](bool ended) { drag(ended); };
    // The first decision also waits for the scheduler, so the panel factory is not handed a
    // controller that is still being constructed.
    pendingRefresh_.after(model_.scheduler(), 0, [this] {
        pendingRefresh_.forget();
        refresh();
    });
}

PillController::~PillController()
{
    // The timers and watches call back into this object, so they are stopped before its members
    // are destroyed.
    pointerTimer_.cancel();
    pendingRefresh_.cancel();
    moveWatch_.reset();
    crossWatch_.reset();
    state_.onDrag = [](bool) {};
}

bool PillController::wanted() const
{
    const std::vector<ScreenInfo> screens
        = services_.screens ? services_.screens->screens() : std::vector<ScreenInfo> {};
    if (NotchScreen::active(screens)) return model_.settings().pillOnNotch.get();
    return model_.settings().floatingPill.get();
}

bool PillController::shownByCompanion(const Timer& timer) const
{
    return model_.shownByPairedCompanion(timer);
}

void PillController::refresh()
{
    if (!wanted()) {
        hide();
        return;
    }
    const TimerModel::Slot subject = PillContent::subject(model_);
    if (!subject || shownByCompanion(*subject)) {
        hide();
        return;
    }
    // A hidden run stays hidden while its key matches and it has not finished. As soon as another
    // run is the subject the key is dropped, so if the first run becomes the subject again it is
    // shown.
    if (hiddenRun_) {
        if (PillContent::runKey(*subject) != *hiddenRun_) {
            hiddenRun_.reset();
        } else if (subject->phase.get() != TimerPhase::finished) {
            hide();
            return;
        } else {
            // Time's up always shows.
            hiddenRun_.reset();
        }
    }
    // A visible pill is tested where it stands, a hidden one where it would appear, at the default
    // size. This lets it return once the popover's frame no longer meets that place.
    if (clearOf_) {
        const ScreenPoint origin = restoredOrigin();
        const ScreenRect at = panel_ && panel_->visible()
            ? panel_->frame()
            : ScreenRect { origin.x, origin.y, PillPlacement::width, PillPlacement::height };
        // The comparisons are strict, so touching edges do not count: a pill spanning x 100 to 380
        // stays beside a popover that starts at 380.
        if (at.minX() < clearOf_->maxX() && clearOf_->minX() < at.maxX() && at.minY() < clearOf_->maxY()
            && clearOf_->minY() < at.maxY()) {
            hide();
            return;
        }
    }
    PillPanel& panel = panel_ ? *panel_ : makePanel();
    // Leaving here also keeps a refresh from moving a pill that is already on show, perhaps in the
    // middle of a drag.
    if (panel.visible()) return; // its content follows the model on its own
    // Placed before it is ordered front, so it does not appear at an old position. The alpha is
    // reset because a fade may have left it low, and the pointer watch comes last because it
    // ignores a panel that is not visible.
    place();
    panel.setAlpha(1);
    panel.orderFrontRegardless();
    startPointerWatch();
}

void PillController::hide()
{
    if (!panel_ || !panel_->visible()) return;
    panel_->orderOut();
    // The watch and both state flags are cleared so that the next show starts without hover or
    // open controls.
    pointerTimer_.cancel();
    state_.hovering.set(false);
    state_.revealed.set(false);
}

void PillController::hideForThisRun()
{
    const TimerModel::Slot subject = PillContent::subject(model_);
    if (!subject) return;
    if (subject->phase.get() == TimerPhase::finished) {
        model_.dismissFinished(subject->id);
        return;
    }
    // The key is stored before hiding, so later refreshes for this run find it and keep the pill
    // away.
    hiddenRun_ = PillContent::runKey(*subject);
    hide();
}

PillPanel& PillController::makePanel()
{
    panel_ = services_.makePanel(*this);
    moveWatch_ = panel_->moved.connect([this] { noteMoved(); });
    crossWatch_ = panel_->pointerCrossed.connect([this](const bool& inside) { pointerCrossed(inside); });
    return *panel_;
}

void PillController::keepClearOf(std::optional<ScreenRect> frame)
{
    // An unchanged frame ends here, so repeated reports of the same popover cost no refresh.
    if (frame == clearOf_) return;
    clearOf_ = frame;
    refresh();
}

void PillController::place()
{
    // The app's own placement keeps what the user put: only a drag or the
    // window manager's move is stored.
    placing_ = true;
    // placed_ is recorded before the move. placing_ covers a report that arrives during the call
    // below, and placed_ lets noteMoved recognise one that arrives afterwards.
    placed_ = restoredOrigin();
    panel_->setFrameOrigin(*placed_);
    placing_ = false;
}

void PillController::noteMoved()
{
    if (placing_) return;
    if (dragStart_) {
        originPending_ = true;
        return;
    }
    const ScreenRect frame = panel_ ? panel_->frame() : ScreenRect {};
    // A report within half a unit of the app's own placement is taken as its echo. With placed_ at
    // x 100, a frame at 100.3 is not stored; one at 101 is.
    if (placed_ && std::abs(frame.x - placed_->x) < 0.5 && std::abs(frame.y - placed_->y) < 0.5) return;
    storeOrigin();
}

void PillController::storeOrigin()
{
    if (!panel_) return;
    originPending_ = false;
    const ScreenRect frame = panel_->frame();
    model_.defaults().set(originKey, PillPlacement::stored({ frame.x, frame.y }));
}

ScreenPoint PillController::restoredOrigin() const
{
    const std::vector<ScreenInfo> screens
        = services_.screens ? services_.screens->screens() : std::vector<ScreenInfo> {};
    ScreenPoint origin = PillPlacement::restoredOrigin(model_.defaults().value(originKey), screens);
    // Without top-centre banners the remembered origin stands as it is.
    if (!services_.bannersAtTopCentre) return origin;
    // Beside the banners' place at the top of the screen the pill is on.
    const ScreenRect frame = panel_ ? panel_->frame() : ScreenRect {};
    // Before the panel exists, or while its frame has no size, the default measurements stand in.
    const double width = frame.width > 0 ? frame.width : PillPlacement::width;
    const double height = frame.height > 0 ? frame.height : PillPlacement::height;
    const ScreenPoint centre { origin.x + width / 2, origin.y + height / 2 };
    for (const ScreenInfo& screen : screens) {
        const ScreenRect& v = screen.visibleFrame;
        if (!PillPlacement::holds(v, centre)) continue;
        // Just x is adjusted. The third argument is the gap between the pill's far edge and the
        // visible frame's maxY: with maxY 1000, y 950 and height 40 it is 10. When no screen holds
        // the centre, the origin stays unchanged.
        origin.x = DesktopBanners::clearX(origin.x, width, v.maxY() - (origin.y + height), v.x, v.width);
        break;
    }
    return origin;
}

void PillController::drag(bool ended)
{
    if (!panel_) return;
    if (ended) {
        // The drag is closed first, then its last position is stored once; a drag during which no
        // move was reported writes nothing.
        dragStart_.reset();
        if (originPending_) storeOrigin();
        return;
    }
    const ScreenPoint mouse = services_.pointer ? services_.pointer->position() : ScreenPoint {};
    if (!dragStart_) {
        const ScreenRect frame = panel_->frame();
        // Noted before the panel is moved, so noteMoved already sees a drag and marks the origin
        // as pending instead of storing it.
        dragStart_ = PillPlacement::DragStart { mouse, { frame.x, frame.y } };
    }
    const std::vector<ScreenInfo> screens
        = services_.screens ? services_.screens->screens() : std::vector<ScreenInfo> {};
    // Worked out from the drag's start and the present pointer, not from the previous step, so
    // adjustments along the way do not add up.
    panel_->setFrameOrigin(PillPlacement::dragOrigin(mouse, *dragStart_, screens));
}

void PillController::startPointerWatch()
{
    // A pill shown under a resting pointer: the window hears of no crossing.
    pointerTimer_.cancel();
    // One look is taken at once; it starts the repeating timer if the pointer already rests on the
    // pill.
    watchPointer();
}

void PillController::pointerCrossed(bool)
{
    // Where the pointer is now decides: a crossing may be stale by the time
    // it is read.
    if (panel_ && panel_->visible()) watchPointer();
}

void PillController::watchPointer()
{
    if (!panel_) {
        pointerTimer_.cancel();
        return;
    }
    if (!panel_->visible()) return;
    // Without a pointer service the far-off point counts as outside, which leaves the pill opaque
    // and the timer off.
    const ScreenPoint mouse = services_.pointer ? services_.pointer->position() : ScreenPoint { -1e9, -1e9 };
    const bool inside = PillPlacement::holds(panel_->frame(), mouse);
    // Once the pointer is away, only the window's next crossing wakes the watch.
    if (inside && !pointerTimer_.scheduled())
        pointerTimer_.every(model_.scheduler(), pointerSeconds, [this] { watchPointer(); });
    if (!inside) pointerTimer_.cancel();
    // Set on a change alone, so the repeated ticks do not write the same value again.
    if (state_.hovering.get() != inside) state_.hovering.set(inside);
    // The controls fold away once the pointer leaves.
    if (!inside && state_.revealed.get()) state_.revealed.set(false);
    // A button held down elsewhere on the screen does not count as a press on the pill, but a drag
    // counts even when the pointer has run ahead of the window.
    const bool pressing = dragStart_.has_value() || (inside && services_.primaryButtonDown());
    const TimerModel::Slot subject = PillContent::subject(model_);
    const bool ringing = subject && subject->phase.get() == TimerPhase::finished;
    const double target = PillContent::targetAlpha(
        inside, ringing, pressing, state_.revealed.get(), services_.reduceTransparency());
    // The tolerance keeps a tick from starting a new fade towards an opacity already reached. With
    // reduced motion the duration is 0 instead of 0.2 s.
    if (std::abs(panel_->alpha() - target) > 0.01)
        panel_->animateAlpha(target, services_.reduceMotion() ? 0 : fadeSeconds);
}

} // namespace bexo
