#pragma once
// Helpers for the tests of the timer actions, the tick and the slots: slots
// in a chosen phase, a recorder of the sync source seen while the model
// changes, and the Focus reading that lets the during-Focus sound apply.

#include <memory>
#include <vector>

#include "ModelTestRig.h"
#include "core/livesync/SyncTrace.h"

namespace bexo::testing {

// Appends a timer restored in the given state (finished or at-rest
// Pomodoro slots cannot be reached by the public operations alone).
inline TimerModel::Slot addRestored(TimerModel& model, const BexoTimer::Restored& stored)
{
    auto timer = std::make_shared<BexoTimer>(stored);
    TimerModel::Slots list = model.slots.get();
    list.push_back(timer);
    model.slots = list;
    model.bindSlots();
    return timer;
}

// A plain or Pomodoro slot in the given phase, appended to the model.
inline TimerModel::Slot addSlot(
    TimerModel& model, const Clock& clock, TimerPhase phase, double armed = 600, bool pomodoro = false)
{
    if (phase == TimerPhase::finished || (pomodoro && phase == TimerPhase::idle)) {
        BexoTimer::Restored r;
        r.id = Uuid::random();
        r.armed = armed;
        r.phase = phase;
        r.remaining = phase == TimerPhase::finished ? 0 : armed;
        r.runLength = phase == TimerPhase::finished ? armed : 0;
        r.pomodoroActive = pomodoro;
        r.alarming = phase == TimerPhase::finished;
        r.runID = Uuid::random();
        if (phase == TimerPhase::finished) r.phaseEnd = clock.now();
        return addRestored(model, r);
    }
    TimerModel::Slot s = model.spawnSlot(armed);
    if (pomodoro) s->startPomodoro(model.workMinutes.get(), clock);
    switch (phase) {
    case TimerPhase::running:
        if (!pomodoro) s->start(clock);
        break;
    case TimerPhase::paused:
        if (!pomodoro) s->start(clock);
        s->pause(clock);
        break;
    case TimerPhase::next:
        s->queue(Uuid::random());
        break;
    default:
        break;
    }
    return s;
}

// Records the sync source each time the model announces a change.
struct SourceRecorder {
    std::vector<SyncTrace::Source> seen;
    Subscription subscription;

    explicit SourceRecorder(TimerModel& model)
        : subscription(model.objectWillChange.connect([this] { seen.push_back(SyncTrace::source()); }))
    {
    }
    bool allAre(SyncTrace::Source source) const
    {
        for (auto s : seen)
            if (s != source) return false;
        return !seen.empty();
    }
};

inline FocusReading focusOn()
{
    return FocusReading { FocusPermission::authorized, true };
}

} // namespace bexo::testing
