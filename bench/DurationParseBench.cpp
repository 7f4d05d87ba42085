// The duration reader runs on every keystroke of the composer.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/duration/DurationFormat.h"

namespace {

// One iteration parses one text, so the reported time is an average over the mix. `texts` must not
// be empty, since it is indexed at once and its size is the divisor. The callers build their lists
// before the timed loop starts.
void parseTexts(benchmark::State& state, const std::vector<std::string>& texts)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bexo::DurationFormat::parse(texts[i]));
        i = (i + 1) % texts.size();
    }
}

void BM_ParseCompact(benchmark::State& state)
{
    parseTexts(state, { "25", "1:05", "12:00:00", "1h30", "90" });
}
void BM_ParseUnits(benchmark::State& state)
{
    parseTexts(state, { "45s", "90 min", "2 horas", "10 Min.", "5mins" });
}
void BM_ParseHoursAndMinutes(benchmark::State& state)
{
    parseTexts(state, { "1h30m", "1 hour 30 minutes", "2 horas 15 minutos", "1 HR 15 MIN" });
}
void BM_ParseRefused(benchmark::State& state)
{
    parseTexts(state, { "tea 3 and pasta 11", "focus 25 then break 5", "ten minutes", "5 minútos y más" });
}
void BM_ParseKeystrokes(benchmark::State& state)
{
    // What the composer sees while "1 hora 30 minutos" is typed.
    const std::string sentence = "1 hora 30 minutos";
    std::vector<std::string> prefixes;
    // Cutting by bytes is right only because the sentence is plain ASCII; it gives 17 prefixes,
    // from "1" to the whole text.
    for (std::size_t n = 1; n <= sentence.size(); ++n) prefixes.push_back(sentence.substr(0, n));
    parseTexts(state, prefixes);
}

void BM_Chip(benchmark::State& state)
{
    double seconds = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bexo::DurationFormat::chip(seconds));
        // Walks from 0 in uneven steps to just past twelve hours, then starts over: 43230.7 is the
        // last value formatted before 0 returns.
        seconds = seconds > 43200 ? 0 : seconds + 37.3;
    }
}

} // namespace

BENCHMARK(BM_ParseCompact);
BENCHMARK(BM_ParseUnits);
BENCHMARK(BM_ParseHoursAndMinutes);
BENCHMARK(BM_ParseRefused);
BENCHMARK(BM_ParseKeystrokes);
BENCHMARK(BM_Chip);
