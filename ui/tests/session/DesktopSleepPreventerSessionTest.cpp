// Keep-awake over small idle inhibitors on a session bus of its own: each
// desktop's inhibitor in turn, one hold per choice, the same hold handed
// back, none left behind by a release before the answer, by destruction or
// by SIGTERM; and with no inhibitor at all, no choice made and the user
// told.

#include <gtest/gtest.h>

#include <QProcess>

#include <csignal>

#include "KeepAwakeChild.h"
#include "SessionTimerModel.h"
#include "SessionWait.h"
#include "TestInhibitServer.h"
#include "app/model/TimerModel.h"
#include "app/services/JournalCenterFactory.h"
#include "app/services/memory/MemoryNotificationService.h"
#include "app/services/memory/MemoryReminderScheduler.h"
#include "app/services/memory/MemorySoundPlayer.h"
#include "app/services/memory/MemoryToastController.h"
#include "platform/linux/QtScheduler.h"
#include "platform/linux/DesktopSleepPreventer.h"
#include "platform/memory/InMemoryPreferences.h"
#include "platform/memory/MemorySystemEvents.h"

using namespace bexo;
using namespace bexo::testing;

namespace {

// Every inhibitor on the bus: the test's own services, whatever desktop runs
// the test.
const std::vector<SleepInhibitor> kOnTheBus { SleepInhibitor::screenSaver, SleepInhibitor::gnomeSession,
    SleepInhibitor::powerManagement, SleepInhibitor::portal };
// Where no test portal runs: an Inhibit call would start the machine's own.
const std::vector<SleepInhibitor> kNoPortal { SleepInhibitor::screenSaver, SleepInhibitor::gnomeSession,
    SleepInhibitor::powerManagement };

// Builds a timer model around the given sleep preventer. A test that wants to read the toasts
// passes its own controller and keeps a pointer to it; otherwise one is made here.
std::shared_ptr<TimerModel> modelOn(
    std::shared_ptr<DisplaySleepPreventing> sleepless, std::shared_ptr<MemoryToastController> toasts = nullptr)
{
    if (!toasts) toasts = std::make_shared<MemoryToastController>();
    TimerModel::Dependencies d = sessionModelDependencies();
    d.sleepless = std::move(sleepless);
    // The model owns its toast controller: this one only passes the toasts on.
    struct Forward final : ToastController {
        // Shared with the test, so the recorded toasts can be read whatever becomes of the model's
        // own controller.
        std::shared_ptr<MemoryToastController> to;
        void show(const std::string& title, const std::string& detail) override { to->show(title, detail); }
    };
    // The list is captured by value, which keeps it alive in the factory after this function has
    // returned.
    d.makeToast = [toasts] {
        auto forward = std::make_unique<Forward>();
        forward->to = toasts;
        return forward;
    };
    return TimerModel::make(std::move(d));
}

} // namespace

// One cookie for the whole stretch: applying again or changing the mode while held must not ask
// for a second, and Off gives back the very one received.
TEST(DesktopSleepPreventerSession, AModeInhibitsOnceAndOffHandsBackTheSameCookie)
{
    TestInhibitServer server;
    ASSERT_TRUE(server.start());
    auto model = modelOn(std::make_shared<DesktopSleepPreventer>(kOnTheBus));

    model->keepAwake().choose(KeepAwakeMode::untilOff);
    EXPECT_FALSE(model->keepAwake().held.get()); // the answer comes later
    ASSERT_TRUE(waitFor([&] { return model->keepAwake().held.get(); }));
    model->keepAwake().apply();
    model->keepAwake().choose(KeepAwakeMode::timedOption1);
    // A needless second request would travel over the bus, so it gets time to show up before the
    // cookies are counted.
    settle(100);
    auto record = server.record();
    ASSERT_EQ(record.given.size(), 1u);
    EXPECT_EQ(record.lastApplication, "app.bexo.Bexo");
    EXPECT_EQ(record.lastReason, "Keeping your computer awake");

    model->keepAwake().choose(KeepAwakeMode::off);
    EXPECT_FALSE(model->keepAwake().held.get());
    // A fresh copy of the record, read without waiting: the cookie must be back with the server by
    // the time Off has been chosen.
    record = server.record();
    EXPECT_EQ(record.returned, record.given);
    EXPECT_TRUE(record.active.empty());
}

// A cookie may arrive when nobody wants it any more. It still has to be handed back, or the screen
// would stay awake with no one left to release it.
TEST(DesktopSleepPreventerSession, AReleaseBeforeTheAnswerLeavesNothingInhibited)
{
    TestInhibitServer server;
    ASSERT_TRUE(server.start());
    // From here the server takes requests but keeps the answers until told, which opens the gap
    // between asking and holding that both halves need.
    server.holdAnswers(true);
    DesktopSleepPreventer preventer(kOnTheBus);
    int changes = 0;
    Subscription changed = preventer.heldChanged.connect([&] { ++changes; });

    preventer.hold();
    ASSERT_TRUE(waitFor([&] { return server.heldAnswers() == 1; }));
    preventer.release();
    server.answerHeld();
    // The request stays open after the release and ends only with the late answer.
    ASSERT_TRUE(waitFor([&] { return !preventer.isAsking(); }));
    ASSERT_TRUE(waitFor([&] { return server.record().returned.size() == 1; }));
    EXPECT_TRUE(server.record().active.empty());
    EXPECT_FALSE(preventer.isHeld());
    // The hold was given up before it came about, so listeners must not hear of it, neither as
    // held nor as released.
    EXPECT_EQ(changes, 0);

    // Gone while asking: the cookie still goes back.
    {
        DesktopSleepPreventer leaving(kOnTheBus);
        leaving.hold();
        ASSERT_TRUE(waitFor([&] { return server.heldAnswers() == 1; }));
        // Nothing waits for the answer before the scope closes, so the destructor meets a request
        // that is still open.
        QMetaObject::invokeMethod(&server, [&] { server.answerHeld(); });
    }
    // Two in all: one from the release above and one from the preventer destroyed here.
    ASSERT_TRUE(waitFor([&] { return server.record().returned.size() == 2; }));
    EXPECT_TRUE(server.record().active.empty());
}

// A refusal is not remembered: the same object asks again at the next hold and finds a service
// that has started since.
TEST(DesktopSleepPreventerSession, NoServiceStaysNotHeldAndTheNextHoldTriesAgain)
{
    DesktopSleepPreventer preventer(kNoPortal);
    preventer.hold();
    // Waits for the end of the asking, as a failure shows only in the request being over without a
    // hold.
    ASSERT_TRUE(waitFor([&] { return !preventer.isAsking(); }));
    EXPECT_FALSE(preventer.isHeld());
    preventer.release(); // nothing to hand back

    TestInhibitServer server;
    ASSERT_TRUE(server.start());
    preventer.hold();
    ASSERT_TRUE(waitFor([&] { return preventer.isHeld(); }));
    EXPECT_EQ(server.record().active.size(), 1u);
}

// Each pass starts just one kind of server while the preventer is offered all four, so it has to
// get past the absent ones to reach it. Both are made inside the loop, and the preventer, declared
// last, goes first.
TEST(DesktopSleepPreventerSession, EachDesktopsInhibitorHoldsAndHandsBackItsOwnHold)
{
    for (SleepInhibitor kind : kOnTheBus) {
        const char* name = SleepInhibitCalls::name(kind);
        TestInhibitServer server(kind);
        ASSERT_TRUE(server.start()) << name;
        DesktopSleepPreventer preventer(kOnTheBus);
        preventer.hold();
        ASSERT_TRUE(waitFor([&] { return preventer.isHeld(); })) << name;
        EXPECT_EQ(preventer.holdingWith(), kind);
        auto record = server.record();
        ASSERT_EQ(record.active.size(), 1u) << name;
        EXPECT_EQ(record.lastReason, "Keeping your computer awake") << name;
        // The session manager and the portal hold against idleness only.
        if (kind == SleepInhibitor::gnomeSession || kind == SleepInhibitor::portal) {
            // In both interfaces 8 is the idle flag. An exact match means that the other flags,
            // such as 4 for suspend, are not set.
            EXPECT_EQ(record.lastFlags, 8u) << name;
        }

        preventer.release();
        EXPECT_FALSE(preventer.isHeld());
        record = server.record();
        EXPECT_EQ(record.returned, record.given) << name;
        EXPECT_TRUE(record.active.empty()) << name;
    }
}

// The order of the list is the order of preference: the session manager stands before the portal,
// so it wins while both are running.
TEST(DesktopSleepPreventerSession, TheFirstInhibitorThatAnswersIsTheOneUsed)
{
    TestInhibitServer session(SleepInhibitor::gnomeSession);
    TestInhibitServer portal(SleepInhibitor::portal);
    ASSERT_TRUE(session.start());
    ASSERT_TRUE(portal.start());
    DesktopSleepPreventer preventer(kOnTheBus);
    preventer.hold();
    ASSERT_TRUE(waitFor([&] { return preventer.isHeld(); }));
    EXPECT_EQ(preventer.holdingWith(), SleepInhibitor::gnomeSession);
    // The portal gave out no cookie at all, not even one that was returned at once.
    EXPECT_TRUE(portal.record().given.empty());
    preventer.release();

    // A screensaver that comes later does not take over.
    {
        TestInhibitServer screenSaver(SleepInhibitor::screenSaver);
        ASSERT_TRUE(screenSaver.start());
        // The screensaver comes first in the list, yet the inhibitor that answered earlier is used
        // again: a choice once made lasts from one hold to the next.
        preventer.hold();
        ASSERT_TRUE(waitFor([&] { return preventer.isHeld(); }));
        EXPECT_EQ(preventer.holdingWith(), SleepInhibitor::gnomeSession);
        preventer.release();
    }
    // Both holds went to the session manager, and both came back.
    EXPECT_EQ(session.record().given.size(), 2u);
    EXPECT_TRUE(session.record().active.empty());
}

TEST(DesktopSleepPreventerSession, AnInhibitorThatGoesAwayIsPassedOver)
{
    // Outlives the server in the inner scope, so it comes to the next hold with a remembered
    // inhibitor that is no longer on the bus. That one must be passed over, not taken as a
    // failure.
    DesktopSleepPreventer preventer(kOnTheBus);
    {
        TestInhibitServer session(SleepInhibitor::gnomeSession);
        ASSERT_TRUE(session.start());
        preventer.hold();
        ASSERT_TRUE(waitFor([&] { return preventer.isHeld(); }));
        preventer.release();
    }
    TestInhibitServer portal(SleepInhibitor::portal);
    ASSERT_TRUE(portal.start());
    preventer.hold();
    ASSERT_TRUE(waitFor([&] { return preventer.isHeld(); }));
    EXPECT_EQ(preventer.holdingWith(), SleepInhibitor::portal);
    preventer.release();
    EXPECT_TRUE(portal.record().active.empty());
}

TEST(DesktopSleepPreventerSession, APortalWhoseBackendHoldsNothingIsNotTakenForAHold)
{
    // Xfce and sway: the portal answers, through a backend that holds nothing.
    TestInhibitServer portal(SleepInhibitor::portal);
    ASSERT_TRUE(portal.start());
    for (const char* desktop : { "XFCE", "sway" }) {
        // The list comes from the session's description here, not from a fixed constant, since
        // this is where the portal has to be left out for these desktops.
        DesktopSleepPreventer preventer(sleepInhibitorsFor({ desktop, "wayland", "wayland-1", ":1" }));
        int refusals = 0;
        Subscription refused = preventer.holdRefused.connect([&] { ++refusals; });
        preventer.hold();
        // The counter belongs to this pass, so each desktop must be refused exactly once even
        // though a portal is running.
        ASSERT_TRUE(waitFor([&] { return refusals == 1; })) << desktop;
        EXPECT_FALSE(preventer.isHeld()) << desktop;
    }
    // The portal would have given a cookie if asked, so an empty list shows that it was left
    // alone.
    EXPECT_TRUE(portal.record().given.empty());

    // xfce4-power-manager holds, after a screensaver that is not there.
    TestInhibitServer power(SleepInhibitor::powerManagement);
    ASSERT_TRUE(power.start());
    DesktopSleepPreventer preventer(sleepInhibitorsFor({ "XFCE", "wayland", "wayland-1", ":1" }));
    preventer.hold();
    ASSERT_TRUE(waitFor([&] { return preventer.isHeld(); }));
    // The same kind of list now finds a service that does hold, so leaving out the portal does not
    // leave the desktop without keep-awake.
    EXPECT_EQ(preventer.holdingWith(), SleepInhibitor::powerManagement);
    EXPECT_EQ(power.record().lastApplication, "app.bexo.Bexo");
    preventer.release();
    EXPECT_TRUE(power.record().active.empty());
    EXPECT_TRUE(portal.record().given.empty());
}

// Choosing a mode and announcing it are separate calls, and both come before the inhibitor's
// answer. The announcement therefore has to wait, and the answer decides which toast appears.
TEST(DesktopSleepPreventerSession, NoInhibitorMakesNoChoiceAndSaysSo)
{
    auto toasts = std::make_shared<MemoryToastController>();
    auto model = modelOn(std::make_shared<DesktopSleepPreventer>(kNoPortal), toasts);
    int refusals = 0;
    Subscription refused = model->sleepless().holdRefused.connect([&] { ++refusals; });

    model->keepAwake().choose(KeepAwakeMode::timedOption1);
    model->keepAwake().noteChoice(KeepAwakeMode::timedOption1);
    ASSERT_TRUE(waitFor([&] { return refusals == 1; }));
    // The choice is taken back on refusal, so mode, held flag and tile all agree on Off.
    EXPECT_EQ(model->keepAwake().mode.get(), KeepAwakeMode::off);
    EXPECT_FALSE(model->keepAwake().held.get());
    EXPECT_EQ(model->keepAwake().tileValue(), "Off");
    // One toast only: the refusal takes the place of the confirmation and does not follow it.
    ASSERT_EQ(toasts->shown.size(), 1u);
    EXPECT_EQ(toasts->shown[0].first, "This desktop offers no way to keep the screen awake.");

    // With an inhibitor there, the same choice holds and says so once held.
    TestInhibitServer server(SleepInhibitor::powerManagement);
    ASSERT_TRUE(server.start());
    model->keepAwake().choose(KeepAwakeMode::untilOff);
    model->keepAwake().noteChoice(KeepAwakeMode::untilOff);
    ASSERT_TRUE(waitFor([&] { return model->keepAwake().held.get(); }));
    EXPECT_EQ(model->keepAwake().mode.get(), KeepAwakeMode::untilOff);
    // One more than before: the refusal's toast is still first, and the confirmation for the new
    // mode is second.
    ASSERT_EQ(toasts->shown.size(), 2u);
    EXPECT_EQ(toasts->shown[1].first, KeepAwakeWords::toastCopy(KeepAwakeMode::untilOff, 0).title);
    model->keepAwake().choose(KeepAwakeMode::off);
    EXPECT_TRUE(server.record().active.empty());
    // Still the single refusal from the first choice: neither the successful hold nor Off may
    // count as one.
    EXPECT_EQ(refusals, 1);
}

// Needs a real process, because the signal must end the whole app and not just an object within
// the test.
TEST(DesktopSleepPreventerSession, TerminatingTheAppWhileHeldHandsTheCookieBack)
{
    TestInhibitServer server;
    ASSERT_TRUE(server.start());
    QProcess app;
    // Starts this same executable again, with an argument that makes it the child, so no second
    // program has to be built or found.
    app.start(QCoreApplication::applicationFilePath(), { kKeepAwakeChildArgument });
    ASSERT_TRUE(app.waitForStarted());
    QByteArray said;
    ASSERT_TRUE(waitFor(
        [&] {
            // Output may arrive in pieces, so it is gathered up and the whole is searched for the
            // word.
            said += app.readAllStandardOutput();
            return said.contains("held");
        },
        20000));
    // The server confirms the hold before the signal is sent; otherwise an empty record at the end
    // would prove nothing.
    ASSERT_EQ(server.record().active.size(), 1u);

    ::kill(pid_t(app.processId()), SIGTERM);
    ASSERT_TRUE(app.waitForFinished(20000));
    // A process killed by the signal's default action would count as a crash exit. A normal one
    // means the app caught SIGTERM and left by its own way out.
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    const auto record = server.record();
    // The cookie has to be handed back by a call, so it is not enough that the child's bus
    // connection closes.
    EXPECT_EQ(record.returned, record.given);
    EXPECT_TRUE(record.active.empty());
}
