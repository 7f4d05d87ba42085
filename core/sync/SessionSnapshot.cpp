/*
 * Writes a session to JSON, reads it back, and derives the snapshot that stops a session. The
 * reader fills a local snapshot and gives it out only after the last check, so a caller gets a
 * complete session or none. Lengths and the round are handled after the other fields because they
 * need checks of their own.
 */
#include "core/sync/SessionSnapshot.h"

#include <cmath>

#include "core/foundation/Rounding.h"
#include "core/sync/SyncNumbers.h"

namespace bexo {

namespace {

// One NaN or infinite length is enough for fromJson to refuse the session.
bool finiteLengths(const PomodoroLengths& lengths)
{
    return std::isfinite(lengths.work) && std::isfinite(lengths.shortBreak) && std::isfinite(lengths.longBreak);
}

} // namespace

// Starts from a full copy, so the run identifier, intention, round, phase index and phase dates
// stay those of the stopped session. The time left goes back to the whole preset: a 1500-second
// session stopped with 300 seconds to go reports 1500.
SessionSnapshot SessionSnapshot::stopSession(const SessionSnapshot& session, Instant at)
{
    SessionSnapshot stopped = session;
    stopped.phase = TimerPhase::idle;
    stopped.pomodoroActive = false;
    stopped.endsAt.reset();
    stopped.remaining = session.presetSeconds;
    stopped.alarming = false;
    // fromTimer writes false here, so this flag tells a deliberate stop from a timer that is
    // merely idle.
    stopped.clearsPomodoro = true;
    stopped.updatedAt = at;
    return stopped;
}

Json SessionSnapshot::toJson(InstantForm form) const
{
    Json out = Json::object();
    out["phase"] = std::string(toText(phase));
    out["presetSeconds"] = numberJson(presetSeconds);
    out["pomodoroActive"] = pomodoroActive;
    out["pomodoroPhase"] = std::string(toText(pomodoroPhase));
    out["pomodoroRound"] = pomodoroRound;
    writeOptional(out, "endsAt", endsAt, form);
    out["remaining"] = numberJson(remaining);
    out["alarming"] = alarming;
    out["clearsPomodoro"] = clearsPomodoro;
    writeOptional(out, "runID", runID);
    writeOptional(out, "intention", intention);
    writeOptional(out, "runOrigin", runOrigin);
    out["phaseIndex"] = phaseIndex;
    writeOptional(out, "phaseStart", phaseStart, form);
    writeOptional(out, "phaseEnd", phaseEnd, form);
    writeOptional(out, "updatedAt", updatedAt, form);
    writeOptional(out, "lengths", lengths);
    return out;
}

std::optional<SessionSnapshot> SessionSnapshot::fromJson(const Json& json, InstantForm form)
{
    if (!json.is_object()) return std::nullopt;
    SessionSnapshot s;
    // Read in 64 bits and narrowed at the end, so a large round is clamped instead of wrapped:
    // with a 32-bit int, 3000000000 becomes 2147483647.
    std::int64_t round = 0;
    if (!readRequired(json, "phase", s.phase) || !readFiniteNumber(json, "presetSeconds", s.presetSeconds)
        || !readRequired(json, "pomodoroActive", s.pomodoroActive)
        || !readRequired(json, "pomodoroPhase", s.pomodoroPhase) || !readRequired(json, "pomodoroRound", round)
        || !readOptional(json, "endsAt", s.endsAt, form) || !readFiniteNumber(json, "remaining", s.remaining)
        || !readOr(json, "alarming", s.alarming, false) || !readOr(json, "clearsPomodoro", s.clearsPomodoro, false)
        || !readOptional(json, "runID", s.runID) || !readOptional(json, "intention", s.intention)
        || !readOptional(json, "runOrigin", s.runOrigin)
        || !readOr(json, "phaseIndex", s.phaseIndex, std::int64_t { 0 })
        || !readOptional(json, "phaseStart", s.phaseStart, form) || !readOptional(json, "phaseEnd", s.phaseEnd, form)
        || !readOptional(json, "updatedAt", s.updatedAt, form))
        return std::nullopt;
    // Missing or null lengths leave the field empty, but lengths that are present and unreadable
    // fail the whole session.
    if (const Json* lengths = findKey(json, "lengths"); lengths && !lengths->is_null()) {
        s.lengths = PomodoroLengths::fromJson(*lengths);
        if (!s.lengths || !finiteLengths(*s.lengths)) return std::nullopt;
    }
    s.pomodoroRound = saturatingCast<int>(round);
    return s;
}

} // namespace bexo
