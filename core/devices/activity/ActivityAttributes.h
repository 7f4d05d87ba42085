#pragma once
// The fixed part of a Live Activity: its title, the device the run was
// started on, the Pomodoro lengths and rounds. It fills in what a snapshot
// lacks.

#include <cstdint>
#include <optional>
#include <string>

#include "core/devices/activity/ActivitySnapshot.h"
#include "core/foundation/Json.h"

namespace bexo {

struct ActivityAttributes {
    std::string title = "Work";
    std::string source; // "computer" (the computer) or "phone" (the phone)
    std::int64_t workSeconds = 0;
    std::int64_t shortBreakSeconds = 0;
    std::int64_t longBreakSeconds = 0;
    std::int64_t rounds = 1;

    ActivityAttributes() = default;
    ActivityAttributes(std::string title, std::string source, std::int64_t workSeconds,
        std::int64_t shortBreakSeconds, std::int64_t longBreakSeconds, std::int64_t rounds);

    // A plain timer's phase takes the work length.
    double plannedLength(ActivityPhase phase) const;
    // A phase length of 1 s or less takes the planned one (when that is at
    // least 2); the source names the starting device.
    ActivitySnapshot applying(ActivitySnapshot snapshot) const;

    Json toJson() const;
    // Missing or null keys take their defaults; a wrong type fails.
    static std::optional<ActivityAttributes> fromJson(const Json& json);

    bool operator==(const ActivityAttributes&) const = default;
};

// The two controls a Live Activity sends.
enum class ActivityCommand { pauseOrResume, skip };

class Timer;
class Clock;

struct ActivityCommands {
    ActivityCommands() = delete;

    // Pauses a running timer, resumes a paused one, skips a Pomodoro phase;
    // a command that does not fit the timer's state does nothing.
    static void apply(ActivityCommand command, Timer& timer, const Clock& clock);
};

} // namespace bexo

template <> struct std::hash<bexo::ActivityAttributes> {
    std::size_t operator()(const bexo::ActivityAttributes& attributes) const noexcept;
};
