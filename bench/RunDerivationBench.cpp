// A run's state is derived again on every tick and every incoming change, so
// an eight-round run with a long event history must stay far under a
// millisecond.

#include <benchmark/benchmark.h>

#include "core/devices/livesync/RunDerivation.h"

namespace {

using namespace bexo;

void BM_DeriveEightRounds(benchmark::State& state)
{
    const Instant start = Instant::sinceReferenceDate(800000000);
    const RunPlan plan(Uuid(), TimerRunKind::pomodoro, start, RunLengths(1500, 300, 900), 8, "Focus", "A");
    std::vector<RunEvent> events;
    const auto count = state.range(0);
    for (std::int64_t i = 0; i < count; ++i) {
        // Pauses and resumes from two devices, with repeats and dismisses.
        const auto action = i % 5 == 4 ? RunEventAction::dismiss(i % 16)
                                       : (i % 2 ? RunEventAction::resume() : RunEventAction::pause());
        events.emplace_back(RunEventID(i % 3 ? "PHONE" : "MAC", i / 2), start + double(i) * 7.0, action);
    }
    for (auto _ : state) benchmark::DoNotOptimize(RunDerivation::derive(plan, events, start + 30000));
}

} // namespace

BENCHMARK(BM_DeriveEightRounds)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);
