/*
 * Supplies the symbol, title and spoken labels of the shortcut rows. The symbol depends only on
 * the action, but the stop-alarm title is worked out from the model's timers on each call, so a
 * title that is kept goes stale when a timer finishes or the focus moves.
 */
#include "app/settings/HotkeyRows.h"

#include "app/model/TimerModel.h"
#include "app/settings/SettingsRowTexts.h"

namespace bexo {

std::string HotkeyRows::symbol(HotkeyAction action)
{
    switch (action) {
    case HotkeyAction::open:
        return "macwindow";
    case HotkeyAction::toggle:
        return "playpause";
    case HotkeyAction::stopAlarm:
        return "bell.slash";
    case HotkeyAction::pomodoro:
        return "timer";
    case HotkeyAction::keepAwake:
        return "moon.zzz";
    case HotkeyAction::dictate:
        return "mic";
    }
    return {};
}

std::string HotkeyRows::title(HotkeyAction action, const TimerModel& model)
{
    if (action != HotkeyAction::stopAlarm) return HotkeyActions::title(action);
    // The ringing timer: the focused one when it has finished, else the
    // first finished one.
    TimerModel::Slot ringing;
    // The focused slot wins over an earlier finished one: with a plain finished timer first in the
    // list and a finished Pomodoro focused, the row reads "Continue". Slots can be null, hence the
    // checks.
    const TimerModel::Slot focused = model.slot(model.focusedID.get());
    if (focused && focused->phase.get() == TimerPhase::finished) {
        ringing = focused;
    } else {
        for (const TimerModel::Slot& slot : model.slots.get())
            if (slot && slot->phase.get() == TimerPhase::finished) {
                ringing = slot;
                break;
            }
    }
    // With nothing finished, `ringing` is still null and the row falls back to "Stop alarm".
    if (ringing && ringing->pomodoroActive.get()) return settingsRowText("Continue");
    return settingsRowText("Stop alarm");
}

std::string HotkeyRows::fieldSpokenLabel(const std::string& title)
{
    return settingsRowText("%@ shortcut", { title });
}

std::string HotkeyRows::clearSpokenLabel(const std::string& title)
{
    return settingsRowText("Clear %@ shortcut", { title });
}

} // namespace bexo
