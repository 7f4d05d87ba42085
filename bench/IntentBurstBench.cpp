// What a burst of intents from outside the app costs: 2,000 Add calls as
// the bus service answers them (a hundred make timers, the rest are refused
// by the callers' budget), the same 2,000 with no budget (every one makes a
// timer: the cost per call must not grow with the timers already there),
// and one action answered with 1,000 timers running: the answer alone, the
// whole turn with its save, and the save of "vesk.timers" by itself.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/intents/IntentCreationBudget.h"
#include "app/intents/TimerIntents.h"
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

using namespace bexo;

struct BurstRig {
    std::shared_ptr<TestClock> clock = std::make_shared<TestClock>(Instant::sinceReferenceDate(700653600.0));
    std::shared_ptr<ManualScheduler> scheduler = std::make_shared<ManualScheduler>(clock);
    std::filesystem::path journalFolder = std::filesystem::temp_directory_path() / "bexo-bench-intents";
    std::shared_ptr<InMemoryPreferences> prefs = std::make_shared<InMemoryPreferences>();
    std::shared_ptr<TimerModel> model;
    Subscription views;

    BurstRig()
    {
        std::filesystem::remove_all(journalFolder);
        TimerModel::Dependencies d;
        d.presets = std::make_shared<PresetStore>(*prefs);
        d.notifications = std::make_shared<MemoryNotificationService>();
        d.clock = clock;
        d.autoTick = true;
        d.defaults = prefs;
        d.sleepless = std::make_shared<MemoryDisplaySleepPreventer>();
        d.scheduler = scheduler;
        d.systemEvents = std::make_shared<MemorySystemEvents>();
        d.appNotifications = std::make_shared<AppNotificationCenter>();
        d.sound = std::make_shared<MemorySoundPlayer>();
        d.makeReminders
            = [](NotificationService&, Preferences&) { return std::make_unique<MemoryReminderScheduler>(); };
        d.makeJournal = [this](Preferences&, JournalDevice device, const std::string& id, bool) {
            return std::make_unique<JournalCenter>(
                journalFolder, device, id, false, JournalCenter::Services { scheduler, clock });
        };
        d.makeToast = [] { return std::make_unique<MemoryToastController>(); };
        d.calendar = [] { return Calendar("UTC"); };
        model = TimerModel::make(std::move(d));
        // A view observing the model, as the popover does.
        views = model->objectWillChange.connect([] {});
    }
    ~BurstRig() { std::filesystem::remove_all(journalFolder); }
};

void BM_BurstOf2000IntentsWithTheBudget(benchmark::State& state)
{
    std::int64_t done = 0;
    for (auto _ : state) {
        state.PauseTiming();
        BurstRig rig;
        IntentCreationBudget budget;
        state.ResumeTiming();
        for (int i = 0; i < 2000; ++i)
            if (TimerIntents::add(rig.model.get(), 3600, "Tea", { &budget, 0.001 * i }).outcome == IntentOutcome::done)
                ++done;
        state.PauseTiming();
        rig.scheduler->runDue(); // the saves of the turn, outside the measure
        state.ResumeTiming();
    }
    state.counters["made_per_burst"] = double(done) / double(state.iterations());
    state.counters["us_per_call"] = benchmark::Counter(
        double(state.iterations()) * 2000, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BurstOf2000IntentsWithTheBudget)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_2000TimersMadeByIntents(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        BurstRig rig;
        state.ResumeTiming();
        for (int i = 0; i < 2000; ++i) TimerIntents::add(rig.model.get(), 3600, "Tea");
        state.PauseTiming();
        if (rig.model->slots->size() != 2000) state.SkipWithError("not every call made a timer");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_2000TimersMadeByIntents)->Unit(benchmark::kMillisecond)->Iterations(1);

// A pause and a start with 1,000 timers running, in one turn with its save.
void BM_ActionWith1000Timers(benchmark::State& state)
{
    BurstRig rig;
    for (int i = 0; i < 1000; ++i) rig.model->startNew(86400);
    for (auto _ : state) {
        TimerIntents::pause(rig.model.get());
        TimerIntents::start(rig.model.get(), std::nullopt);
        rig.scheduler->runDue();
    }
    state.counters["timers"] = double(rig.model->slots->size());
}
BENCHMARK(BM_ActionWith1000Timers)->Unit(benchmark::kMillisecond);

// One action answered with 1,000 timers running (must stay under 50 ms):
// the reply goes before the turn's save, which is measured on its own.
void BM_ActionAnsweredWith1000Timers(benchmark::State& state)
{
    BurstRig rig;
    for (int i = 0; i < 1000; ++i) rig.model->startNew(86400);
    bool pause = true;
    for (auto _ : state) {
        if (pause)
            TimerIntents::pause(rig.model.get());
        else
            TimerIntents::start(rig.model.get(), std::nullopt);
        pause = !pause;
        state.PauseTiming();
        rig.scheduler->runDue();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ActionAnsweredWith1000Timers)->Unit(benchmark::kMillisecond);

// The save of a turn with 1,000 timers running: every slot encoded into
// "vesk.timers".
void BM_SaveOf1000Timers(benchmark::State& state)
{
    BurstRig rig;
    for (int i = 0; i < 1000; ++i) rig.model->startNew(86400);
    rig.scheduler->runDue();
    for (auto _ : state) {
        rig.clock->advance(0.001); // running timers store the time left now
        rig.model->storedTimers().persist();
        rig.scheduler->runDue();
    }
    const auto stored = rig.prefs->data("vesk.timers");
    state.counters["bytes"] = stored ? double(stored->size()) : 0;
}
BENCHMARK(BM_SaveOf1000Timers)->Unit(benchmark::kMillisecond);

} // namespace
