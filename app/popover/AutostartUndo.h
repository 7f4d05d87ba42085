#pragma once
// The short window after timers started on their own (autostart on) in
// which the home page offers "Undo": it closes after four seconds, on
// undo, or when a newer automatic start opens a fresh window. Where the
// popover would close itself (a notched built-in screen), no window opens.

#include <cstdint>
#include <functional>
#include <vector>

#include "app/model/TimerModel.h"
#include "app/popover/PopoverState.h"
#include "platform/Scheduler.h"

namespace bexo {

class AutostartUndo {
public:
    static constexpr double kWindowSeconds = 4.0;

    enum class Outcome { nothing, undoShown, dismiss };

    // `closed` runs when the window closes by itself.
    AutostartUndo(Scheduler& scheduler, PopoverState& state, std::function<void()> closed);

    // Timers were started from the field. Nothing unless autostart is on
    // and `ids` holds some; on a notched screen the popover closes instead.
    Outcome finish(bool autostart, bool notched, const std::vector<Uuid>& ids);
    // Takes the last automatic start back.
    void undo(TimerModel& model);

    // The "Undo" text's colour for the accent, as 0xRRGGBB.
    static std::uint32_t pillInk(Accent accent, bool softCoral = true);

private:
    Scheduler& scheduler_;
    PopoverState& state_;
    std::function<void()> closed_;
    ScheduledWork clear_;
};

} // namespace bexo
