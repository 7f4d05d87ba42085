/*
 * Chooses between nothing, the ears and a card, and keeps that choice in step with the timer
 * model. Model changes reach refresh through one queued pass, screen changes call it directly, and
 * presentTimesUp opens a card for a finished timer. Of the shared state, mode_ tells why a card is
 * open and visual_ which shape is drawn, while notchAlarms_ limits the ringing timers to those
 * presented here. geometry_ has to be set before transition is called, since that does nothing
 * without it.
 */
#include "app/devices/notch/NotchController.h"

#include <algorithm>
#include <cmath>

#include "app/model/TimerModel.h"

namespace bexo {

namespace {

bool isLive(const Timer& timer)
{
    const TimerPhase phase = timer.phase.get();
    return phase == TimerPhase::running || phase == TimerPhase::paused;
}

} // namespace

NotchController::NotchController(TimerModel& model, Services services)
    : model_(model)
    , services_(std::move(services))
    , scheduler_(model.scheduler())
{
    // A caller can pass an empty function over the default, and calling an empty std::function
    // throws.
    if (!services_.reduceMotion) services_.reduceMotion = [] { return false; };
    screenWatch_ = services_.screen->source().changed.connect([this] { refresh(); });
    // Read the model once the change has been applied; one pending refresh
    // serves every change of the same turn.
    modelWatch_ = model_.objectWillChange.connect([this] {
        if (pendingRefresh_.scheduled()) return;
        pendingRefresh_.after(scheduler_, 0, [this] {
            // Let go before refresh runs, so a model change raised during the refresh can queue
            // another pass.
            pendingRefresh_.forget();
            refresh();
        });
    });
    // The first refresh waits for the scheduler because it may call makePanel with this
    // controller, which should not happen inside the constructor.
    pendingRefresh_.after(scheduler_, 0, [this] {
        pendingRefresh_.forget();
        refresh();
    });
}

NotchController::~NotchController() = default;

// The work usually captures a bare `this`, so it runs only if lifetime_ still exists when the
// delay ends. Nothing is cancelled here: steps that a newer transition must void compare the
// motion generation themselves.
void NotchController::later(double seconds, std::function<void()> work)
{
    std::weak_ptr<int> alive = lifetime_;
    scheduler_.after(seconds, [alive, work = std::move(work)] {
        if (alive.lock()) work();
    });
}

// ---- What the notch shows ---------------------------------------------------

std::vector<std::shared_ptr<Timer>> NotchController::alarmSlots() const
{
    std::vector<std::shared_ptr<Timer>> ringing;
    for (const auto& s : model_.slots.get())
        if (s->alarming.get() && notchAlarms_.count(s->id)) ringing.push_back(s);
    // The partition is stable, so each group keeps the model's order: ringing A, P1, B, P2 with P1
    // and P2 as Pomodoros becomes P1, P2, A, B. Callers take front() as the timer to show.
    std::stable_partition(ringing.begin(), ringing.end(), [](const auto& s) { return s->pomodoroActive.get(); });
    return ringing;
}

std::shared_ptr<Timer> NotchController::liveTimer() const
{
    std::shared_ptr<Timer> live = model_.glanceLive();
    if (!live) live = model_.focused();
    // The focused timer may be idle or finished, so the phase is checked whichever source supplied
    // the timer.
    return live && isLive(*live) ? live : nullptr;
}

bool NotchController::hiddenByCompanion(const Timer& timer) const
{
    return model_.shownByPairedCompanion(timer);
}

bool NotchController::timesUpContentUp() const
{
    // A hover or pinned card counts only when it was opened on a ringing timer, which is what
    // showingDone_ records.
    return mode_ == CardMode::timesUp || ((mode_ == CardMode::hover || mode_ == CardMode::pinned) && showingDone_);
}

double NotchController::openBodyHeight() const
{
    return panel_ ? panel_->openBodyHeight() : 220;
}

void NotchController::refresh()
{
    // Runs ahead of the early returns, so a timer that stopped ringing is dropped even while the
    // notch is unavailable. If it rings again, it needs a new presentTimesUp call to count.
    std::erase_if(notchAlarms_, [this](const Uuid& id) {
        const auto s = model_.slot(id);
        return !s || !s->alarming.get();
    });
    if (model_.settings().pillOnNotch.get()) return hideBecauseUnavailable();
    const std::optional<NotchGeometry> g = services_.screen->active();
    if (!g) return hideBecauseUnavailable();
    geometry_ = g;

    const auto ringing = alarmSlots();
    const auto live = liveTimer();
    if (live && hiddenByCompanion(*live)) return hideBecauseUnavailable();

    // With A and B ringing, stopping A moves the card to B, and stopping B then closes it.
    if (timesUpContentUp()) {
        if (shownSlotID_) {
            const auto shown = model_.slot(*shownSlotID_);
            if (shown && hiddenByCompanion(*shown)) return hideBecauseUnavailable();
        }
        if (!ringing.empty())
            showDoneCard(*g);
        else
            closeCard();
        syncMonitors();
        return;
    }
    // Only applies with no card up. A card opened on a live timer is kept by the branch below,
    // even when another timer starts ringing.
    if (!ringing.empty() && mode_ == CardMode::hidden) {
        ensureWindow(*g, ringing.front()->id, true);
        if (visual_ != Visual::ears) transition(Visual::ears, std::nullopt, false);
        syncMonitors();
        return;
    }
    if (live) {
        ensureWindow(*g, live->id, false);
        if (mode_ == CardMode::hover || mode_ == CardMode::pinned) {
            if (visual_ == Visual::open) {
                // An open card with the same timer is left alone.
                if (shownSlotID_ != live->id) {
                    shownSlotID_ = live->id;
                    updateCard(live->id, false);
                }
            } else {
                transition(Visual::open, live->id, false);
            }
        } else if (visual_ != Visual::ears) {
            transition(Visual::ears, std::nullopt, false);
        }
    } else if (mode_ == CardMode::hover || mode_ == CardMode::pinned) {
        closeCard();
    } else if (visual_ == Visual::ears || visual_ == Visual::open) {
        // A notch in the hiding state is already on its way out, so starting another hide would
        // restart its motion.
        transition(Visual::hidden, std::nullopt, false);
    }
    syncMonitors();
}

// Every refusal comes before the first assignment, so false leaves the controller as it was.
bool NotchController::presentTimesUp(const Uuid& slotID)
{
    const auto s = model_.slot(slotID);
    if (!s || hiddenByCompanion(*s)) return false;
    if (!model_.settings().notchTimesUp.get() || model_.settings().pillOnNotch.get()) return false;
    const std::optional<NotchGeometry> g = services_.screen->active();
    if (!g) return false;
    geometry_ = g;

    mode_ = CardMode::timesUp;
    showingDone_ = true;
    // The next refresh closes a time's-up card that has no presented ringing timer, so the ID must
    // be recorded here and the timer must be ringing by then.
    notchAlarms_.insert(slotID);
    shownSlotID_ = slotID;
    insideSince_.reset();
    outsideSince_.reset();
    ensureWindow(*g, slotID, true);
    if (visual_ == Visual::open)
        updateCard(slotID, true);
    else
        transition(Visual::open, slotID, true);
    armDoneClose();
    syncMonitors();
    return true;
}

void NotchController::showDoneCard(const NotchGeometry& g)
{
    const auto ringing = alarmSlots();
    std::optional<Uuid> id;
    // The card stays on the timer it shows while that one rings, so a timer
    // that finishes while another's card is up keeps its card.
    const bool shownRings = shownSlotID_
        && std::any_of(ringing.begin(), ringing.end(), [&](const auto& s) { return s->id == *shownSlotID_; });
    if (shownRings)
        id = shownSlotID_;
    else if (!ringing.empty())
        id = ringing.front()->id;
    else if (shownSlotID_)
        id = shownSlotID_;
    else if (const auto live = liveTimer())
        id = live->id;
    if (!id) return;
    showingDone_ = true;
    shownSlotID_ = id;
    ensureWindow(g, *id, true);
    if (visual_ == Visual::open)
        updateCard(*id, true);
    else
        transition(Visual::open, id, true);
}

void NotchController::closeCard()
{
    // Makes a repeated close harmless, such as the delayed close arriving after a click.
    if (mode_ == CardMode::hidden) return;
    mode_ = CardMode::hidden;
    showingDone_ = false;
    shownSlotID_.reset();
    if (panel_) panel_->forgetRemarks();
    doneClose_.cancel();
    insideSince_.reset();
    outsideSince_.reset();
    // A closed time's-up card falls back to the ears while its timer rings.
    const bool earsStay = model_.glanceLive() || !alarmSlots().empty();
    transition(earsStay ? Visual::ears : Visual::hidden, std::nullopt, false);
}

void NotchController::hideBecauseUnavailable()
{
    if (!panelVisible() && mode_ == CardMode::hidden && visual_ == Visual::hidden) return;
    // Voids the queued motion steps that compare generations, so they cannot bring a shape back
    // after the panel is ordered out below without animation.
    ++motionGeneration_;
    mode_ = CardMode::hidden;
    visual_ = Visual::hidden;
    showingDone_ = false;
    shownSlotID_.reset();
    if (panel_) {
        panel_->forgetRemarks();
        panel_->forgetCard();
    }
    doneClose_.cancel();
    insideSince_.reset();
    outsideSince_.reset();
    if (panel_) panel_->orderOut();
    syncMonitors();
}

void NotchController::armDoneClose()
{
    doneClose_.after(scheduler_, timesUpCloseSeconds, [this] {
        doneClose_.forget();
        // Only a card still in time's-up mode closes by itself. A hover or pinned card on the same
        // ringing timer has no such limit.
        if (mode_ == CardMode::timesUp) closeCard();
    });
}

void NotchController::ensureWindow(const NotchGeometry& g, const Uuid& slotID, bool done)
{
    // The panel is made once and kept; hiding only orders it out.
    if (!panel_) panel_ = services_.makePanel(*this);
    panel_->ensureWindow(g, slotID, done);
    followBodyHeight();
}

void NotchController::updateCard(const Uuid& slotID, bool done)
{
    if (!panel_) return;
    panel_->updateCard(slotID, done);
    followBodyHeight();
}

void NotchController::followBodyHeight()
{
    // Content that changed the open card's height resizes it at once.
    const NotchOutline now = motion_.outline.get().value;
    const double body = openBodyHeight();
    // Differences of up to 1 are ignored: a body of 300 stays for a content height of 300.5 and is
    // resized for 302.
    if (visual_ == Visual::open && std::abs(now.bodyHeight - body) > 1)
        motion_.setOutline({ cardWidth, body, now.bottomRadius });
}

} // namespace bexo
