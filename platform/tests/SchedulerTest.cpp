#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <string>
#include <vector>

#include "platform/linux/QtScheduler.h"
#include "platform/memory/ManualScheduler.h"

using namespace bexo;

TEST(ManualScheduler, RunsDueWorkInOrderAtItsDueTime)
{
    auto clock = std::make_shared<TestClock>(Instant::sinceReferenceDate(100));
    ManualScheduler scheduler(clock);
    std::vector<std::pair<std::string, double>> ran;
    auto record = [&](std::string name) {
        return [&ran, clock, name] { ran.push_back({ name, clock->now().secondsSinceReferenceDate() }); };
    };
    scheduler.after(2, record("b"));
    scheduler.after(1, record("a"));
    scheduler.after(2, record("c")); // same time as b: scheduling order
    Scheduler::Handle cancelled = scheduler.after(1.5, record("never"));
    Scheduler::Handle tick = scheduler.every(0.75, record("tick"));
    scheduler.cancel(cancelled);
    scheduler.cancel(cancelled); // harmless twice

    EXPECT_EQ(scheduler.advance(1.6), 3); // tick 0.75, a 1, tick 1.5
    scheduler.cancel(tick);
    scheduler.advance(10);
    std::vector<std::pair<std::string, double>> expected { { "tick", 100.75 }, { "a", 101 }, { "tick", 101.5 },
        { "b", 102 }, { "c", 102 } };
    EXPECT_EQ(ran, expected);
    EXPECT_EQ(clock->now().secondsSinceReferenceDate(), 111.6);
    EXPECT_EQ(scheduler.pendingCount(), 0u);
}

TEST(ManualScheduler, WorkScheduledFromWorkRunsInTheSameAdvance)
{
    auto clock = std::make_shared<TestClock>();
    ManualScheduler scheduler(clock);
    int runs = 0;
    scheduler.after(1, [&] {
        ++runs;
        scheduler.after(0, [&] { ++runs; });
    });
    EXPECT_EQ(scheduler.runDue(), 0);
    scheduler.advance(1);
    EXPECT_EQ(runs, 2);

    ScheduledWork owned;
    owned.after(scheduler, 5, [&] { runs = 100; });
    owned.cancel();
    scheduler.advance(10);
    EXPECT_EQ(runs, 2);
}

TEST(QtScheduler, RunsOnTheEventLoopAndCancels)
{
    int argc = 0;
    QCoreApplication app(argc, nullptr);
    QtScheduler scheduler;
    std::vector<int> order;
    scheduler.after(0.02, [&] { order.push_back(2); });
    scheduler.after(0, [&] { order.push_back(1); });
    Scheduler::Handle never = scheduler.after(0.01, [&] { order.push_back(-1); });
    scheduler.cancel(never);
    int repeats = 0;
    Scheduler::Handle repeating = 0;
    repeating = scheduler.every(0.005, [&] {
        if (++repeats == 3) scheduler.cancel(repeating); // cancel from inside its own work
    });
    QElapsedTimer elapsed;
    elapsed.start();
    // Until everything due has run (a loaded machine may take a while), then
    // a little longer, so a cancelled work that still fired would show.
    while (elapsed.elapsed() < 5000 && (order.size() < 2 || repeats < 3))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    const qint64 settled = elapsed.elapsed();
    while (elapsed.elapsed() < settled + 100) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(order, (std::vector<int> { 1, 2 }));
    EXPECT_EQ(repeats, 3);
}

// A timer that went is taken again by later work: each run does only its
// own work, also when the next is scheduled from inside the one that ran
// or cancelled from inside itself.
TEST(QtScheduler, WorkOnATimerTakenAgainRunsOnlyItsOwn)
{
    int argc = 0;
    QCoreApplication app(argc, nullptr);
    QtScheduler scheduler;
    std::vector<std::string> ran;
    Scheduler::Handle repeating = 0;
    const auto cancelled = scheduler.after(0.01, [&] { ran.push_back("cancelled"); });
    scheduler.cancel(cancelled);
    // Takes the cancelled one's timer; each step schedules the next.
    scheduler.after(0, [&] {
        ran.push_back("first");
        scheduler.after(0, [&] {
            ran.push_back("second");
            repeating = scheduler.every(0.005, [&, count = 0]() mutable {
                ran.push_back("repeat");
                if (++count < 2) return;
                scheduler.cancel(repeating);
                scheduler.after(0, [&] { ran.push_back("last"); });
            });
        });
    });
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < 5000 && (ran.empty() || ran.back() != "last"))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    const qint64 settled = elapsed.elapsed();
    while (elapsed.elapsed() < settled + 100) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(ran, (std::vector<std::string> { "first", "second", "repeat", "repeat", "last" }));
}
