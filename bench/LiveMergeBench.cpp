// Two devices' copies of one run meet whenever a record arrives; with a long
// history on both sides (10,000 events each) the merge must stay under 10 ms.

#include <benchmark/benchmark.h>

#include "core/devices/livesync/LiveMerge.h"
#include "core/devices/livesync/RunEngine.h"

namespace {

using namespace bexo;

// Builds one device's copy of the run: pauses and resumes in turn, half a second apart. Event ids
// carry the device and count from 1, so copies from two devices share no id.
TimerRun copyWithEvents(const RunPlan& plan, const std::string& device, std::int64_t count, double offset)
{
    std::vector<RunEvent> events;
    events.reserve(static_cast<std::size_t>(count));
    for (std::int64_t i = 0; i < count; ++i) {
        const auto action = i % 2 ? RunEventAction::resume() : RunEventAction::pause();
        events.emplace_back(RunEventID(device, i + 1), plan.startedAt + offset + double(i) * 0.5, action);
    }
    // Lies after the last event: with 10,000 events that one is 4,999.5 s past the offset, and
    // this is 10,000 s past it.
    const Instant now = plan.startedAt + offset + double(count);
    return RunEngine::snapshot(plan, events, RunDerivation::derive(plan, events, now), now);
}

void BM_MergeTwoCopies(benchmark::State& state)
{
    const Instant start = Instant::sinceReferenceDate(800000000);
    const RunPlan plan(Uuid::random(), TimerRunKind::pomodoro, start, RunLengths(1500, 300, 900), 8, "Focus", "MAC");
    const auto count = state.range(0);
    const TimerRun computer = copyWithEvents(plan, "MAC", count, 1);
    // The quarter-second shift interleaves the two histories: events fall at 1, 1.25, 1.5, 1.75 s
    // and so on, alternating between devices.
    const TimerRun companion = copyWithEvents(plan, "PHONE", count, 1.25);
    for (auto _ : state) benchmark::DoNotOptimize(LiveTimerMerge::preferred(computer, companion));
}

} // namespace

BENCHMARK(BM_MergeTwoCopies)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);
