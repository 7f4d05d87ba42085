// Writing the stored timers, the stack rows that travel with them, clock
// and time-zone changes, and the day's counters.

#include "app/model/TimerModel.h"

#include <cmath>
#include <utility>

#include "core/devices/livesync/SyncTrace.h"

namespace bexo {

TimerModel::Slots TimerModel::publishedPlainSlots() const
{
    // The Pomodoro travels as the session record instead.
    Slots plain;
    for (const auto& s : slots.get())
        if (!s->pomodoroActive.get()) plain.push_back(s);
    // An untouched default timer alone is not published.
    if (plain.size() == 1) {
        const Slot& only = plain.front();
        if (only->phase.get() == TimerPhase::idle && only->name.get().empty()
            && std::abs(only->armed.get() - kDefaultSlotSeconds) <= 0.5 && !stackSync_.contains(only->id))
            return {};
    }
    return plain;
}

std::vector<StackSyncRow> TimerModel::plainSyncRows() const
{
    const Slots plain = publishedPlainSlots();
    std::vector<StackSyncRow> rows;
    rows.reserve(plain.size());
    for (const auto& s : plain) {
        const TimerPhase phase = s->phase.get();
        StackSyncRow row;
        row.id = s->id;
        row.name = s->name.get();
        row.duration = s->armed.get();
        row.phase = phase;
        if (phase == TimerPhase::running) row.endDate = s->endsAt();
        row.remaining
            = phase == TimerPhase::paused || phase == TimerPhase::finished ? s->remaining.get() : s->armed.get();
        if (phase == TimerPhase::next) row.waitsFor = s->waitsFor;
        row.alarming = s->alarming.get();
        row.runID = s->runID;
        row.runOrigin = s->runOrigin;
        rows.push_back(std::move(row));
    }
    return rows;
}

StackSync TimerModel::syncedStack()
{
    const auto rows = plainSyncRows();
    std::optional<Uuid> focus;
    for (const auto& row : rows)
        if (row.id == focusedID.get()) focus = row.id;
    return stackSync_.snapshot(rows, focus, "mac", clock_->now());
}

void TimerModel::persistTimers()
{
    // A pull applying another device's desk saves it here without sending
    // it back; anything else changed here is published.
    if (cloudSync && !cloudSync->isApplying()) {
        publishOwed_ = true;
        publishSource_ = SyncTrace::source();
    }
    if (timersSave_.scheduled()) return;
    std::weak_ptr<TimerModel> weak = weak_from_this();
    // Not yet owned (still being made): nothing would run the turn's work.
    if (weak.expired()) {
        writeTimers();
        return;
    }
    timersSave_.after(*scheduler_, 0, [weak] {
        auto model = weak.lock();
        if (!model) return;
        model->timersSave_.forget();
        model->writeTimers();
    });
}

void TimerModel::flushTimers()
{
    if (!timersSave_.scheduled()) return;
    timersSave_.cancel();
    writeTimers();
}

void TimerModel::writeTimers()
{
    const bool publish = std::exchange(publishOwed_, false);
    const StackSync stack = syncedStack();
    const auto document = TimerCollectionSnapshot::of(slots.get(), focusedID.get(), stack.timers, clock_->now());
    // A document that does not encode leaves the stored one in place and
    // publishes nothing.
    const auto data = document.encoded();
    if (!data) return;
    unreadableTimers_.beforeWrite(*defaults_);
    defaults_->setData(TimerCollectionSnapshot::kKey, *data);
    if (cloudSync && publish) {
        // Published as coming from the change that asked for it.
        SyncTraceScope source(publishSource_);
        cloudSync->publishLocal();
    }
    notifications_->removeLegacyTimerNotes();
}

void TimerModel::realignWallClock()
{
    const Instant now = clock_->now();
    for (const auto& s : slots.get())
        if (s->phase.get() == TimerPhase::running) s->rebaseWallEnd(now);
    todayCounts_->refresh();
    persistTimers();
    keepAwake_->apply();
    keepAwake_->reschedule();
}

} // namespace bexo
