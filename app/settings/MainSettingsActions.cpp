/*
 * Carries out the sound choice and the intro replay against the model, together with the haptics,
 * menu state or shortcut recording that each one touches.
 */
#include "app/settings/MainSettingsActions.h"

#include "app/alerts/DoneSound.h"
#include "app/model/TimerModel.h"

namespace bexo {

void MainSettingsActions::selectSound(
    TimerModel& model, FinishSound picked, SettingsHaptics& haptics, PopoverState& state)
{
    // Read before the store is overwritten, since the haptic below depends on the old value.
    const FinishSound previous = DoneSounds::current(model.defaults());
    DoneSounds::setCurrent(model.defaults(), picked);
    if (model.anyAlarming() && model.sound()) model.sound()->startAlarm(true);
    model.objectWillChange.emit();
    if (picked != previous) haptics.settingsHaptic(HapticPattern::levelChange, 0);
    state.closeMenus();
}

bool MainSettingsActions::replayIntro(
    TimerModel& model, HotkeyRecording& recording, const std::function<void()>& resumeHotkeys)
{
    // Checked first, so a refused replay leaves a shortcut recording running.
    if (model.onboarding().introReplayBlocked()) return false;
    recording.end(resumeHotkeys);
    model.onboarding().replayingIntro = true;
    return true;
}

} // namespace bexo
