/*
 * Copies a live timer into a plain value and carries that value to JSON and back. `of` fills a
 * snapshot from the timer and, when there is one, its synced row; toJson and writeJson give it
 * out, fromJson reads it in, and restored hands its fields to a timer being rebuilt. The writers
 * and the reader share the same key names and the instant form since2001, so a new member has to
 * be added to all three, and to `of` and restored when the timer carries it.
 */
#include "app/model/TimerSnapshot.h"

#include "core/design/Accent.h"
#include "core/sync/SyncedTimer.h"
#include "core/sync/SyncNumbers.h"

namespace bexo {

TimerSnapshot TimerSnapshot::of(const Timer& timer, const SyncedTimer* row, Instant now)
{
    TimerSnapshot s;
    s.id = timer.id;
    s.name = timer.name.get();
    s.armed = timer.armed.get();
    s.phase = timer.phase.get();
    // Tests the phase already copied into the snapshot, so the stored phase and the way
    // `remaining` was found agree.
    s.remaining = s.phase == TimerPhase::running ? timer.remainingAt(now) : timer.remaining.get();
    s.endsAt = timer.endsAt();
    s.runLength = timer.runLength();
    s.pomodoroActive = timer.pomodoroActive.get();
    s.pomodoroPhase = timer.pomodoroPhase.get();
    s.pomodoroRound = timer.pomodoroRound.get();
    s.alarming = timer.alarming.get();
    // The text is copied into a string of its own, so the snapshot does not lean on the timer
    // after this call. No override leaves the member absent.
    if (const auto& accent = timer.accentOverride.get()) s.accentOverride = std::string(toText(*accent));
    // The defaulted == compares waitsFor in any phase, so copying a leftover id here would make
    // two snapshots differ although both write the same record.
    if (s.phase == TimerPhase::next) s.waitsFor = timer.waitsFor;
    // Without a row the stamps and origin stay absent, and their keys are then left out of the
    // record.
    if (row) {
        s.createdAt = row->createdAt;
        s.updatedAt = row->updatedAt;
        s.origin = row->origin;
    }
    s.runID = timer.runID;
    s.phaseIndex = timer.phaseIndex();
    s.phaseStart = timer.phaseStart();
    s.phaseEnd = timer.phaseEnd();
    s.revision = timer.revision();
    return s;
}

std::optional<Accent> TimerSnapshot::accent() const
{
    if (!accentOverride) return std::nullopt;
    // The member keeps the raw text, so an accent unknown here survives a read and a write of the
    // record. It is dropped once it passes through restored, which hands on this parsed value.
    return fromText<Accent>(*accentOverride);
}

std::optional<Uuid> TimerSnapshot::queuedBehind() const
{
    // fromJson accepts a waitsFor in any phase, so the phase is checked here. A record read as
    // running with a waitsFor keeps the id in the member but gives none from this method, and
    // neither writer puts it out.
    return phase == TimerPhase::next ? waitsFor : std::nullopt;
}

Timer::Restored TimerSnapshot::restored() const
{
    Timer::Restored r;
    r.id = id;
    r.name = name;
    r.armed = armed;
    r.phase = phase;
    r.remaining = remaining;
    r.endsAt = endsAt;
    r.runLength = runLength;
    r.pomodoroActive = pomodoroActive;
    r.pomodoroPhase = pomodoroPhase;
    r.pomodoroRound = pomodoroRound;
    r.alarming = alarming;
    r.accentOverride = accent();
    // The member as it stands, not queuedBehind(): the phase is handed over beside it.
    r.waitsFor = waitsFor;
    r.runID = runID;
    r.phaseIndex = phaseIndex;
    r.phaseStart = phaseStart;
    r.phaseEnd = phaseEnd;
    r.revision = revision;
    return r;
}

Json TimerSnapshot::toJson() const
{
    // Must stay the form that fromJson reads with, or each instant would come back as a different
    // moment.
    constexpr auto form = InstantForm::since2001;
    Json out = Json::object();
    out["id"] = toJsonValue(id);
    out["name"] = name;
    out["armed"] = numberJson(armed);
    out["phase"] = toJsonValue(phase);
    out["remaining"] = numberJson(remaining);
    writeOptional(out, "endsAt", endsAt, form);
    out["runLength"] = numberJson(runLength);
    out["pomodoroActive"] = pomodoroActive;
    out["pomodoroPhase"] = toJsonValue(pomodoroPhase);
    out["pomodoroRound"] = pomodoroRound;
    out["alarming"] = alarming;
    writeOptional(out, "accentOverride", accentOverride);
    // Goes through queuedBehind() so that an id held outside the next phase is not stored.
    writeOptional(out, "waitsFor", queuedBehind());
    writeOptional(out, "createdAt", createdAt, form);
    writeOptional(out, "updatedAt", updatedAt, form);
    writeOptional(out, "origin", origin);
    writeOptional(out, "runID", runID);
    out["phaseIndex"] = phaseIndex;
    writeOptional(out, "phaseStart", phaseStart, form);
    writeOptional(out, "phaseEnd", phaseEnd, form);
    writeOptional(out, "revision", revision, form);
    return out;
}

void TimerSnapshot::writeJson(JsonTextWriter& out) const
{
    // Member for member what toJson builds, in its order.
    constexpr auto form = InstantForm::since2001;
    // Writes the key and its value together or neither, since a key with no value after it would
    // spoil the text. An absent instant is a missing key, not a null.
    const auto optionalInstant = [&out](std::string_view key, const std::optional<Instant>& value) {
        if (!value) return;
        out.key(key);
        out.instant(*value, form);
    };
    out.beginObject();
    out.key("id");
    out.uuid(id);
    out.key("name");
    out.text(name);
    out.key("armed");
    out.number(armed);
    out.key("phase");
    out.enumeration(phase);
    out.key("remaining");
    out.number(remaining);
    optionalInstant("endsAt", endsAt);
    out.key("runLength");
    out.number(runLength);
    out.key("pomodoroActive");
    out.boolean(pomodoroActive);
    out.key("pomodoroPhase");
    out.enumeration(pomodoroPhase);
    out.key("pomodoroRound");
    out.integer(pomodoroRound);
    out.key("alarming");
    out.boolean(alarming);
    if (accentOverride) {
        out.key("accentOverride");
        out.text(*accentOverride);
    }
    // queuedBehind() returns by value, so the result is held in a local that serves both the test
    // and the write.
    if (const auto behind = queuedBehind()) {
        out.key("waitsFor");
        out.uuid(*behind);
    }
    optionalInstant("createdAt", createdAt);
    optionalInstant("updatedAt", updatedAt);
    if (origin) {
        out.key("origin");
        out.text(*origin);
    }
    if (runID) {
        out.key("runID");
        out.uuid(*runID);
    }
    out.key("phaseIndex");
    out.integer(phaseIndex);
    optionalInstant("phaseStart", phaseStart);
    optionalInstant("phaseEnd", phaseEnd);
    optionalInstant("revision", revision);
    out.endObject();
}

std::optional<TimerSnapshot> TimerSnapshot::fromJson(const Json& json)
{
    constexpr auto form = InstantForm::since2001;
    if (!json.is_object()) return std::nullopt;
    TimerSnapshot s;
    // The chain stops at the first key that fails, leaving the later members at their defaults.
    // That half-filled snapshot never leaves this method, because a false result returns none
    // below.
    bool ok = readRequired(json, "id", s.id) && readRequired(json, "name", s.name)
        && readFiniteNumber(json, "armed", s.armed) && readRequired(json, "phase", s.phase)
        && readFiniteNumber(json, "remaining", s.remaining) && readOptional(json, "endsAt", s.endsAt, form)
        && readFiniteNumber(json, "runLength", s.runLength) && readRequired(json, "pomodoroActive", s.pomodoroActive)
        && readRequired(json, "pomodoroPhase", s.pomodoroPhase) && readRequired(json, "pomodoroRound", s.pomodoroRound)
        && readRequired(json, "alarming", s.alarming) && readOptional(json, "accentOverride", s.accentOverride)
        && readOptional(json, "waitsFor", s.waitsFor) && readOptional(json, "createdAt", s.createdAt, form)
        && readOptional(json, "updatedAt", s.updatedAt, form) && readOptional(json, "origin", s.origin)
        && readOptional(json, "runID", s.runID) && readOr(json, "phaseIndex", s.phaseIndex, std::int64_t { 0 })
        && readOptional(json, "phaseStart", s.phaseStart, form) && readOptional(json, "phaseEnd", s.phaseEnd, form)
        && readOptional(json, "revision", s.revision, form);
    if (!ok) return std::nullopt;
    return s;
}

} // namespace bexo
