// Starting, pausing, resuming, restarting, stopping and catching up rows.
#include "core/stack/TimerStack.h"

#include <algorithm>
#include <utility>

namespace bexo {

namespace {

// Puts a row into the running phase for `length` seconds from `now`, dropping its alarm and its
// wait for another row. armed and runID stay as they are, so a paused row continued this way keeps
// the identity of its run.
void runFrom(StackTimer& row, double length, Instant now)
{
    row.remaining = length;
    row.endsAt = now + length;
    row.phase = TimerPhase::running;
    row.alarming = false;
    row.waitsFor.reset();
}

// Like runFrom, but under a new random runID and with no origin, so the run can be told apart from
// the row's previous one.
void freshRun(StackTimer& row, double length, Instant now)
{
    row.runID = Uuid::random();
    row.runOrigin.reset();
    runFrom(row, length, now);
}

} // namespace

std::optional<Uuid> TimerStack::startNew(std::string_view name, double seconds, Instant now, const Uuid& id)
{
    auto length = clampedLength(seconds);
    if (!length) return std::nullopt;
    // Applied twice: a name cut at the limit is trimmed once more.
    StackTimer row(id, storedName(name), *length, TimerPhase::idle);
    freshRun(row, *length, now);
    timers.push_back(std::move(row));
    focusedID = id;
    pruneIdle(id);
    return id;
}

std::optional<Uuid> TimerStack::add(std::string_view name, double seconds, bool startNow, Instant now, const Uuid& id)
{
    auto length = clampedLength(seconds);
    if (!length) return std::nullopt;
    std::string stored = storedName(name);
    if (startNow) {
        auto shown = current();
        // Only an idle or paused current row is reused, and then its own identifier is returned,
        // not the `id` passed in. In other cases startNew appends a row under `id`.
        if (shown && (shown->phase == TimerPhase::idle || shown->phase == TimerPhase::paused)) {
            if (startFocused(now, *length, stored)) return shown->id;
            return std::nullopt;
        }
    }
    return startNew(stored, *length, now, id);
}

bool TimerStack::startFocused(Instant now, std::optional<double> seconds, std::optional<std::string> name)
{
    auto shown = current();
    if (!shown) return false;
    if (shown->phase != TimerPhase::idle && shown->phase != TimerPhase::paused) return false;
    Uuid id = shown->id;
    auto index = indexOf(id);
    if (name) timers[*index].name = storedName(*name);
    if (seconds && !setLength(id, *seconds)) return false;
    StackTimer& row = timers[*index];
    // Without a new length a paused row goes on from its rest: armed 300 with 120 left ends at now
    // + 120 in the same run. Given 60 seconds, setLength has already set armed to 60, and a fresh
    // run ends at now + 60.
    if (!seconds && row.phase == TimerPhase::paused)
        runFrom(row, std::max(0.0, row.remaining), now);
    else
        freshRun(row, std::max(0.0, row.armed), now);
    focusedID = id;
    pruneIdle(id);
    return true;
}

// Starts one row by identifier and focuses it; running and finished rows are left alone. Lengths
// are raised to at least 1 second, so a paused row with 0.2 left runs for 1. A queued row started
// here loses its waitsFor in runFrom.
void TimerStack::begin(const Uuid& id, Instant now)
{
    auto index = indexOf(id);
    if (!index) return;
    StackTimer& row = timers[*index];
    switch (row.phase) {
    case TimerPhase::paused:
        runFrom(row, std::max(row.remaining, 1.0), now);
        break;
    case TimerPhase::idle:
    case TimerPhase::next:
        freshRun(row, std::max(row.armed, 1.0), now);
        break;
    default:
        return;
    }
    focusedID = id;
}

bool TimerStack::setLength(const Uuid& id, double seconds)
{
    auto length = clampedLength(seconds);
    if (!length) return false;
    auto index = indexOf(id);
    if (!index) return false;
    StackTimer& row = timers[*index];
    // A running or finished row keeps its length. For a paused row the frozen rest is replaced as
    // well: armed 300 with 120 left, set to 60, gives 60 for both.
    if (row.phase != TimerPhase::idle && row.phase != TimerPhase::paused && row.phase != TimerPhase::next) return false;
    row.armed = *length;
    row.remaining = *length;
    if (row.phase == TimerPhase::paused) row.endsAt.reset();
    return true;
}

void TimerStack::rename(const Uuid& id, std::string_view to)
{
    if (auto index = indexOf(id)) timers[*index].name = storedName(to);
}

void TimerStack::restart(const Uuid& id, Instant now, std::optional<double> seconds)
{
    auto index = indexOf(id);
    if (!index) return;
    StackTimer& row = timers[*index];
    if (row.phase != TimerPhase::running && row.phase != TimerPhase::paused) return;
    // A refused length does not cancel the restart: the row runs again with its own armed length,
    // at least 1 second.
    std::optional<double> length = seconds ? clampedLength(*seconds) : std::nullopt;
    double chosen = length ? *length : std::max(row.armed, 1.0);
    row.armed = chosen;
    freshRun(row, chosen, now);
}

void TimerStack::pause(const Uuid& id, Instant now)
{
    auto index = indexOf(id);
    if (!index) return;
    StackTimer& row = timers[*index];
    if (row.phase != TimerPhase::running) return;
    // Must come before the phase and endsAt change, because remainingAt computes the rest from
    // endsAt only for a running row.
    row.remaining = row.remainingAt(now);
    row.phase = TimerPhase::paused;
    row.endsAt.reset();
}

void TimerStack::resume(const Uuid& id, Instant now)
{
    auto index = indexOf(id);
    if (!index) return;
    StackTimer& row = timers[*index];
    if (row.phase != TimerPhase::paused) return;
    // Continues the same run: runID and runOrigin stay, and the end date becomes now plus the
    // frozen rest.
    row.remaining = std::max(0.0, row.remaining);
    row.endsAt = now + row.remaining;
    row.phase = TimerPhase::running;
    row.alarming = false;
}

void TimerStack::restart(Instant now)
{
    if (auto shown = current()) restart(shown->id, now, std::nullopt);
}

void TimerStack::pause(Instant now)
{
    if (auto shown = current()) pause(shown->id, now);
}

void TimerStack::resume(Instant now)
{
    if (auto shown = current()) resume(shown->id, now);
}

void TimerStack::toggle(Instant now)
{
    auto shown = current();
    if (!shown) return;
    switch (shown->phase) {
    case TimerPhase::idle:
        startFocused(now);
        break;
    case TimerPhase::running:
        pause(shown->id, now);
        break;
    case TimerPhase::paused:
        resume(shown->id, now);
        break;
    case TimerPhase::finished:
        stop(shown->id, now);
        break;
    case TimerPhase::next:
        break;
    }
}

void TimerStack::stop(const Uuid& id, Instant now)
{
    auto index = indexOf(id);
    if (!index) return;
    StackTimer& row = timers[*index];
    // A finished row is removed outright. Any other row is turned into an unnamed idle one with
    // its full armed length, and rows waiting for it are released as if it had ended at `now`.
    if (row.phase == TimerPhase::finished) {
        timers.erase(timers.begin() + static_cast<std::ptrdiff_t>(*index));
    } else {
        row.phase = TimerPhase::idle;
        row.endsAt.reset();
        row.alarming = false;
        row.remaining = row.armed;
        row.name.clear();
        row.waitsFor.reset();
        std::vector<Uuid> unused;
        releaseFollowers(id, now, now, unused);
    }
    pruneIdle(std::nullopt);
}

void TimerStack::clear()
{
    timers.clear();
    focusedID.reset();
}

void TimerStack::markFinished(const Uuid& id)
{
    auto index = indexOf(id);
    if (!index) return;
    StackTimer& row = timers[*index];
    row.remaining = 0;
    row.endsAt.reset();
    row.phase = TimerPhase::finished;
    row.alarming = true;
    row.waitsFor.reset();
}

std::vector<Uuid> TimerStack::catchUp(Instant now)
{
    std::vector<Uuid> finished;
    const std::size_t passLimit = catchUpPassLimit(timers.size());
    for (std::size_t pass = 0; pass < passLimit; ++pass) {
        // Identifiers and end dates are copied first, because markFinished clears endsAt.
        // Followers are released from the scheduled end, not from `now`: if a row ended at 100 and
        // the call comes at 130, the start handed on is 100.
        std::vector<std::pair<Uuid, Instant>> due;
        for (const auto& row : timers)
            if (row.phase == TimerPhase::running && row.endsAt && *row.endsAt <= now)
                due.emplace_back(row.id, *row.endsAt);
        if (due.empty()) break;
        for (const auto& [id, end] : due) {
            markFinished(id);
            finished.push_back(id);
            releaseFollowers(id, end, now, finished);
        }
    }
    return finished;
}

} // namespace bexo
