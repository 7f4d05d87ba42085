// Restore of the stored timers at construction and their resumption once
// the model is wired.

#include "app/model/TimerModel.h"

#include <algorithm>
#include <memory>

namespace bexo {

bool TimerModel::restoreTimers()
{
    // One that does not read is held, kept aside at the next save.
    auto document = storedTimers_->restore();

    if (!document || document->slots.empty()) {
        // Nothing is stored until the next save; no sync state is adopted.
        Slot fresh = makeFreshSlot(kDefaultSlotSeconds);
        const Slots restored { fresh };
        settleWelcomeFlags(restored);
        slots.load(restored);
        focusedID.load(fresh->id);
        return false;
    }

    Slots restored;
    restored.reserve(document->slots.size());
    for (const auto& stored : document->slots) {
        auto timer = std::make_shared<Timer>(stored.restored());
        timer->owner = host_;
        restored.push_back(std::move(timer));
    }
    settleWelcomeFlags(restored);
    slots.load(restored);
    focusedID.load(*document->restoredFocus());
    stackSync_.adopt(StoredTimers::restoredSync(*document));
    return true;
}

bool TimerModel::expiredWhileAway(const Timer& timer) const
{
    if (timer.phase.get() != TimerPhase::running) return false;
    const auto end = timer.endsAt();
    return end && *end <= clock_->now();
}

void TimerModel::resumeRestoredTimers()
{
    releaseQueuedIfPredecessorGone();

    const Slots list = slots.get();
    bool anyExpired = false;
    for (const auto& s : list) {
        if (s->phase.get() != TimerPhase::running) continue;
        s->adoptRestoredDeadline(clock_->now());
        if (expiredWhileAway(*s)) anyExpired = true;
    }
    // Expired timers are left for the next main-queue turn: finishing them
    // here would run the finish path before the status item is wired.
    for (const auto& s : list)
        if (s->phase.get() == TimerPhase::running && !expiredWhileAway(*s)) s->tick(*clock_);

    syncTicker();

    const auto stillRunning
        = [this](const Slot& s) { return s && s->phase.get() == TimerPhase::running && !expiredWhileAway(*s); };
    std::optional<Uuid> follow;
    if (Slot f = slot(focusedID.get()); stillRunning(f)) {
        follow = f->id;
    } else {
        for (const auto& s : slots.get())
            if (stillRunning(s)) {
                follow = s->id;
                break;
            }
    }
    keepAwake_->reconcile(follow);

    const auto& now = slots.get();
    if (std::any_of(now.begin(), now.end(), [](const Slot& s) { return s->alarming.get(); })) syncAlarms();

    if (anyExpired) {
        std::weak_ptr<TimerModel> weak = weak_from_this();
        scheduler_->after(0, [weak] {
            auto model = weak.lock();
            if (!model) return;
            model->tick();
            model->syncTicker();
            model->keepAwake().reconcile(std::nullopt);
        });
    }
}

} // namespace bexo
