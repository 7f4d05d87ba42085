#pragma once
// The composer's rules: which idle timer it shows and edits, the length
// its dial reads and writes, what a typed length, a sentence or its
// preview do to the menu's state, and what Start starts. The widgets of
// the home page call these; the rules never touch a widget.

#include <optional>
#include <vector>

#include "app/model/TimerModel.h"
#include "app/popover/PopoverState.h"
#include "core/devices/livesync/ComputerControls.h"
#include "core/sentence/PlannedTimer.h"
#include "core/sentence/SentencePreview.h"

namespace bexo {

struct Composer {
    Composer() = delete;

    // The focused timer when it is a plain idle one, else the first plain
    // idle timer in slot order, else none.
    static TimerModel::Slot plainIdle(const TimerModel& model);
    // The slots as the start rule sees them.
    static std::vector<ComputerControls::Slot> controlSlots(const TimerModel& model);

    // The dial's length: the shown idle timer's armed length, else the
    // queued one.
    static double timerSeconds(const PopoverState& state, const TimerModel& model);
    // The dial moved: the queued length, and the shown idle timer at once.
    static void setTimerSeconds(PopoverState& state, TimerModel& model, double seconds);
    // The card's editor took a typed length; it ends "Couldn't read that"
    // and the preview.
    static void typedLength(PopoverState& state, double seconds);

    // The accent of the chip the length came from; none once the length
    // changed any other way.
    static std::optional<Accent> queuedAccent(const PopoverState& state, const TimerModel& model);
    // Start: with nothing running, paused or finished, the idle timer the
    // composer shows starts with its length; otherwise a new timer of the
    // queued length. Returns the timer started (none if it vanished).
    static TimerModel::Slot beginQueuedTimer(PopoverState& state, TimerModel& model);

    // The card's live reading of its sentence; none while dictation
    // listens with autostart on (the timers will start by themselves).
    static void takePreview(PopoverState& state, const TimerModel& model, bool listening,
        std::optional<SentencePreview> preview);
    // A sentence was read: its timers start. Returns their identifiers.
    static std::vector<Uuid> startSentence(
        PopoverState& state, TimerModel& model, const std::vector<PlannedTimer>& timers);
    // The preview row shows while the preview reads or holds a timer.
    static bool showsPreview(const PopoverState& state);

    // The field's reading failed; `outOfRange` when it read a length no
    // timer takes.
    static void noteMiss(PopoverState& state, bool outOfRange);
    // The field was emptied: what it said about the old text goes.
    static void fieldCleared(PopoverState& state);
    // "Couldn't read that", or the limits as the command line says them.
    static std::string missLine(const PopoverState& state);
};

} // namespace bexo
