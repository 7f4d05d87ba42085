// What the popover's menu view does with dictation, shortcut recording,
// the notification warning and the water hint as it opens and hides.

#include <gtest/gtest.h>

#include <optional>

#include <QApplication>

#include "QtTestApplication.h"
#include "app/dictation/FieldDictationSession.h"
#include "app/hotkeys/HotkeyController.h"
#include "app/hotkeys/HotkeyRecorder.h"
#include "app/services/AppNotificationCenter.h"
#include "app/services/memory/MemoryAnnouncer.h"
#include "app/services/memory/MemoryNotificationService.h"
#include "app/services/memory/MemoryReminderScheduler.h"
#include "dictation/DictationFakes.h"
#include "platform/memory/InMemoryPreferences.h"
#include "platform/memory/ManualScheduler.h"
#include "ui/popover/PopoverView.h"
#include "ui/popover/ComposerView.h"
#include "ui/popover/HomePage.h"
#include "ui/popover/WaterHintCard.h"
#include "ui/settings/WarningRow.h"
#include "ui/testkit/ShotModel.h"

using namespace bexo;
using bexo::testing::AppScope;

namespace {

// A dictation session over fakes that always grant access and listen.
struct SpeechRig {
    // The clock stands first because members are built in the order they are declared: the
    // scheduler's initialiser below reads it, so moving it down would hand over an empty pointer.
    std::shared_ptr<TestClock> clock = std::make_shared<TestClock>();
    std::shared_ptr<ManualScheduler> scheduler = std::make_shared<ManualScheduler>(clock);
    std::shared_ptr<FakeAudioInput> audio = std::make_shared<FakeAudioInput>();
    std::shared_ptr<FakeSpeechAccess> access = std::make_shared<FakeSpeechAccess>();
    std::shared_ptr<FieldDictationSession> session;
    std::string field = "tea";

    // The session and the tests share the same fakes. The rig keeps the clock, scheduler, audio
    // and access as members so a test can steer them afterwards; the recognizers and assets go
    // straight into the dependencies because no test here touches them.
    SpeechRig()
    {
        FieldDictationSession::Dependencies deps;
        deps.scheduler = scheduler;
        deps.clock = clock;
        deps.access = access;
        deps.recognizers = std::make_shared<FakeRecognizerFactory>();
        deps.assets = std::make_shared<FakeSpeechAssets>();
        deps.audio = audio;
        session = FieldDictationSession::make(deps);
    }
    void begin()
    {
        session->noteFieldPresent();
        // The first callback reads the rig's field through this, so the rig has to stay where it
        // is while the session may still ask. The second throws away the text it is given.
        session->begin([this] { return field; }, [](std::string) {});
    }
    // Takes the session all the way from begun to listening. The checks inside are fatal, which in
    // GoogleTest needs a function returning void and leaves this function alone: the calling test
    // goes on after a failure here.
    void listen()
    {
        begin();
        scheduler->runDue();
        ASSERT_TRUE(audio->runToken);
        // The audio fake does not report its own start. The token left by the run that was just
        // requested is handed back, so the session can tell which run has started.
        session->engineStarted(*audio->runToken);
        ASSERT_TRUE(session->listening());
    }
};

std::vector<std::string> texts(const MemoryAnnouncer& announcer)
{
    // Keeps the order in which things were said and drops the second half of each pair, the
    // priority, so a test can compare plain texts.
    std::vector<std::string> out;
    for (const auto& said : announcer.said) out.push_back(said.first);
    return out;
}

// Widgets of a kind in the view, once the replaced ones are gone.
template <class T> int countOf(const QWidget& view)
{
    // Widgets given to deleteLater stay in the tree until their delete event is handled. Without
    // this flush a page change would leave the old widget counted beside the new one.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The search goes through the whole tree below the view and counts hidden widgets too.
    return static_cast<int>(view.findChildren<T*>().size());
}

// A model past the welcome and the what's-new card.
ShotModel settledModel()
{
    // The flags are set before a view exists, so a view built on the returned model finds them in
    // place when it picks what to show first.
    ShotModel shot = ShotModel::make("test");
    shot.model->onboarding().welcomeSeen = true;
    shot.model->onboarding().newLookWelcomeSeen = true;
    shot.model->onboarding().newLookNoteSeen = true;
    shot.model->onboarding().featuresNoteSeen = true;
    return shot;
}

} // namespace

// Listening is announced from the session's changes, so the view has to exist before listen() is
// called. The second half then hides the popover during a new listen and looks at the session, the
// model and the announcer in turn.
TEST(PopoverHide, TheDictationFlagsReachTheAnnouncementsAndHidingEndsDictation)
{
    AppScope scope;
    ShotModel shot = ShotModel::make("test");
    SpeechRig speech;
    auto announcer = std::make_shared<MemoryAnnouncer>();
    PopoverView::Options options;
    options.speech = speech.session;
    options.announcer = announcer;
    PopoverView view(shot.model, options);

    speech.listen();
    speech.session->noteMissedCatch("test");
    // A miss while listening also ends the listening, which is why the stop is said before the
    // miss.
    EXPECT_EQ(texts(*announcer), (std::vector<std::string> { "Listening", "Stopped listening", "Didn't catch that" }));

    // The popover hides while listening: dictation stops keeping its text,
    // the model gives back the slot it kept for dictation, the notices go.
    speech.listen();
    // A timer is started first so that the idle field is an extra slot beside a running one, the
    // case in which the model has something to give back.
    shot.model->startNew(60);
    shot.model->presentIdleField();
    ASSERT_TRUE(shot.model->dictationSlot());
    // The id is copied now because hiding empties dictationSlot(). With the copy the test can also
    // ask whether the slot itself has left the model.
    const Uuid reserved = *shot.model->dictationSlot();
    // Both notices are raised by hand, so finding them down afterwards can only come from the
    // hide.
    speech.session->showLocaleLine = true;
    speech.session->showListenFailure = true;
    view.popoverWillHide();
    EXPECT_FALSE(speech.session->listening());
    EXPECT_FALSE(shot.model->dictationSlot());
    EXPECT_FALSE(shot.model->slot(reserved));
    EXPECT_FALSE(speech.session->showLocaleLine);
    EXPECT_FALSE(speech.session->showListenFailure);
    // Just the last entry is compared, since the log still holds the three texts from the first
    // round and the second "Listening".
    EXPECT_EQ(texts(*announcer).back(), "Stopped listening");
}

// Starting and listening are treated differently on a hide. A session waiting for the microphone
// answer keeps its state and its reserved slot, because the system prompt itself may be what took
// the popover away; the notice lines are cleared in both cases.
TEST(PopoverHide, DictationThatIsStartingOutlivesTheHideButItsNoticesDoNot)
{
    AppScope scope;
    ShotModel shot = ShotModel::make("test");
    SpeechRig speech;
    // The microphone was never asked for: beginning puts the prompt up.
    speech.access->mic = VoiceAuth::notDetermined;
    int reopened = 0;
    speech.session->reopenIfHidden = [&] { ++reopened; };
    PopoverView::Options options;
    options.speech = speech.session;
    PopoverView view(shot.model, options);

    speech.begin();
    // begin() is used and not listen(): with the answer outstanding the session stays in starting
    // and no audio run has been requested.
    ASSERT_TRUE(speech.session->starting());
    // Dictation reserved an idle slot beside a running timer.
    shot.model->startNew(60);
    shot.model->presentIdleField();
    ASSERT_TRUE(shot.model->dictationSlot());
    const Uuid reserved = *shot.model->dictationSlot();
    speech.session->showAccessLine = true;
    view.popoverWillHide();
    EXPECT_TRUE(speech.session->starting());
    EXPECT_EQ(shot.model->dictationSlot(), reserved);
    EXPECT_TRUE(shot.model->slot(reserved));
    EXPECT_FALSE(speech.session->showAccessLine);
    // Access granted after the hide: the popover comes back and listening
    // goes on.
    speech.access->answerMicrophone(true);
    // The scheduler is a manual one, so work queued by the answer waits until this call. The
    // checks below would come too early without it.
    speech.scheduler->runDue();
    EXPECT_EQ(reopened, 1);
    // One run over the whole test: the hide neither cancelled the start nor led to a second one.
    EXPECT_EQ(speech.audio->count("run"), 1);
}

// No timer runs here, and a model like this opens on the pomodoro page when nothing is going on,
// so the timers page can only come from the session.
TEST(PopoverHide, DictationInProgressOpensTheTimersPage)
{
    AppScope scope;
    ShotModel shot = ShotModel::make("test");
    SpeechRig speech;
    // Listening starts before the view is built, because the opening page is chosen in the
    // constructor.
    speech.listen();
    PopoverView::Options options;
    options.speech = speech.session;
    PopoverView view(shot.model, options);
    EXPECT_EQ(view.state().page, PopoverPage::timers);
}

TEST(PopoverHide, AMenuOpenedWhileListeningHoldsThePreviewAndANewListenDropsTheMiss)
{
    AppScope scope;
    ShotModel shot = settledModel();
    shot.model->onboarding().idleOnce = true;
    // Two manual schedulers are in play. This one belongs to the model and times the spoken
    // preview; the one in the speech rig drives dictation. Advancing the wrong one would leave the
    // preview unsaid. The cast to a reference throws if the model holds another kind.
    auto& scheduler = dynamic_cast<ManualScheduler&>(shot.model->scheduler());
    SpeechRig speech;
    speech.listen();
    auto announcer = std::make_shared<MemoryAnnouncer>();
    PopoverView::Options options;
    options.speech = speech.session;
    options.announcer = announcer;
    PopoverView view(shot.model, options);
    ASSERT_TRUE(view.homePage() && view.homePage()->composer());

    // Listening already when the popover opened: the heard list waits.
    view.setSentencePreview(AnnouncedPreview { false, { { "tea", 180 } } });
    scheduler.advance(1);
    // The empty log shows two things: the preview is held back, and a session that was listening
    // before the view existed is not announced as a new start.
    EXPECT_TRUE(texts(*announcer).empty());

    // Stopped: now it is said. Then a reading failed; the next listen
    // clears that line.
    speech.session->haltKeepingText("test");
    scheduler.advance(1);
    // The 180 seconds of the preview are spoken as 3 minutes. The preview was kept while listening
    // went on, not dropped, so it needs no second setSentencePreview.
    EXPECT_EQ(texts(*announcer), (std::vector<std::string> { "Stopped listening", "Heard: tea, 3 minutes." }));
    view.homePage()->composer()->noteMiss();
    ASSERT_TRUE(view.homePage()->composer()->showsMiss());
    speech.listen();
    // The miss is held in the view's state and shown by the composer, so both are checked:
    // clearing one alone would leave a stale line or a stale flag.
    EXPECT_FALSE(view.state().sentenceMiss);
    EXPECT_FALSE(view.homePage()->composer()->showsMiss());
}

TEST(PopoverHide, HidingEndsARecordingAndGivesTheHotkeysBack)
{
    AppScope scope;
    ShotModel shot = ShotModel::make("test");
    InMemoryPreferences defaults;
    MemoryHotkeys keys;
    AppNotificationCenter notifications;
    auto hotkeys = std::make_shared<HotkeyController>(defaults, keys, notifications);
    // A copy of what was installed before, put back at the end. The holder is shared by the whole
    // process, and the new controller is built on locals of this test.
    const auto saved = HotkeyGlyphs::installed();
    // The options carry no hotkey controller, so the view can reach this one just through the
    // installed holder. It is set before the view is built.
    HotkeyGlyphs::installed() = hotkeys;

    int resumes = 0;
    PopoverView::Options options;
    options.resumeHotkeys = [&] { ++resumes; };
    PopoverView view(shot.model, options);
    HotkeyRecorder* recorder = view.hotkeyRecorder();
    ASSERT_TRUE(recorder);
    recorder->beginRecording(HotkeyAction::open);
    ASSERT_TRUE(hotkeys->suspended());
    // The recorder and the view's recording state are separate. The state is filled by hand, with
    // a shake other than 0, so the checks after the hide show that both were reset.
    view.recording().recordingHotkey = HotkeyAction::open;
    view.recording().hotkeyShake = 6;

    view.popoverWillHide();
    EXPECT_FALSE(recorder->recording());
    EXPECT_FALSE(hotkeys->suspended());
    EXPECT_FALSE(view.recording().recordingHotkey);
    EXPECT_EQ(view.recording().hotkeyShake, 0);
    EXPECT_EQ(resumes, 1);
    // Nothing was recording: nothing to give back.
    view.popoverWillHide();
    // The count stays at 1: resuming is tied to a recording that was really ended, not to the hide
    // itself.
    EXPECT_EQ(resumes, 1);
    HotkeyGlyphs::installed() = saved;
}

TEST(PopoverHide, TheWaterHintShowsOnceAfterAHeldBackReminderAndGoesWithTheHide)
{
    AppScope scope;
    ShotModel shot = ShotModel::make("test");
    auto& reminders = dynamic_cast<MemoryReminderScheduler&>(shot.model->reminders());
    // The flag is raised before the view is built, because the constructor is what takes the hint.
    reminders.waterHint = true;
    PopoverView view(shot.model, {});
    EXPECT_TRUE(view.showsWaterHint());
    EXPECT_EQ(countOf<WaterHintCard>(view), 1);
    // Consuming gives false since the view has already taken the hint; it keeps its own note of
    // showing it.
    EXPECT_FALSE(reminders.consumeWaterHint());
    // It stays above every page but settings.
    view.setPage(PopoverPage::journal);
    EXPECT_EQ(countOf<WaterHintCard>(view), 1);
    view.openSettings();
    EXPECT_EQ(countOf<WaterHintCard>(view), 0);
    // Back to a page that shows the card before hiding. On settings the count is 0 anyway, so
    // hiding from there would prove nothing about the card.
    view.setPage(PopoverPage::timers);
    view.popoverWillHide();
    EXPECT_FALSE(view.showsWaterHint());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(countOf<WaterHintCard>(view), 0);

    // The next opening finds no hint waiting.
    PopoverView again(shot.model, {});
    EXPECT_FALSE(again.showsWaterHint());
}

TEST(PopoverHide, TheNotificationWarningStandsAboveEveryPageButSettings)
{
    AppScope scope;
    ShotModel shot = settledModel();
    // The denial is in place before the view is made, so the row is expected from the first page
    // on.
    dynamic_cast<MemoryNotificationService&>(shot.model->notifications())
        .present(NotificationAuthorization::denied, std::string("Notifications denied."));
    PopoverView view(shot.model, {});
    for (PopoverPage page : { PopoverPage::timers, PopoverPage::pomodoro, PopoverPage::journal }) {
        view.setPage(page);
        // The page number is added to the message, as the same check runs for three pages.
        EXPECT_EQ(countOf<WarningRow>(view), 1) << int(page);
    }
    view.openSettings();
    // The loop below searches the tree directly and not through countOf, so the replaced row has
    // to be flushed here first.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(view.state().page, PopoverPage::settings);
    // The settings page may show its own tile, never the home column's row
    // above it.
    for (const WarningRow* row : view.findChildren<WarningRow*>()) EXPECT_NE(row->parentWidget(), &view);
}
