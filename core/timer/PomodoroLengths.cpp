/*
 * Holds the phase lengths and round count of a run and converts them to and from JSON under the
 * same four keys.
 */
#include "core/timer/PomodoroLengths.h"

#include "core/foundation/Rounding.h"

namespace bexo {

// Only the rounds are clamped, 0 to 1 and 12 to 8; the lengths are taken as given.
PomodoroLengths::PomodoroLengths(double work, double shortBreak, double longBreak, int rounds)
    : work(work)
    , shortBreak(shortBreak)
    , longBreak(longBreak)
    , rounds(clampValue(rounds, kMinimumRounds, kMaximumRounds))
{
}

double PomodoroLengths::seconds(PomodoroPhase phase) const
{
    switch (phase) {
    case PomodoroPhase::work:
        return work;
    case PomodoroPhase::shortBreak:
        return shortBreak;
    case PomodoroPhase::longBreak:
        return longBreak;
    }
    return work;
}

Json PomodoroLengths::toJson() const
{
    Json out = Json::object();
    out["work"] = numberJson(work);
    out["shortBreak"] = numberJson(shortBreak);
    out["longBreak"] = numberJson(longBreak);
    out["rounds"] = rounds;
    return out;
}

std::optional<PomodoroLengths> PomodoroLengths::fromJson(const Json& json)
{
    // Built with the private default constructor, so a stored 12 rounds stays 12. One field that
    // fails to read rejects the whole object.
    PomodoroLengths lengths;
    if (!readRequired(json, "work", lengths.work) || !readRequired(json, "shortBreak", lengths.shortBreak)
        || !readRequired(json, "longBreak", lengths.longBreak) || !readRequired(json, "rounds", lengths.rounds))
        return std::nullopt;
    return lengths;
}

} // namespace bexo
