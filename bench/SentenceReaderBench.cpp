// The rule reader runs when the composer's edit settles and, with a model,
// on every keystroke: each sentence must read in a few microseconds.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/foundation/Log.h"
#include "core/sentence/SentenceGate.h"
#include "core/sentence/SentencePlain.h"
#include "core/sentence/SentenceReader.h"

namespace {

const std::vector<std::string> kEnglish {
    "tea 3 and pasta 11",
    "focus 25 then break 5",
    "tea 3 and pasta 11 then dessert 5",
    "half an hour of reading",
    "an hour and a half movie",
    "mac and cheese ten",
    "5-minute eggs at the same time as toast 2",
    "5:30 eggs; 1:05:00 bread",
};

const std::vector<std::string> kSpanish {
    "té 4 y luego pasta 11",
    "media hora de lectura y después café 5",
    "una hora y media",
    "treinta y cinco minutos",
    "temporizador de 5 minutos para el té",
    "veinticinco minutos de enfoque",
};

const std::vector<std::string> kRefused {
    "tea 3 then soup",
    "eggs 13 hours",
    "mp3 player 5",
    "five minutes and ten minutes",
};

void silence()
{
    bexo::Log::setSink([](bexo::LogLevel, std::string_view, std::string_view) {});
}

void readSentences(benchmark::State& state, const std::vector<std::string>& phrases)
{
    silence();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bexo::SentenceReader::localTimers(phrases[i]));
        i = (i + 1) % phrases.size();
    }
}

void BM_LocalTimersEnglish(benchmark::State& state)
{
    readSentences(state, kEnglish);
}
void BM_LocalTimersSpanish(benchmark::State& state)
{
    readSentences(state, kSpanish);
}
void BM_LocalTimersRefused(benchmark::State& state)
{
    readSentences(state, kRefused);
}

void BM_PlainParser(benchmark::State& state)
{
    silence();
    const std::vector<std::string> phrases { "tea 5 min", "2 Horas de estudio", "pon 10 minutos para la pasta",
        "tea 5" };
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bexo::SentencePlain::timers(phrases[i]));
        i = (i + 1) % phrases.size();
    }
}

void BM_Gate(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bexo::SentenceGate::hasLengthWord(kSpanish[i]));
        benchmark::DoNotOptimize(bexo::SentenceGate::numberRuns(kSpanish[i]));
        i = (i + 1) % kSpanish.size();
    }
}

// One benchmark per sentence, so the slowest one shows by itself.
void BM_EachSentence(benchmark::State& state, std::string phrase)
{
    silence();
    for (auto _ : state) benchmark::DoNotOptimize(bexo::SentenceReader::localTimers(phrase));
}

const bool kEachRegistered = [] {
    for (const auto* list : { &kEnglish, &kSpanish, &kRefused })
        for (const auto& phrase : *list) benchmark::RegisterBenchmark(("BM_Each/" + phrase).c_str(), BM_EachSentence, phrase);
    return true;
}();

} // namespace

BENCHMARK(BM_LocalTimersEnglish);
BENCHMARK(BM_LocalTimersSpanish);
BENCHMARK(BM_LocalTimersRefused);
BENCHMARK(BM_PlainParser);
BENCHMARK(BM_Gate);
