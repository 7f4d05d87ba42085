#pragma once
// The mascot's twenty built-in lines. Each is tied to a mood, to the moment
// it is said and to two conditions (a 25-minute focus, a skipped break).

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/mascot/MascotMood.h"

namespace bexo {

// When a line is said. No raw text; its case name goes into context keys.
enum class MascotMoment {
    takeABreak, // a break begins, or a focus phase has just ended
    backToIt, // focus resumes, or a break has just ended
};

constexpr std::string_view slotName(MascotMoment slot)
{
    return slot == MascotMoment::takeABreak ? "takeABreak" : "backToIt";
}

inline std::ostream& operator<<(std::ostream& out, MascotMoment slot)
{
    return out << slotName(slot);
}

struct MascotCue {
    MascotMood mood = MascotMood::bored;
    std::string text; // the English line, also its key
    MascotMoment slot = MascotMoment::takeABreak;
    bool needsTwentyFive = false; // only when the focus length is exactly 25 minutes
    bool afterSkippedBreak = false; // only right after a skipped break

    bool operator==(const MascotCue&) const = default;

    // The twenty cues, in their fixed order; built once and shared.
    static const std::vector<MascotCue>& all();

    // The cues of `all()` that may be said in `slot`, in list order.
    static std::vector<MascotCue> matching(MascotMoment slot, int workMinutes, bool skippedBreak);
    // Their texts: the pool a line bag draws from.
    static std::vector<std::string> pool(MascotMoment slot, int workMinutes, bool skippedBreak);

    // The bag context of a situation: language|slot|skippedBreak|is25, as in
    // "en|takeABreak|false|true".
    static std::string context(std::string_view language, MascotMoment slot, bool skippedBreak, int workMinutes);
};

} // namespace bexo
