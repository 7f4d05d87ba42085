#pragma once
// The two actions of the main settings page that do more than write one
// value: picking the alarm sound and replaying the intro.

#include <functional>

#include "app/popover/PopoverState.h"
#include "app/settings/SettingsFrame.h"
#include "core/alarms/FinishSound.h"

namespace bexo {

class TimerModel;

struct MainSettingsActions {
    MainSettingsActions() = delete;

    // Stores the sound ("vesk.doneSound"), restarts a ringing alarm so the
    // new sound is heard, tells the views, taps only when the sound changed
    // and closes the four overlay menus.
    static void selectSound(
        TimerModel& model, FinishSound picked, SettingsHaptics& haptics, PopoverState& state);

    // Nothing while a timer is finished or ringing. Otherwise ends a shortcut
    // recording, marks the intro as replaying and answers true: the popover
    // then goes to the Pomodoro page.
    static bool replayIntro(
        TimerModel& model, HotkeyRecording& recording, const std::function<void()>& resumeHotkeys);
};

} // namespace bexo
