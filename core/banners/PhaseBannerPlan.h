#pragma once
// The banners that tell of every coming phase change of a running Pomodoro
// ("Break time", "Back to focus", the closing one), and the one banner of a
// plain timer, in English and Spanish.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/foundation/Instant.h"
#include "core/foundation/Uuid.h"
#include "core/timer/PomodoroLengths.h"
#include "core/timer/TimerPhase.h"

namespace bexo {

struct PhaseBannerNote {
    std::string identifier; // run id text, "-", phase index
    std::int64_t phaseIndex = 0;
    Instant fire;
    std::string title;
    std::string body; // may be empty

    bool operator==(const PhaseBannerNote&) const = default;
};

struct PhaseBannerPlan {
    PhaseBannerPlan() = delete;

    // At most this many ends are looked at; the list stops after the long break.
    static constexpr int endLimit = 32;

    static std::vector<PhaseBannerNote> notes(const Uuid& runID, PomodoroPhase phase, std::int64_t round,
        Instant phaseEnd, const PomodoroLengths& lengths, std::string_view language, bool running, Instant now,
        std::string_view timeZoneID);
    static std::optional<PhaseBannerNote> plain(const Uuid& runID, Instant fire, std::string_view language,
        bool running, Instant now, const std::optional<std::string>& label);
    // "h:mm a" in the zone, en_US or es_MX: "3:05 PM".
    static std::string clock(Instant date, std::string_view language, std::string_view timeZoneID);
    // Whole minutes, halves away from zero, at least 1: "25 min".
    static std::string lengthText(double seconds);
};

} // namespace bexo
