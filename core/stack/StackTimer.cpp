/*
 * Holds one countdown's values, works out its time left and moves it to and from JSON. A running
 * row derives its rest from endsAt and the date handed in, so nothing has to tick; the other
 * phases read a stored number. The constructor puts the name through the stack's name rule, while
 * the JSON reader fills the fields directly and so bypasses it.
 */
#include "core/stack/StackTimer.h"

#include <algorithm>

#include "core/foundation/UnicodeText.h"
#include "core/stack/TimerStack.h"

namespace bexo {

StackTimer::StackTimer(Uuid id, std::string_view name, double armed, TimerPhase phase,
    std::optional<Instant> endsAt, std::optional<double> remaining, std::optional<Uuid> waitsFor, bool alarming,
    std::optional<Uuid> runID, std::optional<std::string> runOrigin)
    : id(id)
    , name(TimerStack::storedName(name))
    , armed(armed)
    , phase(phase)
    , endsAt(endsAt)
    , remaining(remaining.value_or(armed))
    , waitsFor(waitsFor)
    , alarming(alarming)
    , runID(runID)
    , runOrigin(std::move(runOrigin))
{
}

std::string StackTimer::storedName() const
{
    return TimerStack::trimmedName(name);
}

double StackTimer::remainingAt(Instant now) const
{
    switch (phase) {
    case TimerPhase::idle:
    case TimerPhase::next:
        return armed;
    case TimerPhase::running:
        // A running row without an end date falls back to its stored rest. With one, 90 seconds
        // before endsAt gives 90, and a moment past it gives 0 rather than a negative number.
        if (!endsAt) return remaining;
        return std::max(0.0, *endsAt - now);
    case TimerPhase::paused:
    case TimerPhase::finished:
        return remaining;
    }
    return remaining;
}

Json StackTimer::toJson() const
{
    Json out = Json::object();
    out["id"] = id.text();
    out["name"] = name;
    out["armed"] = numberJson(armed);
    out["phase"] = std::string(toText(phase));
    if (endsAt) out["endsAt"] = instantJson(*endsAt, InstantForm::millis1970);
    out["remaining"] = numberJson(remaining);
    writeOptional(out, "waitsFor", waitsFor);
    out["alarming"] = alarming;
    writeOptional(out, "runID", runID);
    writeOptional(out, "runOrigin", runOrigin);
    return out;
}

std::optional<StackTimer> StackTimer::fromJson(const Json& json)
{
    // The first field whose reader reports failure rejects the whole row, so a half-filled one is
    // never returned.
    if (!json.is_object()) return std::nullopt;
    StackTimer row;
    if (!readRequired(json, "id", row.id)) return std::nullopt;
    if (!readRequired(json, "name", row.name)) return std::nullopt;
    if (!readRequired(json, "armed", row.armed)) return std::nullopt;
    if (!readRequired(json, "phase", row.phase)) return std::nullopt;
    if (!readOptional(json, "endsAt", row.endsAt, InstantForm::millis1970)) return std::nullopt;
    if (!readRequired(json, "remaining", row.remaining)) return std::nullopt;
    if (!readOptional(json, "waitsFor", row.waitsFor)) return std::nullopt;
    if (!readRequired(json, "alarming", row.alarming)) return std::nullopt;
    if (!readOptional(json, "runID", row.runID)) return std::nullopt;
    if (!readOptional(json, "runOrigin", row.runOrigin)) return std::nullopt;
    return row;
}

} // namespace bexo
