#pragma once
// The stack of named timers side by side, one of them focused. A plain value:
// every operation changes the caller's copy in place and takes the current
// date from its caller; nothing here reads a clock.

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "core/foundation/Instant.h"
#include "core/foundation/Json.h"
#include "core/foundation/Uuid.h"
#include "core/stack/StackTimer.h"
#include "core/timer/TimerPhase.h"

namespace bexo {

// One live timer as the app model describes it to the follower lookup.
struct QueueSlot {
    Uuid id;
    TimerPhase phase = TimerPhase::idle;
    std::optional<Uuid> waitsFor;
};

// One planned timer of a sentence: its length and the position (index into
// the same list) of the timer it waits for.
struct PlannedItem {
    double seconds = 0;
    std::optional<int> follows;
};

struct TimerStack {
    std::vector<StackTimer> timers;
    std::optional<Uuid> focusedID;

    // The most characters a stored name keeps.
    static constexpr std::size_t nameLimit = 80;
    // Bounds of a row's length after rounding, in seconds.
    static constexpr double minimumLength = 1;
    static constexpr double maximumLength = 43200;

    TimerStack() = default;
    TimerStack(std::vector<StackTimer> timers, std::optional<Uuid> focusedID)
        : timers(std::move(timers))
        , focusedID(focusedID)
    {
    }

    // ---- Rules -----------------------------------------------------------

    // Trimmed, then cut to 80 user-perceived characters (the cut is not
    // trimmed again).
    static std::string storedName(std::string_view text);
    static std::string trimmedName(std::string_view text);
    // Whole seconds (halves away from zero) within 1 to 43200, else absent.
    static std::optional<double> clampedLength(double seconds);

    // ---- Queries ---------------------------------------------------------

    bool isEmpty() const { return timers.empty(); }
    std::optional<StackTimer> timer(const Uuid& id) const;
    // The focused row, else the first running one, else the first row.
    std::optional<StackTimer> current() const;
    std::vector<StackTimer> upNext() const;
    int otherActiveCount() const;
    // An unknown identifier never becomes the focus.
    void focus(const Uuid& id);

    // ---- Queueing --------------------------------------------------------

    std::optional<Uuid> queue(std::string_view name, double seconds, const Uuid& after, const Uuid& id);
    // Indices count positions among the queued rows.
    void moveQueued(const std::set<int>& from, int to);
    std::optional<Instant> projectedEnd(const Uuid& id, Instant now) const;
    std::optional<Instant> projectedEnd(const Uuid& id, Instant now, std::unordered_set<Uuid> seen) const;
    static std::vector<Uuid> followerIDs(const Uuid& after, const std::vector<QueueSlot>& slots);
    static std::optional<std::size_t> earliestRunningIndex(const std::vector<PlannedItem>& items);
    // All queued rows become one chain in stack order behind the last
    // running or paused row.
    void relinkQueue();
    // Releases the rows queued behind `predecessor` as if it had ended at
    // `start`; rows already over are finished, appended to `finished` and
    // release their own followers from their computed end.
    void releaseFollowers(const Uuid& predecessor, Instant start, Instant now, std::vector<Uuid>& finished);

    // ---- Pruning ---------------------------------------------------------

    void pruneIdle(std::optional<Uuid> keeping);

    // ---- Operations ------------------------------------------------------

    std::optional<Uuid> startNew(std::string_view name, double seconds, Instant now, const Uuid& id);
    std::optional<Uuid> add(std::string_view name, double seconds, bool startNow, Instant now, const Uuid& id);
    bool startFocused(
        Instant now, std::optional<double> seconds = std::nullopt, std::optional<std::string> name = std::nullopt);
    void begin(const Uuid& id, Instant now);
    bool setLength(const Uuid& id, double seconds);
    void rename(const Uuid& id, std::string_view to);
    void restart(const Uuid& id, Instant now, std::optional<double> seconds = std::nullopt);
    void restart(Instant now);
    void pause(const Uuid& id, Instant now);
    void pause(Instant now);
    void resume(const Uuid& id, Instant now);
    void resume(Instant now);
    void toggle(Instant now);
    void stop(const Uuid& id, Instant now);
    void remove(const Uuid& id, Instant now) { stop(id, now); }
    void clear();
    // Finishes every overdue running row and what its end finishes down its
    // chain; returns them in the order they finished.
    std::vector<Uuid> catchUp(Instant now);
    // Passes `catchUp` makes at most over a stack of `rows` rows: twice the
    // rows, but at least 4.
    static constexpr std::size_t catchUpPassLimit(std::size_t rows) { return rows > 2 ? 2 * rows : 4; }
    void markFinished(const Uuid& id);

    // ---- JSON ------------------------------------------------------------

    Json toJson() const;
    static std::optional<TimerStack> fromJson(const Json& json);

    bool operator==(const TimerStack&) const = default;

private:
    // Index of the first row with the identifier.
    std::optional<std::size_t> indexOf(const Uuid& id) const;
};

} // namespace bexo
