/*
 * Ties the preset chips to the popover's queued length and to the model's timers, writing the
 * queued length first and then the one timer that may take it.
 */
#include "app/popover/PresetChips.h"

#include <cmath>

#include "core/presets/PresetStore.h"

namespace bexo {

bool PresetChips::selected(const TimerPreset& preset, double queuedSeconds)
{
    // The tolerance hides sub-second drift: a 300-second preset matches 300.5 queued, not 301.
    return std::abs(preset.seconds - queuedSeconds) < 0.51;
}

void PresetChips::select(
    PopoverState& state, TimerModel& model, const TimerPreset& preset, std::optional<Uuid> shownID)
{
    state.queuedSeconds = preset.seconds;
    state.lengthFromPreset = true;
    if (model.activeTimers().empty()) {
        // Noted before the model is told, so armedLengthChanged can recognise this arming and keep
        // lengthFromPreset set.
        state.localArm = preset.seconds;
        model.setLength(model.focusedID.get(), preset.seconds);
        return;
    }
    if (!shownID || *shownID == model.focusedID.get()) return;
    const auto shown = model.slot(*shownID);
    if (!shown || shown->phase.get() != TimerPhase::idle || shown->pomodoroActive.get()) return;
    model.setLength(shown->id, preset.seconds);
}

void PresetChips::setToCurrentTime(TimerModel& model, const TimerPreset& preset)
{
    const auto focused = model.focused();
    if (!focused) return;
    double seconds = focused->displayedSeconds();
    // Written as a negation so that NaN also falls back to the armed length.
    if (!(seconds >= 1)) seconds = focused->armed.get();
    model.presets().update(preset.id, seconds);
}

} // namespace bexo
