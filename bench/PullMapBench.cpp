// The pull map runs on every pointer sample (60 a second) while a pull lasts.

#include <benchmark/benchmark.h>

#include "core/pull/DurationMap.h"
#include "core/pull/PullMap.h"
#include "core/pull/PullRuler.h"

namespace {

void BM_PullMapSeconds(benchmark::State& state)
{
    double distance = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bexo::PullMap::seconds(distance));
        // Sweeps from 0 to just past 900 in about 1,290 steps and starts over, so the time is a
        // mean over the range and not of one input.
        distance = distance > 900 ? 0 : distance + 0.7;
    }
}

void BM_DurationMapPresent(benchmark::State& state)
{
    double seconds = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bexo::DurationMap::present(seconds));
        // The sweep ends a little past 90,000 s, which is 25 hours.
        seconds = seconds > 90000 ? 0 : seconds + 13.1;
    }
}

void BM_DurationMapNeighbor(benchmark::State& state)
{
    double seconds = 0;
    int delta = -2;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bexo::DurationMap::neighbor(seconds, delta));
        seconds = seconds > 90000 ? 0 : seconds + 97.3;
        // Cycles through -2, -1, 0, 1 and 2, so steps both ways and the zero step are timed.
        delta = delta == 2 ? -2 : delta + 1;
    }
}

void BM_PullRulerSeconds(benchmark::State& state)
{
    double travel = -10;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bexo::PullRuler::seconds(travel, 360));
        // Runs from -10 to just past 370, so some samples lie below zero and some beyond the 360
        // passed above.
        travel = travel > 370 ? -10 : travel + 0.3;
    }
}

} // namespace

BENCHMARK(BM_PullMapSeconds);
BENCHMARK(BM_DurationMapPresent);
BENCHMARK(BM_DurationMapNeighbor);
BENCHMARK(BM_PullRulerSeconds);
