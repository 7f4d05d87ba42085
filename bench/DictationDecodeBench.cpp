// How fast the on-device recognizer hears the recorded fixture phrase
// ("go forward ten meters", about 2.8 s of audio), fed as the capture
// feeds it, in 1024-frame buffers, on one core. It must finish in under
// half the phrase's length: the "realtime" counter is decode time over
// audio time and stays under 0.5.

#include <benchmark/benchmark.h>

#include <sched.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "ui/dictation/PocketSphinxRecognizer.h"
#include "ui/tests/dictation/DictationFixture.h"

namespace bexo {
namespace {

void pinToOneCore()
{
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(sched_getcpu(), &one);
    sched_setaffinity(0, sizeof one, &one);
}

void BM_DecodeFixture(benchmark::State& state)
{
    const auto samples = dictationFixture();
    auto model = PocketSphinxModel::installed();
    if (samples.empty() || !model) {
        state.SkipWithError("the pocketsphinx-en-us and pocketsphinx-testdata packages are needed");
        return;
    }
    pinToOneCore();
    PocketSphinxRecognizer recognizer(*model);
    // The model loads once per app run; it is not part of hearing a phrase.
    if (!recognizer.preload()) {
        state.SkipWithError("the model does not load");
        return;
    }
    const auto buffers = fixtureBuffers(samples);
    const double audioSeconds = static_cast<double>(samples.size()) / 16000.0;
    double decodeSeconds = 0;
    for (auto _ : state) {
        std::mutex lock;
        std::condition_variable done;
        bool heard = false;
        auto request = std::make_shared<RecognitionRequest>();
        request->reportsPartialResults = true;
        const auto start = std::chrono::steady_clock::now();
        auto task = recognizer.startTask(request, [&](std::optional<std::string>, bool final, std::optional<SpeechError> error) {
            if (!final && !error) return;
            std::lock_guard hold(lock);
            heard = true;
            done.notify_all();
        });
        for (const auto& buffer : buffers) request->append(buffer);
        request->endAudio();
        {
            std::unique_lock hold(lock);
            done.wait(hold, [&] { return heard; });
        }
        decodeSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        task.reset();
    }
    state.counters["realtime"] = decodeSeconds / static_cast<double>(state.iterations()) / audioSeconds;
}
BENCHMARK(BM_DecodeFixture)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace bexo
