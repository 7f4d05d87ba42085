// Every save of the timers asks key-value sync to publish. With nothing
// changed the link must write nothing and cost well under 20 µs.

#include <benchmark/benchmark.h>

#include <stdexcept>

#include "app/services/SyncLink.h"
#include "core/foundation/Clock.h"
#include "core/presets/PresetStore.h"
#include "core/sync/MemorySyncStore.h"
#include "platform/memory/InMemoryPreferences.h"
#include "platform/memory/ManualScheduler.h"

namespace {

using namespace bexo;

struct CountingStore final : SyncStore {
    MemorySyncStore inner;
    long writes = 0;
    std::optional<std::string> data(const std::string& key) override { return inner.data(key); }
    void set(std::optional<std::string> bytes, const std::string& key) override
    {
        ++writes;
        inner.set(std::move(bytes), key);
    }
    void observe(ChangeHandler handler) override { inner.observe(std::move(handler)); }
};

void BM_PublishLocalWithNothingChanged(benchmark::State& state)
{
    auto clock = std::make_shared<TestClock>(Instant::sinceReferenceDate(800000000));
    auto scheduler = std::make_shared<ManualScheduler>(clock);
    InMemoryPreferences preferences;
    PresetStore presets(preferences);
    auto store = std::make_shared<CountingStore>();
    auto link = SyncLink::make(
        store, "BENCH", presets, [] { return nullptr; }, *clock, scheduler);
    // A desk with a few timers, as the model hands it over.
    std::vector<StackTimer> timers;
    for (int i = 0; i < 5; ++i) timers.emplace_back(Uuid::random(), "Timer", 300.0 * (i + 1), TimerPhase::idle);
    const SyncedDesk desk(timers, timers.front().id, 25, 5, 15, 4, true, "mac");
    link->desk = [&desk] { return desk; };
    link->start();
    link->publishLocal();
    const long before = store->writes;
    for (auto _ : state) link->publishLocal();
    if (store->writes != before) state.SkipWithError("a publish with nothing changed wrote to the store");
}

} // namespace

BENCHMARK(BM_PublishLocalWithNothingChanged)->Unit(benchmark::kMicrosecond);
