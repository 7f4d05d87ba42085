/*
 * Brings a device's local timers in line with the desk's rows. Pomodoro and plain rows take
 * separate paths: ComputerDesk picks one Pomodoro row, which becomes a SessionSnapshot for the
 * Timer, while LiveDeskList writes plain rows straight into the TimerStack. Both paths turn state
 * words into phases through phaseOf(). The caller's `adopted` set links calls:
 * LiveDeskList::apply() fills and prunes it, and LiveDeskAddress::id() reads it to find the desk
 * identifier of a local timer.
 */
#include "core/devices/livesync/LiveDeskRules.h"

#include <algorithm>
#include <cmath>

#include "core/foundation/UnicodeText.h"

namespace bexo {

namespace {

// "ready" and unknown words are left out, so overwrites() lets such a row change only an idle
// local timer.
bool overwritingState(std::string_view state)
{
    return state == "running" || state == "paused" || state == "finished" || state == "stopped";
}

std::optional<Instant> remoteEnd(const LiveDeskTimer& row)
{
    if (!row.phaseEnd) return std::nullopt;
    return Instant::fromSecondsSince1970(static_cast<double>(*row.phaseEnd));
}

PomodoroPhase pomodoroPhaseOf(std::string_view phase)
{
    if (phase == "shortBreak") return PomodoroPhase::shortBreak;
    if (phase == "longBreak") return PomodoroPhase::longBreak;
    return PomodoroPhase::work;
}

// An unknown phase word gets the work length, in step with pomodoroPhaseOf(), which reads it as
// work.
double phaseLength(const LiveDeskTimer& row)
{
    if (row.phase == "shortBreak") return static_cast<double>(row.shortBreakSeconds);
    if (row.phase == "longBreak") return static_cast<double>(row.longBreakSeconds);
    return static_cast<double>(row.workSeconds);
}

bool namesTimer(const std::string& rowID, const Timer& timer)
{
    return rowID == timer.id.text() || (timer.runID && rowID == timer.runID->text());
}

} // namespace

TimerPhase LiveDeskRow::phaseOf(std::string_view state)
{
    if (state == "running") return TimerPhase::running;
    if (state == "paused") return TimerPhase::paused;
    if (state == "finished") return TimerPhase::finished;
    return TimerPhase::idle;
}

bool LiveDeskRow::overwrites(std::string_view remoteState, TimerPhase localPhase)
{
    return localPhase == TimerPhase::idle || overwritingState(remoteState);
}

SessionSnapshot LiveDeskRow::snapshot(const LiveDeskTimer& row, const Timer& timer, const Clock& clock)
{
    const TimerPhase phase = phaseOf(row.state);
    const Instant now = clock.now();
    std::optional<Instant> end = remoteEnd(row);
    const auto local = timer.endsAt();
    // Desk ends are whole seconds, so a local end with a fraction would jump at each adoption.
    // With a local end of 1000.4, a row ending at 1000 keeps 1000.4, but one ending at 1003 is 2.6
    // away and replaces it. Another phase index or another timer takes the desk's end however
    // close it is.
    if (end && row.state == "running" && timer.phase.get() == TimerPhase::running && local
        && timer.phaseIndex() == row.phaseIndex && namesTimer(row.id, timer) && std::abs(*end - *local) < rounding)
        end = local;

    SessionSnapshot snapshot;
    snapshot.phase = phase;
    snapshot.presetSeconds = std::max(phaseLength(row), 1.0);
    const bool pomodoro = row.kind == "pomodoro";
    snapshot.pomodoroActive = pomodoro && phase != TimerPhase::idle;
    snapshot.pomodoroPhase = pomodoroPhaseOf(row.phase);
    // Clamped while still 64 bits wide, because the cast to int could otherwise change the value:
    // 0 becomes 1, and 5000000000 becomes the largest int.
    snapshot.pomodoroRound = static_cast<int>(std::clamp<std::int64_t>(row.round, 1, std::numeric_limits<int>::max()));
    if (phase == TimerPhase::running) snapshot.endsAt = end;
    // A paused remainder goes before the end. With neither, `remaining` keeps the snapshot's
    // default.
    if (row.pausedRemaining)
        // A desk may send a negative remainder; time left is never below 0.
        snapshot.remaining = std::max(static_cast<double>(*row.pausedRemaining), 0.0);
    else if (end)
        snapshot.remaining = std::max(*end - now, 0.0);
    snapshot.alarming = phase == TimerPhase::finished;
    snapshot.clearsPomodoro = pomodoro && phase == TimerPhase::idle;
    snapshot.runID = Uuid::fromText(row.id);
    if (!snapshot.runID) snapshot.runID = timer.runID;
    snapshot.intention = row.label;
    snapshot.runOrigin = row.origin;
    snapshot.phaseIndex = row.phaseIndex;
    // Counted back from the end chosen above: an end of 2000 with a 1500-second phase starts at
    // 500. If the local end was kept, the start moves with it.
    if (end) snapshot.phaseStart = *end - snapshot.presetSeconds;
    snapshot.phaseEnd = end;
    snapshot.updatedAt = now;
    if (pomodoro) {
        const int rounds = static_cast<int>(std::clamp<std::int64_t>(
            row.rounds, PomodoroLengths::kMinimumRounds, PomodoroLengths::kMaximumRounds));
        snapshot.lengths = PomodoroLengths(static_cast<double>(row.workSeconds),
            static_cast<double>(row.shortBreakSeconds), static_cast<double>(row.longBreakSeconds), rounds);
    }
    return snapshot;
}

void LiveDeskRow::apply(const LiveDeskTimer& row, Timer& timer, const Clock& clock)
{
    const SessionSnapshot session = snapshot(row, timer, clock);
    if (row.kind != "pomodoro" && row.label && !row.label->empty()) timer.name = *row.label;
    timer.applyLiveSession(session, clock);
}

// A finished row is not live, so a later running or paused one is chosen before it. The chosen row
// is applied without asking overwrites(), unlike the plain rows.
void ComputerDesk::adopt(const LiveDeskState& desk, Timer& timer, const Clock& clock)
{
    const auto& rows = desk.timers;
    auto row = std::find_if(rows.begin(), rows.end(), [](const LiveDeskTimer& r) {
        return r.kind == "pomodoro" && (r.state == "running" || r.state == "paused");
    });
    if (row == rows.end())
        row = std::find_if(rows.begin(), rows.end(), [](const LiveDeskTimer& r) { return r.kind == "pomodoro"; });
    if (row != rows.end()) LiveDeskRow::apply(*row, timer, clock);
}

void LiveDeskList::apply(const LiveDeskState& desk, TimerStack& stack, const Clock& clock, std::set<std::string>& adopted)
{
    const Instant now = clock.now();
    for (const LiveDeskTimer& row : desk.timers) {
        if (row.kind == "pomodoro") continue;
        const auto id = Uuid::fromText(row.id);
        if (!id) continue;
        const double work = static_cast<double>(row.workSeconds);

        // The length limit holds only for creating a timer: 43200 seconds is accepted and 43201 is
        // not, yet a timer already in the stack still follows a longer row.
        if (!stack.timer(*id) && row.state != "stopped" && row.state != "ready" && work <= longestNewTimer) {
            const double length = std::max(work, 1.0);
            const std::string name = text::prefixCharacters(text::trimmed(row.label.value_or("")), longestNewName);
            StackTimer added(*id, name, length, TimerPhase::running, now + length, length, std::nullopt, false,
                Uuid::random(), std::nullopt);
            added.name = name; // as cut here, not by the stack's own name rule
            stack.timers.push_back(std::move(added));
            stack.focusedID = *id;
            stack.pruneIdle(*id);
        }

        // Looked up after the insertion, since push_back may move the elements and make an earlier
        // iterator invalid.
        auto timer = std::find_if(
            stack.timers.begin(), stack.timers.end(), [&](const StackTimer& t) { return t.id == *id; });
        if (timer == stack.timers.end()) continue;
        // The local values stay, but the row still counts as adopted, so the timer is removed once
        // the row leaves the desk.
        if (!LiveDeskRow::overwrites(row.state, timer->phase)) {
            adopted.insert(row.id);
            continue;
        }
        if (row.label && !row.label->empty()) timer->name = *row.label;
        timer->armed = std::max(work, 1.0);
        const auto end = remoteEnd(row);
        // The paused remainder comes first, then the time to the end, then the full length: a
        // 600-second row with neither shows 600.
        if (row.pausedRemaining)
            timer->remaining = std::max(static_cast<double>(*row.pausedRemaining), 0.0);
        else if (end)
            timer->remaining = std::max(*end - now, 0.0);
        else
            timer->remaining = std::max(work, 1.0);
        timer->endsAt = row.state == "running" ? end : std::nullopt;
        timer->alarming = row.state == "finished";
        timer->runID = *id;
        timer->runOrigin = row.origin;
        timer->phase = LiveDeskRow::phaseOf(row.state);
        adopted.insert(row.id);
    }

    std::set<std::string> onDesk;
    for (const LiveDeskTimer& row : desk.timers) onDesk.insert(row.id);
    // Collected first, because `adopted` cannot lose elements while it is being walked. With A and
    // B adopted and only A on the desk, B leaves both the stack and the set. Timers that were
    // never adopted stay.
    std::set<std::string> gone;
    for (const std::string& id : adopted)
        if (!onDesk.count(id)) gone.insert(id);
    std::erase_if(stack.timers, [&](const StackTimer& t) { return gone.count(t.id.text()) > 0; });
    for (const std::string& id : gone) adopted.erase(id);
}

// A run the desk is known to hold wins. Failing that, a single adopted row is taken as the one
// meant; with none or several the choice would be ambiguous, so the local identifier is returned.
std::string LiveDeskAddress::id(
    const std::string& local, const std::optional<std::string>& runID, const std::set<std::string>& adopted)
{
    if (runID && adopted.count(*runID)) return *runID;
    if (adopted.size() == 1) return *adopted.begin();
    return local;
}

} // namespace bexo
