#pragma once
// The lengths of one Pomodoro run. The constructor clamps the rounds into
// 1 to 8; decoding keeps what was stored.

#include <optional>

#include "core/foundation/Json.h"
#include "core/timer/TimerPhase.h"

namespace bexo {

struct PomodoroLengths {
    static constexpr int kMinimumRounds = 1;
    static constexpr int kMaximumRounds = 8;

    double work = 0;
    double shortBreak = 0;
    double longBreak = 0;
    int rounds = kMinimumRounds;

    PomodoroLengths(double work, double shortBreak, double longBreak, int rounds);

    double seconds(PomodoroPhase phase) const;

    Json toJson() const;
    static std::optional<PomodoroLengths> fromJson(const Json& json);

    bool operator==(const PomodoroLengths&) const = default;

private:
    PomodoroLengths() = default; // for decoding, which skips the clamp
};

// Constants the timer falls back to when nothing else says otherwise.
struct PomodoroDefaults {
    PomodoroDefaults() = delete;
    static constexpr int roundsPerSet = 4;
};

} // namespace bexo
