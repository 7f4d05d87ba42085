// The rule reader runs when the composer's edit settles and, with a model,
// on every keystroke: each sentence must read in a few microseconds.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <string_view>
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

// The accented letters take two bytes each in UTF-8, which the English list never exercises.
// BM_Gate reads this list too.
const std::vector<std::string> kSpanish {
    "té 4 y luego pasta 11",
    "media hora de lectura y después café 5",
    "una hora y media",
    "treinta y cinco minutos",
    "temporizador de 5 minutos para el té",
    "veinticinco minutos de enfoque",
};

// Near misses: a part without a length, a digit inside a name, two lengths with nothing named. The
// result is not checked here, so a phrase that began to read would only change the time.
const std::vector<std::string> kRefused {
    "tea 3 then soup",
    "eggs 13 hours",
    "mp3 player 5",
    "five minutes and ten minutes",
    "10 minutes 2 hours",
};

// Lengths of several parts.
const std::vector<std::string> kCompound {
    "2 hours and 15 minutes",
    "1h05m",
    "tea 1 hour 45 and pasta 3m10s",
    "dos horas y diez minutos",
    "cuarenta y cinco minutos y diez segundos",
    "tres cuartos de hora",
    "2,5 minutos",
};

void silence()
{
    // Drops every log line, so that writing them does not count in the timings. The sink stays in
    // place for the benchmarks that run later.
    bexo::Log::setSink([](bexo::LogLevel, std::string_view, std::string_view) {});
}

// Takes the phrases in turn, one per pass, so the figure is the mean over the list. The list must
// not be empty: the first phrase is read, and the index wrapped, without a check.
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
void BM_LocalTimersCompound(benchmark::State& state)
{
    readSentences(state, kCompound);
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
        // Both gate checks run on the same phrase in one pass, so the time is their sum.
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

// Pasted text of no sentence at all: the reader stays linear in its length.
// A field bounds what it takes; these bound what the reader costs when the
// text comes from elsewhere. 16,000 digits must read in well under 10 ms.
void BM_LongText(benchmark::State& state, std::string text)
{
    silence();
    for (auto _ : state) benchmark::DoNotOptimize(bexo::SentenceReader::localTimers(text));
    // Adds a bytes-per-second figure. While the reader is linear it stays about level from 16,000
    // to 100,000 digits; a quadratic one would drop to about a sixth.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}

std::string repeated(std::string_view piece, std::size_t times)
{
    std::string out;
    // Reserves the exact final size, so the appends never reallocate. Zero times gives an empty
    // string.
    out.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) out += piece;
    return out;
}

// The lambda runs while the program's statics are initialised, before main, which is how these
// benchmarks get registered; the bool exists only to make it run.
const bool kLongRegistered = [] {
    benchmark::RegisterBenchmark("BM_Long/16000 digits", BM_LongText, std::string(16000, '9'))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_Long/100 KB digits", BM_LongText, std::string(100000, '7'))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_Long/10000 y", BM_LongText, repeated("y ", 10000))->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_Long/10000 and", BM_LongText, repeated("and ", 10000))
        ->Unit(benchmark::kMillisecond);
    // The names count pieces, not bytes: this piece is 8 bytes, as é takes two, so the text is
    // 40,000 bytes long.
    benchmark::RegisterBenchmark("BM_Long/5000 té 3 y", BM_LongText, repeated("té 3 y ", 5000))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_Long/5000 1 hour and", BM_LongText, repeated("1 hour and ", 5000))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_Long/5000 dos y", BM_LongText, repeated("dos y ", 5000))
        ->Unit(benchmark::kMillisecond);
    // One readable timer comes first, so the long tail follows a length instead of standing alone.
    benchmark::RegisterBenchmark("BM_Long/10000 - a", BM_LongText, "tea 3 " + repeated("- a ", 10000))
        ->Unit(benchmark::kMillisecond);
    return true;
}();

// Must stay below the four lists: statics of one file are initialised from top to bottom, and this
// loop reads them at that moment.
const bool kEachRegistered = [] {
    for (const auto* list : { &kEnglish, &kSpanish, &kRefused, &kCompound })
        for (const auto& phrase : *list) benchmark::RegisterBenchmark(("BM_Each/" + phrase).c_str(), BM_EachSentence, phrase);
    return true;
}();

} // namespace

BENCHMARK(BM_LocalTimersEnglish);
BENCHMARK(BM_LocalTimersSpanish);
BENCHMARK(BM_LocalTimersRefused);
BENCHMARK(BM_LocalTimersCompound);
BENCHMARK(BM_PlainParser);
BENCHMARK(BM_Gate);
