/*
 * Drives a dictation session through fakes and a clock that moves only when a test moves it.
 * Beginning queues the capture for the next turn, the fake input records a token, and the test
 * returns it as the engine's start; after that, texts, errors and speech notes go straight into
 * the session. Results carry a generation number, and halting moves it on, which is how late ones
 * are recognized. A stop either leaves the text in the field, hands it to the silence handler, or
 * gives it to a waiting Return, and the tests tell these apart by `fieldGot`, `committed` and the
 * Return callback.
 */
#include "app/dictation/FieldDictationSession.h"

#include <gtest/gtest.h>

#include "DictationFakes.h"
#include "app/services/AppNotificationCenter.h"
#include "core/foundation/Log.h"
#include "platform/memory/ManualScheduler.h"
#include "platform/memory/MemorySystemEvents.h"

namespace bexo {
namespace {

struct DictationRig {
    std::shared_ptr<TestClock> clock = std::make_shared<TestClock>();
    // Shares the clock, so advancing the scheduler also moves the time the session reads.
    std::shared_ptr<ManualScheduler> scheduler = std::make_shared<ManualScheduler>(clock);
    std::shared_ptr<FakeSpeechAccess> access = std::make_shared<FakeSpeechAccess>();
    std::shared_ptr<FakeRecognizerFactory> recognizers = std::make_shared<FakeRecognizerFactory>();
    std::shared_ptr<FakeSpeechAssets> assets = std::make_shared<FakeSpeechAssets>();
    std::shared_ptr<FakeAudioInput> audio = std::make_shared<FakeAudioInput>();
    std::shared_ptr<FakeSettingsOpener> settings = std::make_shared<FakeSettingsOpener>();
    AppNotificationCenter notifications;
    MemorySystemEvents events;
    std::string language = "en";
    int shortcutClears = 0;
    std::vector<std::string> lines;
    // The sink is global, so each rig puts back the one it found. Where two rigs live in one test,
    // the newer receives the lines of both until it is destroyed.
    Log::Sink oldSink;

    // The field: its text, or gone.
    std::string fieldText = "old";
    std::vector<std::string> fieldGot;
    std::vector<std::string> committed;
    // Declared last and so destroyed first: the session was given raw pointers to `notifications`
    // and `events`, which have to outlive it.
    std::shared_ptr<FieldDictationSession> dictation;

    explicit DictationRig(std::function<void(DictationRig&)> setup = {})
    {
        oldSink = Log::setSink([this](LogLevel, std::string_view category, std::string_view message) {
            lines.push_back(std::string(category) + ": " + std::string(message));
        });
        // Runs before the session is made, because the session already looks at languages and
        // recognizers while it is constructed; showsMic is settled by then.
        if (setup) setup(*this);
        FieldDictationSession::Dependencies deps;
        deps.scheduler = scheduler;
        deps.clock = clock;
        deps.access = access;
        deps.recognizers = recognizers;
        deps.assets = assets;
        deps.audio = audio;
        deps.settings = settings;
        deps.preferredLanguages = [this] { return std::vector<std::string> { language }; };
        deps.clearDictateHotkey = [this] { ++shortcutClears; };
        deps.notifications = &notifications;
        deps.events = &events;
        dictation = FieldDictationSession::make(deps);
        // Receives text only from stops that hand it over, so an empty `committed` means that the
        // text was merely kept.
        dictation->setSilenceStop([this](std::string text) { committed.push_back(text); });
    }
    // The sink captures `this`. Restoring the old one here, before any member is destroyed, keeps
    // later lines away from a dead `lines`.
    ~DictationRig() { Log::setSink(oldSink); }

    void begin()
    {
        // Presence is tracked apart from begin(). Noting it here also undoes an earlier
        // noteFieldGone, so the same helper serves for a field that comes back.
        dictation->noteFieldPresent();
        dictation->begin([this] { return fieldText; }, [this](std::string text) { fieldGot.push_back(text); });
    }
    // Begins and lets the engine start.
    void listen()
    {
        begin();
        scheduler->runDue();
        // A failed assertion in a helper leaves only the helper, so the test goes on; the check
        // still keeps the next line from reading an empty optional.
        ASSERT_TRUE(audio->runToken);
        dictation->engineStarted(*audio->runToken);
        ASSERT_TRUE(dictation->listening());
    }
    void hear(const std::string& text, bool final = false)
    {
        // Uses the current generation, so the text counts as fresh. Tests of stale results keep an
        // older number and call takeText themselves.
        dictation->takeText(dictation->generation(), text, final);
    }
    // A line that begins so (voice lines go on with the locale facts).
    bool logged(const std::string& line) const
    {
        // rfind with position 0 can match only at the start of the line, which makes it a prefix
        // test.
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(line, 0) == 0; });
    }
    int noticesShown() const
    {
        // Each flag adds 0 or 1, so a sum of 1 means that exactly one notice is up.
        return dictation->showAccessLine + dictation->showListenFailure + dictation->showLocaleLine
            + dictation->showDownloadLine + dictation->showDictationOff;
    }
};

TEST(FieldDictationSessionTest, BeginStartsTheCaptureOnTheNextTurnNeverInsideBegin)
{
    DictationRig rig;
    rig.begin();
    EXPECT_EQ(rig.audio->count("run"), 0);
    rig.scheduler->runDue();
    EXPECT_EQ(rig.audio->count("run"), 1);
    EXPECT_EQ(rig.dictation->baselineText(), "old");
    // Before any words, what was last heard is the field's own text, so a stop at this point gives
    // back "old" and not an empty string.
    EXPECT_EQ(rig.dictation->lastHeard(), "old");
}

TEST(FieldDictationSessionTest, BeginWhileListeningStartingOrAskingChangesNothing)
{
    DictationRig listening;
    listening.listen();
    int session = listening.dictation->session();
    listening.begin();
    // A restarted session would have a new number, so an equal one shows that the second begin was
    // ignored.
    EXPECT_EQ(listening.dictation->session(), session);

    DictationRig asking([](DictationRig& r) { r.access->mic = VoiceAuth::notDetermined; });
    asking.begin();
    EXPECT_TRUE(asking.dictation->starting());
    EXPECT_TRUE(asking.dictation->permissionIntent().active);
    session = asking.dictation->session();
    asking.begin();
    EXPECT_EQ(asking.dictation->session(), session);
    // A single entry: the second begin did not put up the prompt again.
    EXPECT_EQ(asking.access->asked, std::vector<std::string> { "microphone" });
}

TEST(FieldDictationSessionTest, AccessGrantedAfterTheFieldLeftArmsListeningAndReopens)
{
    // The microphone is already authorized, so speech is the only question asked.
    DictationRig rig([](DictationRig& r) { r.access->speechState = VoiceAuth::notDetermined; });
    int reopened = 0;
    rig.dictation->reopenIfHidden = [&] { ++reopened; };
    rig.begin();
    EXPECT_EQ(rig.access->asked, std::vector<std::string> { "speech" });
    // The popover closes while the prompt is up: no stop.
    rig.notifications.post(AppNotificationNames::popoverWillHide);
    EXPECT_TRUE(rig.dictation->starting());
    // The field is gone when the answer comes, so there is nowhere to put the words yet. The
    // session keeps the wish to listen and asks for the field to be reopened.
    rig.dictation->noteFieldGone("view disappear");

    rig.access->answerSpeech(VoiceAuth::authorized);
    rig.scheduler->runDue();
    EXPECT_EQ(reopened, 1);
    EXPECT_FALSE(rig.dictation->starting());
    EXPECT_TRUE(rig.dictation->wantsListen());
    // Armed is not capturing: no audio runs until a field begins again.
    EXPECT_EQ(rig.audio->count("run"), 0);

    // The field is back and begins again.
    rig.begin();
    rig.scheduler->runDue();
    EXPECT_EQ(rig.audio->count("run"), 1);
}

TEST(FieldDictationSessionTest, GrantedAfterPromptsShowsTheFieldItsTextOnce)
{
    DictationRig rig([](DictationRig& r) { r.access->speechState = VoiceAuth::notDetermined; });
    rig.begin();
    rig.access->answerSpeech(VoiceAuth::authorized);
    rig.scheduler->runDue();
    // Without prompts the field is sent nothing before the first words. After them it gets its
    // starting text back, once, before the capture runs.
    EXPECT_EQ(rig.fieldGot, std::vector<std::string> { "old" });
    EXPECT_EQ(rig.audio->count("run"), 1);
}

TEST(FieldDictationSessionTest, RefusalShowsTheAccessNoticeAndClearsTheHotkey)
{
    // Both are undetermined, so the test also shows the order: the microphone is asked first, and
    // its refusal ends the questions.
    DictationRig rig([](DictationRig& r) { r.access->mic = VoiceAuth::notDetermined; r.access->speechState = VoiceAuth::notDetermined; });
    rig.begin();
    rig.access->answerMicrophone(false);
    rig.scheduler->runDue();
    // Speech is not asked after the microphone was refused.
    EXPECT_EQ(rig.access->asked, std::vector<std::string> { "microphone" });
    EXPECT_EQ(rig.shortcutClears, 1);
    EXPECT_TRUE(rig.dictation->denied);
    EXPECT_TRUE(rig.dictation->showAccessLine);
    // The microphone was refused while speech is still undetermined, so only the first flag is
    // set.
    EXPECT_EQ(rig.dictation->accessNotice, (VoiceBlock { VoiceBlock::Kind::denied, true, false }));
    EXPECT_FALSE(rig.dictation->starting());
    EXPECT_EQ(rig.audio->count("run"), 0);
}

TEST(FieldDictationSessionTest, ReturnDeliversExactlyOnce)
{
    // A final result replaces the heard text, an error releases what was heard so far, and with
    // neither the wait ends by itself after 2.0 s.
    enum class Then { finalAt03, errorAt03, nothing };
    struct Case {
        Then then;
        double at;
        std::string delivered;
    } cases[] = {
        { Then::finalAt03, 0.3, "tea 3 min" },
        { Then::errorAt03, 0.3, "tea" },
        { Then::nothing, 2.0, "tea" },
    };
    for (const auto& c : cases) {
        DictationRig rig;
        rig.listen();
        rig.hear("tea");
        std::vector<std::pair<double, std::string>> got;
        const Instant start = rig.clock->now();
        // Stores the delay along with the text, so the table can check when the delivery came as
        // well as what it held.
        rig.dictation->stopForReturn([&](std::string text) { got.emplace_back(rig.clock->now() - start, text); });
        EXPECT_FALSE(rig.dictation->listening());
        EXPECT_EQ(rig.audio->count("end audio"), 1);
        // Read after the stop, so it is the number the session holds while Return is waiting; one
        // taken earlier might count as stale.
        const int token = rig.dictation->generation();
        rig.scheduler->advance(0.3);
        if (c.then == Then::finalAt03) rig.dictation->takeText(token, "tea 3 min", true);
        if (c.then == Then::errorAt03) rig.dictation->takeError(token, { "kAFAssistantErrorDomain", 209, {}, {} });
        // Runs well past the 2.0 s limit, so a timer left over from an early delivery would show
        // up as a second entry.
        rig.scheduler->advance(5.0);
        // An error after the delivery, even with the matching token, must not deliver again.
        rig.dictation->takeError(token, { "x", 1, {}, {} });
        ASSERT_EQ(got.size(), 1u);
        EXPECT_NEAR(got[0].first, c.at, 1e-9);
        EXPECT_EQ(got[0].second, c.delivered);
        // Return leaves the session number alone.
        EXPECT_TRUE(rig.committed.empty());
    }
}

TEST(FieldDictationSessionTest, ReturnBeforeAnyWordsGivesTheBaseline)
{
    DictationRig rig;
    rig.listen();
    // A start value unlike the baseline, so a callback that never ran cannot pass for "old".
    std::string got = "none";
    rig.dictation->stopForReturn([&](std::string text) { got = text; });
    rig.scheduler->advance(2.0);
    EXPECT_EQ(got, "old");
}

TEST(FieldDictationSessionTest, FieldMayLeaveForUnderASecond)
{
    DictationRig back;
    back.listen();
    back.dictation->noteFieldGone("dismantle");
    back.scheduler->advance(0.9);
    back.dictation->noteFieldPresent();
    // 1.9 s after the field left, past the one second allowed: its return at 0.9 s has to cancel
    // the stop, not just delay it.
    back.scheduler->advance(1.0);
    EXPECT_TRUE(back.dictation->listening());
    EXPECT_TRUE(back.logged("dictation: field gone dismantle"));
    EXPECT_TRUE(back.logged("dictation: field present"));

    DictationRig away;
    away.listen();
    away.hear("pasta");
    away.dictation->noteFieldGone("view disappear");
    away.scheduler->advance(0.99);
    EXPECT_TRUE(away.dictation->listening());
    // 0.99 + 0.01 reaches the full second, and the stop comes exactly there. The text is kept and
    // not committed, since nobody asked for it.
    away.scheduler->advance(0.01);
    EXPECT_FALSE(away.dictation->listening());
    EXPECT_TRUE(away.logged("dictation: stop view disappear"));
    EXPECT_TRUE(away.committed.empty());
}

TEST(FieldDictationSessionTest, HaltWhileIdleWritesNoStopLineButMovesTheNumbers)
{
    DictationRig rig;
    const int session = rig.dictation->session(), generation = rig.dictation->generation();
    rig.dictation->haltKeepingText("escape");
    EXPECT_EQ(rig.dictation->session(), session + 1);
    // The generation moves even with nothing running, so a result still on its way cannot match
    // the session any more.
    EXPECT_EQ(rig.dictation->generation(), generation + 1);
    EXPECT_FALSE(rig.logged("dictation: stop escape"));
}

TEST(FieldDictationSessionTest, PopoverSleepAndQuitStopKeepingTheText)
{
    struct Case {
        std::function<void(DictationRig&)> event;
        const char* line;
    } cases[] = {
        { [](DictationRig& r) { r.notifications.post(AppNotificationNames::popoverWillHide); }, "dictation: stop popover hide" },
        { [](DictationRig& r) { r.events.sleep(); }, "dictation: stop system" },
        { [](DictationRig& r) { r.events.terminate(); }, "dictation: stop system" },
    };
    for (const auto& c : cases) {
        DictationRig rig;
        rig.listen();
        rig.hear("tea 5 min");
        c.event(rig);
        EXPECT_FALSE(rig.dictation->listening()) << c.line;
        EXPECT_TRUE(rig.logged(c.line)) << c.line;
        EXPECT_TRUE(rig.committed.empty());
        // The field keeps the last words it was given. These stops neither clear the text nor hand
        // it over as a finished phrase.
        EXPECT_EQ(rig.fieldGot.back(), "tea 5 min");
    }
}

TEST(FieldDictationSessionTest, NoticesAreExclusive)
{
    DictationRig rig;
    rig.dictation->explainUnusableRecognizer();
    EXPECT_TRUE(rig.dictation->showListenFailure);
    // Presenting the access notice has to take down the listen failure set just above, or two
    // would be counted.
    rig.dictation->present({ VoiceBlock::Kind::denied, true, false });
    EXPECT_TRUE(rig.dictation->showAccessLine);
    EXPECT_EQ(rig.noticesShown(), 1);

    // Dictation switched off while listening replaces the access notice.
    rig.listen();
    // The outer error says nothing by itself; the cause is the one nested inside. The session has
    // to look through the underlying errors to find that dictation is off.
    rig.dictation->takeError(rig.dictation->generation(),
        { "wrapper", 1, std::make_shared<SpeechError>(SpeechError { "kLSRErrorDomain", 201, {}, {} }), {} });
    rig.scheduler->runDue();
    EXPECT_TRUE(rig.dictation->showDictationOff);
    EXPECT_EQ(rig.noticesShown(), 1);
    EXPECT_FALSE(rig.dictation->listening());
}

TEST(FieldDictationSessionTest, APressWhilePromptsAreUpDropsTheRequest)
{
    DictationRig rig([](DictationRig& r) { r.access->mic = VoiceAuth::notDetermined; });
    rig.dictation->micClicked();
    EXPECT_TRUE(rig.dictation->permissionIntent().active);
    // The second press withdraws the wish while the prompt stays up, because the system's question
    // cannot be taken back.
    rig.dictation->micClicked();
    EXPECT_FALSE(rig.dictation->permissionIntent().active);

    rig.access->answerMicrophone(true);
    rig.scheduler->runDue();
    // The answer is logged all the same, but with the wish withdrawn it neither arms listening nor
    // shows a notice.
    EXPECT_FALSE(rig.dictation->wantsListen());
    EXPECT_EQ(rig.noticesShown(), 0);
    EXPECT_TRUE(rig.logged("voice: request result micOK=yes speech=authorized"));
}

TEST(FieldDictationSessionTest, MicPressArmsWhenReadyAndStopsWhenPressedAgain)
{
    DictationRig rig;
    // No field has begun, so a press can only arm listening. The shortcut then undoes what the
    // microphone button did: both work as the same toggle.
    rig.dictation->micClicked();
    EXPECT_TRUE(rig.dictation->wantsListen());
    rig.dictation->shortcutPressed();
    EXPECT_FALSE(rig.dictation->wantsListen());
}

TEST(FieldDictationSessionTest, BlockedHotkeyShowsTheNoticeAndClearsTheHotkey)
{
    DictationRig rig([](DictationRig& r) { r.access->mic = VoiceAuth::restricted; r.access->speechState = VoiceAuth::denied; });
    rig.dictation->shortcutPressed();
    EXPECT_EQ(rig.shortcutClears, 1);
    // The restricted microphone decides the kind, ahead of speech that is merely denied.
    EXPECT_EQ(rig.dictation->accessNotice, (VoiceBlock { VoiceBlock::Kind::restricted, true, false }));
    rig.dictation->openPrivacy();
    // A restriction is not the user's to lift, so no settings page is opened for it.
    EXPECT_TRUE(rig.settings->opened.empty());
}

TEST(FieldDictationSessionTest, PrivacyButtonOpensTheMicrophoneFirst)
{
    DictationRig rig([](DictationRig& r) { r.access->mic = VoiceAuth::denied; r.access->speechState = VoiceAuth::denied; });
    // With both denied the microphone page comes first. Once the microphone is authorized, the
    // same button leads to the speech page.
    rig.dictation->openPrivacy();
    rig.access->mic = VoiceAuth::authorized;
    rig.dictation->openPrivacy();
    EXPECT_EQ(rig.settings->opened, (std::vector<std::string> { "Privacy_Microphone", "Privacy_SpeechRecognition" }));
}

TEST(FieldDictationSessionTest, SpanishWithOnlyUsEnglishShowsTheLocaleNotice)
{
    DictationRig rig([](DictationRig& r) { r.language = "es"; });
    EXPECT_FALSE(rig.dictation->showsMic);
    rig.dictation->micClicked();
    EXPECT_TRUE(rig.dictation->showLocaleLine);
    EXPECT_EQ(rig.noticesShown(), 1);
    EXPECT_TRUE(rig.logged("voice: can't listen: no supported locale"));
    // The locale is checked before access: without a usable recognizer the user is not bothered
    // with prompts.
    EXPECT_TRUE(rig.access->asked.empty());
}

TEST(FieldDictationSessionTest, UnavailableWhileListeningIsCheckedAgainAfterThreeSeconds)
{
    for (bool comesBack : { true, false }) {
        DictationRig rig;
        rig.listen();
        // The recognizer made earlier keeps its own copy of this flag, so the session notices the
        // change only by asking the factory again.
        rig.recognizers->available = false;
        rig.dictation->refresh("refresh");
        // The button stays while listening, as it is also the way to stop.
        EXPECT_TRUE(rig.dictation->showsMic);
        EXPECT_TRUE(rig.logged("dictation: availability unavailable"));
        rig.recognizers->available = comesBack;
        rig.scheduler->advance(2.9);
        EXPECT_TRUE(rig.dictation->listening());
        // 2.9 + 0.1 = 3.0 s. Whatever is available at this moment decides, so a short outage does
        // not end the session.
        rig.scheduler->advance(0.1);
        EXPECT_EQ(rig.dictation->listening(), comesBack);
        EXPECT_EQ(rig.logged("dictation: stop availability"), !comesBack);
    }
}

TEST(FieldDictationSessionTest, UnavailableWhileIdleHidesTheMic)
{
    DictationRig rig;
    EXPECT_TRUE(rig.dictation->showsMic);
    rig.recognizers->available = false;
    // Idle, there is no phrase to protect, so the button goes at once without the three second
    // wait.
    rig.dictation->appBecameActive();
    EXPECT_FALSE(rig.dictation->showsMic);
}

TEST(FieldDictationSessionTest, AnActivationIsLoggedOnlyWhenDebugging)
{
    DictationRig rig;
    // Drops what construction logged, so only the activation itself can match.
    rig.lines.clear();
    rig.dictation->appBecameActive();
    EXPECT_EQ(rig.logged("voice: activation"), Log::debugEnabled());
}

TEST(FieldDictationSessionTest, SilenceFromTheStartStopsAfterEightSeconds)
{
    DictationRig rig;
    rig.listen();
    rig.scheduler->advance(3.0);
    rig.dictation->noteSpeechAudio(); // noise, no words: no pause timer
    // 3.0 + 4.99 = 7.99 s since the start. The noise at 3.0 s neither moved the eight second limit
    // nor began a shorter pause.
    rig.scheduler->advance(4.99);
    EXPECT_TRUE(rig.dictation->listening());
    rig.scheduler->advance(0.01);
    EXPECT_FALSE(rig.dictation->listening());
    EXPECT_TRUE(rig.logged("dictation: stop no speech"));
    EXPECT_TRUE(rig.committed.empty());
}

TEST(FieldDictationSessionTest, PauseEndsWithTheLongerWaitAfterABareNumber)
{
    struct Case {
        const char* text;
        double stopAfter;
        bool handedOver;
    } cases[] = {
        { "tea 3", 4.0, false },
        { "tea 3 minutes", 2.2, true },
    };
    for (const auto& c : cases) {
        DictationRig rig;
        rig.listen();
        rig.hear(c.text);
        rig.scheduler->advance(1.0);
        // The wait is counted from this sound and not from the text one second earlier, so "tea 3
        // minutes" stops 3.2 s after it was heard.
        rig.dictation->noteSpeechAudio();
        rig.scheduler->advance(c.stopAfter - 0.01);
        EXPECT_TRUE(rig.dictation->listening()) << c.text;
        rig.scheduler->advance(0.01);
        EXPECT_FALSE(rig.dictation->listening()) << c.text;
        EXPECT_TRUE(rig.logged("dictation: stop pause"));
        EXPECT_EQ(rig.committed, c.handedOver ? std::vector<std::string> { c.text } : std::vector<std::string> {});
    }
}

TEST(FieldDictationSessionTest, ResultLateAfterSpeechShortensThePause)
{
    DictationRig rig;
    rig.listen();
    rig.hear("tea");
    rig.dictation->noteSpeechAudio();
    rig.scheduler->advance(2.0);
    // The text comes 2.0 s after the last sound, so only 2.2 - 2.0 = 0.2 s of the pause is left.
    // The checks at 0.19 and 0.21 s lie on either side of it.
    rig.hear("tea for two");
    rig.scheduler->advance(0.19);
    EXPECT_TRUE(rig.dictation->listening());
    rig.scheduler->advance(0.02);
    EXPECT_FALSE(rig.dictation->listening());
    EXPECT_EQ(rig.committed, std::vector<std::string> { "tea for two" });
}

TEST(FieldDictationSessionTest, TheCapHandsTheTextOverAtThirtySeconds)
{
    DictationRig rig;
    rig.listen();
    rig.hear("tea");
    // A sound each second keeps the 2.2 s pause from running out, so the cap alone can end the
    // session: 29 s here and one more below.
    for (int i = 0; i < 29; ++i) {
        rig.scheduler->advance(1.0);
        rig.dictation->noteSpeechAudio();
    }
    rig.hear("tea 5 minutes and pasta 11 minutes");
    rig.scheduler->advance(1.0);
    EXPECT_TRUE(rig.logged("dictation: stop session cap"));
    EXPECT_EQ(rig.committed, std::vector<std::string> { "tea 5 minutes and pasta 11 minutes" });
}

TEST(FieldDictationSessionTest, NoPauseStopWhileAReturnIsPending)
{
    DictationRig rig;
    rig.listen();
    rig.hear("tea");
    std::vector<std::string> got;
    rig.dictation->stopForReturn([&](std::string text) { got.push_back(text); });
    // Sound after words would normally lead to a pause stop. With Return waiting, the text belongs
    // to its callback and must not reach the silence handler too.
    rig.dictation->noteSpeechAudio();
    rig.scheduler->advance(2.0);
    EXPECT_EQ(got, std::vector<std::string> { "tea" });
    EXPECT_TRUE(rig.committed.empty());
}

TEST(FieldDictationSessionTest, MissedCatchShowsForTwoSecondsOrUntilTheNextSession)
{
    DictationRig rig;
    rig.listen();
    rig.dictation->noteMissedCatch("flicker");
    EXPECT_TRUE(rig.dictation->missedCatch);
    EXPECT_TRUE(rig.logged("dictation: stop flicker"));
    rig.scheduler->advance(1.99);
    EXPECT_TRUE(rig.dictation->missedCatch);
    rig.scheduler->advance(0.01);
    EXPECT_FALSE(rig.dictation->missedCatch);

    rig.listen();
    rig.dictation->noteMissedCatch("flicker");
    // No time passes between the miss and this session, so it is the new start, not the two second
    // timer, that clears the flag.
    rig.listen();
    EXPECT_FALSE(rig.dictation->missedCatch);
}

TEST(FieldDictationSessionTest, StaleResultsChangeNothing)
{
    DictationRig rig;
    rig.listen();
    const int old = rig.dictation->generation();
    rig.dictation->haltKeepingText("escape");
    // Calls the session directly with the old number, since hear() would pass the current one and
    // the text would be accepted.
    rig.dictation->takeText(old, "late words", false);
    EXPECT_EQ(rig.dictation->lastHeard(), "old");
    EXPECT_TRUE(rig.fieldGot.empty());
}

TEST(FieldDictationSessionTest, MissingAssetsDownloadThenArmOrFail)
{
    for (bool fails : { false, true }) {
        DictationRig rig([](DictationRig& r) {
            // A recognizer that needs the server, together with a model that is offered but not
            // installed, is what makes a download necessary.
            r.recognizers->onDevice = false;
            r.assets->statuses[SpeechModule::dictation] = SpeechAssetStatus::supported;
        });
        rig.dictation->micClicked();
        EXPECT_TRUE(rig.dictation->showDownloadLine);
        ASSERT_EQ(rig.assets->installs.size(), 1u);
        // A second press starts no second download.
        rig.dictation->micClicked();
        EXPECT_EQ(rig.assets->installs.size(), 1u);
        // Set before the install reports back, because the session then checks again whether
        // recognition can run on the device.
        rig.recognizers->onDevice = !fails;
        // No error means success. The callback is called by hand, so the time between the press
        // and the end of the download is the test's to choose.
        rig.assets->installs[0](fails ? std::optional(SpeechError { "asset", 7, {}, {} }) : std::nullopt);
        rig.scheduler->runDue();
        EXPECT_FALSE(rig.dictation->showDownloadLine);
        EXPECT_EQ(rig.dictation->wantsListen(), !fails);
        EXPECT_EQ(rig.dictation->showListenFailure, fails);
        EXPECT_EQ(rig.logged("voice: asset download failed asset 7; server recognition stays off"), fails);
    }
}

TEST(FieldDictationSessionTest, WithoutARecognizerTheAppSaysItCannotListen)
{
    DictationRig rig([](DictationRig& r) { r.recognizers->supported.clear(); });
    EXPECT_FALSE(rig.dictation->showsMic);
    // Goes through begin() instead of the button: this way in must also end in the locale notice
    // and never reach the audio.
    rig.begin();
    rig.scheduler->runDue();
    EXPECT_FALSE(rig.dictation->listening());
    EXPECT_TRUE(rig.dictation->showLocaleLine);
    EXPECT_EQ(rig.audio->count("run"), 0);
}

TEST(FieldDictationSessionTest, LogsLengthsNotPhrases)
{
    DictationRig rig;
    rig.listen();
    rig.hear("tea for two");
    // "tea for two" has 11 characters, and the length is all the log may hold of what was said.
    EXPECT_TRUE(rig.logged("dictation: result length 11 final no"));
    // Looks through every line, including those from the start of the session, not just the result
    // line.
    for (const auto& line : rig.lines) EXPECT_EQ(line.find("tea for two"), std::string::npos) << line;
}

} // namespace
} // namespace bexo
