// The readiness half of the dictation object: the recognizer for the app's
// language, microphone and speech access with its one outstanding request,
// arming, the speech assets and the voice log.

#include <algorithm>

#include "app/dictation/FieldDictationSession.h"
#include "core/foundation/Log.h"

namespace bexo {

namespace {

constexpr Log dictationLog("dictation");
constexpr Log voiceLog("voice");

// The list is taken by value, so sorting leaves the caller's order alone. Preferred languages are
// joined unsorted because their order carries meaning.
std::string joined(std::vector<std::string> parts, bool sorted)
{
    if (sorted) std::sort(parts.begin(), parts.end());
    std::string text;
    for (const auto& part : parts) text += (text.empty() ? "" : ",") + part;
    return text;
}

std::string_view authName(VoiceAuth state)
{
    switch (state) {
    case VoiceAuth::notDetermined: return "notDetermined";
    case VoiceAuth::restricted: return "restricted";
    case VoiceAuth::denied: return "denied";
    case VoiceAuth::authorized: return "authorized";
    }
    // Reached if the value is none of the enumerators.
    return "denied";
}

} // namespace

// The empty callback is allowed: prepareListen tests it before calling.
void FieldDictationSession::micClicked() { prepareListen("mic button", {}); }

void FieldDictationSession::shortcutPressed()
{
    auto weak = weakSelf();
    // The callback may be kept until the permission prompts are answered, so it holds the session
    // weakly and does nothing once that is gone.
    prepareListen("shortcut", [weak] {
        if (auto self = weak.lock()) self->clearDictateHotkey();
    });
}

VoiceAuthPair FieldDictationSession::currentAccess() const
{
    return { deps_.access->microphone(), deps_.access->speech() };
}

// Null is accepted and counts as unusable. A recognizer that is available but cannot work on the
// device is refused as well.
bool FieldDictationSession::usable(const std::shared_ptr<Recognizer>& recognizer)
{
    return recognizer && recognizer->available() && recognizer->supportsOnDevice();
}

std::shared_ptr<Recognizer> FieldDictationSession::makeRecognizer() const
{
    const auto languages = deps_.preferredLanguages();
    const std::string language = languages.empty() ? "en" : languages.front();
    const auto locale = SpeechLocalePicker::locale(language, deps_.region(), deps_.recognizers->supportedLocales());
    // Null tells callers that no supported locale fits; armListen turns that into the locale
    // message.
    if (!locale) return nullptr;
    return deps_.recognizers->make(*locale);
}

void FieldDictationSession::bindRecognizer(const std::shared_ptr<Recognizer>& recognizer)
{
    // The recognizer being replaced loses its handler, so its later changes no longer trigger a
    // refresh. When the same one is bound again, its handler is simply set anew below.
    if (recognizer_ && recognizer_ != recognizer) recognizer_->setAvailabilityHandler({});
    recognizer_ = recognizer;
    if (!recognizer_) return;
    // Availability may change on any thread; it is taken on the main one.
    auto weak = weakSelf();
    // Copied out because the handler may run off the main thread, where the session must not be
    // touched; the weak pointer is locked inside the posted call.
    auto post = deps_.postToMain;
    recognizer_->setAvailabilityHandler([weak, post](bool available) {
        post([weak, available] {
            auto self = weak.lock();
            if (!self) return;
            dictationLog.info(std::string("availability ") + (available ? "available" : "unavailable"));
            // The reported flag is just logged. refresh builds a recognizer and asks it directly,
            // so a report that is out of date by now does not decide anything.
            self->refresh("refresh");
        });
    });
}

// Looks for a recognizer again and brings the mic button and the access state in line with it. An
// available one is bound at once. If there is none, a running or starting session keeps its
// current one and gets a delayed second look, while an idle session hides the button.
void FieldDictationSession::refresh(std::string_view reason)
{
    auto made = makeRecognizer();
    if (made && made->available()) {
        // The recognizer is back, so a pending second look must not halt the session.
        unavailableWork_.cancel();
        bindRecognizer(made);
        set(showsMic, true);
    } else if (isListening || starting_) {
        // Keep the recognizer in use; look once more in a moment.
        dictationLog.info("availability unavailable");
        // Further refreshes leave a scheduled look in place, so repeated reports cannot keep
        // pushing it back.
        if (!unavailableWork_.scheduled()) {
            const int number = session_;
            after(unavailableWork_, kUnavailableRecheckSeconds, [number](FieldDictationSession& self) {
                // The number was taken when the look was scheduled; a session that has since ended
                // or been replaced is left alone.
                if (self.session_ != number || !(self.isListening || self.starting_)) return;
                auto again = self.makeRecognizer();
                // Stricter than the test at the top of refresh: to carry on, the recognizer must
                // also work on the device.
                if (usable(again)) {
                    self.bindRecognizer(again);
                    self.set(self.showsMic, true);
                } else {
                    self.haltKeepingText("availability");
                }
            });
        }
    } else {
        // An unavailable recognizer is bound too, so its handler can report when it comes back and
        // the button can return. With null there is nothing to observe.
        bindRecognizer(made);
        set(showsMic, false);
    }
    noteAccess();
    logVoice(reason);
}

void FieldDictationSession::noteAccess()
{
    const auto plan = VoiceListenGate::plan(currentAccess());
    if (plan.kind == VoiceAsk::Kind::blocked) {
        // Compared before the fields are overwritten. Refreshes that find the same block again
        // emit nothing, and a change to both fields emits once.
        const bool notify = !denied || accessNotice != plan.block;
        denied = true;
        accessNotice = plan.block;
        if (notify) changed.emit();
    } else {
        set(denied, false);
        set(showAccessLine, false);
    }
}

void FieldDictationSession::dropPermissionRequest()
{
    // The new ticket no longer matches the one held by the outstanding request, so ensureAccess
    // ignores its answer when it arrives.
    ++permissionIntent_.ticket;
    permissionIntent_.active = false;
}

// Handles a press as a toggle. It stops a session that is running, starting or wanted, drops
// prompts that are still open, and otherwise goes by the access plan: blocked shows the reason,
// ready arms, and anything else asks first. `onBlocked` runs when listening is held back for lack
// of access.
void FieldDictationSession::prepareListen(std::string_view from, std::function<void()> onBlocked)
{
    // Comes first because armListen relies on recognizer_ being current.
    refresh("refresh");
    clearVoiceBanners();
    dismissMissedCatch();
    if (isListening || starting_ || isWantsListen) {
        // A second press stops.
        haltKeepingText(from);
        dropPermissionRequest();
        return;
    }
    if (permissionIntent_.active) {
        // A press while the prompts are up drops them; their answer changes nothing.
        dropPermissionRequest();
        set(isWantsListen, false);
        return;
    }
    // Read after the early returns, so the answer to the prompts can be matched to this very
    // session.
    const int number = session_;
    const auto plan = VoiceListenGate::plan(currentAccess());
    if (plan.kind == VoiceAsk::Kind::blocked) {
        set(denied, true);
        present(plan.block);
        if (onBlocked) onBlocked();
        return;
    }
    if (plan.kind == VoiceAsk::Kind::ready) {
        set(denied, false);
        armListen();
        return;
    }
    auto weak = weakSelf();
    ensureAccess([weak, number, onBlocked](bool granted) {
        auto self = weak.lock();
        // The prompts may stay open for long; an answer that comes after the session changed or
        // listening began is dropped.
        if (!self || self->session_ != number || self->isListening || self->starting_) return;
        if (granted) {
            self->refresh("refresh");
            // Checked again because refresh runs other code that may have changed the session.
            if (self->session_ != number || self->isListening || self->starting_) return;
            if (VoiceListenGate::plan(self->currentAccess()).kind == VoiceAsk::Kind::ready) {
                self->armListen();
                return;
            }
        }
        // Access is read afresh here. If it is refused now, the reason is shown; if it is still
        // undecided, just the callback below runs.
        if (auto now = VoiceListenGate::plan(self->currentAccess()); now.kind == VoiceAsk::Kind::blocked)
            self->present(now.block);
        if (onBlocked) onBlocked();
    });
}

// Reports through `done` whether both permissions are granted. It answers before returning if that
// is already settled, otherwise on the main thread after the prompts. A call made while a request
// is outstanding gets no answer, nor does a request that was dropped.
void FieldDictationSession::ensureAccess(std::function<void(bool)> done)
{
    logVoice("ensure access");
    const auto plan = VoiceListenGate::plan(currentAccess());
    if (plan.kind == VoiceAsk::Kind::blocked) {
        set(denied, true);
        done(false);
        return;
    }
    if (plan.kind == VoiceAsk::Kind::ready) {
        set(denied, false);
        done(true);
        return;
    }
    if (permissionIntent_.active) return;
    // If this request gets ticket 4 and a press drops it, the counter moves to 5 and the answer
    // carrying 4 is ignored.
    const int ticket = ++permissionIntent_.ticket;
    permissionIntent_.active = true;
    voiceLog.info(std::string("request access mic=") + (plan.askMicrophone ? "notDetermined" : "skip")
        + " speech=" + (plan.askSpeech ? "notDetermined" : "skip"));
    auto weak = weakSelf();
    auto post = deps_.postToMain;
    requestMissing(plan.askMicrophone, plan.askSpeech, [weak, post, ticket, done](bool micOK, VoiceAuth speech) {
        post([weak, ticket, done, micOK, speech] {
            auto self = weak.lock();
            if (!self) return;
            // Decided before logging, so that the log also shows answers that no longer count.
            const bool counts = self->permissionIntent_.active && self->permissionIntent_.ticket == ticket;
            voiceLog.info(std::string("request result micOK=") + (micOK ? "yes" : "no")
                + " speech=" + std::string(authName(speech)));
            if (!counts) return;
            self->permissionIntent_.active = false;
            const bool granted = micOK && speech == VoiceAuth::authorized;
            // Both must be granted; speech access alone leaves the session denied.
            self->set(self->denied, !granted);
            done(granted);
        });
    });
}

// Asks for the permissions flagged as missing, one after the other, and answers with the
// microphone result and the speech state. At least one flag must be set: with neither, `done` is
// not called.
void FieldDictationSession::requestMissing(bool microphone, bool speech, std::function<void(bool, VoiceAuth)> done)
{
    // The microphone is always asked first; a refusal asks nothing more.
    // The answers hold the access weakly: it keeps them until it answers.
    std::weak_ptr<SpeechAccess> weakAccess = deps_.access;
    auto speechNow = [weakAccess] {
        auto access = weakAccess.lock();
        // Without the access object the state cannot be read, and notDetermined claims neither a
        // grant nor a refusal.
        return access ? access->speech() : VoiceAuth::notDetermined;
    };
    if (microphone) {
        deps_.access->requestMicrophone([weakAccess, speechNow, speech, done](bool granted) {
            auto access = weakAccess.lock();
            // The chain ends here if speech was not missing, the microphone was refused or the
            // access object is gone; speech is then read, not asked for.
            if (!speech || !granted || !access) {
                done(granted, speechNow());
                return;
            }
            // True is certain at this point, as a refused microphone has already returned above.
            access->requestSpeech([done](VoiceAuth state) { done(true, state); });
        });
    } else if (speech) {
        deps_.access->requestSpeech([weakAccess, done](VoiceAuth state) {
            auto access = weakAccess.lock();
            // The microphone was not asked for in this branch, so its present state is read.
            done(access && access->microphone() == VoiceAuth::authorized, state);
        });
    }
}

// Raises isWantsListen if the bound recognizer can be used; no audio is started here. A recognizer
// that exists but is not usable may lack its speech assets, so those are checked first.
void FieldDictationSession::armListen()
{
    if (!recognizer_) {
        clearVoiceBanners();
        set(showLocaleLine, true);
        logVoice("can't listen: no supported locale");
        return;
    }
    if (usable(recognizer_)) {
        set(isWantsListen, true);
        return;
    }
    downloadSpeechAssetThenListen();
}

void FieldDictationSession::downloadSpeechAssetThenListen()
{
    // One asset check at a time; a further call returns without touching the messages.
    if (assetRunning_) return;
    if (!recognizer_) {
        clearVoiceBanners();
        set(showLocaleLine, true);
        logVoice("can't listen: no supported locale");
        return;
    }
    const SpeechLocale locale = recognizer_->locale();
    clearVoiceBanners();
    set(showDownloadLine, true);
    // This ticket is the session number, not the counter used for permission requests.
    const int ticket = session_;
    logVoice("asset download " + locale.identifier);

    std::vector<SpeechModule> toInstall;
    std::string statuses;
    for (auto module : { SpeechModule::transcriber, SpeechModule::dictation }) {
        const auto status = deps_.assets->status(locale, module);
        statuses += std::string(module == SpeechModule::transcriber ? " transcriber=" : " dictation=")
            + std::string(speechAssetStatusText(status));
        // A module already downloading is passed to install as well, so its completion is reported
        // to this session. Modules in another state are just logged.
        if (status == SpeechAssetStatus::supported || status == SpeechAssetStatus::downloading)
            toInstall.push_back(module);
    }
    voiceLog.info("asset locale=" + locale.identifier + statuses + " download=" + std::to_string(toInstall.size()));
    if (toInstall.empty()) {
        assetRunning_ = true;
        // With nothing to install, the check still ends in assetInstallFinished, so the recognizer
        // is looked up again exactly as after a download.
        deps_.scheduler->after(0, [weak = weakSelf(), ticket] {
            if (auto self = weak.lock()) self->assetInstallFinished(ticket, std::nullopt);
        });
        return;
    }
    assetRunning_ = true;
    auto weak = weakSelf();
    auto post = deps_.postToMain;
    deps_.assets->install(locale, toInstall, [weak, post, ticket](std::optional<SpeechError> error) {
        // The error is copied into the posted call, because the session's state belongs to the
        // main thread.
        post([weak, ticket, error] {
            if (auto self = weak.lock()) self->assetInstallFinished(ticket, error);
        });
    });
}

void FieldDictationSession::assetInstallFinished(int ticket, std::optional<SpeechError> error)
{
    if (session_ != ticket) return;
    assetRunning_ = false;
    set(showDownloadLine, false);
    if (error) {
        logVoice("asset download failed " + error->domain + " " + std::to_string(error->code)
            + "; server recognition stays off");
        clearVoiceBanners();
        set(showListenFailure, true);
        return;
    }
    // Builds the recognizer anew, so the test below sees what the installed assets made possible.
    refresh("asset checked");
    if (usable(recognizer_)) {
        set(isWantsListen, true);
        return;
    }
    // There is no fallback to a server: without on-device recognition the attempt ends with the
    // failure message.
    logVoice("can't listen: on-device false after asset check; server recognition stays off");
    clearVoiceBanners();
    set(showListenFailure, true);
}

void FieldDictationSession::openPrivacy()
{
    const auto access = currentAccess();
    // One restricted permission is enough to open nothing, even if the other is merely denied.
    if (access.microphone == VoiceAuth::restricted || access.speech == VoiceAuth::restricted) return;
    // With both denied, the microphone page is the one that opens.
    if (access.microphone == VoiceAuth::denied)
        deps_.settings->openPrivacy("Privacy_Microphone");
    else if (access.speech == VoiceAuth::denied)
        deps_.settings->openPrivacy("Privacy_SpeechRecognition");
}

void FieldDictationSession::openSystemSettings() { deps_.settings->openSettings(); }

void FieldDictationSession::logVoice(std::string_view reason)
{
    std::vector<std::string> supported;
    for (const auto& locale : deps_.recognizers->supportedLocales()) supported.push_back(locale.identifier);
    const auto region = deps_.region();
    // Taking a member function pointer lets one lambda read both flags, with "nil" standing for no
    // recognizer.
    auto flag = [&](bool (Recognizer::*read)() const) -> std::string {
        if (!recognizer_) return "nil";
        return ((*recognizer_).*read)() ? "true" : "false";
    };
    const std::string line = std::string(reason) + " preferred=" + joined(deps_.preferredLanguages(), false)
        + " current=" + deps_.currentLocale() + " region=" + (region ? *region : "nil")
        + " passed=" + (recognizer_ ? recognizer_->locale().identifier : "nil") + " available="
        + flag(&Recognizer::available) + " onDevice=" + flag(&Recognizer::supportsOnDevice)
        + " sfspeech=" + joined(supported, true);
    // Every opening of the popover is an activation: worth a line only when debugging.
    if (reason == "activation")
        voiceLog.debug(line);
    else
        voiceLog.info(line);
    logInventoryIfNeeded();
}

void FieldDictationSession::logInventoryIfNeeded()
{
    // The asset lists are logged once per session object, with the first voice line.
    if (loggedInventory_) return;
    loggedInventory_ = true;
    const auto& assets = *deps_.assets;
    voiceLog.info("transcriber supported=" + joined(assets.supportedLocales(SpeechModule::transcriber), true)
        + " installed=" + joined(assets.installedLocales(SpeechModule::transcriber), true)
        + " dictationSupported=" + joined(assets.supportedLocales(SpeechModule::dictation), true)
        + " dictationInstalled=" + joined(assets.installedLocales(SpeechModule::dictation), true));
}

} // namespace bexo
