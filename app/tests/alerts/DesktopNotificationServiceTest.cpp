/*
 * Runs DesktopNotificationService with its bus, scheduler, sound player, preferences and sound
 * library replaced by in-memory ones. A finished timer enters through notifyDone, which may start
 * the alarm loop and may post a banner through the service's center; answers to that banner return
 * as the callbacks the fixture records. Much of this is queued on the ManualScheduler, so tests
 * call runDue before they look at a result, and some look earlier to show that nothing has
 * happened yet. The loop and the banner must not both sound, which is why alarmStarts and
 * suppressSound are often checked side by side.
 */
#include <gtest/gtest.h>

#include "app/alerts/DesktopNotificationService.h"
#include "app/alerts/DoneSound.h"
#include "app/services/memory/MemorySoundPlayer.h"
#include "core/foundation/Log.h"
#include "core/text/TextLookup.h"
#include "platform/memory/InMemoryPreferences.h"
#include "platform/memory/ManualScheduler.h"
#include "platform/memory/MemoryNotificationBus.h"
#include "platform/memory/MemorySoundLibrary.h"

using namespace bexo;

namespace {

// The same text appears in the expected banner identifiers, which are "vesk.done." followed by the
// timer's id.
const Uuid kTimer = *Uuid::fromText("E621E1F8-C36C-495A-93FC-0C247A3E6E5F");

struct DesktopNotificationServiceTest : ::testing::Test {
    std::shared_ptr<TestClock> clock = std::make_shared<TestClock>(Instant::sinceReferenceDate(700000000));
    std::shared_ptr<ManualScheduler> scheduler = std::make_shared<ManualScheduler>(clock);
    std::shared_ptr<MemoryNotificationBus> bus = std::make_shared<MemoryNotificationBus>();
    std::shared_ptr<MemorySoundPlayer> sound = std::make_shared<MemorySoundPlayer>();
    std::shared_ptr<InMemoryPreferences> prefs = std::make_shared<InMemoryPreferences>();
    std::shared_ptr<MemorySoundLibrary> sounds = std::make_shared<MemorySoundLibrary>();
    // Read through the lambda whenever the service asks, so a test can move the app to the front
    // or back after the service is built.
    bool inFront = false;
    // Declared after the collaborators because its initialiser copies their pointers. It is a
    // unique_ptr so that a test can destroy the service while an answer is still outstanding.
    std::unique_ptr<DesktopNotificationService> service = std::make_unique<DesktopNotificationService>(
        DesktopNotificationService::Dependencies { bus, scheduler, sound, prefs, sounds, [this] { return inFront; } });
    // Optional, because a click can arrive without a usable timer id; that call is recorded as
    // nullopt.
    std::vector<std::optional<Uuid>> dismissed;
    std::vector<std::optional<Uuid>> opened;
    std::vector<std::pair<std::string, Uuid>> answered;
    std::vector<std::string> logged;
    Log::Sink previousSink;

    // The log sink is shared by the whole process, so the one in place is kept here and put back
    // by the destructor.
    DesktopNotificationServiceTest()
    {
        service->onDismissAlarm = [this](std::optional<Uuid> id) { dismissed.push_back(id); };
        service->onOpenTimer = [this](std::optional<Uuid> id) { opened.push_back(id); };
        service->onFiveMore = [this](const Uuid& id) { answered.emplace_back("five more", id); };
        service->onStartPhase = [this](const Uuid& id) { answered.emplace_back("start", id); };
        service->onSkipPhase = [this](const Uuid& id) { answered.emplace_back("skip", id); };
        previousSink = Log::setSink([this](LogLevel, std::string_view, std::string_view m) { logged.emplace_back(m); });
    }
    // The sink writes into this fixture's vector. Left installed, it would write into a destroyed
    // object when a later test logs.
    ~DesktopNotificationServiceTest() override { Log::setSink(previousSink); }

    // startsAlarmOnFinish is set before notifyDone, which decides about the ringing. runDue then
    // carries the queued post to the bus, so the banner can be inspected on return.
    void finish(const std::string& title, bool startsAlarm, bool postsBanner = true)
    {
        service->startsAlarmOnFinish = startsAlarm;
        service->notifyDone(title, kTimer, postsBanner);
        scheduler->runDue();
    }
    // The lowest id on screen, or 0 when nothing is shown.
    std::uint32_t shownID() const { return bus->shown.empty() ? 0 : bus->shown.begin()->first; }
};

} // namespace

TEST_F(DesktopNotificationServiceTest, AFinishRingsAndPostsTheTimesUpBanner)
{
    service->bootstrap(false);
    finish("Tea", true);
    EXPECT_EQ(sound->alarmStarts, 1);
    EXPECT_FALSE(sound->lastRestart);
    EXPECT_TRUE(sound->bannerMayStartAlarm);

    ASSERT_EQ(bus->sent.size(), 1u);
    const NotificationMessage& m = bus->sent[0];
    EXPECT_EQ(m.summary, "Tea");
    // Its own Stop button is there: the body does not send the user elsewhere.
    EXPECT_EQ(m.body, "Time's up.");
    const std::vector<std::pair<std::string, std::string>> actions { { "default", "Open Bexo" }, { "vesk.stop", "Stop" },
        { "vesk.fiveMore", "+5 min" } };
    EXPECT_EQ(m.actions, actions);
    EXPECT_EQ(m.urgency, 2);
    // The loop already rings, so the banner is silent.
    EXPECT_TRUE(m.suppressSound);
    // The identifier is built from the timer alone, not from the title or the finish, so a later
    // banner of the same timer replaces this one.
    EXPECT_EQ(service->center().deliveredIdentifiers(),
        std::vector<std::string> { "vesk.done.E621E1F8-C36C-495A-93FC-0C247A3E6E5F" });

    // The click on the banner is named in the app's language (dunst lists it).
    const TextLanguage saved = TextTables::currentLanguage();
    TextTables::setCurrentLanguage(TextLanguage::spanish);
    service->bootstrap(false);
    finish("Tea", true);
    // Set back before the assertions: a failing ASSERT returns from the test at once and would
    // leave the tests after it in Spanish.
    TextTables::setCurrentLanguage(saved);
    ASSERT_FALSE(bus->sent.empty());
    ASSERT_FALSE(bus->sent.back().actions.empty());
    EXPECT_EQ(bus->sent.back().actions.front(), std::make_pair(std::string("default"), std::string("Abrir Bexo")));
}

TEST_F(DesktopNotificationServiceTest, TitlesAndSoundsOfTheBanner)
{
    const struct {
        const char* title;
        const char* shown;
    } titles[] = { { " \n\t ", "Bexo" }, { "", "Bexo" }, { "  Tea  ", "  Tea  " } };
    // A title of nothing but whitespace counts as empty and becomes the app's name. Any other
    // title keeps its outer spaces: "  Tea  " is not trimmed.
    for (const auto& c : titles) EXPECT_EQ(DesktopNotificationService::bannerTitle(c.title), c.shown);

    // A quiet finish: the banner plays the chosen sound itself.
    DoneSounds::setCurrent(*prefs, FinishSound::tug);
    finish("Tea", false);
    EXPECT_EQ(sound->alarmStarts, 0);
    // A quiet finish also withdraws the leave to ring, so that showing its banner later cannot
    // start the loop.
    EXPECT_FALSE(sound->bannerMayStartAlarm);
    EXPECT_EQ(bus->sent.back().soundFile, "/sounds/Tug.wav");
    EXPECT_FALSE(bus->sent.back().suppressSound);

    // Off: a banner without sound.
    DoneSounds::setCurrent(*prefs, FinishSound::off);
    finish("Tea", false);
    // Off needs both: no file to play, and a request that the server does not play a sound of its
    // own.
    EXPECT_EQ(bus->sent.back().soundFile, std::nullopt);
    EXPECT_TRUE(bus->sent.back().suppressSound);
}

TEST_F(DesktopNotificationServiceTest, InFrontTheAppsOwnAlarmIsTheOnlySound)
{
    // A held-back banner posted while the app is in front, after a finish
    // that was to ring: the loop starts and the banner stays silent.
    inFront = true;
    // Called directly, without notifyDone, so the alarm start counted below comes from posting the
    // banner while the app is in front.
    service->postBanner("Tea", kTimer);
    scheduler->runDue();
    EXPECT_EQ(sound->alarmStarts, 1);
    ASSERT_EQ(bus->sent.size(), 1u);
    EXPECT_TRUE(bus->sent[0].suppressSound);
    // The completion may be null when the caller does not need the outcome.
    service->postWaterNudge("Drink", nullptr);
    scheduler->runDue();
    EXPECT_TRUE(bus->sent.back().suppressSound);

    // In the background the same banner plays its sound and starts nothing.
    sound->stopAlarm();
    inFront = false;
    service->postBanner("Tea", kTimer);
    scheduler->runDue();
    // Still the one start from the first half; the background post added none.
    EXPECT_EQ(sound->alarmStarts, 1);
    // Nothing was chosen in the preferences here, so this is the sound used by default.
    EXPECT_EQ(bus->sent.back().soundFile, "/sounds/Pulse.wav");
}

TEST_F(DesktopNotificationServiceTest, TwoFinishesOfOneTimerLeaveOneBanner)
{
    finish("Tea", true);
    finish("Tea again", true);
    ASSERT_EQ(bus->shown.size(), 1u);
    // Both finishes share one identifier, so the second title takes over the first banner.
    EXPECT_EQ(bus->shown.begin()->second.summary, "Tea again");
    EXPECT_EQ(service->center().deliveredIdentifiers().size(), 1u);
}

TEST_F(DesktopNotificationServiceTest, BannersOffStillRingsButPostsNothing)
{
    service->bannersEnabled = false;
    finish("Tea", true);
    // bannersEnabled governs banners alone. The alarm must still ring, or a finish would pass
    // unnoticed.
    EXPECT_EQ(sound->alarmStarts, 1);
    EXPECT_TRUE(bus->sent.empty());

    std::vector<std::pair<bool, bool>> outcomes;
    // The two flags are posted and denied. Both false means the user's own switch kept it quiet,
    // which differs from a server that refused or was missing: that gives false and true.
    service->postWaterNudge("Drink", [&](bool posted, bool denied) { outcomes.emplace_back(posted, denied); });
    EXPECT_TRUE(outcomes.empty()); // on the main queue
    scheduler->runDue();
    EXPECT_EQ(outcomes, (std::vector<std::pair<bool, bool>> { { false, false } }));

    // A Pomodoro phase posts no banner either.
    service->bannersEnabled = true;
    // Banners are on again, so it is the last argument alone that holds this one back.
    finish("Focus", false, false);
    EXPECT_TRUE(bus->sent.empty());
}

TEST_F(DesktopNotificationServiceTest, AFailedDeliveryWarnsAndRingsInstead)
{
    bus->failure = "Too many notifications";
    sound->bannerMayStartAlarm = false;
    service->startsAlarmOnFinish = true;
    // The loop did not start on its own (the sound is off for the app).
    service->notifyDone("Tea", kTimer, true);
    // Silences whatever notifyDone started, so that the loop is not running when the failure
    // arrives.
    sound->stopAlarm();
    // Counted before runDue, so the one start added afterwards can only be the ring that stands in
    // for the lost banner.
    const int starts = sound->alarmStarts;
    scheduler->runDue();
    EXPECT_EQ(service->warning(), "Couldn’t deliver notification: Too many notifications. The timer still ran.");
    EXPECT_EQ(sound->alarmStarts, starts + 1);
    // The log gets its own shorter wording next to the sentence shown to the user.
    EXPECT_NE(std::find(logged.begin(), logged.end(), "Deliver failed: Too many notifications"), logged.end());

    // A reload that finds the server keeps the delivery warning.
    bus->failure.clear();
    // Finding the server again proves only that banners can be shown now. The lost one stays lost,
    // so its warning must outlive the reload.
    service->refresh();
    EXPECT_EQ(service->status(), NotificationAuthorization::authorized);
    EXPECT_TRUE(service->warning().has_value());

    // The row reads in the app's language, with the server's own reason.
    const TextLanguage saved = TextTables::currentLanguage();
    TextTables::setCurrentLanguage(TextLanguage::spanish);
    bus->failure = "Too many notifications";
    service->postBanner("Tea", kTimer);
    // The failure is handled in here, so Spanish must still be set. The warning is stored as
    // finished text, which is why it reads the same after the language is switched back.
    scheduler->runDue();
    TextTables::setCurrentLanguage(saved);
    EXPECT_EQ(service->warning(),
        "No se pudo entregar la notificación: Too many notifications. El temporizador siguió su curso.");
}

TEST_F(DesktopNotificationServiceTest, ANoticeTheServerDoesNotTakeIsTheWarningRow)
{
    service->bootstrap(false);
    service->postNotice("vesk.journal.setAside", "1 journal entry could not be read and was kept aside in /j.");
    scheduler->runDue();
    // A notice that the server accepted leaves the warning row empty.
    EXPECT_EQ(service->warning(), std::nullopt);

    // Two ways to lose a notice, a server that refuses and no server at all, must end in the same
    // warning.
    for (const bool serverRuns : { true, false }) {
        SCOPED_TRACE(serverRuns ? "the server refuses" : "no server");
        bus->running = serverRuns;
        bus->failure = serverRuns ? "Too many notifications" : "";
        service->postNotice("vesk.journal.setAside", "2 journal entries could not be read and were kept aside in /j.");
        scheduler->runDue();
        // The notice's own text becomes the warning, without the "Couldn’t deliver" wording, since
        // the user has not seen that text anywhere else.
        EXPECT_EQ(service->warning(), "2 journal entries could not be read and were kept aside in /j.");
        // Still there when the server answers again and the status is read.
        bus->running = true;
        bus->failure.clear();
        service->refresh();
        scheduler->runDue();
        EXPECT_EQ(service->warning(), "2 journal entries could not be read and were kept aside in /j.");
        // A permission warning takes the row over from the notice.
        service->failLoud("denied");
        EXPECT_EQ(service->warning(), DesktopNotificationService::kDeniedWarning);
        service->refresh();
        scheduler->runDue();
        // Unlike the notice, a permission warning is cleared by a refresh that finds the server,
        // and the notice does not come back. This also leaves the row empty for the next round of
        // the loop.
        EXPECT_EQ(service->warning(), std::nullopt);
    }
}

TEST_F(DesktopNotificationServiceTest, NoServerMeansNotDeterminedAndAskingWarns)
{
    bus->running = false;
    int done = 0;
    service->reloadStatus([&] { ++done; });
    // The bus answers at once, so the completion has already run without runDue.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(service->status(), NotificationAuthorization::notDetermined);
    // Merely reading the status warns of nothing, even with no server.
    EXPECT_EQ(service->warning(), std::nullopt);

    // True makes bootstrap ask for permission as well, and a request that finds no server does
    // warn.
    service->bootstrap(true);
    EXPECT_EQ(service->warning(), DesktopNotificationService::kDeniedWarning);
    EXPECT_NE(std::find(logged.begin(), logged.end(),
                  "Notification permission failed (denied). Timer still runs with no banner."),
        logged.end());

    // The server comes: the permission warning clears.
    bus->running = true;
    // Asking again with the server present removes the permission warning. The completion may be
    // null.
    service->requestPermission(nullptr);
    EXPECT_EQ(service->status(), NotificationAuthorization::authorized);
    EXPECT_EQ(service->warning(), std::nullopt);
}

TEST_F(DesktopNotificationServiceTest, StopSilencesTheTimerAClickOpensItOthersDoNothing)
{
    finish("Tea", true);
    const std::uint32_t id = shownID();

    bus->invoke(id, "vesk.stop", ":1.99"); // a foreign sender
    bus->invoke(id + 7, "vesk.stop"); // an id we never posted
    // The sender and id are right, but this action is not one the service offers.
    bus->invoke(id, "dismiss");
    scheduler->runDue();
    EXPECT_TRUE(dismissed.empty());

    bus->invoke(id, "vesk.stop");
    EXPECT_TRUE(dismissed.empty()); // queued on the main queue
    scheduler->runDue();
    bus->invoke(id, "default");
    bus->invoke(id, "vesk.fiveMore");
    scheduler->runDue();
    // Each answer reaches one callback: Stop dismisses, the click on the banner opens, and "+5
    // min" asks for more time. The banner stays known between clicks because the bus has not
    // reported it closed.
    EXPECT_EQ(dismissed, (std::vector<std::optional<Uuid>> { kTimer }));
    EXPECT_EQ(opened, (std::vector<std::optional<Uuid>> { kTimer }));
    EXPECT_EQ(answered, (std::vector<std::pair<std::string, Uuid>> { { "five more", kTimer } }));
}

TEST_F(DesktopNotificationServiceTest, AClickWithoutATimerInItsPayloadDismissesNone)
{
    // Feeds didReceive directly, since the service's own banners do carry a timer id. Of the four
    // clicks two have an effect: the bare one opens with nullopt, and Stop with an unreadable id
    // dismisses with nullopt. The water click opens nothing, and Skip is dropped because its
    // callback needs a real id.
    NotificationResponse bare { "default", {} };
    service->didReceive(bare);
    NotificationResponse garbled { "vesk.stop", {} };
    garbled.request.userInfo = Json { { "vesk.timerID", "not-an-id" } };
    service->didReceive(garbled);
    NotificationResponse water { "default", {} };
    water.request.userInfo = Json { { "vesk.water", true } };
    service->didReceive(water);
    NotificationResponse skip { "vesk.skip", {} };
    service->didReceive(skip);
    scheduler->runDue();
    EXPECT_EQ(dismissed, (std::vector<std::optional<Uuid>> { std::nullopt }));
    EXPECT_EQ(opened, (std::vector<std::optional<Uuid>> { std::nullopt }));
    EXPECT_TRUE(answered.empty());
}

TEST_F(DesktopNotificationServiceTest, CleanUpsRemoveStaleLegacyAndOneTimersBanners)
{
    auto& center = service->center();
    const std::string live = "vesk.done.AAAAAAAA-AAAA-4AAA-8AAA-AAAAAAAAAAAA";
    const std::string gone = "vesk.done.BBBBBBBB-BBBB-4BBB-8BBB-BBBBBBBBBBBB";
    // The ten-minute delay keeps all five in the pending list; nothing reaches the bus yet.
    for (const std::string& id :
        { live, gone, std::string("bexo.phase.pulse.1"), std::string("vesk.water.nudge"), std::string("bexo.stack.3") })
        center.add(NotificationRequest { .identifier = id }, 600);

    // clearStale takes the ids of timers that still exist, without the prefix: substr(10) cuts the
    // ten characters of "vesk.done.".
    service->clearStale({ live.substr(10) });
    // The done banner of the timer not listed and the old phase pulse are gone. The water nudge
    // belongs to no timer and must survive, and "bexo.stack.3" is left to removeLegacyTimerNotes.
    EXPECT_EQ(center.pendingIdentifiers(), (std::vector<std::string> { live, "vesk.water.nudge", "bexo.stack.3" }));

    // These two have no delay, so they are shown at once. The legacy clean-up has to cover
    // delivered banners as well as pending ones.
    center.add(NotificationRequest { .identifier = "bexo.phase" });
    center.add(NotificationRequest { .identifier = "E621E1F8-C36C-495A-93FC-0C247A3E6E5F-12" });
    service->removeLegacyTimerNotes();
    EXPECT_EQ(center.pendingIdentifiers(), (std::vector<std::string> { live, "vesk.water.nudge" }));
    EXPECT_TRUE(center.deliveredIdentifiers().empty());
    // The two that were on screen. Dropping a pending request sends no close, as the server never
    // saw it.
    EXPECT_EQ(bus->closed.size(), 2u);

    // Stopping a timer removes its banner, shown or waiting.
    finish("Tea", true);
    service->removeDelivered(kTimer);
    EXPECT_TRUE(center.deliveredIdentifiers().empty());
    EXPECT_TRUE(bus->shown.empty());

    // Goes beyond delivered banners: the live timer's request and the water nudge were still
    // pending until here.
    service->removeAllNotifications();
    EXPECT_TRUE(center.pendingIdentifiers().empty());
}

TEST_F(DesktopNotificationServiceTest, BootstrapClearsWhatIsShownAndReadsTheStatus)
{
    finish("Tea", true);
    ASSERT_EQ(bus->shown.size(), 1u);
    // Banners left on screen are cleared even though false means that permission is not asked for;
    // the status is read either way.
    service->bootstrap(false);
    EXPECT_TRUE(bus->shown.empty());
    EXPECT_EQ(service->status(), NotificationAuthorization::authorized);
}

TEST_F(DesktopNotificationServiceTest, ForegroundPresentationFollowsTheTable)
{
    NotificationPresentation got;
    // Returns the last answer given, so it relies on willPresent calling its handler before it
    // returns.
    auto present = [&](const Json& payload) {
        service->willPresent(payload, [&](NotificationPresentation p) { got = p; });
        return got;
    };
    const NotificationPresentation shown { true, true };
    const NotificationPresentation hidden {};

    service->center().add(NotificationRequest { .identifier = "phase-7" }, 60);
    // phase-7 is a request the center holds, and it is hidden; phase-8 below is unknown to the
    // center and is shown.
    EXPECT_EQ(present(Json { { "bexo", { { "id", "phase-7" } } } }), hidden);
    EXPECT_EQ(present(Json { { "bexo.id", "phase-8" } }), shown);
    EXPECT_EQ(present(Json { { "vesk.water", true } }), shown);
    EXPECT_EQ(sound->alarmStarts, 0);

    // A time's-up banner starts the loop only when a finish may ring.
    sound->bannerMayStartAlarm = false;
    // The banner is shown whether or not the loop may start; the two decisions are separate.
    EXPECT_EQ(present(Json { { "vesk.timerID", kTimer.text() } }), shown);
    EXPECT_EQ(sound->alarmStarts, 0);
    sound->bannerMayStartAlarm = true;
    present(Json { { "vesk.timerID", kTimer.text() } });
    EXPECT_EQ(sound->alarmStarts, 1);
    present(Json { { "vesk.timerID", kTimer.text() } }); // already ringing
    EXPECT_EQ(sound->alarmStarts, 1);
    sound->stopAlarm();
    DoneSounds::setCurrent(*prefs, FinishSound::off);
    present(Json::object());
    // The count of 1 is from the earlier start: with the finish sound off, presenting a banner
    // does not begin the loop.
    EXPECT_EQ(sound->alarmStarts, 1);

    service->bannersEnabled = false;
    // The same payload was shown above; the user's switch overrides the table.
    EXPECT_EQ(present(Json { { "vesk.water", true } }), hidden);
}

TEST_F(DesktopNotificationServiceTest, TheWaterNudgeReportsItsOutcomeOnce)
{
    std::vector<std::pair<bool, bool>> outcomes;
    // Posts and drains the queue in one go, so each outcome is recorded before the next nudge
    // starts.
    auto nudge = [&] {
        service->postWaterNudge("Time for water", [&](bool p, bool d) { outcomes.emplace_back(p, d); });
        scheduler->runDue();
    };
    nudge();
    ASSERT_EQ(bus->sent.size(), 1u);
    EXPECT_EQ(bus->sent[0].summary, "Bexo");
    EXPECT_EQ(bus->sent[0].body, "Time for water");
    EXPECT_TRUE(bus->sent[0].actions.empty());
    EXPECT_FALSE(bus->sent[0].suppressSound);
    // A replacement counts as posted too, which is why the outcomes begin with two equal pairs.
    nudge(); // replaces the first
    EXPECT_EQ(bus->shown.size(), 1u);

    bus->failure = "full";
    nudge();
    bus->failure.clear();
    bus->running = false;
    nudge();
    // Neither a refusal nor a missing server goes unsaid: both are the
    // home page's "stayed quiet" hint.
    EXPECT_EQ(outcomes,
        (std::vector<std::pair<bool, bool>> { { true, false }, { true, false }, { false, true }, { false, true } }));
    EXPECT_NE(std::find(logged.begin(), logged.end(), "Water reminder failed: full"), logged.end());
    EXPECT_NE(std::find(logged.begin(), logged.end(), "Water reminder not posted (0)."), logged.end());

    // A service gone before the answer never calls back.
    bus->running = true;
    bus->answersAtOnce = false;
    service->postWaterNudge("late", [&](bool p, bool d) { outcomes.emplace_back(p, d); });
    // The post is still waiting for the bus when the service goes. The answer released below must
    // not reach the destroyed object, and the count stays at the four outcomes from before.
    service.reset();
    bus->answerHeld();
    scheduler->runDue();
    EXPECT_EQ(outcomes.size(), 4u);
}

TEST_F(DesktopNotificationServiceTest, APhaseEndReplacesTheTimersBannerWithItsTextsAndButtons)
{
    service->bootstrap(false);
    using B = PomodoroPhaseNotice::Buttons;
    // Both start cases use the same "vesk.startPhase" key and differ only in the label, so the
    // click handler need not know which phase comes next. Even with no buttons the "default" click
    // remains.
    const struct {
        B buttons;
        std::vector<std::pair<std::string, std::string>> actions;
    } cases[] = {
        { B::startBreak, { { "default", "Open Bexo" }, { "vesk.startPhase", "Start break" }, { "vesk.skip", "Skip" } } },
        { B::startFocus, { { "default", "Open Bexo" }, { "vesk.startPhase", "Start focus" }, { "vesk.skip", "Skip" } } },
        { B::skip, { { "default", "Open Bexo" }, { "vesk.skip", "Skip" } } },
        { B::none, { { "default", "Open Bexo" } } },
    };
    // Zero marks that no case has posted yet; the first pass stores the real id that the later
    // ones must replace.
    std::uint32_t first = 0;
    for (const auto& c : cases) {
        const std::size_t before = bus->sent.size();
        service->notifyPhase(kTimer, PomodoroPhaseNotice { "Focus done. Break: 5 min.", "Body", c.buttons });
        scheduler->runDue();
        ASSERT_EQ(bus->sent.size(), before + 1);
        const NotificationMessage& m = bus->sent.back();
        EXPECT_EQ(m.summary, "Focus done. Break: 5 min.");
        EXPECT_EQ(m.body, "Body");
        EXPECT_EQ(m.actions, c.actions);
        EXPECT_TRUE(m.suppressSound) << "the phase's pulse is its sound";
        // One banner per timer, replaced in place rather than stacked.
        if (first == 0)
            first = shownID();
        else
            EXPECT_EQ(m.replacesID, first);
        EXPECT_EQ(bus->shown.size(), 1u);
    }

    // The first id still works after three replacements. The last case offered no buttons, yet the
    // clicks are routed, because the action's key decides and not the buttons last sent.
    bus->invoke(first, "vesk.startPhase");
    bus->invoke(first, "vesk.skip");
    bus->invoke(first, "default");
    scheduler->runDue();
    EXPECT_EQ(answered, (std::vector<std::pair<std::string, Uuid>> { { "start", kTimer }, { "skip", kTimer } }));
    EXPECT_EQ(opened, (std::vector<std::optional<Uuid>> { kTimer }));
    // Neither starting, skipping nor opening a phase counts as stopping the alarm.
    EXPECT_TRUE(dismissed.empty());

    // The user's switch holds back phase banners as it does the time's-up ones.
    service->bannersEnabled = false;
    const std::size_t sent = bus->sent.size();
    service->notifyPhase(kTimer, PomodoroPhaseNotice { "Pomodoro set done.", "", B::none });
    scheduler->runDue();
    EXPECT_EQ(bus->sent.size(), sent);
}
