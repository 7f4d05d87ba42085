/*
 * Holds the unchanging part of an activity, completes snapshots from it, and converts it to and
 * from JSON. `applying` works on its own copy of the snapshot and uses `plannedLength` to replace
 * an unusable phase length. Separately, `ActivityCommands::apply` turns a control press into a
 * call on the timer, depending on the timer's current state.
 */
#include "core/devices/activity/ActivityAttributes.h"

#include <cmath>
#include <functional>

#include "core/timer/Timer.h"

namespace bexo {

ActivityAttributes::ActivityAttributes(std::string title, std::string source, std::int64_t workSeconds,
    std::int64_t shortBreakSeconds, std::int64_t longBreakSeconds, std::int64_t rounds)
    : title(std::move(title))
    , source(std::move(source))
    , workSeconds(workSeconds)
    , shortBreakSeconds(shortBreakSeconds)
    , longBreakSeconds(longBreakSeconds)
    , rounds(rounds)
{
}

double ActivityAttributes::plannedLength(ActivityPhase phase) const
{
    switch (phase) {
    case ActivityPhase::shortBreak:
        return static_cast<double>(shortBreakSeconds);
    case ActivityPhase::longBreak:
        return static_cast<double>(longBreakSeconds);
    case ActivityPhase::work:
    case ActivityPhase::timer:
        break;
    }
    return static_cast<double>(workSeconds);
}

ActivitySnapshot ActivityAttributes::applying(ActivitySnapshot snapshot) const
{
    // Written as a negation so that NaN is replaced too. With a length of 0 in a work phase and
    // `workSeconds` 1500, the result is 1500; a planned length of 0 or 1 leaves the snapshot's
    // value alone.
    if (!(snapshot.phaseLength > 1)) {
        const double planned = plannedLength(snapshot.phase);
        if (planned >= 2) snapshot.phaseLength = planned;
    }
    // A source matching neither text keeps the `startedOn` the snapshot came with.
    if (source == "Mac")
        snapshot.startedOn = ActivityOrigin::computer;
    else if (source == "iPhone")
        snapshot.startedOn = ActivityOrigin::companion;
    return snapshot;
}

Json ActivityAttributes::toJson() const
{
    return Json { { "title", title }, { "source", source }, { "workSeconds", workSeconds },
        { "shortBreakSeconds", shortBreakSeconds }, { "longBreakSeconds", longBreakSeconds }, { "rounds", rounds } };
}

std::optional<ActivityAttributes> ActivityAttributes::fromJson(const Json& json)
{
    if (!json.is_object()) return std::nullopt;
    ActivityAttributes a;
    // The chain stops at the first key that fails to read, and the half-filled object is then
    // dropped.
    const bool read = readOr<std::string>(json, "title", a.title, "Work")
        && readOr<std::string>(json, "source", a.source, "")
        && readOr<std::int64_t>(json, "workSeconds", a.workSeconds, 0)
        && readOr<std::int64_t>(json, "shortBreakSeconds", a.shortBreakSeconds, 0)
        && readOr<std::int64_t>(json, "longBreakSeconds", a.longBreakSeconds, 0)
        && readOr<std::int64_t>(json, "rounds", a.rounds, 1);
    if (!read) return std::nullopt;
    return a;
}

void ActivityCommands::apply(ActivityCommand command, Timer& timer, const Clock& clock)
{
    switch (command) {
    case ActivityCommand::pauseOrResume:
        // The phase is tested before each call, so a press that arrives when the timer is neither
        // running nor paused changes nothing.
        if (timer.phase.get() == TimerPhase::running)
            timer.pause(clock);
        else if (timer.phase.get() == TimerPhase::paused)
            timer.start(clock, true);
        return;
    case ActivityCommand::skip:
        if (timer.pomodoroActive.get()) timer.skipPhase(clock);
        return;
    }
}

} // namespace bexo

std::size_t std::hash<bexo::ActivityAttributes>::operator()(const bexo::ActivityAttributes& a) const noexcept
{
    std::size_t seed = 0;
    // Each step depends on the seed so far, so the order of the fields matters: equal lengths
    // swapped between work and break normally hash differently. The fields are those the defaulted
    // equality compares; a field added to the struct belongs here as well.
    auto mix = [&seed](std::size_t value) { seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2); };
    mix(std::hash<std::string>()(a.title));
    mix(std::hash<std::string>()(a.source));
    mix(std::hash<std::int64_t>()(a.workSeconds));
    mix(std::hash<std::int64_t>()(a.shortBreakSeconds));
    mix(std::hash<std::int64_t>()(a.longBreakSeconds));
    mix(std::hash<std::int64_t>()(a.rounds));
    return seed;
}
