// The model's side of a rope pull: a dedicated slot shows the length being
// set, borrows the focus, and on release starts, waits for confirmation or
// goes away again.

#include "app/model/TimerModel.h"
#include "core/devices/livesync/SyncTrace.h"
#include "core/pull/DurationMap.h"

namespace bexo {

namespace {

// Carries a pull from first movement to release, with its state in pullSlotID_, previousFocusedID_
// and confirmSlotID_. beginPull spawns and focuses a slot, pull arms it as the length changes, and
// endPull removes it, starts it or leaves it awaiting confirmation. cancelPull and
// discardPullConfirm take the slot away again.
constexpr double kPullSlotSeconds = 10;

} // namespace

void TimerModel::beginPull()
{
    // A second begin would overwrite previousFocusedID_ with the pull slot's own id, and the way
    // back to the user's timer would be lost.
    if (pullSlotID_) return;
    previousFocusedID_ = focusedID.get();
    const Slot fresh = spawnSlot(kPullSlotSeconds);
    pullSlotID_ = fresh->id;
    focusedID = fresh->id;
    persistTimers();
}

void TimerModel::pull(double seconds)
{
    const double length = DurationMap::present(seconds);
    Slot target = pullSlotID_ ? slot(*pullSlotID_) : nullptr;
    if (!target) target = focused();
    if (!target) return;
    switch (target->phase.get()) {
    case TimerPhase::finished:
        target->alarming = false;
        target->arm(length);
        syncAlarms();
        return;
    case TimerPhase::idle:
        target->arm(length);
        return;
    case TimerPhase::running:
    case TimerPhase::paused:
    case TimerPhase::next:
        // Never re-arm a live timer: pull into a slot of its own.
        if (!pullSlotID_) beginPull();
        // Checked again because beginPull has just set the id: the new slot starts at 10 seconds
        // and gets the pulled length here.
        if (pullSlotID_) {
            if (const Slot pulled = slot(*pullSlotID_)) pulled->arm(length);
            focusedID = *pullSlotID_;
        }
        return;
    }
}

EndPullResult TimerModel::endPull(bool didMove)
{
    // Ends the pull on every path below; from here only taken knows the slot.
    const std::optional<Uuid> taken = std::exchange(pullSlotID_, std::nullopt);
    if (!didMove) {
        if (taken) {
            removeSlot(*taken, true);
            // removeSlot has already repaired the focus, so that choice stands if the earlier slot
            // is gone.
            if (previousFocusedID_ && slot(*previousFocusedID_)) focusedID = *previousFocusedID_;
        }
        previousFocusedID_.reset();
        keepAwake_->reconcile(std::nullopt);
        persistTimers();
        return EndPullResult::cancelled();
    }
    previousFocusedID_.reset();
    Slot target = taken ? slot(*taken) : nullptr;
    if (!target) target = focused();
    if (!target) return EndPullResult::kept();
    focusedID = target->id;
    const TimerPhase phase = target->phase.get();
    if (phase == TimerPhase::running || phase == TimerPhase::paused) {
        persistTimers();
        return EndPullResult::kept();
    }
    if (!settings_.confirmOnRelease.get()) {
        SyncTraceScope trace(SyncTrace::Source::user);
        target->start(*clock_);
        pruneIdle(target->id);
        syncTicker();
        tick();
        keepAwake_->reconcile(target->id);
        persistTimers();
        return EndPullResult::started();
    }
    // Set before pruneIdle, which passes this id to the pruning rules. The slot keeps its length
    // but does not start here.
    confirmSlotID_ = target->id;
    pruneIdle(target->id);
    keepAwake_->reconcile(std::nullopt);
    persistTimers();
    return EndPullResult::confirm(target->armed.get());
}

void TimerModel::cancelPull()
{
    if (!pullSlotID_) return;
    const Uuid pulled = *pullSlotID_;
    pullSlotID_.reset();
    confirmSlotID_.reset();
    removeSlot(pulled, true);
    if (previousFocusedID_ && slot(*previousFocusedID_)) focusedID = *previousFocusedID_;
    previousFocusedID_.reset();
    pruneIdle(focusedID.get());
    syncTicker();
    keepAwake_->reconcile(std::nullopt);
    persistTimers();
}

void TimerModel::discardPullConfirm()
{
    const std::optional<Uuid> candidate = confirmSlotID_ ? confirmSlotID_ : pullSlotID_;
    const Slot s = candidate ? slot(*candidate) : nullptr;
    // Only an idle slot is removed. One that has started meanwhile stays, and just its
    // confirmation mark is cleared.
    if (s && s->phase.get() == TimerPhase::idle) {
        confirmSlotID_.reset();
        pullSlotID_.reset();
        // candidate is a copy, so it still holds the id after both members were reset.
        removeSlot(*candidate, true);
        pruneIdle(std::nullopt);
        keepAwake_->reconcile(std::nullopt);
        persistTimers();
        return;
    }
    confirmSlotID_.reset();
}

} // namespace bexo
