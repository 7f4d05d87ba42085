// Cost of one model tick with 1, 10, 100 and 1,000 running timers, and the heap
// allocations a steady tick makes (it should make none).

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "app/model/TimerModel.h"
#include "app/services/JournalCenterFactory.h"
#include "app/services/memory/MemoryNotificationService.h"
#include "app/services/memory/MemoryReminderScheduler.h"
#include "app/services/memory/MemorySoundPlayer.h"
#include "app/services/memory/MemoryToastController.h"
#include "platform/memory/InMemoryPreferences.h"
#include "platform/memory/ManualScheduler.h"
#include "platform/memory/MemoryDisplaySleepPreventer.h"
#include "platform/memory/MemorySystemEvents.h"

namespace {
std::atomic<long> allocations { 0 };
} // namespace

// gcc takes the replaced operators' malloc and free for a mismatch with
// the new and delete they stand for.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
#pragma GCC diagnostic pop

namespace {

using namespace bexo;

struct TickRig {
    std::shared_ptr<TestClock> clock = std::make_shared<TestClock>(Instant::sinceReferenceDate(700653600.0));
    std::shared_ptr<TimerModel> model;

    explicit TickRig(int running)
    {
        auto prefs = std::make_shared<InMemoryPreferences>();
        TimerModel::Dependencies d;
        d.presets = std::make_shared<PresetStore>(*prefs);
        d.notifications = std::make_shared<MemoryNotificationService>();
        d.clock = clock;
        d.autoTick = true;
        d.defaults = prefs;
        d.sleepless = std::make_shared<MemoryDisplaySleepPreventer>();
        d.scheduler = std::make_shared<ManualScheduler>(clock);
        d.systemEvents = std::make_shared<MemorySystemEvents>();
        d.appNotifications = std::make_shared<AppNotificationCenter>();
        d.sound = std::make_shared<MemorySoundPlayer>();
        d.makeReminders
            = [](NotificationService&, Preferences&) { return std::make_unique<MemoryReminderScheduler>(); };
        // The tick measured here writes no journal.
        d.makeJournal = [scheduler = d.scheduler, clock = clock](
                            Preferences&, JournalDevice device, const std::string& id, bool) {
            return std::make_unique<JournalCenter>(std::filesystem::temp_directory_path() / "bexo-bench-journal",
                device, id, false, JournalCenter::Services { scheduler, clock });
        };
        d.makeToast = [] { return std::make_unique<MemoryToastController>(); };
        d.calendar = [] { return Calendar("UTC"); };
        model = TimerModel::make(std::move(d));
        // Long timers, so none finishes while we measure.
        for (int i = 0; i < running; ++i) model->startNew(86400);
        // A view observing the model, as the popover does.
        views = model->objectWillChange.connect([] {});
    }
    Subscription views;
};

void BM_ModelTick(benchmark::State& state)
{
    TickRig rig(static_cast<int>(state.range(0)));
    rig.model->tick(); // warm up the buffers
    long before = allocations.load();
    std::int64_t ticks = 0;
    for (auto _ : state) {
        // A microsecond a tick: millions of ticks never reach the end.
        rig.clock->advance(1e-6);
        rig.model->tick();
        ++ticks;
    }
    const long made = allocations.load() - before;
    int running = 0;
    for (const auto& s : rig.model->slots.get()) running += s->phase.get() == TimerPhase::running ? 1 : 0;
    if (running != state.range(0)) state.SkipWithError("a timer stopped running during the measurement");
    state.counters["timers"] = static_cast<double>(state.range(0));
    state.counters["allocs_per_tick"] = static_cast<double>(made) / static_cast<double>(ticks);
    state.counters["ns_per_timer"] = benchmark::Counter(
        static_cast<double>(ticks * state.range(0)), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// 1,000 timers must keep the idle app under 1 % of a core: four ticks a
// second, so a tick under 2.5 ms.
BENCHMARK(BM_ModelTick)->Arg(1)->Arg(10)->Arg(100)->Arg(1000);

} // namespace
