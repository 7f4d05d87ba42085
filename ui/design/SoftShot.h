#pragma once
// Process-wide switches that only the screenshot harness sets; views read
// them while they draw. Each has a neutral default.

namespace bexo {

struct SoftShot {
    SoftShot() = delete;

    // The idle Pomodoro view draws its "Done by" line fully transparent,
    // keeping its space.
    static inline bool hideDoneBy = false;
};

} // namespace bexo
