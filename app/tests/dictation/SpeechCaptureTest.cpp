/*
 * Runs the real capture and the real session together over a fake engine and recognizer. A buffer
 * goes from the engine's tap into the current request, the recognizer's answer comes back through
 * its handler, and both reach the session only when pump() runs the posted work. Time moves only
 * by the clock or the scheduler, so rebuild delays, pauses and retry limits can be checked to the
 * buffer. Most tests begin with listen(), then deliver audio, texts, errors or route changes and
 * compare taps, tasks and log lines.
 */
#include "app/dictation/SpeechCapture.h"

#include <gtest/gtest.h>

#include "DictationFakes.h"
#include "app/dictation/FieldDictationSession.h"
#include "core/foundation/Log.h"
#include "platform/memory/ManualScheduler.h"

namespace bexo {
namespace {

// A session over the real capture, with a fake input and recognizer.
struct CaptureRig {
    std::shared_ptr<TestClock> clock = std::make_shared<TestClock>();
    std::shared_ptr<ManualScheduler> scheduler = std::make_shared<ManualScheduler>(clock);
    std::shared_ptr<FakeSpeechAccess> access = std::make_shared<FakeSpeechAccess>();
    std::shared_ptr<FakeRecognizerFactory> recognizers = std::make_shared<FakeRecognizerFactory>();
    // Holds the engines after the capture lets go of them, so a test can still look at one that
    // was torn down.
    std::vector<std::shared_ptr<FakeAudioEngine>> engines;
    // This and `output` are copied into an engine when it is made; set them in `setup` to shape
    // the first one.
    AudioFormat input { 16000, 1 };
    std::optional<AudioFormat> output;
    // What the capture and decoder threads hand to the main thread.
    PostedWork posted;
    std::shared_ptr<SpeechCapture> capture;
    std::shared_ptr<FieldDictationSession> dictation;
    std::vector<std::string> lines;
    Log::Sink oldSink;
    std::string fieldText = "";
    std::vector<std::string> fieldGot;

    explicit CaptureRig(std::function<void(CaptureRig&)> setup = {})
    {
        oldSink = Log::setSink([this](LogLevel, std::string_view category, std::string_view message) {
            lines.push_back(std::string(category) + ": " + std::string(message));
        });
        if (setup) setup(*this);
        SpeechCapture::Dependencies captureDeps;
        captureDeps.scheduler = scheduler;
        captureDeps.clock = clock;
        captureDeps.postToMain = posted.poster();
        captureDeps.makeEngine = [this]() -> std::shared_ptr<AudioEngine> {
            auto engine = std::make_shared<FakeAudioEngine>();
            engine->input = input;
            engine->output = output;
            engines.push_back(engine);
            return engine;
        };
        capture = SpeechCapture::make(captureDeps);
        FieldDictationSession::Dependencies deps;
        deps.scheduler = scheduler;
        deps.clock = clock;
        deps.access = access;
        deps.recognizers = recognizers;
        deps.audio = capture;
        deps.clearDictateHotkey = [] { };
        dictation = FieldDictationSession::make(deps);
        // The session needs the capture to be made and the capture needs the session, so the
        // second link is added here, before anything listens.
        capture->attach(dictation);
    }
    ~CaptureRig() { Log::setSink(oldSink); }

    // Begins a session and runs the main queue until the capture started.
    void listen()
    {
        dictation->noteFieldPresent();
        dictation->begin([this] { return fieldText; }, [this](std::string text) { fieldGot.push_back(text); });
        pump();
    }
    // Runs what the other threads posted, then the main queue's due work.
    void pump()
    {
        // Posted work may queue work for the scheduler and the other way round, so both are run
        // until a round finds nothing in either.
        while (posted.runPosted() + scheduler->runDue() > 0) { }
    }
    FakeAudioEngine& engine() { return *engines.back(); }
    FakeRecognizer& recognizer() { return *recognizers->made.back(); }
    std::size_t taskCount() { return recognizer().tasks.size(); }
    FakeRecognitionTask& task() { return *recognizer().tasks.back(); }
    // The recognizer takes the audio it was given, as a quick one does.
    void keepUp()
    {
        // A pause stop waits until the recognizer has taken its audio, so tests with quiet audio
        // have to call this. The guards keep back() off empty vectors.
        if (!recognizers->made.empty() && taskCount() > 0) task().request->takeUnheard();
    }
    // The recognizer speaks of what it took; its callback reaches the main
    // queue.
    void say(const std::string& text, bool final = false)
    {
        // Words imply that the audio before them was taken. A test that needs audio left waiting
        // calls the task's own say() instead.
        keepUp();
        task().say(text, final);
        pump();
    }
    void fail(SpeechError error)
    {
        // Takes no audio first, unlike say(): what was queued is still waiting when the error
        // arrives.
        task().fail(std::move(error));
        pump();
    }
    // The input delivers `seconds` of quiet audio as it is recorded: one
    // buffer of 1,024 frames each 64 ms.
    void hearQuiet(double seconds)
    {
        // Rounds up to whole buffers: 2.1 s becomes 33 buffers, or 2.112 s. The 1e-9 stops
        // rounding in the sum from adding a buffer when the time is an exact multiple.
        for (double heard = 0; heard < seconds - 1e-9; heard += 0.064) {
            // Time moves before the delivery, since a buffer can only arrive once its 64 ms have
            // been recorded.
            scheduler->advance(0.064);
            engine().deliver(false);
            keepUp();
            pump();
        }
    }
    void routeChange(AudioFormat format)
    {
        engine().routeChanged(format);
        // The change has to reach the main thread first; that starts the rebuild delay, which the
        // next line runs out.
        pump();
        scheduler->advance(SpeechCapture::kRebuildSeconds);
    }
    int count(const std::string& line) const
    {
        // Compares whole lines, so lines that carry further facts at the end need a prefix search
        // instead.
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
    bool logged(const std::string& line) const { return count(line) > 0; }
    int taps() const
    {
        int n = 0;
        // Adds up over all engines, so a tap on a replacement engine counts as well.
        for (const auto& e : engines)
            n += static_cast<int>(std::count_if(e->calls.begin(), e->calls.end(), [](const std::string& c) { return c.rfind("tap ", 0) == 0; }));
        return n;
    }
};

// An error the capture recovers from while access is intact: it starts a new task, with a new tap
// if no words were heard.
const SpeechError kNoMatch { "kAFAssistantErrorDomain", 1110, nullptr, {} };

TEST(SpeechCaptureTest, AnEqualOutputFormatStartsRecognitionWithoutARestart)
{
    CaptureRig rig;
    rig.listen();
    ASSERT_EQ(rig.engines.size(), 1u);
    EXPECT_TRUE(rig.engine().running);
    EXPECT_EQ(rig.engine().tapFrames, 1024u);
    EXPECT_EQ(rig.engine().tapFormat, (AudioFormat { 16000, 1 }));
    EXPECT_TRUE(rig.dictation->listening());
    // Recognition waits for this: the tap's format is compared with what the engine reports once
    // it runs.
    EXPECT_TRUE(rig.capture->formatConfirmed());
    EXPECT_EQ(rig.taskCount(), 1u);
    EXPECT_TRUE(rig.logged("dictation: format before start 16000 Hz 1 ch"));
    EXPECT_TRUE(rig.logged("dictation: format after start 16000 Hz 1 ch"));
    EXPECT_TRUE(rig.logged("dictation: engine start"));
    EXPECT_EQ(rig.capture->engineRestarts(), 0);
    EXPECT_EQ(rig.taps(), 1);
    // Every request asks for partial results, the device only and punctuation.
    auto request = rig.task().request;
    EXPECT_TRUE(request->reportsPartialResults && request->requiresOnDeviceRecognition && request->addsPunctuation);
}

TEST(SpeechCaptureTest, AMismatchAtStartReTapsWithTheOutputFormatThenRecognizes)
{
    // The tap is first made with the input's 16000 Hz mono, so the output differs as soon as the
    // engine is running.
    CaptureRig rig([](CaptureRig& r) { r.output = AudioFormat { 48000, 2 }; });
    rig.listen();
    EXPECT_TRUE(rig.logged("dictation: restart format after start"));
    EXPECT_EQ(rig.engine().tapFormat, (AudioFormat { 48000, 2 }));
    EXPECT_EQ(rig.capture->tappedFormat(), (AudioFormat { 48000, 2 }));
    EXPECT_TRUE(rig.logged("dictation: format retap 48000 Hz 2 ch"));
    EXPECT_EQ(rig.capture->engineRestarts(), 1);
    // Recognition starts once, after the re-tap, and the engine kept running.
    EXPECT_EQ(rig.taskCount(), 1u);
    // The new tap goes onto the running engine. A second start line would mean that the engine
    // itself had been restarted.
    EXPECT_EQ(rig.count("dictation: engine start"), 1);
    EXPECT_TRUE(rig.engine().running);
    EXPECT_TRUE(rig.dictation->listening());
}

TEST(SpeechCaptureTest, TheFirstBufferOfEachTapRereadsTheFormatOnceAndForeignBuffersAreDropped)
{
    CaptureRig rig;
    rig.listen();
    // Kept for the checks below, because a later route change brings a new request.
    auto request = rig.capture->currentRequest();
    for (int i = 0; i < 3; ++i) rig.engine().deliver();
    rig.pump();
    EXPECT_EQ(rig.count("dictation: format first buffer 16000 Hz 1 ch"), 1);
    // All three arrived: the first buffer is passed on as well, even though it sets off the
    // re-read.
    EXPECT_EQ(request->appended(), 3u);

    // A buffer of another format is not passed on; it asks for a re-read.
    rig.engine().deliver(false, AudioFormat { 44100, 1 });
    rig.pump();
    EXPECT_EQ(request->appended(), 3u);
    // The line gives 16000 Hz, the engine's own format read again, and not the 44100 Hz of the
    // buffer that was dropped.
    EXPECT_EQ(rig.count("dictation: format buffer 16000 Hz 1 ch"), 1);

    // A new tap: its first buffer re-reads again.
    rig.routeChange({ 44100, 1 });
    ASSERT_EQ(rig.capture->tappedFormat(), (AudioFormat { 44100, 1 }));
    rig.engine().deliver();
    rig.engine().deliver();
    rig.pump();
    EXPECT_EQ(rig.count("dictation: format first buffer 44100 Hz 1 ch"), 1);
    // Two and not five: the new tap came with a new request, and the three earlier buffers stay
    // counted on the old one.
    EXPECT_EQ(rig.capture->currentRequest()->appended(), 2u);
}

TEST(SpeechCaptureTest, RouteChangesAreGrantedThreeTimesInTheFirstSixSecondsThenCapped)
{
    CaptureRig rig;
    rig.listen();
    // A burst of changes gives one rebuild; the same format keeps the tap.
    rig.engine().routeChanged({ 16000, 1 });
    rig.engine().routeChanged({ 16000, 1 });
    rig.pump();
    rig.scheduler->advance(SpeechCapture::kRebuildSeconds);
    // An unchanged format costs nothing: the three restarts below are still all granted after it.
    EXPECT_EQ(rig.count("dictation: route ignored 16000 Hz 1 ch"), 1);
    EXPECT_EQ(rig.taps(), 1);

    const AudioFormat formats[] = { { 44100, 1 }, { 48000, 1 }, { 32000, 1 } };
    for (const auto& format : formats) {
        rig.routeChange(format);
        EXPECT_EQ(rig.engine().tapFormat, format);
    }
    EXPECT_EQ(rig.count("dictation: restart route change"), 3);
    // The first tap and three granted restarts make four. The refused changes below leave this
    // number alone.
    EXPECT_EQ(rig.taps(), 4);
    EXPECT_TRUE(rig.capture->restartsCapped());

    rig.routeChange({ 22050, 1 });
    EXPECT_TRUE(rig.logged("dictation: restart cap route change"));
    EXPECT_EQ(rig.taps(), 4);
    // Capped for the rest of the capture, whatever the time.
    rig.clock->advance(4.5);
    rig.routeChange({ 24000, 1 });
    EXPECT_EQ(rig.count("dictation: restart cap route change"), 2);
    EXPECT_EQ(rig.taps(), 4);
    EXPECT_TRUE(rig.dictation->listening());
}

TEST(SpeechCaptureTest, LateRestartsAreUnlimitedAfterSixSeconds)
{
    CaptureRig rig;
    rig.listen();
    rig.say("tea");
    // Speech keeps the session from its pause stop.
    auto speak = [&rig] {
        rig.scheduler->advance(1.4);
        rig.engine().deliver(true);
        rig.pump();
    };
    // 5 x 1.4 = 7.0 s, so the first route change already comes after the six second limit.
    for (int i = 0; i < 5; ++i) speak();
    const AudioFormat formats[] = { { 44100, 1 }, { 48000, 1 }, { 32000, 1 }, { 22050, 1 }, { 8000, 1 } };
    for (const auto& format : formats) {
        // With the rebuild delay of the previous change, about 1.9 s lie between two sounds, under
        // the 2.2 s pause that would end the session.
        speak();
        rig.routeChange(format);
    }
    ASSERT_TRUE(rig.dictation->listening());
    EXPECT_EQ(rig.count("dictation: restart route change"), 5);
    EXPECT_FALSE(rig.capture->restartsCapped());
}

TEST(SpeechCaptureTest, FlickeringHardwareStopsWithTheMissedCatchAndOneStopMarkIsGranted)
{
    struct Case {
        int stops;
        bool stopsDictation;
    };
    for (const Case c : { Case { 2, true }, Case { 1, false } }) {
        SCOPED_TRACE(c.stops);
        CaptureRig rig;
        rig.listen();
        // A reference into the capture, so the assignment below replaces the marks its own start
        // left there.
        auto& marks = rig.capture->engineMarks();
        const Instant now = rig.clock->now();
        // Young enough to count 0.5 s later, when the route rebuild asks.
        marks = { { true, now - 2.0 }, { true, now - 1 } };
        // Gives stops at now - 1.5 and now - 1.0. They are 2.0 and 1.5 s old when the rebuild
        // checks them.
        for (int i = 0; i < c.stops; ++i) marks.push_back({ false, now - 1.5 + i * 0.5 });
        rig.routeChange({ 44100, 1 });
        EXPECT_EQ(rig.logged("dictation: stop flicker"), c.stopsDictation);
        EXPECT_EQ(rig.dictation->missedCatch, c.stopsDictation);
        EXPECT_EQ(rig.dictation->listening(), !c.stopsDictation);
        if (c.stopsDictation) {
            // Flicker ends the whole capture, not only the restart, and the notice then goes by
            // itself after two seconds.
            EXPECT_EQ(rig.capture->engine(), nullptr);
            rig.scheduler->advance(2.0);
            EXPECT_FALSE(rig.dictation->missedCatch);
        } else {
            EXPECT_TRUE(rig.logged("dictation: restart route change"));
        }
    }
}

TEST(SpeechCaptureTest, OldMarksDoNotCountAsFlicker)
{
    CaptureRig rig;
    rig.listen();
    const Instant now = rig.clock->now();
    rig.capture->engineMarks() = { { true, now - 3.0 }, { false, now - 3.0 }, { true, now - 1 }, { false, now - 0.5 } };
    // Four marks would be enough, two starts and two stops, but the pair from 3.0 s ago no longer
    // counts, leaving one of each.
    EXPECT_FALSE(rig.capture->flickerLimitReached());
    EXPECT_EQ(rig.capture->engineMarks().size(), 2u);
}

TEST(SpeechCaptureTest, ContinuationsCarryThePrefixAndComeAtLeastAQuarterSecondApart)
{
    CaptureRig rig;
    rig.listen();
    rig.say("tea three");
    // The final result ends the utterance, not the dictation: the text becomes the prefix and a
    // second task takes over.
    rig.say("tea three", true);
    ASSERT_EQ(rig.taskCount(), 2u);
    EXPECT_TRUE(rig.recognizer().tasks[0]->cancelled);
    EXPECT_TRUE(rig.recognizer().tasks[0]->request->audioEnded());
    EXPECT_EQ(rig.capture->carriedPrefix(), "tea three");

    // Later results go after the kept text; an empty one leaves it alone.
    rig.say("");
    rig.say("and pasta eleven");
    EXPECT_EQ(rig.fieldGot.back(), "tea three and pasta eleven");
    // "tea three" went to the field once: neither its repetition as a final result nor the empty
    // text after it caused another update.
    EXPECT_EQ(rig.fieldGot.size(), 2u);

    // A second final within 0.35 s waits until 0.35 s from then.
    rig.clock->advance(0.1);
    rig.say("and pasta eleven", true);
    EXPECT_EQ(rig.taskCount(), 2u);
    // The second final came at 0.1 s, so this is 0.4 s after the last new task, and there is still
    // none. It starts at 0.45 s: the wait runs from the second final, not from the earlier task.
    rig.scheduler->advance(0.3);
    EXPECT_EQ(rig.taskCount(), 2u);
    rig.scheduler->advance(0.05);
    ASSERT_EQ(rig.taskCount(), 3u);
    EXPECT_EQ(rig.capture->carriedPrefix(), "tea three and pasta eleven");
    rig.say("go");
    EXPECT_EQ(rig.fieldGot.back(), "tea three and pasta eleven go");
    // The session holds the whole joined phrase too, so a stop now would deliver all of it and not
    // just the last task's "go".
    EXPECT_EQ(rig.dictation->lastHeard(), "tea three and pasta eleven go");
}

TEST(SpeechCaptureTest, AFinalResultWithoutWordsStartsNoTaskAndStaleResultsChangeNothing)
{
    CaptureRig rig;
    rig.listen();
    // An empty final has no text to carry, so the first task stays the current one.
    rig.say("", true);
    EXPECT_EQ(rig.taskCount(), 1u);
    EXPECT_TRUE(rig.fieldGot.empty());

    // Kept by hand, since rig.say() always speaks for the newest task.
    auto old = rig.recognizer().tasks[0];
    rig.say("tea", true);
    ASSERT_EQ(rig.taskCount(), 2u);
    old->say("pasta", false);
    rig.pump();
    // The late text is logged on arrival and dropped after that: "pasta" shows as length 5 but
    // changes neither the session nor the field.
    EXPECT_TRUE(rig.logged("dictation: result length 5 final no"));
    EXPECT_EQ(rig.dictation->lastHeard(), "tea");
    EXPECT_EQ(rig.fieldGot, std::vector<std::string> { "tea" });
}

TEST(SpeechCaptureTest, EarlyErrorsReTapThenStartOneFreshTaskThenNothing)
{
    CaptureRig rig;
    rig.listen();
    for (int retry = 1; retry <= 3; ++retry) {
        rig.fail(kNoMatch);
        // Each early error leaves two lines, one with its cause and one with the number alone.
        EXPECT_TRUE(rig.logged("dictation: retry " + std::to_string(retry) + " recognizer error kAFAssistantErrorDomain 1110"));
        EXPECT_TRUE(rig.logged("dictation: retry " + std::to_string(retry)));
        EXPECT_EQ(rig.taps(), 1 + retry);
        // Each retry brings a new tap and a new task, so both counts are one above the retry
        // number.
        EXPECT_EQ(rig.taskCount(), static_cast<std::size_t>(1 + retry));
    }
    EXPECT_TRUE(rig.logged("dictation: format retry 16000 Hz 1 ch"));
    // Refused: one fresh task on the same tap.
    rig.fail(kNoMatch);
    EXPECT_TRUE(rig.logged("dictation: restart cap recognizer error kAFAssistantErrorDomain 1110"));
    EXPECT_EQ(rig.taps(), 4);
    // Four tasks from the start and the retries, and one more without a new tap. After that the
    // capture stops trying.
    EXPECT_EQ(rig.taskCount(), 5u);
    EXPECT_TRUE(rig.capture->heldAfterCap());
    // Then nothing more; the session stays until its own stops.
    rig.fail(kNoMatch);
    EXPECT_EQ(rig.taskCount(), 5u);
    EXPECT_TRUE(rig.dictation->listening());
    // Makes 129 buffers, 8.256 s of audio, just over the eight seconds without words that end a
    // session.
    rig.hearQuiet(8.2);
    EXPECT_FALSE(rig.dictation->listening());
    EXPECT_TRUE(rig.logged("dictation: stop no speech"));
}

TEST(SpeechCaptureTest, AnErrorAfterWordsContinuesWithTheTextCarried)
{
    CaptureRig rig;
    rig.listen();
    rig.say("focus twenty five");
    rig.fail(kNoMatch);
    ASSERT_EQ(rig.taskCount(), 2u);
    EXPECT_EQ(rig.capture->carriedPrefix(), "focus twenty five");
    EXPECT_EQ(rig.taps(), 1);
    // Once words were heard, an error is treated like the end of an utterance: it uses up no retry
    // and leaves the tap in place.
    EXPECT_EQ(rig.capture->earlyRetries(), 0);
}

TEST(SpeechCaptureTest, ARecognizerErrorWhileReturnWaitsDeliversTheTextAtOnce)
{
    CaptureRig rig;
    rig.listen();
    rig.say("tea three");
    std::vector<std::string> returned;
    rig.dictation->stopForReturn([&](std::string text) { returned.push_back(text); });
    // Return stops the input at once, while the task stays alive to give its last result.
    EXPECT_FALSE(rig.engine().running);
    EXPECT_TRUE(rig.task().request->audioEnded());
    // No result can follow an error, so the text is delivered now and not after the two second
    // wait.
    rig.fail(kNoMatch);
    EXPECT_EQ(returned, std::vector<std::string> { "tea three" });
    // Runs past the end of that wait to show that its timer delivers nothing more.
    rig.scheduler->advance(3.0);
    EXPECT_EQ(returned.size(), 1u);
}

TEST(SpeechCaptureTest, TheFinalResultAfterReturnIsTheOneDelivered)
{
    CaptureRig rig;
    rig.listen();
    rig.say("tea");
    std::vector<std::string> returned;
    rig.dictation->stopForReturn([&](std::string text) { returned.push_back(text); });
    rig.say("tea three", true);
    EXPECT_EQ(returned, std::vector<std::string> { "tea three" });
    // A final result normally starts a continuation. With Return waiting the dictation is over, so
    // there is still one task.
    EXPECT_EQ(rig.taskCount(), 1u);
}

TEST(SpeechCaptureTest, ErrorsThatEndTheSessionShowTheirNotice)
{
    struct Case {
        const char* name;
        SpeechError error;
        std::function<void(CaptureRig&)> before;
        std::function<bool(const FieldDictationSession&)> shown;
        const char* line;
    };
    const Case cases[] = {
        { "dictation off", { "kLSRErrorDomain", 201, nullptr, {} }, nullptr,
            [](const FieldDictationSession& d) { return d.showDictationOff; }, "voice: dictation disabled kLSRErrorDomain 201" },
        { "microphone withdrawn", kNoMatch, [](CaptureRig& r) { r.access->mic = VoiceAuth::denied; },
            [](const FieldDictationSession& d) { return d.showAccessLine && d.accessNotice && d.accessNotice->microphone; },
            "voice: recognizer error kAFAssistantErrorDomain 1110" },
        { "service failed", { "kAFAssistantErrorDomain", 1700, nullptr, {} }, nullptr,
            [](const FieldDictationSession& d) { return d.showListenFailure; }, "voice: recognizer error kAFAssistantErrorDomain 1700" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CaptureRig rig;
        rig.listen();
        rig.say("tea");
        if (c.before) c.before(rig);
        rig.fail(c.error);
        EXPECT_FALSE(rig.dictation->listening());
        EXPECT_EQ(rig.capture->engine(), nullptr);
        // No continuation was started, although "tea" had been heard and an ordinary error would
        // have brought one.
        EXPECT_EQ(rig.taskCount(), 1u);
        EXPECT_EQ(rig.dictation->lastHeard(), "tea");
        // Looks for a prefix, because further facts may follow on the line; rig.logged() would
        // want the whole of it.
        EXPECT_TRUE(std::any_of(rig.lines.begin(), rig.lines.end(), [&](const std::string& l) { return l.rfind(c.line, 0) == 0; }));
        EXPECT_TRUE(c.shown(*rig.dictation));
    }
}

TEST(SpeechCaptureTest, NoInputAndAFailedStartEndInTheListenFailureNotice)
{
    // A default AudioFormat stands for a machine with no input, so the capture gives up before
    // recognition begins.
    CaptureRig none([](CaptureRig& r) { r.input = AudioFormat {}; });
    none.listen();
    EXPECT_TRUE(none.logged("dictation: stop unusable"));
    EXPECT_TRUE(none.dictation->showListenFailure);
    EXPECT_FALSE(none.dictation->listening());
    EXPECT_FALSE(none.dictation->wantsListen());
    EXPECT_EQ(none.capture->engine(), nullptr);

    CaptureRig failing;
    // The rig's own maker never sets a start error, so the capture is built again with one that
    // does, and then a session to go with it.
    failing.capture = SpeechCapture::make({ failing.scheduler, failing.clock, failing.posted.poster(), [&failing]() -> std::shared_ptr<AudioEngine> {
        auto engine = std::make_shared<FakeAudioEngine>();
        engine->startError = SpeechError { "com.example.audio", 561017449, nullptr, {} };
        failing.engines.push_back(engine);
        return engine;
    } });
    FieldDictationSession::Dependencies deps;
    deps.scheduler = failing.scheduler;
    deps.clock = failing.clock;
    deps.recognizers = failing.recognizers;
    deps.audio = failing.capture;
    deps.clearDictateHotkey = [] { };
    failing.dictation = FieldDictationSession::make(deps);
    // The same order as in the rig: capture, session, then attach. listen() has to come after, as
    // it uses the replaced session.
    failing.capture->attach(failing.dictation);
    failing.listen();
    EXPECT_TRUE(failing.logged("voice: engine start failed com.example.audio 561017449"));
    EXPECT_TRUE(failing.dictation->showListenFailure);
    EXPECT_FALSE(failing.dictation->listening());
    // The request goes with the failed engine, so no later buffer or result can find one to attach
    // to.
    EXPECT_EQ(failing.capture->currentRequest(), nullptr);
}

TEST(SpeechCaptureTest, LoudBuffersSendOneSpeechNoteAtATime)
{
    CaptureRig rig;
    rig.listen();
    rig.say("tea");
    for (int i = 0; i < 5; ++i) rig.engine().deliver(true);
    // Five loud buffers: the first buffer's format re-read and one note.
    EXPECT_EQ(rig.posted.runPosted(), 2);
    rig.pump();
    // The pause restarts from the last speech audio.
    rig.hearQuiet(2.0);
    rig.engine().deliver(true);
    rig.pump();
    rig.hearQuiet(2.1);
    EXPECT_TRUE(rig.dictation->listening());
    // Four more buffers bring the quiet from 2.112 to 2.368 s, over the pause.
    rig.hearQuiet(0.25);
    EXPECT_FALSE(rig.dictation->listening());
    EXPECT_TRUE(rig.logged("dictation: stop pause"));
}

TEST(SpeechCaptureTest, ThePauseCountsTheAudioReceivedSoLateBuffersDoNotCutThePhraseShort)
{
    CaptureRig rig;
    std::vector<std::string> committed;
    rig.dictation->setSilenceStop([&](std::string text) { committed.push_back(text); });
    rig.listen();
    rig.engine().deliver(true);
    rig.say("go for");
    rig.pump();
    // The input stalls (a busy machine): no audio for longer than the pause.
    rig.scheduler->advance(3.0);
    EXPECT_TRUE(rig.dictation->listening());
    // The rest of the phrase comes at once, then its quiet end in real time.
    for (int i = 0; i < 10; ++i) rig.engine().deliver(true);
    rig.pump();
    rig.say("go forward ten meters");
    // Counted from the last of the ten loud buffers: 2.112 s of quiet is still short of the pause,
    // and the next four buffers end it.
    rig.hearQuiet(2.1);
    EXPECT_TRUE(rig.dictation->listening());
    EXPECT_TRUE(committed.empty());
    rig.hearQuiet(0.25);
    EXPECT_FALSE(rig.dictation->listening());
    EXPECT_EQ(committed, std::vector<std::string> { "go forward ten meters" });

    // Quiet audio that arrives in a burst counts as it is: the pause is
    // heard as soon as enough of it came, whatever the clock says.
    CaptureRig burst;
    std::vector<std::string> handed;
    burst.dictation->setSilenceStop([&](std::string text) { handed.push_back(text); });
    burst.listen();
    burst.engine().deliver(true);
    burst.say("tea three minutes");
    burst.pump();
    burst.scheduler->advance(2.0);
    // Just under 2.2 s of quiet, though by the clock the pause is over after the next advance; the
    // session has to go by the audio.
    for (int i = 0; i < 34; ++i) burst.engine().deliver(false); // 2.176 s
    burst.pump();
    burst.scheduler->advance(0.2);
    EXPECT_TRUE(burst.dictation->listening());
    // The 35th quiet buffer makes 2.24 s, enough for a pause.
    burst.engine().deliver(false);
    // A recognizer behind the input may have words to come: the stop waits
    // until it has taken the audio.
    burst.scheduler->advance(0.5);
    EXPECT_TRUE(burst.dictation->listening());
    burst.keepUp();
    // Once the queue is empty the stop follows within a tenth of a second, with no new audio or
    // result to set it off.
    burst.scheduler->advance(0.1);
    EXPECT_FALSE(burst.dictation->listening());
    EXPECT_EQ(handed, std::vector<std::string> { "tea three minutes" });
}

TEST(SpeechCaptureTest, AContinuationStartsWithTheAudioTheLastTaskHadNotTaken)
{
    CaptureRig rig;
    rig.listen();
    rig.say("tea three");
    // A recognizer behind the input ends its utterance with audio queued.
    for (int i = 0; i < 3; ++i) rig.engine().deliver(true);
    // Speaks through the task itself, because rig.say() would first empty the queue this test is
    // about.
    rig.task().say("tea three", true);
    rig.pump();
    ASSERT_EQ(rig.taskCount(), 2u);
    // The three buffers were moved, not copied: the old request has none left and the new one
    // starts with them, so no sound between two tasks is lost or heard twice.
    EXPECT_EQ(rig.recognizer().tasks[0]->request->pending(), 0u);
    EXPECT_EQ(rig.task().request->pending(), 3u);
    EXPECT_EQ(rig.task().request->appended(), 3u);
}

TEST(SpeechCaptureTest, HaltingTearsTheCaptureDown)
{
    CaptureRig rig;
    rig.listen();
    // Held here because the capture drops its own pointer when it halts.
    auto engine = rig.engines.back();
    auto request = rig.capture->currentRequest();
    rig.dictation->haltKeepingText("escape");
    EXPECT_FALSE(engine->running);
    // The tap and the configuration handler are both cleared, so a late buffer or route change has
    // no way back into a capture that is gone.
    EXPECT_FALSE(engine->tap);
    EXPECT_FALSE(engine->configuration);
    EXPECT_TRUE(rig.task().cancelled);
    EXPECT_TRUE(request->audioEnded());
    EXPECT_EQ(rig.capture->engine(), nullptr);
    EXPECT_EQ(rig.capture->tappedFormat(), AudioFormat {});
    EXPECT_TRUE(rig.logged("dictation: engine stop"));
    // A change that comes after the halt rebuilds nothing.
    engine->routeChanged({ 44100, 1 });
    // Longer than the rebuild delay, so a rebuild that had been scheduled all the same would show
    // as a second tap.
    rig.scheduler->advance(1);
    EXPECT_EQ(rig.taps(), 1);
}

} // namespace
} // namespace bexo
