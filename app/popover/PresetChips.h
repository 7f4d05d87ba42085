#pragma once
// The quick preset chips under the idle composer: which chip is selected,
// what a click sets, and the chip menu's "Set to current time".

#include <optional>

#include "app/model/TimerModel.h"
#include "app/popover/PopoverState.h"
#include "core/presets/TimerPreset.h"

namespace bexo {

struct PresetChips {
    PresetChips() = delete;

    // Within 0.51 seconds of the queued length.
    static bool selected(const TimerPreset& preset, double queuedSeconds);

    // A click: the preset's length becomes the next timer's. With no timer
    // active the focused timer takes it at once. While timers are active
    // the idle plain timer the composer shows (`shownID`) takes it too, so
    // the card and Start agree; running and focused timers are never
    // touched then.
    static void select(PopoverState& state, TimerModel& model, const TimerPreset& preset,
        std::optional<Uuid> shownID = std::nullopt);

    // The menu's "Set to current time": the focused timer's displayed
    // length, or its armed length when that is below 1 second.
    static void setToCurrentTime(TimerModel& model, const TimerPreset& preset);
};

} // namespace bexo
