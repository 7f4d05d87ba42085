// The settings file: a burst of 100 changes made in one turn of the main
// queue, which must cost one write of the file.

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/linux/JsonFilePreferences.h"

using namespace bexo;
namespace fs = std::filesystem;

namespace {

void BurstOf100SettingsChanges(benchmark::State& state)
{
    std::string pattern = (fs::temp_directory_path() / "bexo-bench-XXXXXX").string();
    const fs::path folder = mkdtemp(pattern.data());
    std::vector<std::function<void()>> queued;
    JsonFilePreferences prefs(
        folder / "preferences.json", [&queued](std::function<void()> work) { queued.push_back(std::move(work)); });
    int writes = 0, round = 0;
    for (auto _ : state) {
        const int before = prefs.writeCount();
        for (int i = 0; i < 100; ++i) prefs.setInteger("vesk.setting" + std::to_string(i % 10), round * 100 + i);
        for (auto& work : queued) work(); // the next turn of the main queue
        queued.clear();
        writes = prefs.writeCount() - before;
        ++round;
    }
    state.counters["writes_per_burst"] = writes;
    fs::remove_all(folder);
}
BENCHMARK(BurstOf100SettingsChanges)->Unit(benchmark::kMicrosecond);

} // namespace
