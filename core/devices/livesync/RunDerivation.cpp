/*
 * Replays a run's events over the plan's phases to find its state at a given moment. derive()
 * sorts the events and removes repeats, then deriveOrdered() alternates between letting the clock
 * run up to an event and applying that event, and finally runs the clock up to `now`. RunSchedule
 * answers which phase an index stands for and how long it lasts; Replay holds the moving position.
 * Nothing survives a call, so equal inputs give equal results.
 */
#include "core/devices/livesync/RunDerivation.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "core/devices/livesync/LiveRunLimits.h"

namespace bexo {

// The explicit NaN test is needed because NaN < 0 is false and would let the value through.
double countedSeconds(double seconds)
{
    return std::isnan(seconds) || seconds < 0 ? 0 : seconds;
}

std::int64_t RunSchedule::roundsOf(TimerRunKind kind, std::int64_t rounds)
{
    if (kind != TimerRunKind::pomodoro) return 1;
    return std::clamp<std::int64_t>(rounds, 1, LiveRunLimits::maximumRounds);
}

// pomodoro_ is declared before count_ and so is set first, which count_ relies on. Each round adds
// two phases: 3 rounds give 6, indexes 0 to 5.
RunSchedule::RunSchedule(const RunPlan& plan)
    : pomodoro_(plan.kind == TimerRunKind::pomodoro)
    , count_(pomodoro_ ? 2 * roundsOf(plan.kind, plan.rounds) : 1)
    , work_(countedSeconds(plan.lengths.work))
    , shortBreak_(countedSeconds(plan.lengths.shortBreak))
    , longBreak_(countedSeconds(plan.lengths.longBreak))
{
}

// Even indexes are work, odd ones breaks. With 2 rounds, indexes 0 to 3 are work, shortBreak,
// work, longBreak; with one round the only break is the long one.
DerivedPhase RunSchedule::name(std::int64_t index) const
{
    if (!pomodoro_ || index % 2 == 0) return DerivedPhase::work;
    return index == count_ - 1 ? DerivedPhase::longBreak : DerivedPhase::shortBreak;
}

double RunSchedule::seconds(std::int64_t index) const
{
    switch (name(index)) {
    case DerivedPhase::work:
        return work_;
    case DerivedPhase::shortBreak:
        return shortBreak_;
    case DerivedPhase::longBreak:
        return longBreak_;
    }
    return 0;
}

double RunSchedule::secondsBefore(std::int64_t index) const
{
    double sum = 0;
    // An index past the end sums the whole run, and a negative one gives 0.
    for (std::int64_t k = 0; k < std::min(index, count_); ++k) sum += seconds(k);
    return sum;
}

std::vector<RunEvent> RunDerivation::ordered(std::vector<RunEvent> events)
{
    std::stable_sort(events.begin(), events.end(), [](const RunEvent& a, const RunEvent& b) {
        if (a.at != b.at) return a.at < b.at;
        if (a.id.deviceID != b.id.deviceID) return a.id.deviceID < b.id.deviceID;
        return a.id.counter < b.id.counter;
    });
    // Repeats are removed after sorting, so if two copies of one identity carry different moments,
    // the earlier one wins whichever list it came from.
    std::unordered_set<RunEventID> seen;
    seen.reserve(events.size());
    std::vector<RunEvent> kept;
    kept.reserve(events.size());
    for (auto& event : events)
        if (seen.insert(event.id).second) kept.push_back(std::move(event));
    return kept;
}

std::vector<RunEvent> RunDerivation::unionEvents(
    const std::vector<RunEvent>& first, const std::vector<RunEvent>& second)
{
    std::vector<RunEvent> joined = first;
    joined.insert(joined.end(), second.begin(), second.end());
    return ordered(std::move(joined));
}

namespace {

// The replay of one run: the clock runs between events, which act on the
// phase they find.
class Replay {
public:
    // remaining_ reads schedule_, which is declared first and is therefore ready by then.
    Replay(const RunPlan& plan)
        : schedule_(plan)
        , anchor_(plan.startedAt)
        , phaseStart_(plan.startedAt)
        , remaining_(schedule_.seconds(0))
    {
    }

    bool finished() const { return finished_; }
    bool stopped() const { return stopped_; }

    void advance(Instant to)
    {
        // While paused, time passes without using up remaining_; only the anchor moves, so a later
        // resume continues with the same remainder.
        if (paused_) {
            if (to > anchor_) anchor_ = to;
            return;
        }
        // At most one step per phase, and one more.
        for (std::int64_t steps = 0; anchor_ < to && steps <= schedule_.count(); ++steps) {
            const Instant end = anchor_ + remaining_;
            if (end > to) {
                remaining_ = std::max(remaining_ - (to - anchor_), 0.0);
                anchor_ = to;
                return;
            }
            rang_.push_back(index_);
            anchor_ = end;
            if (!enterNextPhase(end)) return;
        }
    }

    void apply(const RunEventAction& action, Instant at)
    {
        using Kind = RunEventAction::Kind;
        // Handled ahead of the finished check, so a stop also applies to a finished run and turns
        // it into a stopped one.
        if (action.kind() == Kind::stop) {
            anchor_ = std::max(anchor_, at);
            paused_ = false;
            finished_ = false;
            stopped_ = true;
            return;
        }
        if (finished_) return;
        switch (action.kind()) {
        case Kind::skip:
            // A skip names the phase it was meant for. If two devices both skip phase 0, the first
            // moves the run to phase 1 and the second no longer matches, so phase 1 is not lost.
            if (action.phase() != index_) return;
            rang_.push_back(index_);
            // The anchor never moves back, so an event dated before the plan's start cannot pull
            // the phase start ahead of it.
            anchor_ = std::max(anchor_, at);
            paused_ = false;
            enterNextPhase(anchor_);
            return;
        case Kind::restartPhase:
            if (action.phase() != index_) return;
            anchor_ = std::max(anchor_, at);
            phaseStart_ = anchor_;
            remaining_ = schedule_.seconds(index_);
            paused_ = false;
            return;
        case Kind::dismiss:
            // Recorded for whichever phase is named; result() only looks up the current one.
            dismissed_.insert(action.phase());
            return;
        case Kind::pause:
            paused_ = true;
            return;
        case Kind::resume:
            paused_ = false;
            return;
        case Kind::stop:
            return;
        }
    }

    DerivedRun result(const RunPlan& plan, Instant now) const
    {
        DerivedRun run;
        run.phase = schedule_.name(index_);
        run.phaseIndex = index_;
        run.phaseStart = phaseStart_;
        run.remaining = remaining_;
        run.rang = rang_;
        const bool started = !(now < plan.startedAt);
        run.running = started && !paused_ && !stopped_ && !finished_;
        run.paused = paused_ && !stopped_ && !finished_;
        run.finished = finished_;
        run.stopped = stopped_;
        run.dismissed = dismissed_.count(index_) > 0;
        // After finishing, anchor_ is the moment the last phase ended or was skipped. A started
        // run that is paused, and any stopped run, has no end, while a run not yet started shows
        // its planned one.
        if (finished_)
            run.phaseEnd = anchor_;
        else if (run.running)
            run.phaseEnd = anchor_ + remaining_;
        else if (started || stopped_)
            run.phaseEnd = std::nullopt;
        else
            run.phaseEnd = plan.startedAt + remaining_;
        return run;
    }

private:
    // Moves on to the next phase beginning at `start`, or finishes after the
    // last one. False once finished.
    bool enterNextPhase(Instant start)
    {
        if (index_ + 1 < schedule_.count()) {
            ++index_;
            remaining_ = schedule_.seconds(index_);
            phaseStart_ = start;
            return true;
        }
        remaining_ = 0;
        finished_ = true;
        return false;
    }

    RunSchedule schedule_;
    // The moment the replay has reached; remaining_ is what the current phase has left at that
    // moment, so the two must change together.
    Instant anchor_;
    std::int64_t index_ = 0;
    Instant phaseStart_;
    double remaining_ = 0;
    std::vector<std::int64_t> rang_;
    std::unordered_set<std::int64_t> dismissed_;
    bool paused_ = false;
    bool finished_ = false;
    bool stopped_ = false;
};

} // namespace

DerivedRun RunDerivation::derive(const RunPlan& plan, const std::vector<RunEvent>& events, Instant now)
{
    return deriveOrdered(plan, ordered(events), now);
}

DerivedRun RunDerivation::deriveOrdered(const RunPlan& plan, const std::vector<RunEvent>& orderedEvents, Instant now)
{
    Replay replay(plan);
    for (const RunEvent& event : orderedEvents) {
        // Events later than `now` have no effect yet, but stay in the caller's list for a later
        // derivation.
        if (event.at > now) continue;
        if (replay.stopped()) break;
        // The clock must reach the event before it is applied, or a skip would be compared with an
        // outdated phase. Events before the start are applied without moving the clock.
        if (!(event.at < plan.startedAt) && !replay.finished()) replay.advance(event.at);
        replay.apply(event.action, event.at);
    }
    if (!(now < plan.startedAt) && !replay.stopped() && !replay.finished()) replay.advance(now);
    return replay.result(plan, now);
}

} // namespace bexo
