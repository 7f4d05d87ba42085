// The journal's save path: one save of a large journal (its time and the
// memory it takes beyond the journal itself) beside a plain atomic write of
// the same bytes, and a burst of changes that must cost a single write.
// Its load: the time and the resident memory a journal of 1k, 10k and 100k
// entries costs at start, read record by record as the store reads it and,
// for comparison, parsed whole into one document first. Run one load per
// process for its memory figure (--benchmark_filter=LoadJournal/100000).

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <stdlib.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <future>
#include <new>
#include <string>

#include "core/journal/store/JournalFileStore.h"
#include "platform/AtomicFile.h"
#include "platform/SerialQueue.h"

using namespace bexo;
namespace fs = std::filesystem;

namespace {

// Bytes held through operator new, and the most held since the last reset.
// Counting costs a size query and two atomic updates per allocation, which
// would weigh on the timings: only the passes that report memory count.
std::atomic<long long> heldBytes { 0 };
std::atomic<long long> peakBytes { 0 };
std::atomic<bool> counting { false };

// Counts the allocations of one scope.
struct Counted {
    Counted() { counting.store(true); }
    ~Counted() { counting.store(false); }
};

void noteHeld(long long change)
{
    const long long now = heldBytes.fetch_add(change) + change;
    long long peak = peakBytes.load();
    while (now > peak && !peakBytes.compare_exchange_weak(peak, now)) { }
}

} // namespace

void* operator new(std::size_t size)
{
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    if (counting.load(std::memory_order_relaxed)) noteHeld(static_cast<long long>(malloc_usable_size(p)));
    return p;
}
void operator delete(void* p) noexcept
{
    if (!p) return;
    if (counting.load(std::memory_order_relaxed)) noteHeld(-static_cast<long long>(malloc_usable_size(p)));
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    operator delete(p);
}

namespace {

JournalDisk largeJournal(int entries)
{
    JournalDisk disk;
    Instant start = Instant::fromSecondsSince1970(1700000000);
    for (int i = 0; i < entries; ++i) {
        JournalEntry e;
        e.id = Uuid::random();
        e.kind = i % 3 == 0 ? JournalKind::timer : JournalKind::pomodoro;
        e.name = i % 3 == 0 ? std::optional<std::string>("tea") : std::nullopt;
        e.plannedSeconds = 1500;
        e.durationSeconds = 1500;
        e.startedAt = start + i * 9000.0;
        e.endedAt = e.startedAt + 1500;
        e.dayKey = "2024-01-01";
        disk.snapshot.entries.push_back(std::move(e));
    }
    return disk;
}

fs::path tempFolder()
{
    std::string pattern = (fs::temp_directory_path() / "bexo-bench-XXXXXX").string();
    return mkdtemp(pattern.data());
}

void EncodeAndWrite10k(benchmark::State& state)
{
    const JournalDisk disk = largeJournal(10000);
    const fs::path folder = tempFolder();
    SerialQueue queue("bench.saves");
    JournalFileStore store(folder, queue);
    // One counted save for the peak (everything it allocates it frees
    // again), then the timed ones without the counting.
    long long peakAbove = 0;
    {
        Counted counted;
        const long long before = heldBytes.load();
        peakBytes.store(before);
        store.save(disk);
        store.flush();
        peakAbove = peakBytes.load() - before;
    }
    for (auto _ : state) {
        store.save(disk);
        store.flush();
    }
    const double bytes = static_cast<double>(disk.encodeFile()->size());
    state.counters["bytes"] = bytes;
    // The image the store copies for its queue is part of the peak.
    state.counters["peak_bytes"] = static_cast<double>(peakAbove);
    state.counters["peak_per_file_byte"] = static_cast<double>(peakAbove) / bytes;
    fs::remove_all(folder);
}
BENCHMARK(EncodeAndWrite10k)->Unit(benchmark::kMillisecond);

// The floor of a save: the same bytes, already encoded, written atomically
// (a temporary beside the file, flushed to disk, renamed over it) as one
// piece. A save should take under three times this.
void PlainAtomicWrite10k(benchmark::State& state)
{
    const std::string bytes = *largeJournal(10000).encodeFile();
    const fs::path folder = tempFolder();
    const fs::path file = folder / JournalFileStore::fileName;
    for (auto _ : state) {
        const FileWriteResult result = writeFileAtomically(file, bytes);
        if (!result.ok) return state.SkipWithError(result.error.c_str());
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
    fs::remove_all(folder);
}
BENCHMARK(PlainAtomicWrite10k)->Unit(benchmark::kMillisecond);

// The encoding alone, handed to a sink that keeps nothing: what the save
// costs besides the disk.
void StreamEncode10k(benchmark::State& state)
{
    const JournalDisk disk = largeJournal(10000);
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        disk.streamFile([&bytes](std::string_view piece) {
            bytes += piece.size();
            return true;
        });
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(StreamEncode10k)->Unit(benchmark::kMillisecond);

void BurstOf100Changes(benchmark::State& state)
{
    JournalDisk disk = largeJournal(10000);
    const fs::path folder = tempFolder();
    SerialQueue queue("bench.saves");
    JournalFileStore store(folder, queue);
    int writesBefore = 0;
    for (auto _ : state) {
        writesBefore = store.writeCount();
        std::promise<void> release;
        std::shared_future<void> gate = release.get_future().share();
        queue.async([gate] { gate.wait(); }); // a write in progress while the burst arrives
        for (int i = 0; i < 100; ++i) {
            disk.presented.push_back("change");
            store.save(disk);
        }
        release.set_value();
        store.flush();
    }
    state.counters["writes_per_burst"] = store.writeCount() - writesBefore;
    fs::remove_all(folder);
}
BENCHMARK(BurstOf100Changes)->Unit(benchmark::kMillisecond);

// A figure of /proc/self/status in KiB ("VmRSS", "VmHWM").
double statusKiB(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.rfind(prefix, 0) == 0) return std::stod(line.substr(prefix.size()));
    return 0;
}

// A journal of `entries` on disk, with nothing of its making left in memory.
fs::path journalOnDisk(int entries)
{
    const fs::path folder = tempFolder();
    {
        SerialQueue queue("bench.saves");
        JournalFileStore store(folder, queue);
        store.save(largeJournal(entries));
        store.flush();
    }
    malloc_trim(0);
    return folder;
}

template <class Load> void measureLoad(benchmark::State& state, Load load)
{
    const int entries = static_cast<int>(state.range(0));
    const fs::path folder = journalOnDisk(entries);
    const double bytes = static_cast<double>(fs::file_size(folder / JournalFileStore::fileName));
    // The first load, in a process that has not read the journal yet: what
    // the app's start holds once the journal is in.
    const double before = statusKiB("VmRSS");
    JournalDisk first = load(folder);
    state.counters["held_MiB"] = (statusKiB("VmRSS") - before) / 1024;
    state.counters["peak_MiB"] = (statusKiB("VmHWM") - before) / 1024;
    if (first.snapshot.entries.size() != static_cast<std::size_t>(entries))
        return state.SkipWithError("the journal did not read back whole");
    first = {};
    for (auto _ : state) {
        JournalDisk disk = load(folder);
        benchmark::DoNotOptimize(disk);
    }
    state.counters["file_MiB"] = bytes / (1024 * 1024);
    fs::remove_all(folder);
}

// As the app loads it: the store, record by record.
void LoadJournal(benchmark::State& state)
{
    measureLoad(state, [](const fs::path& folder) {
        SerialQueue queue("bench.saves");
        JournalFileStore store(folder, queue);
        return store.load();
    });
}
BENCHMARK(LoadJournal)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The file read whole and parsed into one document before the records are
// built, as the journal once loaded.
void LoadJournalAsOneDocument(benchmark::State& state)
{
    measureLoad(state, [](const fs::path& folder) {
        auto bytes = readWholeFile(folder / JournalFileStore::fileName);
        auto disk = bytes ? JournalDisk::decodeFile(*bytes) : std::nullopt;
        return disk ? std::move(*disk) : JournalDisk {};
    });
}
BENCHMARK(LoadJournalAsOneDocument)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
