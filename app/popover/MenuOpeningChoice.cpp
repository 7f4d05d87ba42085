/*
 * Picks the page the popover opens on and, for a ringing or running plain timer, which timer to
 * show. The tests run in order of precedence: dictation, a ringing plain timer, a ringing
 * Pomodoro, a running plain timer, and otherwise the Pomodoro page.
 */
#include "app/popover/MenuOpeningChoice.h"

#include <algorithm>

#include "app/model/TimerModel.h"

namespace bexo {

namespace {

// The focused slot when it is among those matching, else the first.
std::optional<Uuid> preferFocused(const TimerModel& model, const std::function<bool(const Timer&)>& matches)
{
    std::optional<Uuid> first;
    for (const auto& slot : model.slots.get()) {
        if (slot->pomodoroActive.get() || !matches(*slot)) continue;
        if (slot->id == model.focusedID.get()) return slot->id;
        // Remembered rather than returned, because the focused slot may still come later in the
        // list.
        if (!first) first = slot->id;
    }
    return first;
}

} // namespace

MenuOpeningChoice MenuOpeningChoice::of(const TimerModel& model, bool dictating)
{
    if (dictating) return { PopoverPage::timers, std::nullopt };
    if (auto ringing = preferFocused(model, [](const Timer& t) { return t.alarming.get(); }))
        return { PopoverPage::timers, ringing };
    const auto& slots = model.slots.get();
    if (std::any_of(
            slots.begin(), slots.end(), [](const auto& s) { return s->pomodoroActive.get() && s->alarming.get(); }))
        return { PopoverPage::pomodoro, std::nullopt };
    // A paused plain timer does not count here, so the Pomodoro page opens.
    if (auto running = preferFocused(model, [](const Timer& t) { return t.phase.get() == TimerPhase::running; }))
        return { PopoverPage::timers, running };
    return { PopoverPage::pomodoro, std::nullopt };
}

} // namespace bexo
