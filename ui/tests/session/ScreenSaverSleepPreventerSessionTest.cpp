// Keep-awake over a small screensaver service on a session bus of its own:
// one cookie per hold, the same cookie handed back, and none left behind by
// a release before the answer, by destruction or by SIGTERM.

#include <gtest/gtest.h>

#include <QProcess>

#include <csignal>

#include "KeepAwakeChild.h"
#include "SessionWait.h"
#include "TestScreenSaverServer.h"
#include "app/model/TimerModel.h"
#include "app/services/JournalCenterFactory.h"
#include "app/services/memory/MemoryNotificationService.h"
#include "app/services/memory/MemoryReminderScheduler.h"
#include "app/services/memory/MemorySoundPlayer.h"
#include "app/services/memory/MemoryToastController.h"
#include "platform/linux/QtScheduler.h"
#include "platform/linux/ScreenSaverSleepPreventer.h"
#include "platform/memory/InMemoryPreferences.h"
#include "platform/memory/MemorySystemEvents.h"

using namespace bexo;
using namespace bexo::testing;

namespace {

// Builds a model whose services live in memory, apart from the preventer passed in and the Qt
// scheduler. The journal shares the model's scheduler and clock, and the calendar is fixed to UTC
// so the machine's time zone plays no part.
std::shared_ptr<TimerModel> modelOn(std::shared_ptr<DisplaySleepPreventing> sleepless)
{
    auto prefs = std::make_shared<InMemoryPreferences>();
    auto scheduler = std::make_shared<QtScheduler>();
    auto clock = std::make_shared<SystemClock>();
    TimerModel::Dependencies d;
    d.presets = std::make_shared<PresetStore>(*prefs);
    d.notifications = std::make_shared<MemoryNotificationService>();
    d.clock = clock;
    d.defaults = prefs;
    d.sleepless = std::move(sleepless);
    d.scheduler = scheduler;
    d.systemEvents = std::make_shared<MemorySystemEvents>();
    d.appNotifications = std::make_shared<AppNotificationCenter>();
    d.sound = std::make_shared<MemorySoundPlayer>();
    d.makeReminders = [](NotificationService&, Preferences&) { return std::make_unique<MemoryReminderScheduler>(); };
    d.makeJournal = JournalCenters::onJournalFolder({ scheduler, clock }, nullptr);
    d.makeToast = [] { return std::make_unique<MemoryToastController>(); };
    d.calendar = [] { return Calendar("UTC"); };
    return TimerModel::make(std::move(d));
}

} // namespace

TEST(ScreenSaverSleepPreventerSession, AModeInhibitsOnceAndOffHandsBackTheSameCookie)
{
    TestScreenSaverServer server;
    ASSERT_TRUE(server.start());
    auto model = modelOn(std::make_shared<ScreenSaverSleepPreventer>());

    model->setKeepAwake(KeepAwakeMode::untilOff);
    EXPECT_FALSE(model->keepAwakeHeld.get()); // the answer comes later
    ASSERT_TRUE(waitFor([&] { return model->keepAwakeHeld.get(); }));
    // Applying the mode again, or moving from one awake mode to another, must keep the existing
    // hold. The pause gives an unwanted second request time to reach the server before the cookies
    // are counted.
    model->applyKeepAwake();
    model->setKeepAwake(KeepAwakeMode::timedOption1);
    settle(100);
    auto record = server.record();
    ASSERT_EQ(record.given.size(), 1u);
    EXPECT_EQ(record.lastApplication, "Bexo");
    EXPECT_EQ(record.lastReason, "Bexo Keep awake");

    model->setKeepAwake(KeepAwakeMode::off);
    EXPECT_FALSE(model->keepAwakeHeld.get());
    // Read without waiting, so the cookie has to be back at the server by the time the switch to
    // off returns.
    record = server.record();
    EXPECT_EQ(record.returned, record.given);
    EXPECT_TRUE(record.active.empty());
}

TEST(ScreenSaverSleepPreventerSession, AReleaseBeforeTheAnswerLeavesNothingInhibited)
{
    TestScreenSaverServer server;
    ASSERT_TRUE(server.start());
    // Holding the answers back keeps open the gap between asking and getting a cookie, which would
    // otherwise be too short to hit reliably.
    server.holdAnswers(true);
    ScreenSaverSleepPreventer preventer;
    int changes = 0;
    Subscription changed = preventer.heldChanged.connect([&] { ++changes; });

    preventer.hold();
    ASSERT_TRUE(waitFor([&] { return server.heldAnswers() == 1; }));
    // No cookie is known yet, so there is nothing to return at this point; the release has to be
    // remembered and carried out when the answer comes.
    preventer.release();
    server.answerHeld();
    ASSERT_TRUE(waitFor([&] { return !preventer.isAsking(); }));
    ASSERT_TRUE(waitFor([&] { return server.record().returned.size() == 1; }));
    EXPECT_TRUE(server.record().active.empty());
    EXPECT_FALSE(preventer.isHeld());
    // The preventer was never held as far as observers can tell, so they are told nothing,
    // although a cookie came and went.
    EXPECT_EQ(changes, 0);

    // Gone while asking: the cookie still goes back.
    {
        // The inner scope destroys the preventer while its request may still be open, so the
        // hand-back cannot depend on the object living on.
        ScreenSaverSleepPreventer leaving;
        leaving.hold();
        ASSERT_TRUE(waitFor([&] { return server.heldAnswers() == 1; }));
        QMetaObject::invokeMethod(&server, [&] { server.answerHeld(); });
    }
    // The record is cumulative: one cookie from the release above and one from the destroyed
    // preventer.
    ASSERT_TRUE(waitFor([&] { return server.record().returned.size() == 2; }));
    EXPECT_TRUE(server.record().active.empty());
}

// A failed request must end the asking state without leaving a mark that blocks later ones, so the
// same preventer is used before and after the service appears.
TEST(ScreenSaverSleepPreventerSession, NoServiceStaysNotHeldAndTheNextHoldTriesAgain)
{
    ScreenSaverSleepPreventer preventer;
    preventer.hold();
    ASSERT_TRUE(waitFor([&] { return !preventer.isAsking(); }));
    EXPECT_FALSE(preventer.isHeld());
    preventer.release(); // nothing to hand back

    TestScreenSaverServer server;
    ASSERT_TRUE(server.start());
    preventer.hold();
    ASSERT_TRUE(waitFor([&] { return preventer.isHeld(); }));
    EXPECT_EQ(server.record().active.size(), 1u);
}

TEST(ScreenSaverSleepPreventerSession, TerminatingTheAppWhileHeldHandsTheCookieBack)
{
    TestScreenSaverServer server;
    ASSERT_TRUE(server.start());
    QProcess app;
    // Starts this same test program again with the child argument. It inherits the environment,
    // and with it the session bus address, so it reaches the server above.
    app.start(QCoreApplication::applicationFilePath(), { kKeepAwakeChildArgument });
    ASSERT_TRUE(app.waitForStarted());
    QByteArray said;
    ASSERT_TRUE(waitFor(
        [&] {
            // Output can arrive in pieces, so it is gathered until the whole word is there.
            said += app.readAllStandardOutput();
            return said.contains("held");
        },
        20000));
    ASSERT_EQ(server.record().active.size(), 1u);

    ::kill(pid_t(app.processId()), SIGTERM);
    ASSERT_TRUE(app.waitForFinished(20000));
    // A process killed by the signal itself would be reported as CrashExit; NormalExit shows that
    // the child caught SIGTERM and left its event loop.
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    const auto record = server.record();
    // The child is gone by now, so the cookie must have been returned before it exited.
    EXPECT_EQ(record.returned, record.given);
    EXPECT_TRUE(record.active.empty());
}
