/*
 * Carries audio from the engine's tap through a recognition request to the session's text, with
 * the capture thread appending buffers and the main thread swapping requests under audioLock_.
 * Each recognition task carries the session's generation as its token; a replacement raises the
 * generation first, so results of the old task no longer match and are ignored. Recognition is
 * renewed on the same tap with the unheard audio carried over, on the same tap without it, or with
 * a new tap on the same engine. Callbacks and timers hold weak pointers and look the session up
 * again when they run.
 */
#include "app/dictation/SpeechCapture.h"

#include <algorithm>

#include "app/dictation/EndOfSpeechRules.h"
#include "app/dictation/FieldDictationSession.h"
#include "core/foundation/Log.h"
#include "core/foundation/UnicodeText.h"

namespace bexo {

namespace {

constexpr Log dictationLog("dictation");

std::string errorFacts(const SpeechError& error) { return error.domain + " " + std::to_string(error.code); }

// Stands for "not yet": the time since this instant is far above kContinuationSeconds, so the
// first continuation of a run goes ahead at once.
Instant distantPast() { return Instant::sinceReferenceDate(-1e12); }

// The size check comes first because speechLevel gets a bare pointer and a frame count. A buffer
// with fewer samples than frames counts as no speech.
bool soundsLikeSpeech(const AudioBuffer& buffer)
{
    if (buffer.type == SampleType::float32)
        return buffer.floats.size() >= buffer.frames && EndOfSpeechRules::speechLevel(buffer.floats.data(), buffer.frames);
    return buffer.ints.size() >= buffer.frames && EndOfSpeechRules::speechLevel(buffer.ints.data(), buffer.frames);
}

} // namespace

// The constructor is private, which rules out make_shared, and weak_from_this yields a usable
// pointer only when a shared_ptr owns the object, so instances are made here.
std::shared_ptr<SpeechCapture> SpeechCapture::make(Dependencies dependencies)
{
    return std::shared_ptr<SpeechCapture>(new SpeechCapture(std::move(dependencies)));
}

SpeechCapture::SpeechCapture(Dependencies dependencies)
    : deps_(std::move(dependencies))
    , listenStarted_(distantPast())
    , lastContinuation_(distantPast())
{
    if (!deps_.postToMain) {
        // Copied out so that the lambda keeps the scheduler alive by itself and holds no pointer
        // back to this object.
        auto scheduler = deps_.scheduler;
        deps_.postToMain = [scheduler](std::function<void()> work) { scheduler->after(0, std::move(work)); };
    }
}

// The weak pointers held by callbacks no longer lock at this point, so work still in flight does
// nothing while the task and engine are taken down.
SpeechCapture::~SpeechCapture()
{
    cancelTask();
    if (engine_) {
        engine_->setConfigurationHandler({});
        if (tapInstalled_) engine_->removeTap();
        if (engine_->isRunning()) engine_->stop();
    }
}

void SpeechCapture::attach(const std::shared_ptr<FieldDictationSession>& session) { session_ = session; }

std::shared_ptr<RecognitionRequest> SpeechCapture::makeRequest()
{
    auto request = std::make_shared<RecognitionRequest>();
    request->reportsPartialResults = true;
    request->requiresOnDeviceRecognition = true;
    request->addsPunctuation = true;
    return request;
}

void SpeechCapture::logFormat(std::string_view label, AudioFormat format) const
{
    dictationLog.info("format " + std::string(label) + " " + formatText(format));
}

// ---- Shared with the capture thread ------------------------------------------

std::shared_ptr<RecognitionRequest> SpeechCapture::currentRequest() const
{
    std::lock_guard lock(audioLock_);
    return request_;
}

void SpeechCapture::setRequest(std::shared_ptr<RecognitionRequest> request)
{
    std::lock_guard lock(audioLock_);
    request_ = std::move(request);
}

std::optional<AudioInput::HeardAudio> SpeechCapture::heardAudio() const
{
    // Main thread, like the task: audio queued with no task to take it is
    // nobody's backlog.
    std::lock_guard lock(audioLock_);
    // Both times are seconds of audio since run, not clock time. With 5.0 received and speech
    // ending at 3.8, the last 1.2 seconds brought no speech.
    return HeardAudio { audioReceived_, speechEnd_, task_ && request_ && request_->pending() > 0 };
}

// Leaves request_ empty: until the next setRequest the capture thread still counts audio but
// appends it nowhere.
std::shared_ptr<RecognitionRequest> SpeechCapture::takeRequest()
{
    std::lock_guard lock(audioLock_);
    return std::exchange(request_, nullptr);
}

// A buffer that differs from the tapped format is dropped and the main thread is asked to read the
// engine's format again. The first buffer of a tap asks for that reading too, but is still used if
// it matches. Later matching buffers go straight on.
void SpeechCapture::captureBuffer(const std::shared_ptr<const AudioBuffer>& buffer)
{
    if (!buffer) return;
    const AudioFormat tapped { tappedSampleRate_.load(), tappedChannels_.load() };
    const bool matches = buffer->format == tapped;
    if (!matches || !loggedFirstBuffer_.load()) {
        const bool first = !loggedFirstBuffer_.exchange(true);
        std::weak_ptr<SpeechCapture> weak = weak_from_this();
        deps_.postToMain([weak, first] {
            if (auto self = weak.lock()) self->rereadOutputFormat(first ? "first buffer" : "buffer");
        });
        // Buffers are dropped, never converted, while the formats differ.
        if (!matches) return;
    }
    // Judged before the lock is taken, so scanning the samples does not hold up the main thread.
    const bool speech = soundsLikeSpeech(*buffer);
    bool noteQueued = false;
    {
        // Appended under the lock, so a continuation that hands the unheard
        // audio to its new request loses and reorders nothing.
        std::lock_guard lock(audioLock_);
        // While the format is unconfirmed the recognizer gets nothing, yet the length is still
        // counted below, so heardAudio keeps advancing.
        if (formatConfirmed_.load() && request_) request_->append(buffer);
        // 1024 frames at 48000 Hz add about 0.021 seconds. The check keeps a rate of zero out of
        // the division.
        if (buffer->format.sampleRate > 0)
            audioReceived_ += static_cast<double>(buffer->frames) / buffer->format.sampleRate;
        if (speech) {
            speechEnd_ = audioReceived_;
            // At most one speech note waits for the main thread. Speech arriving meanwhile moves
            // speechEnd_ but posts nothing more.
            noteQueued = std::exchange(speechNoteQueued_, true);
        }
    }
    if (!speech || noteQueued) return;
    std::weak_ptr<SpeechCapture> weak = weak_from_this();
    deps_.postToMain([weak] {
        auto self = weak.lock();
        if (!self) return;
        {
            std::lock_guard lock(self->audioLock_);
            // Cleared before the session is told, so speech captured during that call can queue
            // the next note.
            self->speechNoteQueued_ = false;
        }
        if (auto session = self->session()) session->noteSpeechAudio();
    });
}

// ---- Starting ------------------------------------------------------------------

void SpeechCapture::run(int token, std::shared_ptr<Recognizer> recognizer)
{
    // A start whose session has gone or moved to another generation returns before any state is
    // reset.
    auto s = session();
    if (!s || token != s->generation()) return;
    earlyRetries_ = 0;
    engineRestarts_ = 0;
    restartsCapped_ = false;
    heldAfterCap_ = false;
    formatConfirmed_ = false;
    loggedFirstBuffer_ = false;
    {
        std::lock_guard lock(audioLock_);
        audioReceived_ = 0;
        speechEnd_.reset();
    }
    engineMarks_.clear();
    carriedPrefix_.clear();
    lastContinuation_ = distantPast();
    continuation_.cancel();

    engine_ = deps_.makeEngine ? deps_.makeEngine() : nullptr;
    if (!engine_) {
        logFormat("before start", {});
        s->refuseUnusableInput();
        return;
    }
    std::weak_ptr<SpeechCapture> weak = weak_from_this();
    engine_->setConfigurationHandler([weak] {
        if (auto self = weak.lock()) self->engineConfigurationChanged();
    });
    const AudioFormat format = engine_->inputFormat();
    logFormat("before start", format);
    if (!format.usable()) {
        s->refuseUnusableInput();
        return;
    }
    if (!FieldDictationSession::usable(recognizer)) {
        s->recognizerUnusable();
        return;
    }
    auto request = makeRequest();
    installTap(format);
    // In place before the engine starts, but nothing is appended until adoptOutputFormat confirms
    // the format, as formatConfirmed_ was cleared above.
    setRequest(request);
    // A copy of the pointer, because the session may release the engine during the calls below.
    // adoptOutputFormat then finds that it differs from engine_ and stops.
    const auto engine = engine_;
    if (auto error = engine->start()) {
        s->engineFailed(token, *error);
        return;
    }
    engineMarks_.push_back({ true, deps_.clock->now() });
    // Opens the restart window that beginRestart measures. Retaps do not move it.
    listenStarted_ = deps_.clock->now();
    s->engineStarted(token);
    adoptOutputFormat(engine, token, recognizer, request, "after start");
}

void SpeechCapture::installTap(AudioFormat format)
{
    // Stored before the tap goes in, since captureBuffer compares its very first buffer with these
    // values.
    tappedSampleRate_ = format.sampleRate;
    tappedChannels_ = format.channels;
    tapInstalled_ = true;
    std::weak_ptr<SpeechCapture> weak = weak_from_this();
    engine_->installTap(kTapFrames, format, [weak](const std::shared_ptr<const AudioBuffer>& buffer) {
        if (auto self = weak.lock()) self->captureBuffer(buffer);
    });
}

// ---- The format ----------------------------------------------------------------

void SpeechCapture::adoptOutputFormat(const std::shared_ptr<AudioEngine>& engine, int token,
    const std::shared_ptr<Recognizer>& recognizer, const std::shared_ptr<RecognitionRequest>& request,
    std::string_view reason)
{
    auto s = session();
    // This runs after the start and again when buffers ask for a new reading, so the token and the
    // engine must still be the current ones.
    if (!s || token != s->generation() || !engine || engine != engine_) return;
    const AudioFormat output = engine->outputFormat();
    logFormat(reason, output);
    if (!output.usable()) {
        formatConfirmed_ = false;
        // The task is started even without a usable format. Audio stays away from it until a later
        // reading confirms one.
        if (engine->isRunning() && !task_) listen(request, recognizer, token);
        return;
    }
    if (output != tappedFormat()) {
        // A refused restart may have told the session about flicker, so the branch below asks
        // again whether it is still listening.
        if (beginRestart(reason)) {
            dictationLog.info("restart format " + std::string(reason));
            retapSameEngine(output);
        } else if (s->listening()) {
            // Refused: the capture goes on with the tapped format.
            formatConfirmed_ = true;
            if (!task_) listen(request, recognizer, token);
        }
        return;
    }
    formatConfirmed_ = true;
    if (!engine->isRunning()) {
        dictationLog.info("format ignored " + std::string(reason) + " " + formatText(output));
        return;
    }
    if (!task_) listen(request, recognizer, token);
}

void SpeechCapture::rereadOutputFormat(std::string_view reason)
{
    auto s = session();
    if (!s || !s->listening() || !engine_ || !s->recognizer()) return;
    auto request = currentRequest();
    if (!request) request = makeRequest();
    adoptOutputFormat(engine_, s->generation(), s->recognizer(), request, reason);
}

// ---- Recognition ---------------------------------------------------------------

void SpeechCapture::listen(
    const std::shared_ptr<RecognitionRequest>& request, const std::shared_ptr<Recognizer>& recognizer, int token)
{
    // task_ is overwritten without a cancel, so callers first cancel the old task or check that
    // there is none. The callback touches nothing itself: it posts the result to the main thread
    // with the token the task was started under, and takeSpeech compares that with the current
    // generation.
    if (!recognizer || !request) return;
    std::weak_ptr<SpeechCapture> weak = weak_from_this();
    PostToMain post = deps_.postToMain;
    task_ = recognizer->startTask(request,
        [weak, post, token](std::optional<std::string> text, bool final, std::optional<SpeechError> error) {
            post([weak, text = std::move(text), final, error = std::move(error), token] {
                if (auto self = weak.lock()) self->takeSpeech(text, final, error, token);
            });
        });
}

// A callback may bring text, an error or both. Text that comes with an error is applied as not
// final, and the error is then handled as if it had come alone.
void SpeechCapture::takeSpeech(std::optional<std::string> text, bool final, std::optional<SpeechError> error, int token)
{
    if (text)
        dictationLog.info(
            "result length " + std::to_string(text::characterCount(*text)) + " final " + (final ? "yes" : "no"));
    if (error) dictationLog.info("recognizer error " + errorFacts(*error));
    auto s = session();
    // Stale callbacks are logged and otherwise ignored.
    if (!s || token != s->generation()) return;

    if (text) {
        // An empty result after a continuation leaves the field alone.
        const bool counts = !(text->empty() && !carriedPrefix_.empty());
        if (counts) {
            // The text carried from earlier requests goes in front: with "call me" carried, a
            // result of "tomorrow" gives "call me tomorrow".
            const std::string fieldText
                = (!text->empty() && !carriedPrefix_.empty()) ? carriedPrefix_ + " " + *text : *text;
            // Read before applyText, which may change it. The token is compared again afterwards
            // because applying the text may also move the session on.
            const bool returnWaits = s->returnPending();
            s->applyText(token, fieldText, final && !error);
            if (!error) {
                // A final result that brought no words does nothing: the
                // no-speech stop ends the session.
                if (final && !returnWaits && token == s->generation() && s->heardWords())
                    continueAfterFinal(s->lastHeard());
                return;
            }
        }
    }
    if (!error || token != s->generation()) return;

    if (s->handleError(*error)) return;
    const std::string facts = errorFacts(*error);
    // After words, an error ends the utterance like a final result.
    if (s->heardWords()) {
        continueAfterFinal(s->lastHeard());
        return;
    }
    // No words yet, so the tap is renewed instead of continued. This draws on the same budget as
    // format and route restarts.
    if (beginRestart("recognizer error " + facts)) {
        ++earlyRetries_;
        dictationLog.info("retry " + std::to_string(earlyRetries_) + " recognizer error " + facts);
        retryAfterEmptyResult();
        return;
    }
    // With the restart refused, one fresh recognition is tried on the existing tap. heldAfterCap_
    // allows this once per run; a further refusal starts nothing.
    if (s->listening() && !heldAfterCap_) {
        heldAfterCap_ = true;
        if (s->recognizer() && engine_ && engine_->isRunning()) freshRecognitionOnSameTap(*s);
    }
}

// Unlike continueAfterFinal, this drops audio the old request still held. The generation rises
// before the cancel, so anything the cancelled task still reports is stale.
void SpeechCapture::freshRecognitionOnSameTap(FieldDictationSession& s)
{
    const int token = s.raiseGeneration();
    auto old = takeRequest();
    cancelTask();
    if (old) old->endAudio();
    auto request = makeRequest();
    setRequest(request);
    listen(request, s.recognizer(), token);
}

void SpeechCapture::continueAfterFinal(const std::string& keeping)
{
    auto s = session();
    if (!s || !s->listening() || !engine_ || !engine_->isRunning()) return;
    const Instant now = deps_.clock->now();
    if (now - lastContinuation_ < kContinuationSeconds) {
        const int number = s->session();
        const int token = s->generation();
        std::weak_ptr<SpeechCapture> weak = weak_from_this();
        // Final results in quick succession must not restart recognition in a tight loop. After a
        // continuation at 10.00, a final result at 10.10 waits the full 0.35 seconds and continues
        // at 10.45, with the text heard by then rather than `keeping`. If the generation has
        // changed in the meantime, something else has renewed recognition and the timer does
        // nothing.
        continuation_.after(*deps_.scheduler, kContinuationSeconds, [weak, number, token] {
            auto self = weak.lock();
            if (!self) return;
            self->continuation_.forget();
            auto current = self->session();
            if (current && current->session() == number && current->generation() == token && current->listening())
                self->continueAfterFinal(current->lastHeard());
        });
        return;
    }
    lastContinuation_ = now;
    carriedPrefix_ = keeping;
    const int token = s->raiseGeneration();
    auto recognizer = s->recognizer();
    // Without a usable recognizer only the recognition ends. The engine and its tap stay, so audio
    // is still counted.
    if (!FieldDictationSession::usable(recognizer)) {
        auto old = takeRequest();
        cancelTask();
        if (old) old->endAudio();
        return;
    }
    // The audio the last task had not taken yet (a recognizer behind the
    // input) is the start of what comes next: the new request begins with it.
    auto request = makeRequest();
    std::shared_ptr<RecognitionRequest> old;
    {
        std::lock_guard lock(audioLock_);
        old = std::exchange(request_, request);
        if (old)
            for (auto& buffer : old->takeUnheard()) request->append(std::move(buffer));
    }
    cancelTask();
    if (old) old->endAudio();
    listen(request, recognizer, token);
}

// The caller has already taken this restart from the budget, so none is taken here.
void SpeechCapture::retryAfterEmptyResult()
{
    auto s = session();
    if (!s || !s->listening() || !engine_) return;
    dictationLog.info("retry " + std::to_string(earlyRetries_));
    const AudioFormat format = engine_->inputFormat();
    logFormat("retry", format);
    if (format.usable())
        retapSameEngine(format);
    else
        s->refuseUnusableInput();
}

// ---- Route changes and restarts ---------------------------------------------------

void SpeechCapture::engineConfigurationChanged()
{
    // This may run on any thread, so it reads no state and leaves every check to the main thread.
    std::weak_ptr<SpeechCapture> weak = weak_from_this();
    deps_.postToMain([weak] {
        if (auto self = weak.lock()) self->scheduleEngineRebuild();
    });
}

void SpeechCapture::scheduleEngineRebuild()
{
    auto s = session();
    if (!s || !s->listening()) return;
    // The timer checks the session number but not the generation: a continuation during the half
    // second raises the generation, and the route change still has to be dealt with.
    const int number = s->session();
    std::weak_ptr<SpeechCapture> weak = weak_from_this();
    // A burst of changes gives one rebuild.
    configRebuild_.after(*deps_.scheduler, kRebuildSeconds, [weak, number] {
        auto self = weak.lock();
        if (!self) return;
        self->configRebuild_.forget();
        auto current = self->session();
        if (current && current->session() == number && current->listening()) self->rebuildEngineAfterRouteChange();
    });
}

void SpeechCapture::rebuildEngineAfterRouteChange()
{
    auto s = session();
    if (!s || !s->listening() || !engine_) return;
    const AudioFormat format = engine_->inputFormat();
    logFormat("route", format);
    if (!format.usable()) {
        s->refuseUnusableInput();
        return;
    }
    // The tap already fits the new route, so no restart is spent on it.
    if (format == tappedFormat()) {
        dictationLog.info("route ignored " + formatText(format));
        return;
    }
    if (beginRestart("route change")) {
        dictationLog.info("restart route change");
        retapSameEngine(format);
    }
}

// Up to three restarts are granted in the first 6 seconds after the engine's start. The third is
// still granted but sets the cap, and the cap lasts until the next run: after restarts at 1, 2 and
// 3 seconds, one at 10 seconds is refused. With only two in the window, restarts after it are not
// limited by count. A true result has already used up a restart, so callers must ask only when
// they mean to act.
bool SpeechCapture::beginRestart(std::string_view reason)
{
    // Checked before the budget, so a refusal for flicker neither uses up a restart nor sets the
    // cap.
    if (flickerLimitReached()) {
        if (auto s = session()) s->noteMissedCatch("flicker");
        return false;
    }
    if (!restartsCapped_) {
        const double elapsed = deps_.clock->now() - listenStarted_;
        if (elapsed >= kRestartWindowSeconds || engineRestarts_ < kRestartsInWindow) {
            ++engineRestarts_;
            if (deps_.clock->now() - listenStarted_ < kRestartWindowSeconds && engineRestarts_ > kRestartsInWindow - 1)
                restartsCapped_ = true;
            return true;
        }
    }
    restartsCapped_ = true;
    dictationLog.info("restart cap " + std::string(reason));
    return false;
}

// Marks 3 seconds old or older are forgotten first. Two starts and two stops among the rest reach
// the limit; two starts and one stop do not.
bool SpeechCapture::flickerLimitReached()
{
    const Instant now = deps_.clock->now();
    std::erase_if(engineMarks_, [now](const EngineMark& mark) { return now - mark.at >= kFlickerSeconds; });
    const auto starts = std::count_if(engineMarks_.begin(), engineMarks_.end(), [](const EngineMark& m) { return m.start; });
    const auto stops = static_cast<std::ptrdiff_t>(engineMarks_.size()) - starts;
    return starts > 1 && stops > 1;
}

// The new tap's first buffer triggers another format reading, which may lead back here if the
// formats still differ. The budget in beginRestart is what ends such a loop, so callers go through
// it first.
void SpeechCapture::retapSameEngine(AudioFormat format)
{
    auto s = session();
    if (!s || !s->listening() || !engine_) return;
    if (!format.usable()) {
        s->refuseUnusableInput();
        return;
    }
    auto recognizer = s->recognizer();
    if (!recognizer) return;
    // Saved before recognition is replaced, because the new request knows nothing of earlier
    // words. With no words heard, an older prefix is cleared.
    carriedPrefix_ = s->heardWords() ? s->lastHeard() : std::string();
    const int token = s->raiseGeneration();
    const bool wasRunning = engine_->isRunning();
    if (tapInstalled_) {
        engine_->removeTap();
        tapInstalled_ = false;
    }
    // Audio still waiting in the old request is not carried over to the new one.
    endRecognition();
    auto request = makeRequest();
    // The first buffer of the new tap re-reads the format once.
    formatConfirmed_ = true;
    loggedFirstBuffer_ = false;
    installTap(format);
    setRequest(request);
    logFormat("retap", format);
    // A running engine is left running and only its tap changes. An engine that has stopped is
    // started again and leaves a start mark for the flicker check.
    if (!wasRunning) {
        if (auto error = engine_->start()) {
            // The session's own stops end it later.
            dictationLog.info("engine start failed " + errorFacts(*error));
            return;
        }
        engineMarks_.push_back({ true, deps_.clock->now() });
        dictationLog.info("engine start");
    }
    listen(request, recognizer, token);
}

// ---- Ending ----------------------------------------------------------------------

void SpeechCapture::cancelTask()
{
    // task_ is emptied before the cancel, so code reached from the cancel already sees no task.
    if (auto task = std::exchange(task_, nullptr)) task->cancel();
}

// Does not raise the generation itself: a result already posted is still accepted by takeSpeech
// unless the caller raises it.
void SpeechCapture::endRecognition()
{
    auto old = takeRequest();
    if (old) old->endAudio();
    cancelTask();
}

// The request and the task both stay, so results for audio already appended can still arrive under
// the current token.
void SpeechCapture::endAudio()
{
    if (auto request = currentRequest()) request->endAudio();
}

// Recognition is left alone here, so a task may still deliver after the engine has gone. Calling
// this twice is harmless, as the second call finds no engine.
void SpeechCapture::releaseEngine()
{
    configRebuild_.cancel();
    if (!engine_) {
        tapInstalled_ = false;
        return;
    }
    // Removed before the engine stops, so a configuration change caused by stopping schedules no
    // rebuild.
    engine_->setConfigurationHandler({});
    if (tapInstalled_) {
        engine_->removeTap();
        tapInstalled_ = false;
    }
    if (engine_->isRunning()) {
        dictationLog.info("engine stop");
        engine_->stop();
        engineMarks_.push_back({ false, deps_.clock->now() });
    }
    // With the tapped format zeroed, a late buffer no longer matches and is dropped. The reading
    // it asks for ends at once, because engine_ is empty.
    tappedSampleRate_ = 0;
    tappedChannels_ = 0;
    engine_.reset();
}

} // namespace bexo
