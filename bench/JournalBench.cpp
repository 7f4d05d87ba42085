// Statistics and merge run on the main thread whenever the journal changes
// or a remote snapshot arrives: measured on 10,000 entries over three years.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "core/journal/JournalDay.h"
#include "core/journal/JournalMath.h"
#include "core/journal/JournalMerge.h"

namespace {

using namespace bexo;

constexpr int kEntries = 10000;
constexpr int kDays = 3 * 365;

// Two overlapping snapshots to merge, and `all` with the entries, water shares and thoughts of
// both sides. The totals, streak, water and evaluation benchmarks read `all`; the merges read
// `local` and `remote`.
struct Fixture {
    Calendar calendar { "Europe/Madrid" };
    JournalSnapshot local;
    JournalSnapshot remote;
    JournalSnapshot all;
    Instant now;

    Fixture()
    {
        // The fixed seed repeats the same times in every run; the ids from Uuid::random() are not
        // tied to it.
        std::mt19937 random(7);
        Instant first = calendar.date(2022, 1, 3);
        for (int i = 0; i < kEntries; ++i) {
            // Spreads the entries evenly, nine or ten to a day: i = 0 to 9 fall on day 0, i = 10
            // on day 1 and i = 9999 on day 1094, the last.
            int day = static_cast<int>(static_cast<long long>(i) * kDays / kEntries);
            // Ends lie 7 to 15 hours into the day plus up to 599 seconds. Entries ascend by day
            // but not within one: on day 0, i = 8 ends after 15 hours and i = 9 after 7 again.
            Instant end = calendar.addingDays(first, day) + 7 * 3600.0 + (i % 9) * 3600.0 + random() % 600;
            JournalEntry e;
            e.id = Uuid::random();
            e.kind = i % 5 == 4 ? JournalKind::timer : JournalKind::pomodoro;
            e.plannedSeconds = 1500;
            e.durationSeconds = i % 7 == 0 ? 900 : 1500;
            e.endReason = i % 7 == 0 ? JournalEndReason::stoppedEarly : JournalEndReason::finished;
            e.startedAt = end - e.durationSeconds;
            e.endedAt = end;
            e.device = i % 2 ? JournalDevice::computer : JournalDevice::companion;
            e.dayKey = JournalDay::key(end, calendar);
            if (i % 3 == 0) {
                e.reflection = "steady";
                e.reflectionUpdatedAt = end + 60;
            }
            // `all` and `local` take their copies before the edit below, so they keep the entry
            // without "edited later".
            all.entries.push_back(e);
            // Each side holds two thirds; the middle third is on both, with edits.
            if (i % 3 != 2) local.entries.push_back(e);
            if (i % 3 != 0) {
                if (i % 3 == 1) {
                    // Entries with i % 3 == 1 have no reflection in `local`, so the merge meets
                    // the same id with differing contents 3,333 times.
                    e.reflection = "edited later";
                    e.reflectionUpdatedAt = end + 120;
                }
                remote.entries.push_back(e);
            }
        }
        for (int day = 0; day < kDays; ++day) {
            Instant noon = calendar.addingDays(first, day) + 12 * 3600.0;
            std::string key = JournalDay::key(noon, calendar);
            JournalWaterShare computer { key, "MAC-1", day % 9, 8, noon, std::nullopt };
            JournalWaterShare companion { key, "PHONE-1", day % 4, 8, noon + 60, std::nullopt };
            all.water.push_back(computer);
            all.water.push_back(companion);
            local.water.push_back(computer);
            remote.water.push_back(companion);
            // On even days both sides hold the identical computer share, so the merge also sees
            // duplicates; on odd days the sides have no share in common.
            if (day % 2 == 0) remote.water.push_back(computer);
            // Each thought goes to one side only, odd days to `local` and even days to `remote`,
            // so thoughts never collide in the merge.
            JournalThought thought(Uuid::random(), "call the bank", noon, key, "Pomodoro", std::nullopt,
                day % 5 == 0 ? std::optional<Instant>(noon + 30) : std::nullopt, noon + 30, JournalDevice::computer);
            all.thoughts.push_back(thought);
            (day % 2 ? local : remote).thoughts.push_back(thought);
        }
        // The start of the day after the last entry. A fixed `now` keeps the streak and the
        // evaluation independent of the date the benchmark runs on.
        now = calendar.addingDays(first, kDays);
    }
};

// Built once, on the first call, and shared as const. Each benchmark calls it before its loop, so
// building the data is not timed.
const Fixture& fixture()
{
    static const Fixture f;
    return f;
}

// One iteration makes all three passes, so the time reported is their sum.
void BM_Totals(benchmark::State& state)
{
    const auto& f = fixture();
    for (auto _ : state) {
        benchmark::DoNotOptimize(JournalMath::focusSeconds(f.all.entries));
        benchmark::DoNotOptimize(JournalMath::sessionCount(f.all.entries));
        benchmark::DoNotOptimize(JournalMath::timerCount(f.all.entries));
    }
}

void BM_Streak(benchmark::State& state)
{
    const auto& f = fixture();
    for (auto _ : state) benchmark::DoNotOptimize(JournalMath::streak(f.all.entries, f.now, f.calendar));
}

// The day must lie inside the fixture's range, which runs from 3 January 2022 for 1,095 days;
// otherwise no share would match.
void BM_WaterOfADay(benchmark::State& state)
{
    const auto& f = fixture();
    for (auto _ : state) benchmark::DoNotOptimize(JournalMath::water("2024-06-15", f.all.water));
}

void BM_Evaluate(benchmark::State& state)
{
    const auto& f = fixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            JournalMath::evaluate(f.all.entries, f.all.water, {}, JournalDevice::computer, f.now, f.calendar));
}

// The inputs are const, so each iteration merges the same unmerged snapshots from scratch.
void BM_MergeSnapshots(benchmark::State& state)
{
    const auto& f = fixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(JournalMerge::snapshot(f.local, f.remote, JournalDevice::computer, f.now, f.calendar));
}

// Merges 6,667 local with 6,666 remote entries, 3,333 of them shared. Set against
// BM_MergeSnapshots, it shows how much of a full merge the entries account for.
void BM_MergeEntriesOnly(benchmark::State& state)
{
    const auto& f = fixture();
    for (auto _ : state) benchmark::DoNotOptimize(JournalMerge::entries(f.local.entries, f.remote.entries));
}

} // namespace

BENCHMARK(BM_Totals)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Streak)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WaterOfADay)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Evaluate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MergeSnapshots)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MergeEntriesOnly)->Unit(benchmark::kMillisecond);
