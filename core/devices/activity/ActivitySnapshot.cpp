/*
 * Builds a snapshot of a timer's state for a Live Activity, carries it as JSON and answers display
 * questions about it. One `make` reads a single `Timer`, the other the current entry of a
 * `TimerStack`. A running snapshot carries an end date and a paused one the seconds left, and the
 * countdown, fraction and session methods choose between the two by `paused`. The phase that
 * follows a Pomodoro phase is stored along with it, so `rolledOver` can advance the snapshot
 * without the timer.
 */
#include "core/devices/activity/ActivitySnapshot.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/foundation/UnicodeText.h"
#include "core/stack/TimerStack.h"
#include "core/timer/Timer.h"

namespace bexo {

namespace {

ActivityPhase activityPhase(PomodoroPhase phase)
{
    switch (phase) {
    case PomodoroPhase::shortBreak:
        return ActivityPhase::shortBreak;
    case PomodoroPhase::longBreak:
        return ActivityPhase::longBreak;
    case PomodoroPhase::work:
        break;
    }
    return ActivityPhase::work;
}

std::optional<std::string> trimmedOrNone(const std::string& name)
{
    std::string trimmed = text::trimmed(name);
    // A name that trims to nothing becomes none, so the snapshot carries no blank name.
    if (trimmed.empty()) return std::nullopt;
    return trimmed;
}

// A date key read leniently: any number of seconds since 1970 within the
// calendar's range, else nothing.
std::optional<Instant> lenientDate(const Json& json, std::string_view key)
{
    const Json* value = findKey(json, key);
    if (!value || !value->is_number()) return std::nullopt;
    const double seconds = value->get<double>();
    // The finite check is needed for NaN, which would pass the range comparison.
    if (!std::isfinite(seconds) || std::abs(seconds) > kInstantLimitSeconds1970) return std::nullopt;
    return Instant::fromSecondsSince1970(seconds);
}

// Folds one value into the seed. The result depends on the order of calls.
template <class T> void hashInto(std::size_t& seed, const T& value)
{
    seed ^= std::hash<T>()(value) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

template <class T> void hashInto(std::size_t& seed, const std::optional<T>& value)
{
    // The presence flag goes in first, so that none and a present zero or empty text take
    // different paths.
    hashInto(seed, value.has_value());
    if (value) hashInto(seed, *value);
}

} // namespace

// Derives the expression from mode and phase instead of taking it as an argument, and drops the
// timer's name and id in Pomodoro mode. The mode tested in the initialisers is the parameter, not
// the member. The follow phase and length are not parameters and keep their defaults.
ActivitySnapshot::ActivitySnapshot(ActivityMode mode, ActivityPhase phase,
    std::optional<Instant> phaseEnd, bool paused, std::optional<double> pausedRemaining, std::int64_t cycleIndex,
    std::int64_t cycleTotal, std::optional<std::string> lineKey, std::string poseKey, std::string accentID,
    ActivityOrigin startedOn, double phaseLength, std::optional<std::string> timerName,
    std::optional<std::string> nextName, std::optional<double> nextDuration, std::int64_t otherCount,
    std::optional<Uuid> timerID)
    : mode(mode)
    , phase(phase)
    , phaseEnd(phaseEnd)
    , paused(paused)
    , pausedRemaining(pausedRemaining)
    , cycleIndex(cycleIndex)
    , cycleTotal(cycleTotal)
    , lineKey(std::move(lineKey))
    , poseKey(std::move(poseKey))
    , expressionKey(expression(mode, phase))
    , timerName(mode == ActivityMode::pomodoro ? std::nullopt : std::move(timerName))
    , accentID(std::move(accentID))
    , startedOn(startedOn)
    , phaseLength(phaseLength)
    , nextName(std::move(nextName))
    , nextDuration(nextDuration)
    , otherCount(otherCount)
    , timerID(mode == ActivityMode::pomodoro ? std::nullopt : timerID)
{
}

std::string ActivitySnapshot::expression(ActivityMode mode, ActivityPhase phase)
{
    // The mode wins over the phase: a plain timer gets the default expression even if its phase
    // says otherwise.
    if (mode == ActivityMode::timer) return "default";
    switch (phase) {
    case ActivityPhase::work:
        return "work";
    case ActivityPhase::shortBreak:
        return "break";
    case ActivityPhase::longBreak:
        return "longbreak";
    case ActivityPhase::timer:
        break;
    }
    return "default";
}

std::optional<ActivitySnapshot> ActivitySnapshot::make(const Timer& timer, bool pomodoroMode,
    const std::optional<std::string>& lineKey, const std::string& accentID, ActivityOrigin startedOn,
    std::int64_t cycleTotal, Instant, const std::optional<std::string>& timerName, bool includeFinished,
    const std::optional<std::string>& nextName, const std::optional<double>& nextDuration)
{
    const TimerPhase p = timer.phase;
    // An idle timer has no snapshot, and a finished one has one only when the caller asks for it.
    if (!(p == TimerPhase::running || p == TimerPhase::paused || (p == TimerPhase::finished && includeFinished)))
        return std::nullopt;
    // Both the caller's mode and the timer's own flag must agree; otherwise the run is shown as a
    // plain timer.
    const bool pomodoro = pomodoroMode && timer.pomodoroActive.get();
    ActivitySnapshot s;
    s.mode = pomodoro ? ActivityMode::pomodoro : ActivityMode::timer;
    s.phase = pomodoro ? activityPhase(timer.pomodoroPhase) : ActivityPhase::timer;
    if (pomodoro && lineKey && !lineKey->empty()) s.lineKey = lineKey;
    // Falls back to the armed time when the timer reports no run length, so that fractions still
    // have a divisor.
    s.phaseLength = timer.runLength() > 0 ? timer.runLength() : timer.armed.get();
    if (p == TimerPhase::running) {
        s.phaseEnd = timer.endsAt();
    } else if (p == TimerPhase::paused) {
        s.pausedRemaining = timer.remaining.get();
        s.paused = true;
    } else {
        // A finished timer gets no end date, so `remainingFraction` gives 0 for it.
        s.pausedRemaining = 0;
    }
    // Round and total are raised to at least 1, so a round of 0 is shown as 1.
    s.cycleIndex = std::max<std::int64_t>(timer.pomodoroRound.get(), 1);
    s.cycleTotal = std::max<std::int64_t>(cycleTotal, 1);
    if (pomodoro) {
        const PomodoroPhase phase = timer.pomodoroPhase;
        s.poseKey = phase == PomodoroPhase::shortBreak ? "bexo-break"
            : phase == PomodoroPhase::longBreak        ? "bexo-long-break"
                                                       : "bexo-work";
    } else {
        s.poseKey = p == TimerPhase::paused ? "bexo-eyes-blink"
            : p == TimerPhase::finished     ? "bexo-lastthing"
                                            : "bexo-eyes-away";
    }
    s.expressionKey = expression(s.mode, s.phase);
    if (!pomodoro) s.timerName = timerName;
    s.accentID = accentID;
    s.startedOn = startedOn;
    s.nextName = nextName;
    s.nextDuration = nextDuration;
    // Only a running phase has an end to roll over from, so a paused Pomodoro stores no follower.
    if (pomodoro && p == TimerPhase::running)
        if (const auto following = timer.followingPhase()) {
            s.followPhase = activityPhase(following->phase);
            s.followLength = following->seconds;
        }
    return s;
}

std::optional<ActivitySnapshot> ActivitySnapshot::make(
    const TimerStack& stack, const std::string& accentID, ActivityOrigin startedOn)
{
    const auto current = stack.current();
    // Unlike the other `make`, this one has no way to include a finished timer.
    if (!current || (current->phase != TimerPhase::running && current->phase != TimerPhase::paused))
        return std::nullopt;
    ActivitySnapshot s;
    const auto queued = stack.upNext();
    if (!queued.empty()) {
        // The duration is taken even when the queued timer's name is blank, so `nextDuration` can
        // be set without `nextName`.
        s.nextName = trimmedOrNone(queued.front().name);
        s.nextDuration = queued.front().armed;
    }
    s.timerName = trimmedOrNone(current->name);
    if (current->phase == TimerPhase::running) {
        s.phaseEnd = current->endsAt;
    } else {
        s.pausedRemaining = current->remaining;
        s.paused = true;
    }
    s.mode = ActivityMode::timer;
    s.phase = ActivityPhase::timer;
    s.cycleIndex = 1;
    s.cycleTotal = 1;
    s.poseKey = "bexo-eyes-away";
    s.expressionKey = "default";
    s.accentID = accentID;
    s.startedOn = startedOn;
    // The length is at least 1, which keeps it usable as a divisor; at exactly 1 `countdownRange`
    // gives none.
    s.phaseLength = current->armed > 1 ? current->armed : 1;
    s.otherCount = stack.otherActiveCount();
    s.timerID = current->id;
    return s;
}

// Yields the following phase once the current one has ended, or none if the snapshot is paused,
// still running, not a Pomodoro, or has no follower of positive length. The result has no follower
// of its own, so a second rollover gives none.
std::optional<ActivitySnapshot> ActivitySnapshot::rolledOver(Instant now) const
{
    if (mode != ActivityMode::pomodoro || paused || !phaseEnd || *phaseEnd > now || !followPhase || !followLength
        || !(*followLength > 0))
        return std::nullopt;
    ActivitySnapshot next;
    next.mode = ActivityMode::pomodoro;
    next.phase = *followPhase;
    // Counts from the planned end, not from `now`, so a late call loses no time. A phase that
    // ended at 1000 with a 300 second follower gives 1300, even when called at 1100; called after
    // 1300, the result has already ended.
    next.phaseEnd = *phaseEnd + *followLength;
    next.paused = false;
    // The largest round stays the largest rather than wrapping.
    next.cycleIndex = next.phase == ActivityPhase::work && cycleIndex < cycleTotal ? cycleIndex + 1 : cycleIndex;
    next.cycleTotal = cycleTotal;
    next.poseKey = poseKey;
    next.expressionKey = expression(next.mode, next.phase);
    next.accentID = accentID;
    next.startedOn = startedOn;
    next.phaseLength = *followLength;
    return next;
}

std::optional<ActivityRange> ActivitySnapshot::countdownRange() const
{
    // The start is worked back from the end, so both an end date and a usable length are needed.
    // An end at 1000 and a length of 300 give 700 to 1000.
    if (paused || !phaseEnd || !(phaseLength > 1)) return std::nullopt;
    const Instant start = *phaseEnd - phaseLength;
    // Keeps the range from being empty or reversed, should the subtraction not move the instant.
    if (!(start < *phaseEnd)) return std::nullopt;
    return ActivityRange { start, *phaseEnd };
}

std::optional<Instant> ActivitySnapshot::staleDate() const
{
    // A paused activity doesn't run out, so it has no stale date even if an end is set.
    if (paused) return std::nullopt;
    return phaseEnd;
}

std::string ActivitySnapshot::bannerTitleKey(bool stale) const
{
    // Staleness is checked before the phase, since the stored phase may be over by then.
    if (stale) return "Open Bexo to continue";
    switch (phase) {
    case ActivityPhase::work:
        return "Work";
    case ActivityPhase::shortBreak:
        return "Break";
    case ActivityPhase::longBreak:
        return "Long break";
    case ActivityPhase::timer:
        break;
    }
    return "Timer";
}

std::string ActivitySnapshot::phaseTitleKey(bool stale) const
{
    // The Pomodoro texts are returned with their `%lld` placeholders unfilled; the caller has to
    // supply the two integers. Only the plain timer's text depends on `paused`.
    if (stale) return "Open Bexo to continue";
    switch (phase) {
    case ActivityPhase::work:
        return "Work \u00b7 %lld/%lld";
    case ActivityPhase::shortBreak:
        return "Break \u00b7 %lld/%lld";
    case ActivityPhase::longBreak:
        return "Long \u00b7 %lld/%lld";
    case ActivityPhase::timer:
        break;
    }
    return paused ? "Pause" : "Live";
}

bool ActivitySnapshot::showsCycle() const
{
    // Both are checked because `fromJson` reads mode and phase independently, so a Pomodoro mode
    // can arrive with a timer phase.
    return mode == ActivityMode::pomodoro && phase != ActivityPhase::timer;
}

double ActivitySnapshot::remainingFraction(Instant at) const
{
    // Rules out division by zero, and a NaN length with it.
    if (!(phaseLength > 0)) return 0;
    double ratio = 0;
    // While paused, `at` plays no part. When running, an end 375 seconds away in a phase of 1500
    // gives 0.25.
    if (paused)
        ratio = pausedRemaining.value_or(0) / phaseLength;
    else if (phaseEnd)
        ratio = (*phaseEnd - at) / phaseLength;
    // An end already past gives a negative ratio, which becomes 0; NaN ends here too. A remaining
    // time longer than the phase is capped at 1 below.
    if (!(ratio > 0)) return 0;
    return std::min(ratio, 1.0);
}

// Rebuilds a timer session from the snapshot. The session knows only paused or running here, so
// anything not paused is reported as running, a finished snapshot included.
SessionSnapshot ActivitySnapshot::sessionSnapshot(Instant now) const
{
    SessionSnapshot session;
    session.phase = paused ? TimerPhase::paused : TimerPhase::running;
    session.presetSeconds = phaseLength > 1 ? phaseLength : 1;
    session.pomodoroActive = showsCycle();
    session.pomodoroPhase = phase == ActivityPhase::shortBreak ? PomodoroPhase::shortBreak
        : phase == ActivityPhase::longBreak                    ? PomodoroPhase::longBreak
                                                                   : PomodoroPhase::work;
    // The 64-bit round is clamped before the cast, since a value read from JSON may not fit an
    // `int`.
    session.pomodoroRound = static_cast<int>(std::clamp<std::int64_t>(cycleIndex, 1, std::numeric_limits<int>::max()));
    if (paused) {
        session.remaining = std::max(pausedRemaining.value_or(0), 0.0);
    } else {
        // With no end date the session ends at `now`, leaving 0 seconds. An end in the past keeps
        // its date, but the remaining time stops at 0.
        session.endsAt = phaseEnd.value_or(now);
        session.remaining = std::max(*session.endsAt - now, 0.0);
    }
    return session;
}

// Writes optional fields only when they are set, so an absent key reads back as none through
// `fromJson`.
Json ActivitySnapshot::toJson() const
{
    Json json = Json::object();
    json["mode"] = toJsonValue(mode);
    json["phase"] = toJsonValue(phase);
    if (phaseEnd) json["phaseEnd"] = phaseEnd->secondsSince1970(); // always with a fraction
    json["paused"] = paused;
    if (pausedRemaining) json["pausedRemaining"] = numberJson(*pausedRemaining);
    json["cycleIndex"] = cycleIndex;
    json["cycleTotal"] = cycleTotal;
    if (lineKey) json["lineKey"] = *lineKey;
    json["poseKey"] = poseKey;
    json["expressionKey"] = expressionKey;
    if (timerName) json["timerName"] = *timerName;
    json["accentID"] = accentID;
    json["startedOn"] = toJsonValue(startedOn);
    json["phaseLength"] = numberJson(phaseLength);
    if (nextName) json["nextName"] = *nextName;
    if (nextDuration) json["nextDuration"] = numberJson(*nextDuration);
    // Left out when 0, which is also the default `fromJson` uses.
    if (otherCount > 0) json["otherCount"] = otherCount;
    // Repeats the constructor's rule that a Pomodoro carries no timer id, for snapshots whose
    // fields were set directly.
    if (mode == ActivityMode::timer && timerID) json["timerID"] = timerID->text();
    if (followPhase) json["followPhase"] = toJsonValue(*followPhase);
    if (followLength) json["followLength"] = numberJson(*followLength);
    return json;
}

// Missing keys take defaults, and a field that fails to read rejects the snapshot. The end date is
// the exception: a malformed one is dropped and the rest is kept.
std::optional<ActivitySnapshot> ActivitySnapshot::fromJson(const Json& json)
{
    if (!json.is_object()) return std::nullopt;
    ActivitySnapshot s;
    std::optional<std::string> expressionText;
    const bool read = readOr(json, "mode", s.mode, ActivityMode::pomodoro)
        && readOr(json, "phase", s.phase, ActivityPhase::work) && readOr(json, "paused", s.paused, false)
        && readOptional(json, "pausedRemaining", s.pausedRemaining)
        && readOr<std::int64_t>(json, "cycleIndex", s.cycleIndex, 1)
        && readOr<std::int64_t>(json, "cycleTotal", s.cycleTotal, 4) && readOptional(json, "lineKey", s.lineKey)
        && readOr<std::string>(json, "poseKey", s.poseKey, "default")
        && readOptional(json, "expressionKey", expressionText) && readOptional(json, "timerName", s.timerName)
        && readOr<std::string>(json, "accentID", s.accentID, "default")
        && readOr(json, "startedOn", s.startedOn, ActivityOrigin::computer)
        && readOr(json, "phaseLength", s.phaseLength, 0.0) && readOptional(json, "nextName", s.nextName)
        && readOptional(json, "nextDuration", s.nextDuration)
        && readOr<std::int64_t>(json, "otherCount", s.otherCount, 0) && readOptional(json, "timerID", s.timerID)
        && readOptional(json, "followPhase", s.followPhase) && readOptional(json, "followLength", s.followLength);
    if (!read) return std::nullopt;
    // Has to run after mode and phase are read, because a missing expression is derived from them.
    s.expressionKey = expressionText ? *expressionText : expression(s.mode, s.phase);
    s.phaseEnd = lenientDate(json, "phaseEnd");
    // `end` is a second key for the same date, consulted only if `phaseEnd` gives no usable one;
    // `toJson` writes only `phaseEnd`.
    if (!s.phaseEnd) s.phaseEnd = lenientDate(json, "end");
    return s;
}

} // namespace bexo

// Chains the fields through `hashInto`. The using directive makes those file-local overloads
// visible here, outside the namespace.
std::size_t std::hash<bexo::ActivitySnapshot>::operator()(const bexo::ActivitySnapshot& s) const noexcept
{
    using namespace bexo;
    std::size_t seed = 0;
    // Enumerations are hashed by their text, and the date and id below are likewise turned into
    // plain values first.
    hashInto(seed, std::string(toText(s.mode)));
    hashInto(seed, std::string(toText(s.phase)));
    std::optional<double> end;
    if (s.phaseEnd) end = s.phaseEnd->secondsSinceReferenceDate();
    hashInto(seed, end);
    hashInto(seed, s.paused);
    hashInto(seed, s.pausedRemaining);
    hashInto(seed, s.cycleIndex);
    hashInto(seed, s.cycleTotal);
    hashInto(seed, s.lineKey);
    hashInto(seed, s.poseKey);
    hashInto(seed, s.expressionKey);
    hashInto(seed, s.timerName);
    hashInto(seed, s.accentID);
    hashInto(seed, std::string(toText(s.startedOn)));
    hashInto(seed, s.phaseLength);
    hashInto(seed, s.nextName);
    hashInto(seed, s.nextDuration);
    hashInto(seed, s.otherCount);
    std::optional<std::string> id;
    if (s.timerID) id = s.timerID->text();
    hashInto(seed, id);
    std::optional<std::string> follow;
    if (s.followPhase) follow = std::string(toText(*s.followPhase));
    hashInto(seed, follow);
    hashInto(seed, s.followLength);
    return seed;
}
