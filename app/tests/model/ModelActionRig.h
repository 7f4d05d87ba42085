#pragma once
// Helpers for the tests of the timer actions, the tick and the slots: slots
// in a chosen phase, a recorder of the sync source seen while the model
// changes, and the Focus reading that lets the during-Focus sound apply.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ModelTestRig.h"
#include "core/devices/livesync/SyncTrace.h"

namespace bexo::testing {

// Appends a timer restored in the given state (finished or at-rest
// Pomodoro slots cannot be reached by the public operations alone).
inline TimerModel::Slot addRestored(TimerModel& model, const Timer::Restored& stored)
{
    auto timer = std::make_shared<Timer>(stored);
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
        Timer::Restored r;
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
    if (pomodoro) s->startPomodoro(model.settings().workMinutes.get(), clock);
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

// A model built on the rig's fakes, rebuilt on demand with or without its
// own ticker, counting the saves of the timer list.
class ModelFixture : public ::testing::Test {
public:
    void SetUp() override { build(false); }

    void build(bool autoTick)
    {
        writes.reset();
        model.reset();
        rig = ModelTestRig {};
        timerWritesSeen = 0;
        model = rig.build(autoTick);
        writes = rig.prefs->changed.connect([this](const std::string& key) {
            if (key == "vesk.timers") ++timerWritesSeen;
        });
    }

    const Clock& clock() const { return *rig.clock; }
    TimerModel::Slot first() const { return model->slots.get().front(); }
    TimerModel::Slot plain(TimerPhase phase, double armed = 600) { return addSlot(*model, clock(), phase, armed); }
    TimerModel::Slot pomodoro(TimerPhase phase) { return addSlot(*model, clock(), phase, 600, true); }
    std::vector<Uuid> ids() const
    {
        std::vector<Uuid> out;
        for (const auto& s : model->slots.get()) out.push_back(s->id);
        return out;
    }
    bool holds(const Uuid& id) const { return model->slot(id) != nullptr; }
    // Runs the clock to the slot's end and ticks once by hand.
    void runOut(const TimerModel::Slot& s, double late = 0)
    {
        rig.clock->advance(s->remainingAt(rig.clock->now()) + late);
        model->tick();
    }
    // A Pomodoro started by the model, moved on by `skips` skipped phases.
    TimerModel::Slot pomodoroAfterSkips(int skips)
    {
        model->startPomodoro();
        TimerModel::Slot s = model->focused();
        for (int i = 0; i < skips; ++i) model->skipPhase(s->id);
        return s;
    }

    ModelTestRig rig;
    std::shared_ptr<TimerModel> model;
    // The saves of the timer list so far, the one this turn owes included.
    int timerWrites()
    {
        model->storedTimers().flush();
        return timerWritesSeen;
    }
    int timerWritesSeen = 0;
    Subscription writes;
};

} // namespace bexo::testing
