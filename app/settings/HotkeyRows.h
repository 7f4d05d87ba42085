#pragma once
// The Shortcuts page's rows: their symbols and titles. The stop-alarm row
// reads "Continue" while the ringing timer is a Pomodoro.

#include <string>

#include "app/hotkeys/HotkeyAction.h"

namespace bexo {

class TimerModel;

struct HotkeyRows {
    HotkeyRows() = delete;

    static std::string symbol(HotkeyAction action);
    static std::string title(HotkeyAction action, const TimerModel& model);
    // "Open Bexo shortcut" and "Clear Open Bexo shortcut", looked up.
    static std::string fieldSpokenLabel(const std::string& title);
    static std::string clearSpokenLabel(const std::string& title);
};

} // namespace bexo
