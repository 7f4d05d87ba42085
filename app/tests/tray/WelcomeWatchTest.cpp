/*
 * Checks how a watch polls for the tray item and opens the welcome once the item is anchored. The
 * rig supplies the watch's ports from plain flags and counters, and run() moves a manual clock so
 * that polls fall due. watchForWelcome() starts a first batch of polls, and environmentChanged()
 * can add a shorter one after it. Opening, a welcome already seen or the limit on polls ends the
 * watch. The last test checks the bar geometry on its own.
 */
#include <gtest/gtest.h>

#include "app/tray/WelcomeWatch.h"
#include "platform/memory/ManualScheduler.h"

using namespace bexo;

namespace {

// The ports capture `this`, so a rig must stay where it was made. `watch` is declared last because
// it is built from the scheduler and from ports that read the other members.
struct WelcomeRig {
    WelcomeRig()
        : clock(std::make_shared<TestClock>())
        , scheduler(clock)
        , watch(scheduler, ports())
    {
    }

    WelcomeWatch::Ports ports()
    {
        WelcomeWatch::Ports p;
        p.welcomeWanted = [this] { return offered && !seen; };
        p.anchored = [this] {
            ++polls;
            return anchoredAfter >= 0 && polls > anchoredAfter;
        };
        p.open = [this] { ++opened; };
        return p;
    }

    // Runs every poll that is due, 0.05 s at a time, for `seconds`.
    void run(double seconds)
    {
        // The first step advances by 0 to run a poll that is due now. The 1e-9 keeps the last step
        // when repeated adding of 0.05 drifts slightly above `seconds`.
        for (double t = 0; t <= seconds + 1e-9; t += WelcomeWatch::pollSeconds) scheduler.advance(t == 0 ? 0 : WelcomeWatch::pollSeconds);
    }

    std::shared_ptr<TestClock> clock;
    ManualScheduler scheduler;
    bool offered = true;
    bool seen = false;
    int anchoredAfter = -1; // polls that fail before the item anchors; -1: never
    int polls = 0;
    int opened = 0;
    WelcomeWatch watch;
};

ScreenRect screen(double top = 1080)
{
    return { 0, 0, 1920, top };
}

} // namespace

TEST(WelcomeWatch, OpensOnTheFirstAnchoredPoll)
{
    WelcomeRig rig;
    rig.anchoredAfter = 0;
    rig.watch.watchForWelcome();
    // The first poll is due at once, so no time has to pass.
    rig.scheduler.advance(0);
    EXPECT_EQ(rig.opened, 1);
    EXPECT_TRUE(rig.watch.opened());
    EXPECT_FALSE(rig.watch.observing());
    rig.watch.environmentChanged();
    rig.run(1);
    EXPECT_EQ(rig.opened, 1);
}

TEST(WelcomeWatch, KeepsPollingWhileTheItemAppearsLater)
{
    WelcomeRig rig;
    rig.anchoredAfter = 60; // about 3 s
    rig.watch.watchForWelcome();
    rig.run(5);
    EXPECT_EQ(rig.opened, 1);
    EXPECT_EQ(rig.polls, 61);
}

TEST(WelcomeWatch, BatchesOf600Then40AndGivesUpAfter1000)
{
    WelcomeRig rig;
    rig.watch.watchForWelcome();
    rig.run(60);
    EXPECT_EQ(rig.polls, 600);
    EXPECT_FALSE(rig.watch.pollPending());
    EXPECT_TRUE(rig.watch.observing());

    rig.watch.environmentChanged();
    rig.watch.environmentChanged(); // one batch while a poll is pending
    rig.run(10);
    EXPECT_EQ(rig.polls, 640);

    // Twelve more changes would ask for 480 polls, but nine batches of 40 take 640 to 1000 and the
    // last three add none. 5 s is enough for a batch, which lasts about 2 s.
    for (int i = 0; i < 12; ++i) {
        rig.watch.environmentChanged();
        rig.run(5);
    }
    EXPECT_EQ(rig.polls, 1000);
    EXPECT_TRUE(rig.watch.gaveUp());
    EXPECT_FALSE(rig.watch.observing());
    rig.watch.environmentChanged();
    rig.run(5);
    EXPECT_EQ(rig.polls, 1000);
    EXPECT_EQ(rig.opened, 0);
}

TEST(WelcomeWatch, NothingWhenTheWelcomeWasSeen)
{
    WelcomeRig rig;
    rig.seen = true;
    rig.anchoredAfter = 0;
    rig.watch.watchForWelcome();
    rig.run(1);
    // Whether the welcome is wanted is asked before the anchor, so not one poll reaches the
    // counter.
    EXPECT_EQ(rig.polls, 0);
    EXPECT_FALSE(rig.watch.observing());

    WelcomeRig later; // seen while polling: the next poll stops the watch
    later.watch.watchForWelcome();
    later.run(1);
    later.seen = true;
    later.run(1);
    EXPECT_FALSE(later.watch.observing());
    EXPECT_FALSE(later.watch.pollPending());
    EXPECT_EQ(later.opened, 0);
}

TEST(WelcomeWatch, AnchoredOnlyWithinTheBarOfItsScreen)
{
    const std::vector<ScreenRect> screens { screen() };
    // Desktop space has y up: a chip at the very top of a 1080 screen.
    EXPECT_TRUE(WelcomeWatch::anchoredInBar(ScreenRect { 900, 1056, 60, 24 }, std::nullopt, screens));
    // The given screen is enough, even with an empty list. The chip's top edge is 1000 + 24 =
    // 1024, which is 56 below 1080.
    EXPECT_TRUE(WelcomeWatch::anchoredInBar(ScreenRect { 900, 1000, 60, 24 }, screen(), {})); // top 56 below
    EXPECT_FALSE(WelcomeWatch::anchoredInBar(ScreenRect { 900, 992, 60, 24 }, std::nullopt, screens)); // 64 below
    // Same place and height as the accepted chip, but a width of 1 does not count as an item on
    // show.
    EXPECT_FALSE(WelcomeWatch::anchoredInBar(ScreenRect { 900, 1056, 1, 24 }, std::nullopt, screens));
    EXPECT_FALSE(WelcomeWatch::anchoredInBar(std::nullopt, std::nullopt, screens));
    EXPECT_FALSE(WelcomeWatch::anchoredInBar(ScreenRect { 3000, 1056, 60, 24 }, std::nullopt, screens)); // off screen
}
