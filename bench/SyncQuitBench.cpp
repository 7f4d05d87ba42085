// Quitting while the journal's WebDAV server accepts and never answers:
// the time from the quit (cancelling the sync requests) until every work
// queue has run what it holds, the moment the process may leave. The
// second case quits without cancelling, as before: the quit waits for the
// request's own time-out (one iteration, about half a minute).

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <chrono>
#include <filesystem>
#include <memory>

#include "core/journal/cloud/JournalCloud.h"
#include "core/tests/journal/JournalFixtures.h"
#include "platform/MainThreadPost.h"
#include "platform/SerialQueue.h"
#include "platform/linux/WebDavSyncLocation.h"
#include "platform/tests/linux/SilentHttpServer.h"

using namespace bexo;
namespace fs = std::filesystem;

namespace {

void QuitWithASilentServer(benchmark::State& state)
{
    const bool cancels = state.range(0) != 0;
    int argc = 0;
    QCoreApplication app(argc, nullptr);
    testing::SilentHttpServer server;
    const fs::path folder = fs::temp_directory_path() / ("bexo-bench-quit-" + Uuid::random().text());
    JournalSnapshot journal;
    const Calendar utc("UTC");
    for (int i = 0; i < 50; ++i)
        journal.entries.push_back(journaltest::pomodoroEndingAt(Instant::sinceReferenceDate(700653600.0 + i * 3600), utc));
    int connections = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto location = std::make_shared<WebDavSyncLocation>(
            WebDavSyncLocation::Account { QUrl(QString::fromStdString(server.url())), "", "" });
        SerialQueue worker("bench.quit.cloud");
        PostedWork main;
        auto cloud = JournalCloud::make(journal, JournalDevice::computer, folder,
            JournalCloud::Services { location, main.poster(), std::make_shared<SystemClock>(),
                [] { return Calendar("UTC"); }, &worker });
        cloud->start();
        cloud->kick();
        if (!server.waitForConnections(++connections, 30)) state.SkipWithError("the request never reached the server");
        state.ResumeTiming();

        if (cancels) location->cancel();
        SerialQueue::syncEvery();

        state.PauseTiming();
        cloud->stop();
        worker.sync();
        cloud.reset();
        state.ResumeTiming();
    }
    fs::remove_all(folder);
}
BENCHMARK(QuitWithASilentServer)->ArgName("cancels")->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(QuitWithASilentServer)->ArgName("cancels")->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
