/*
 * Decides which idle timer the composer stands for, and turns dial moves, typed lengths and
 * sentences into changes of PopoverState and TimerModel. Much of it rests on plainIdle: when that
 * finds a timer, its armed length is the one read and started, and otherwise state.queuedSeconds
 * takes its place. lengthFromPreset ties the queued length to a preset's accent until a dial move
 * or a typed length clears it.
 */
#include "app/popover/Composer.h"

#include <cmath>

#include "app/intents/TimerIntentActions.h"
#include "app/model/SentenceStart.h"
#include "app/popover/HomeTexts.h"
#include "core/presets/PresetStore.h"

namespace bexo {

namespace {

using Slot = TimerModel::Slot;

// A null slot fails the test, so a lookup that found nothing can be passed straight in.
bool plainAndIdle(const Slot& s)
{
    return s && !s->pomodoroActive.get() && !s->isActive();
}

} // namespace

Slot Composer::plainIdle(const TimerModel& model)
{
    if (Slot focused = model.slot(model.focusedID.get()); plainAndIdle(focused)) return focused;
    for (const Slot& s : model.slots.get())
        if (plainAndIdle(s)) return s;
    return nullptr;
}

std::vector<ComputerControls::Slot> Composer::controlSlots(const TimerModel& model)
{
    std::vector<ComputerControls::Slot> rows;
    const Uuid focused = model.focusedID.get();
    for (const Slot& s : model.slots.get()) {
        const TimerPhase phase = s->phase.get();
        const bool pomodoro = s->pomodoroActive.get();
        // The last two flags are for plain timers: a Pomodoro counts as neither idle nor finished
        // here, while its running and paused flags are still set.
        rows.push_back({ s->id, pomodoro, phase == TimerPhase::running, phase == TimerPhase::paused, s->id == focused,
            !pomodoro && phase == TimerPhase::idle, !pomodoro && phase == TimerPhase::finished });
    }
    return rows;
}

double Composer::timerSeconds(const PopoverState& state, const TimerModel& model)
{
    const Slot shown = plainIdle(model);
    return shown ? shown->armed.get() : state.queuedSeconds;
}

void Composer::setTimerSeconds(PopoverState& state, TimerModel& model, double seconds)
{
    // Written even when an idle timer is shown, because timerSeconds falls back to it once no such
    // timer is left.
    state.queuedSeconds = seconds;
    state.lengthFromPreset = false;
    const Slot shown = plainIdle(model);
    if (!shown) return;
    // With no idle timer shown, localArm keeps its old value; typedLength sets it in either case.
    state.localArm = seconds;
    model.setLength(shown->id, seconds);
}

void Composer::typedLength(PopoverState& state, double seconds)
{
    state.queuedSeconds = seconds;
    state.lengthFromPreset = false;
    state.localArm = seconds;
    // A length was read: an earlier miss or half-read sentence is over.
    state.sentenceMiss = false;
    state.sentencePreview.reset();
}

std::optional<Accent> Composer::queuedAccent(const PopoverState& state, const TimerModel& model)
{
    if (!state.lengthFromPreset) return std::nullopt;
    const PresetStore& presets = model.presets();
    // The first preset within about half a second wins. A queued 90 matches a preset of 90.5, but
    // not one of 91.
    for (const TimerPreset& preset : presets.presets.get())
        if (std::abs(preset.seconds - state.queuedSeconds) < 0.51) return presets.accent(preset.id);
    return std::nullopt;
}

Slot Composer::beginQueuedTimer(PopoverState& state, TimerModel& model)
{
    // Read before anything changes, because the idle branch may overwrite queuedSeconds with the
    // armed length and the match would then run against that.
    const std::optional<Accent> accent = queuedAccent(state, model);
    // What was typed before is settled by the start.
    state.sentenceMiss = false;
    state.sentencePreview.reset();
    const ComputerControls::TimersStart answer = ComputerControls::timersStart(controlSlots(model));
    Slot taken;
    if (answer.newSlot()) {
        model.startNew(state.queuedSeconds);
        // Relies on startNew moving the focus to the timer it made.
        taken = model.slot(model.focusedID.get());
    } else {
        // The timer the composer shows and edits, which need not be the
        // first idle one in slot order.
        const Slot shown = plainIdle(model);
        // When no plain idle timer is found, the answer itself must name a slot, since idleSlot is
        // dereferenced without a test.
        const Uuid id = shown ? shown->id : *answer.idleSlot;
        const Slot timer = model.slot(id);
        const double length = timer ? timer->armed.get() : state.queuedSeconds;
        // The armed length wins and the queued one follows it: armed 300 with queued 600 starts
        // 300 and leaves 300 queued.
        state.queuedSeconds = length;
        model.setLength(id, length);
        model.start(id);
        taken = model.slot(id);
    }
    if (taken && !taken->pomodoroActive.get()) {
        // An empty accent is written too, so a reused idle timer loses an earlier override.
        // Storing comes after this, so that the accent is part of what is stored.
        taken->accentOverride = accent;
        model.storedTimers().persist();
    }
    return taken;
}

void Composer::takePreview(
    PopoverState& state, const TimerModel& model, bool listening, std::optional<SentencePreview> preview)
{
    if (model.settings().autostartTimers.get() && listening)
        state.sentencePreview.reset();
    else
        state.sentencePreview = std::move(preview);
}

std::vector<Uuid> Composer::startSentence(
    PopoverState& state, TimerModel& model, const std::vector<PlannedTimer>& timers)
{
    state.sentenceMiss = false;
    state.sentencePreview.reset();
    // The qualifier is needed: inside the struct the bare name finds this member, which takes
    // other arguments.
    return bexo::startSentence(model, timers);
}

void Composer::noteMiss(PopoverState& state, bool outOfRange)
{
    state.sentenceMiss = true;
    state.sentenceMissOutOfRange = outOfRange;
}

void Composer::fieldCleared(PopoverState& state)
{
    state.sentenceMiss = false;
    state.sentenceMissOutOfRange = false;
}

std::string Composer::missLine(const PopoverState& state)
{
    // The same words as `bexo start 13h` answers.
    if (state.sentenceMissOutOfRange) return TimerIntentActions::rangeMessage();
    return homeText("Couldn't read that");
}

bool Composer::showsPreview(const PopoverState& state)
{
    return state.sentencePreview && (state.sentencePreview->reading || !state.sentencePreview->timers.empty());
}

} // namespace bexo
