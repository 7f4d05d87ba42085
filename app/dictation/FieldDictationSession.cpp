/*
 * Carries one dictation from the request to listen through to its end. begin settles access and
 * posts the rest, which reads the field's text as the baseline and hands the audio input a
 * generation number as its token. The input calls back with that token for engine start, results
 * and errors, and a token that no longer matches is ignored. Results replace the whole field text
 * and arm the pause timer; timers, errors, a closing popover, a vanished field and sleep mostly
 * end in haltKeepingText. Return takes its own path, waiting briefly for the final result before
 * deliverReturn hands it over.
 */
#include "app/dictation/FieldDictationSession.h"

#include <algorithm>
#include <cstdio>

#include "app/dictation/EndOfSpeechRules.h"
#include "app/model/TimerModel.h"
#include "app/services/AppNotificationCenter.h"
#include "core/foundation/Log.h"
#include "core/foundation/UnicodeText.h"
#include "platform/SystemEvents.h"

namespace bexo {

namespace {

constexpr Log dictationLog("dictation");
constexpr Log voiceLog("voice");

// Held weakly, so live() answers null once the owner lets go. The static sits inside a function
// and is therefore built on first use.
std::weak_ptr<FieldDictationSession>& liveSession()
{
    static std::weak_ptr<FieldDictationSession> session;
    return session;
}

// Gives the domain and code for the log, for example "kAFAssistantErrorDomain 1700".
std::string errorFacts(const SpeechError& error) { return error.domain + " " + std::to_string(error.code); }

} // namespace

// Creation takes two steps because weak_from_this is empty until a shared_ptr owns the object.
// Calling observe from the constructor would capture a weak pointer that never locks.
std::shared_ptr<FieldDictationSession> FieldDictationSession::make(Dependencies dependencies)
{
    std::shared_ptr<FieldDictationSession> session(new FieldDictationSession(std::move(dependencies)));
    session->observe();
    session->refresh("refresh");
    return session;
}

FieldDictationSession::FieldDictationSession(Dependencies dependencies)
    : deps_(std::move(dependencies))
    , listenStarted_(Instant::sinceReferenceDate(-1e12))
{
    if (!deps_.assets) deps_.assets = std::make_shared<InstalledSpeechAssets>(deps_.recognizers);
    if (!deps_.settings) deps_.settings = std::make_shared<NoSystemSettingsOpener>();
    if (!deps_.postToMain) {
        // The closure takes its own reference to the scheduler rather than this, so it stays valid
        // if it outlives the session.
        auto scheduler = deps_.scheduler;
        deps_.postToMain = [scheduler](std::function<void()> work) { scheduler->after(0, std::move(work)); };
    }
}

FieldDictationSession::~FieldDictationSession()
{
    // The recognizer is shared and may outlive the session, so its handler is removed here.
    if (recognizer_) recognizer_->setAvailabilityHandler({});
}

std::shared_ptr<FieldDictationSession> FieldDictationSession::live() { return liveSession().lock(); }

void FieldDictationSession::installLive(std::shared_ptr<FieldDictationSession> session)
{
    // The installer keeps it alive for the life of the process.
    liveSession() = session;
}

void FieldDictationSession::observe()
{
    // Observers hold the session weakly: a strong capture, stored in a subscription the session
    // itself owns, would keep it alive for good.
    auto weak = weakSelf();
    if (deps_.notifications)
        popoverObserver_ = deps_.notifications->observe(AppNotificationNames::popoverWillHide, [weak](const AppNotification&) {
            if (auto self = weak.lock()) self->popoverHid();
        });
    if (deps_.events) {
        sleepObserver_ = deps_.events->willSleep.connect([weak] {
            if (auto self = weak.lock()) self->systemStop();
        });
        terminateObserver_ = deps_.events->willTerminate.connect([weak] {
            if (auto self = weak.lock()) self->systemStop();
        });
    }
}

// Arms one of the session's own timer slots. The slot is captured by reference, which holds only
// because slots are members and the session is locked before the slot is touched; never pass a
// local slot.
void FieldDictationSession::after(ScheduledWork& slot, double seconds, std::function<void(FieldDictationSession&)> work)
{
    auto weak = weakSelf();
    slot.after(*deps_.scheduler, seconds, [weak, &slot, work = std::move(work)] {
        auto self = weak.lock();
        if (!self) return;
        // The slot is released before the work runs because the work may arm the same slot again,
        // as awaitNoSpeech and awaitQuietAudio do.
        slot.forget();
        work(*self);
    });
}

// Emits only on a real change. Listeners run inside this call, so state they may read should be
// settled before it.
void FieldDictationSession::set(bool& flag, bool value)
{
    if (flag == value) return;
    flag = value;
    changed.emit();
}

// ---- Session ----------------------------------------------------------------

void FieldDictationSession::begin(std::function<std::string()> current, Text onText)
{
    // An outstanding permission request blocks a new session too, even after a halt has cleared
    // starting_.
    if (isListening || starting_ || permissionIntent_.active) return;
    set(isWantsListen, false);
    const int number = ++session_;
    onText_ = std::move(onText);
    bool asked = false;
    // starting_ goes up only when a prompt is needed. While it is up, popoverHid ignores the
    // popover closing, so the session survives the prompt.
    if (VoiceListenGate::plan(currentAccess()).kind == VoiceAsk::Kind::ask) {
        starting_ = true;
        asked = true;
    }
    auto weak = weakSelf();
    ensureAccess([this, weak, number, asked, current](bool granted) {
        // The raw this is used only after the weak pointer has locked; the answer may come after
        // the session is gone.
        if (!weak.lock()) return;
        // The capture never starts inside `begin`, even when access was
        // answered at once.
        after(beginContinuation_, 0, [number, asked, current, granted](FieldDictationSession& self) {
            self.continueAfterAccess(number, asked, current, granted);
        });
    });
}

void FieldDictationSession::continueAfterAccess(
    int number, bool asked, const std::function<std::string()>& current, bool granted)
{
    // A halt or a newer begin between the request and this call has moved session_, so the answer
    // belongs to a session that is over.
    if (session_ != number) {
        if (asked) starting_ = false;
        return;
    }
    if (!granted) {
        starting_ = false;
        onText_ = nullptr;
        set(isWantsListen, false);
        clearDictateHotkey();
        // The plan is computed afresh, since the prompt may have changed the access. A refusal
        // that does not read as blocked ends without a notice.
        if (auto plan = VoiceListenGate::plan(currentAccess()); plan.kind == VoiceAsk::Kind::blocked) present(plan.block);
        return;
    }
    // The field is gone when it said so (or left no way to read it).
    std::optional<std::string> text;
    if (current && !fieldLeft_) text = current();
    if (asked) {
        // The text was read before this call, so reopening the popover cannot change what the
        // baseline is taken from. The callback may also halt the session, hence the second number
        // check.
        if (reopenIfHidden) reopenIfHidden();
        if (session_ != number) {
            starting_ = false;
            return;
        }
        starting_ = false;
    }
    // With no field to read, only the wish to listen is kept. The next begin clears it.
    if (!text) {
        set(isWantsListen, true);
        return;
    }
    // After a prompt the text read earlier is written back, so the field agrees with the baseline
    // set below.
    if (asked && onText_) onText_(*text);
    // Both start as the field's text. A result counts as new words only when it differs from
    // baseline_, and a Return before any result delivers the field's text unchanged from
    // lastHeard_.
    baseline_ = *text;
    lastHeard_ = *text;
    startEngine();
}

void FieldDictationSession::startEngine()
{
    refresh("refresh");
    logVoice("before listen");
    // The number moves before the old audio is torn down, so anything the old capture still
    // reports during the teardown carries a stale token.
    ++generation_;
    heardWords_ = false;
    lastSpeechAt_.reset();
    dismissMissedCatch();
    tearDownAudio();
    if (usable(recognizer_) && deps_.audio) {
        // isListening is not set here; that waits for engineStarted with this token.
        deps_.audio->run(generation_, recognizer_);
        return;
    }
    set(isListening, false);
    onText_ = nullptr;
    if (usable(recognizer_)) {
        // A recognizer without a way to hear: no capture is built in.
        logVoice("can't listen: no audio capture");
        clearVoiceBanners();
        set(showListenFailure, true);
        return;
    }
    explainUnusableRecognizer();
}

void FieldDictationSession::engineStarted(int token)
{
    if (token != generation_) return;
    engineRunning_ = true;
    heardWords_ = false;
    listenStarted_ = deps_.clock->now();
    // Both timers are armed before isListening turns true, so a listener on changed finds the
    // capture fully set up.
    armNoSpeech();
    armSessionCap();
    dictationLog.info("engine start");
    set(isListening, true);
}

void FieldDictationSession::engineFailed(int token, const SpeechError& error)
{
    if (token != generation_) return;
    voiceLog.info("engine start failed " + errorFacts(error));
    releaseEngine();
    if (deps_.audio) deps_.audio->endRecognition();
    set(isListening, false);
    onText_ = nullptr;
    clearVoiceBanners();
    set(showListenFailure, true);
}

// Stops the engine but leaves recognition running, which stopForReturn relies on to get a final
// result. tearDownAudio ends both.
void FieldDictationSession::releaseEngine()
{
    if (deps_.audio) deps_.audio->releaseEngine();
    engineRunning_ = false;
}

void FieldDictationSession::tearDownAudio()
{
    silenceWork_.cancel();
    capWork_.cancel();
    noSpeechWork_.cancel();
    releaseEngine();
    if (deps_.audio) deps_.audio->endRecognition();
}

// Ends a session from any state and may be called when nothing runs. The field keeps the text it
// already shows, since no text callback is made, and a pending Return handler is dropped uncalled.
// lastHeard_ and baseline_ survive for later reads.
void FieldDictationSession::haltKeepingText(std::string_view path)
{
    if (isListening || starting_ || engineRunning_) dictationLog.info("stop " + std::string(path));
    fieldLeave_.cancel();
    unavailableWork_.cancel();
    if (assetRunning_) deps_.assets->cancelInstall();
    assetRunning_ = false;
    set(showDownloadLine, false);
    // This also retires a posted begin continuation, which is not cancelled here but compares its
    // number with session_.
    ++session_;
    starting_ = false;
    returnHandler_ = nullptr;
    finalWork_.cancel();
    onText_ = nullptr;
    set(isWantsListen, false);
    ++generation_;
    dismissMissedCatch();
    tearDownAudio();
    set(isListening, false);
}

void FieldDictationSession::popoverHid()
{
    if (!starting_) haltKeepingText("popover hide");
}

// The download line is left alone, unlike in clearVoiceBanners. Flags are written directly so that
// several changes emit once.
void FieldDictationSession::clearNoticesOnHide()
{
    bool any = showAccessLine || showListenFailure || showLocaleLine || showDictationOff;
    showAccessLine = showListenFailure = showLocaleLine = showDictationOff = false;
    if (any) changed.emit();
}

void FieldDictationSession::noteFieldPresent()
{
    const bool was = fieldHere_;
    fieldHere_ = true;
    fieldLeft_ = false;
    fieldLeave_.cancel();
    if (!was) dictationLog.info("field present");
}

// A field that is rebuilt leaves and returns quickly, so the halt waits kFieldLeaveSeconds. If it
// comes back after 0.3 seconds, noteFieldPresent cancels the timer and listening goes on; after a
// full second without it, the session halts.
void FieldDictationSession::noteFieldGone(std::string_view path)
{
    fieldHere_ = false;
    fieldLeft_ = true;
    fieldLeave_.cancel();
    dictationLog.info("field gone " + std::string(path));
    const int number = session_;
    // The path is copied into a string because the view may not outlive this call.
    after(fieldLeave_, kFieldLeaveSeconds, [number, path = std::string(path)](FieldDictationSession& self) {
        if (self.session_ == number && !self.fieldHere_ && self.isListening) self.haltKeepingText(path);
    });
}

// Without a running capture the last text is handed over at once. Otherwise isListening drops
// first, so late speech or results no longer arm the pause timer, while generation_ stays put so
// that the final result is still accepted.
void FieldDictationSession::stopForReturn(Text done)
{
    if (!isListening) {
        if (done) done(lastHeard_);
        return;
    }
    set(isListening, false);
    dictationLog.info("stop return");
    silenceWork_.cancel();
    capWork_.cancel();
    noSpeechWork_.cancel();
    releaseEngine();
    // Set before endAudio, so a final result arriving during that call finds its handler.
    returnHandler_ = std::move(done);
    if (deps_.audio) deps_.audio->endAudio();
    // If no final result or error comes within two seconds, the newest text heard is delivered
    // instead.
    after(finalWork_, kReturnDeliverySeconds, [](FieldDictationSession& self) { self.deliverReturn(self.lastHeard_); });
}

void FieldDictationSession::deliverReturn(const std::string& text)
{
    if (!returnHandler_) return;
    // A final result, an error and the timer can all lead here; taking the handler out lets the
    // first one win and the others return early.
    auto handler = std::exchange(returnHandler_, nullptr);
    finalWork_.cancel();
    if (deps_.audio) deps_.audio->endRecognition();
    ++generation_;
    onText_ = nullptr;
    // Called last, with the capture closed and its token stale, so the handler may begin a new
    // session.
    handler(text);
}

// ---- Results from the capture ------------------------------------------------

void FieldDictationSession::takeText(int token, const std::string& text, bool final)
{
    dictationLog.info("result length " + std::to_string(text::characterCount(text)) + " final " + (final ? "yes" : "no"));
    applyText(token, text, final);
}

// While a Return is pending, a result updates lastHeard_ but not the field. With baseline "tea", a
// result "tea" counts as no words, while "tea 3" marks words as arrived and starts the pause. A
// repeated result is not sent to the field again but does restart the pause.
void FieldDictationSession::applyText(int token, const std::string& text, bool final)
{
    dictationLog.debug("result " + text);
    if (token != generation_) return;
    const bool differs = text != lastHeard_;
    lastHeard_ = text;
    if (text != baseline_) markWordsArrived();
    if (!returnHandler_) {
        if (differs && onText_) onText_(text);
        if (text != baseline_ && isListening) scheduleSilence();
    }
    if (final && returnHandler_) deliverReturn(text);
}

bool FieldDictationSession::takeError(int token, const SpeechError& error)
{
    const std::string facts = errorFacts(error);
    dictationLog.info("recognizer error " + facts);
    // Answering true tells the caller that an error from an old capture needs nothing more.
    if (token != generation_) return true;
    return handleError(error);
}

bool FieldDictationSession::handleError(const SpeechError& error)
{
    const std::string facts = errorFacts(error);
    // Checked before isListening, which stopForReturn has already cleared; the other order would
    // leave the Return waiting for its timer.
    if (returnHandler_) {
        deliverReturn(lastHeard_);
        return true;
    }
    if (!isListening) return true;
    auto weak = weakSelf();
    if (VoiceListenGate::isDictationDisabled(error)) {
        logVoice("dictation disabled " + facts);
        haltKeepingText("dictation disabled " + facts);
        // Read after the halt, which moves session_: from 7 it becomes 8, and 8 is what the posted
        // notice must still find. A begin in between moves it again and the notice is dropped.
        const int halted = session_;
        deps_.scheduler->after(0, [weak, halted] {
            auto self = weak.lock();
            if (!self || self->session_ != halted) return;
            self->clearVoiceBanners();
            self->set(self->showDictationOff, true);
        });
        return true;
    }
    const auto access = currentAccess();
    const auto refused = [](VoiceAuth auth) { return auth == VoiceAuth::denied || auth == VoiceAuth::restricted; };
    if (refused(access.microphone) || refused(access.speech)) {
        logVoice("recognizer error " + facts);
        haltKeepingText("recognizer error " + facts);
        const int halted = session_;
        deps_.scheduler->after(0, [weak, halted] {
            auto self = weak.lock();
            if (!self || self->session_ != halted) return;
            if (auto plan = VoiceListenGate::plan(self->currentAccess()); plan.kind == VoiceAsk::Kind::blocked)
                self->present(plan.block);
        });
        return true;
    }
    if (error.domain == kAssistantErrorDomain && error.code == kAssistantServiceFailure) {
        logVoice("recognizer error " + facts);
        haltKeepingText("recognizer error " + facts);
        // Taken now, so the notice describes the recognizer that failed even if recognizer_
        // changes before the posted work runs.
        const bool exists = static_cast<bool>(recognizer_);
        const bool ready = usable(recognizer_);
        const int halted = session_;
        deps_.scheduler->after(0, [weak, halted, exists, ready] {
            auto self = weak.lock();
            if (!self || self->session_ != halted) return;
            self->clearVoiceBanners();
            if (exists) {
                self->set(self->showListenFailure, true);
                if (!ready) self->logVoice("can't listen: on-device false; server recognition stays off");
            } else {
                self->set(self->showLocaleLine, true);
                self->logVoice("can't listen: no supported locale");
            }
        });
        return true;
    }
    return false;
}

void FieldDictationSession::refuseUnusableInput()
{
    dictationLog.info("stop unusable");
    tearDownAudio();
    set(isListening, false);
    onText_ = nullptr;
    set(isWantsListen, false);
    // Clearing comes first because it would also take down the failure notice set next.
    clearVoiceBanners();
    set(showListenFailure, true);
}

void FieldDictationSession::recognizerUnusable()
{
    releaseEngine();
    set(isListening, false);
    onText_ = nullptr;
    explainUnusableRecognizer();
}

// ---- End of speech ---------------------------------------------------------

void FieldDictationSession::noteSpeechAudio()
{
    if (!isListening) return;
    lastSpeechAt_ = deps_.clock->now();
    // Speech before the first words does not start a pause; until then only the no-speech timer
    // and the cap apply.
    if (heardWords_ && !returnHandler_) scheduleSilence();
}

void FieldDictationSession::markWordsArrived()
{
    if (heardWords_) return;
    heardWords_ = true;
    noSpeechWork_.cancel();
}

void FieldDictationSession::armNoSpeech() { awaitNoSpeech(EndOfSpeechRules::kNoSpeechSeconds); }

// Like the pause, the wait for words counts the audio received (since the
// engine started): an input that has delivered nothing yet has not been
// silent, and words may still be on their way through a busy recognizer.
void FieldDictationSession::awaitNoSpeech(double wait)
{
    const int number = session_;
    after(noSpeechWork_, wait, [number](FieldDictationSession& self) {
        if (self.session_ != number || self.heardWords_) return;
        const auto heard = self.deps_.audio ? self.deps_.audio->heardAudio() : std::nullopt;
        // Without an audio report the elapsed timer alone decides. With one, 1.5 seconds still
        // missing means waiting 1.5 more, and 0.02 missing means waiting 0.1.
        const double missing = heard ? EndOfSpeechRules::kNoSpeechSeconds - heard->received : 0;
        if (missing <= 1e-6 && !(heard && heard->recognizerBehind)) {
            self.haltKeepingText("no speech");
            return;
        }
        self.awaitNoSpeech(std::max(missing, kQuietAudioRecheckSeconds));
    });
}

void FieldDictationSession::armSessionCap()
{
    const int number = session_;
    after(capWork_, EndOfSpeechRules::kSessionCapSeconds, [number](FieldDictationSession& self) {
        // Ends through stopAfterPause, so new words are committed just as after a pause.
        if (self.session_ == number && self.isListening) self.stopAfterPause("session cap");
    });
}

void FieldDictationSession::scheduleSilence()
{
    if (!isListening || !heardWords_ || returnHandler_) return;
    silenceWork_.cancel();
    const bool bareNumber = EndOfSpeechRules::endsWithBareNumber(lastHeard_);
    if (const auto heard = deps_.audio ? deps_.audio->heardAudio() : std::nullopt) {
        // With no speech mark, the pause counts from this result, so quiet is 0. With 12.4 seconds
        // received and speech ending at 11.9, quiet is 0.5.
        if (!heard->speechEnd) pauseFrom_ = heard->received;
        const double quiet = heard->received - heard->speechEnd.value_or(pauseFrom_);
        awaitQuietAudio(EndOfSpeechRules::pauseWait(bareNumber, quiet));
        return;
    }
    // The input gives no audio report, so the pause is timed by the clock from the last speech
    // noted, if there was one.
    std::optional<double> since;
    if (lastSpeechAt_) since = deps_.clock->now() - *lastSpeechAt_;
    const double wait = EndOfSpeechRules::pauseWait(bareNumber, since);
    const int number = session_;
    after(silenceWork_, wait, [number](FieldDictationSession& self) {
        if (self.session_ == number && self.isListening) self.stopAfterPause("pause");
    });
}

// The pause is the audio received after the speech, not the time since it:
// input that arrives late (a busy machine, a stalled sound server) must not
// end a phrase whose rest is still on its way, nor a recognizer that lags
// behind the input. When the wait is over and the audio has not come or not
// been heard yet, the timer waits again for what is missing; the session cap
// still ends a capture whose input stopped.
void FieldDictationSession::awaitQuietAudio(double wait)
{
    const int number = session_;
    after(silenceWork_, wait, [number](FieldDictationSession& self) {
        if (self.session_ != number || !self.isListening) return;
        const auto heard = self.deps_.audio ? self.deps_.audio->heardAudio() : std::nullopt;
        if (!heard) {
            self.stopAfterPause("pause");
            return;
        }
        // Judged again when the timer fires, as the text decides which pause length applies.
        const bool bareNumber = EndOfSpeechRules::endsWithBareNumber(self.lastHeard_);
        const double pause = bareNumber ? EndOfSpeechRules::kBareNumberPauseSeconds : EndOfSpeechRules::kPauseSeconds;
        // For a pause of 2 seconds, 10 received and speech ending at 9.2 leave 1.2 missing.
        // Further speech moves speechEnd on and the missing part grows again.
        const double missing = pause - (heard->received - heard->speechEnd.value_or(self.pauseFrom_));
        // A millionth of a second: the sum of the buffers' lengths rounds.
        // A recognizer still working through the audio may have words of
        // the phrase to come: the stop waits for it.
        if (missing <= 1e-6 && !heard->recognizerBehind) {
            self.stopAfterPause("pause");
            return;
        }
        // Not under a tenth of a second, so a stalled input is not polled.
        self.awaitQuietAudio(std::max(missing, kQuietAudioRecheckSeconds));
    });
}

void FieldDictationSession::stopAfterPause(std::string_view path)
{
    const std::string text = lastHeard_;
    const bool isNew = heardWords_ && text != baseline_;
    if (isNew && EndOfSpeechRules::endsWithBareNumber(text)) {
        // "tea 3" may go on: the text stays in the field uncommitted.
        haltKeepingText(path);
        return;
    }
    // Copied before the halt, whose listeners could replace it, and called after, so it runs with
    // the session over. Text equal to the baseline is never committed.
    auto handler = onSilenceStop_;
    haltKeepingText(path);
    if (isNew && handler) handler(text);
}

void FieldDictationSession::noteMissedCatch(std::string_view path)
{
    haltKeepingText(path);
    set(missedCatch, true);
    // Read after the halt, so a later begin or halt makes this timer stale.
    const int number = session_;
    after(missedWork_, EndOfSpeechRules::kMissedCatchSeconds, [number](FieldDictationSession& self) {
        if (self.session_ == number && self.missedCatch) self.set(self.missedCatch, false);
    });
}

// ---- Notices ---------------------------------------------------------------

void FieldDictationSession::clearVoiceBanners()
{
    const bool any = showAccessLine || showListenFailure || showLocaleLine || showDictationOff || showDownloadLine;
    showAccessLine = showListenFailure = showLocaleLine = showDictationOff = showDownloadLine = false;
    if (any) changed.emit();
}

// denied and accessNotice outlast the banner: clearVoiceBanners lowers showAccessLine but touches
// neither.
void FieldDictationSession::present(const VoiceBlock& block)
{
    clearVoiceBanners();
    accessNotice = block;
    denied = true;
    showAccessLine = true;
    changed.emit();
}

void FieldDictationSession::dismissMissedCatch()
{
    missedWork_.cancel();
    set(missedCatch, false);
}

// A recognizer that exists but cannot be used shows the listen failure; having none at all is put
// down to the locale.
void FieldDictationSession::explainUnusableRecognizer()
{
    clearVoiceBanners();
    if (recognizer_) {
        logVoice("can't listen: on-device false; server recognition stays off");
        set(showListenFailure, true);
    } else {
        set(showLocaleLine, true);
        logVoice("can't listen: no supported locale");
    }
}

// The injected hook takes precedence; the live timer model is used only without one, and nothing
// happens when there is neither.
void FieldDictationSession::clearDictateHotkey()
{
    if (deps_.clearDictateHotkey) {
        deps_.clearDictateHotkey();
        return;
    }
    if (auto model = TimerModel::live()) model->hotKeyFeedback().clearDictate();
}

} // namespace bexo
