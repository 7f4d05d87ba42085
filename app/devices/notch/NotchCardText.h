#pragma once
// What the notch views show, as plain functions of the model: which timer
// the ears show, the left ear's mark, the card's name, time and buttons,
// the time's-up stack's timers and the timer's colour in the notch.

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/design/DesignTokens.h"
#include "core/foundation/Uuid.h"
#include "core/timer/Timer.h"

namespace bexo {

class TimerModel;

struct NotchCardText {
    NotchCardText() = delete;
    using Slot = std::shared_ptr<Timer>;

    // The timer's colour: the break swatches during Pomodoro breaks, else
    // the coral (the soft one when that is on). A swatch's light value
    // serves on the black shape whatever the desktop's appearance.
    static std::uint32_t ink(const Timer& timer, bool softCoral);

    // A ringing presented Pomodoro, else any ringing presented timer, else
    // the live timer, else the focused one.
    static Slot earSlot(const TimerModel& model, const std::set<Uuid>& alarmIDs);
    // The left ear: the mascot's head for a Pomodoro while the mascot shows,
    // else the smile.
    static bool earShowsHead(const Timer& timer, bool showBexo);
    // The right ear pulses "0:00" while the timer rings and was presented.
    static bool earRings(const Timer& timer, const std::set<Uuid>& alarmIDs);

    // The name trimmed; a blank Pomodoro's status; else none.
    static std::optional<std::string> displayName(const Timer& timer);
    // "Done" for time's up, else the remaining time as a clock.
    static std::string timeText(const Timer& timer, bool done);

    struct Button {
        std::string title; // "Pause", "Resume" or "Stop" (English key)
        std::string symbol;
        bool primary; // white fill and black glyph; else the faint fill
        bool operator==(const Button&) const = default;
    };
    static std::vector<Button> buttons(const Timer& timer, bool done);

    // The ringing presented timers in the model's order.
    static std::vector<Slot> doneStackSlots(const TimerModel& model, const std::set<Uuid>& alarmIDs);

    // The phase picture a Pomodoro card shows: "bexo-work", "bexo-break"
    // or "bexo-long-break".
    static std::string phasePicture(PomodoroPhase phase);
};

} // namespace bexo
