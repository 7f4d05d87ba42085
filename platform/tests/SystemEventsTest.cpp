/*
 * Checks that system events reach their observers, first from the in-memory source and then from
 * the Linux one, which is given real files and real signals. The Linux tests need an application
 * object and a running event loop: `LocalApplication` supplies the first and `spinUntil` turns the
 * second. Each of them connects a counter, causes a change, spins until it is told, then spins on
 * for a while to show that nothing is told twice. The connection objects must stay alive for as
 * long as notices are expected.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "platform/linux/LinuxSystemEvents.h"
#include "platform/memory/MemorySystemEvents.h"

using namespace bexo;
namespace fs = std::filesystem;

namespace {

// Processes events until `done` holds or the time is up, then asks once more, so a condition met
// in the last turn still counts. With a condition that is never true it simply runs the loop for
// the given time.
bool spinUntil(const std::function<bool()>& done, int milliseconds = 3000)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (!done() && elapsed.elapsed() < milliseconds) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// A test owns the application object while it runs, as the other Qt tests do.
struct LocalApplication {
    // Qt allows one application object at a time, so one is made only if none exists.
    LocalApplication()
    {
        if (!QCoreApplication::instance()) app.emplace(argc, nullptr);
    }
    // `QCoreApplication` keeps a reference to `argc`, so it must outlive `app`. Members are
    // destroyed in reverse order, which is why it is declared first.
    int argc = 0;
    std::optional<QCoreApplication> app;
};

} // namespace

TEST(SystemEventsTest, MemoryEventsReachTheirObservers)
{
    MemorySystemEvents events;
    int wakes = 0, clocks = 0, zones = 0, ends = 0;
    {
        // The four connections last until the end of this block; leaving it disconnects them, and
        // the later `wake()` reaches nobody.
        auto a = events.didWake.connect([&] { ++wakes; });
        auto b = events.clockDidChange.connect([&] { ++clocks; });
        auto c = events.timeZoneDidChange.connect([&] { ++zones; });
        auto d = events.willTerminate.connect([&] { ++ends; });
        EXPECT_EQ(events.observerCount(), 4u);
        events.wake();
        events.changeClock();
        events.changeTimeZone();
        events.terminate();
    }
    EXPECT_EQ(events.observerCount(), 0u);
    events.wake();
    EXPECT_EQ(wakes + clocks + zones + ends, 4);
}

TEST(SystemEventsTest, ReplacingTheZoneLinkReportsOneChange)
{
    LocalApplication application;
    const fs::path folder = fs::temp_directory_path() / ("bexo-zone-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path zone = folder / "localtime";
    // A link left by an earlier run with the same process id would make `create_symlink` throw.
    fs::remove(zone);
    fs::create_symlink("/usr/share/zoneinfo/Europe/Madrid", zone);

    LinuxSystemEvents events(zone.string());
    int changes = 0;
    auto sub = events.timeZoneDidChange.connect([&] { ++changes; });

    // Tools replace the link by renaming a new one over it.
    const fs::path next = folder / "localtime.new";
    fs::create_symlink("/usr/share/zoneinfo/Asia/Tokyo", next);
    fs::rename(next, zone);
    EXPECT_TRUE(spinUntil([&] { return changes > 0; }));
    // Time for a second report to show: creating `localtime.new` and renaming it are two changes
    // in the folder, but one change of zone.
    spinUntil([] { return false; }, 200);
    EXPECT_EQ(changes, 1);

    // Another file in the folder changing is not a zone change.
    {
        // The block closes the file, so its text is written out before the loop runs.
        std::ofstream(folder / "other") << "x";
    }
    spinUntil([] { return false; }, 300);
    EXPECT_EQ(changes, 1);
    fs::remove_all(folder);
}

TEST(SystemEventsTest, APlainZoneFileThatReplacedTheLinkIsStillWatched)
{
    LocalApplication application;
    const fs::path folder = fs::temp_directory_path() / ("bexo-zone-plain-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path zone = folder / "localtime";
    fs::create_symlink("/usr/share/zoneinfo/Europe/Madrid", zone);

    LinuxSystemEvents events(zone.string());
    int changes = 0;
    auto sub = events.timeZoneDidChange.connect([&] { ++changes; });

    // A tool puts a plain copy of a zone in place of the link...
    const fs::path next = folder / "localtime.new";
    fs::copy_file("/usr/share/zoneinfo/Asia/Tokyo", next);
    fs::rename(next, zone);
    EXPECT_TRUE(spinUntil([&] { return changes == 1; }));

    // ...and a later one rewrites that file where it stands (no metadata
    // change the folder's watch would report).
    for (const char* source : { "/usr/share/zoneinfo/America/Lima", "/usr/share/zoneinfo/Australia/Perth" }) {
        {
            // Truncating and writing keeps the same file, unlike the rename above. The block
            // closes it, so the whole rewrite is done before events are processed.
            std::ifstream in(source, std::ios::binary);
            std::ofstream out(zone, std::ios::binary | std::ios::trunc);
            out << in.rdbuf();
        }
        // Taken before the loop runs again, so each rewrite must add exactly one.
        const int expected = changes + 1;
        EXPECT_TRUE(spinUntil([&] { return changes == expected; })) << source;
    }
    spinUntil([] { return false; }, 200);
    // One rename and two rewrites make three.
    EXPECT_EQ(changes, 3);
    fs::remove_all(folder);
}

TEST(SystemEventsTest, TerminationSignalIsReportedOnce)
{
    LocalApplication application;
    // No zone file is there; signals must be reported all the same.
    LinuxSystemEvents events(fs::temp_directory_path() / "bexo-no-zone-file");
    int ends = 0;
    auto sub = events.willTerminate.connect([&] { ++ends; });
    // The object above must exist first: by default SIGTERM ends the process.
    std::raise(SIGTERM);
    EXPECT_TRUE(spinUntil([&] { return ends > 0; }));
    // A different signal, which must neither end the process nor be reported as a second
    // termination.
    std::raise(SIGINT);
    spinUntil([] { return false; }, 200);
    EXPECT_EQ(ends, 1);
}
