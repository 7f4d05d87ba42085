// The journal centre on the main thread: opening it on a journal of three
// years (part of every launch) and journaling one finished run into it
// (each timer finish), on 10,000 entries.

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>

#include "core/journal/center/JournalCenter.h"
#include "platform/SerialQueue.h"

using namespace bexo;
namespace fs = std::filesystem;

namespace {

constexpr int kEntries = 10000;

JournalDisk threeYears(const Calendar& calendar)
{
    JournalDisk disk;
    const Instant first = calendar.date(2022, 1, 3);
    for (int i = 0; i < kEntries; ++i) {
        JournalEntry e;
        e.id = Uuid::random();
        e.kind = i % 5 == 4 ? JournalKind::timer : JournalKind::pomodoro;
        e.plannedSeconds = 1500;
        e.durationSeconds = 1500;
        // Integer division spreads the entries over 1,095 days, about nine a day: entry 0 lands on
        // day 0, entry 9,999 on day 1,094. The hour cycles on its own, so entry 8 ends at 17:00
        // and entry 9 at 9:00 of the same day.
        e.endedAt = calendar.addingDays(first, i * 1095 / kEntries) + 9 * 3600.0 + (i % 9) * 3600.0;
        e.startedAt = e.endedAt - 1500;
        e.dayKey = calendar.dayKey(e.endedAt);
        disk.snapshot.entries.push_back(std::move(e));
    }
    // The loop runs from the oldest day to the newest; the saved journal leads with the newest.
    std::reverse(disk.snapshot.entries.begin(), disk.snapshot.entries.end());
    return disk;
}

struct Folder {
    fs::path path;
    Folder()
    {
        std::string pattern = (fs::temp_directory_path() / "bexo-centre-bench-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs the string's own writable buffer.
        path = mkdtemp(pattern.data());
        JournalFileStore store(path);
        store.save(threeYears(Calendar("UTC")));
        store.flush();
    }
    ~Folder() { fs::remove_all(path); }
};

void OpenOn10kEntries(benchmark::State& state)
{
    Folder folder;
    SerialQueue saves("bench.saves");
    for (auto _ : state) {
        // Built and destroyed in each pass, so the time covers both.
        JournalCenter center(folder.path, JournalDevice::computer, "MAC-1", true, { nullptr, nullptr, {}, {}, &saves });
        benchmark::DoNotOptimize(center.snapshot().entries.size());
    }
}
BENCHMARK(OpenOn10kEntries)->Unit(benchmark::kMillisecond);

void FinishARunOn10kEntries(benchmark::State& state)
{
    // Declared first to be destroyed last: the centre goes, then the queue it points to, then the
    // folder.
    Folder folder;
    SerialQueue saves("bench.saves");
    JournalCenter center(folder.path, JournalDevice::computer, "MAC-1", true, { nullptr, nullptr, {}, {}, &saves });
    const Calendar calendar("UTC");
    // Five days after the last stored day, so the new runs are the latest.
    const Instant now = calendar.date(2025, 1, 6) + 10 * 3600.0;
    for (auto _ : state) {
        // A fresh id per pass ties each finish to the begin just before it.
        const Uuid timer = Uuid::random();
        center.begin(JournalPending(
            Uuid::random(), timer, JournalKind::pomodoro, std::nullopt, 1500, now, now + 1500, false, JournalDevice::computer));
        benchmark::DoNotOptimize(center.finish(timer, now + 1500, calendar, false));
    }
    // Waits for the queued saves outside the timed loop, before the folder is removed.
    saves.sync();
}
BENCHMARK(FinishARunOn10kEntries)->Unit(benchmark::kMillisecond);

} // namespace
