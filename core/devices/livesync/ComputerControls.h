#pragma once
// Which timer slot a control acts on, what the timers page shows and where a
// newly confirmed timer starts, decided from plain summaries of the slots.

#include <optional>
#include <vector>

#include "core/foundation/Uuid.h"

namespace bexo {

struct ComputerControls {
    ComputerControls() = delete;

    struct Slot {
        Uuid id;
        bool pomodoro = false;
        bool running = false;
        bool paused = false;
        bool focused = false;
        bool idle = false; // a plain timer that is idle
        bool finished = false; // a plain timer that has finished

        bool operator==(const Slot&) const = default;
    };

    class Control {
    public:
        enum class Kind { rowPause, rowResume, rowStop, rowRestart, rowSkip, shortcutToggle, shortcutPomodoro,
            shortcutStopAlarm };

        static Control row(Kind kind, Uuid id) { return Control(kind, id); }
        static Control shortcut(Kind kind) { return Control(kind, std::nullopt); }

        Kind kind() const { return kind_; }
        const std::optional<Uuid>& rowID() const { return id_; }
        bool operator==(const Control&) const = default;

    private:
        Control(Kind kind, std::optional<Uuid> id)
            : kind_(kind)
            , id_(id)
        {
        }
        Kind kind_;
        std::optional<Uuid> id_;
    };

    // The hero and the other live slots' rows, or empty (no hero).
    struct TimersPage {
        std::optional<Uuid> hero;
        std::vector<Uuid> rows;

        bool empty() const { return !hero; }
        bool operator==(const TimersPage&) const = default;
    };

    // Start the idle slot with this identifier, or (none) a new slot.
    struct TimersStart {
        std::optional<Uuid> idleSlot;

        bool newSlot() const { return !idleSlot; }
        bool operator==(const TimersStart&) const = default;
    };

    static std::optional<Uuid> target(const Control& control, const std::vector<Slot>& slots);
    static std::optional<Uuid> timersPageHero(const std::vector<Slot>& slots);
    static TimersPage timersPage(const std::vector<Slot>& slots);
    static TimersStart timersStart(const std::vector<Slot>& slots);
};

} // namespace bexo
