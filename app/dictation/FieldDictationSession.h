#pragma once
// The one dictation object of the app: it turns speech into the text of the
// composer field. It keeps the session around a capture (begin from the
// field, text replacing the field's text, Return, Escape, the field leaving,
// the popover closing, sleep and quit), the road to listening (recognizer,
// access with its one outstanding prompt, speech assets, the notices) and
// the automatic ends (no speech, pauses, the time cap, a missed catch).
//
// Everything runs on the main thread. Answers that may come from elsewhere
// (access prompts, availability, asset installs) are posted to it first.
// Stale work is told apart by number: `session` moves at every begin and
// halt, `generation` at every capture start and stop.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/dictation/SpeechServices.h"
#include "app/dictation/VoiceListenGate.h"
#include "app/field/DurationFieldServices.h"
#include "core/foundation/Clock.h"
#include "core/foundation/Signal.h"
#include "platform/MainThreadPost.h"
#include "platform/Scheduler.h"

namespace bexo {

class AppNotificationCenter;
class SystemEvents;

// The one permission request that may be outstanding; an answer counts only
// with the current ticket.
struct VoicePermissionIntent {
    int ticket = 0;
    bool active = false;
    bool operator==(const VoicePermissionIntent&) const = default;
};

class FieldDictationSession final : public FieldDictation,
                                    public std::enable_shared_from_this<FieldDictationSession> {
public:
    static constexpr double kFieldLeaveSeconds = 1.0;
    static constexpr double kReturnDeliverySeconds = 2.0;
    static constexpr double kUnavailableRecheckSeconds = 3.0;
    // How soon a pause whose audio has not all arrived looks again.
    static constexpr double kQuietAudioRecheckSeconds = 0.1;
    // The recognition service itself failed (the engine could not be
    // loaded or stopped working): no retry helps.
    static constexpr const char* kAssistantErrorDomain = "kAFAssistantErrorDomain";
    static constexpr long kAssistantServiceFailure = 1700;

    struct Dependencies {
        std::shared_ptr<Scheduler> scheduler;
        std::shared_ptr<const Clock> clock;
        // Hands work from any thread to the main thread.
        PostToMain postToMain;
        std::shared_ptr<SpeechAccess> access = std::make_shared<GrantedSpeechAccess>();
        std::shared_ptr<RecognizerFactory> recognizers = std::make_shared<NoRecognizerFactory>();
        // None: the factory's locales count as installed.
        std::shared_ptr<SpeechAssetInventory> assets;
        // None: no capture is built in; a session says it cannot listen.
        std::shared_ptr<AudioInput> audio;
        std::shared_ptr<SystemSettingsOpener> settings = std::make_shared<NoSystemSettingsOpener>();
        // The app's languages, most preferred first ("en" when empty).
        std::function<std::vector<std::string>()> preferredLanguages = [] { return std::vector<std::string> { "en" }; };
        std::function<std::string()> currentLocale = [] { return std::string("en_US"); };
        std::function<std::optional<std::string>()> region = [] { return std::optional<std::string>(); };
        // Clears the dictate hot key's armed state in the running model.
        std::function<void()> clearDictateHotkey;
        // "vesk.popoverWillHide"; none observes nothing.
        AppNotificationCenter* notifications = nullptr;
        // Sleep and termination; none observes nothing.
        SystemEvents* events = nullptr;
    };

    static std::shared_ptr<FieldDictationSession> make(Dependencies dependencies);
    ~FieldDictationSession() override;

    // The app's instance once installed; none before.
    static std::shared_ptr<FieldDictationSession> live();
    static void installLive(std::shared_ptr<FieldDictationSession> session);

    // Fires after any published flag changed.
    Signal<> changed;

    // ---- Published ------------------------------------------------------
    bool showsMic = false;
    bool isListening = false;
    bool denied = false;
    bool showAccessLine = false;
    bool showListenFailure = false;
    bool showLocaleLine = false;
    bool showDownloadLine = false;
    bool showDictationOff = false;
    std::optional<VoiceBlock> accessNotice;
    bool isWantsListen = false;
    bool missedCatch = false;

    // Set by the tray controller: brings the popover back.
    std::function<void()> reopenIfHidden;

    // ---- The field (FieldDictation) ---------------------------------------
    bool listening() const override { return isListening; }
    bool starting() const override { return starting_; }
    bool wantsListen() const override { return isWantsListen; }
    std::string baselineText() const override { return baseline_; }
    void begin(std::function<std::string()> current, Text onText) override;
    void haltKeepingText(std::string_view path) override;
    void stopForReturn(Text done) override;
    void setSilenceStop(Text handler) override { onSilenceStop_ = std::move(handler); }
    void noteFieldPresent() override;
    void noteFieldGone(std::string_view path) override;
    void clearVoiceLines() override { clearVoiceBanners(); }

    // ---- Buttons and events ---------------------------------------------
    void micClicked();
    void shortcutPressed();
    void refresh(std::string_view reason);
    void appBecameActive() { refresh("activation"); }
    void popoverHid();
    void systemStop() { haltKeepingText("system"); }
    // The access notice's button; does nothing when restricted or granted.
    void openPrivacy();
    void openSystemSettings();
    // Whether the notices' buttons are offered.
    bool canOpenSettings() const { return deps_.settings->available(); }
    // The popover closed: the four notices it owns go.
    void clearNoticesOnHide();

    // ---- Readiness --------------------------------------------------------
    VoiceAuthPair currentAccess() const;
    void ensureAccess(std::function<void(bool granted)> done);
    void logVoice(std::string_view reason);
    const VoicePermissionIntent& permissionIntent() const { return permissionIntent_; }
    const std::shared_ptr<Recognizer>& recognizer() const { return recognizer_; }

    // ---- Capture entry points (called by the audio input) --------------
    int generation() const { return generation_; }
    int session() const { return session_; }
    // The engine of this capture runs.
    void engineStarted(int token);
    // The engine could not start: the listen-failure notice.
    void engineFailed(int token, const SpeechError& error);
    // A recognition result (the text is the field's whole text): logged
    // with its length, then applied.
    void takeText(int token, const std::string& text, bool final);
    // The same without the log line (the capture logs what it heard).
    void applyText(int token, const std::string& text, bool final);
    // A recognition error. Answers whether it was dealt with here (a stale
    // token, a pending Return, not listening, dictation switched off, access
    // withdrawn, the service failing); otherwise the capture goes on.
    bool takeError(int token, const SpeechError& error);
    // The same for a current error, without the log line.
    bool handleError(const SpeechError& error);
    // Audio that sounded like speech (main thread).
    void noteSpeechAudio();
    void noteMissedCatch(std::string_view path);
    // A new task or tap replaces the old one: its late callbacks go stale.
    int raiseGeneration() { return ++generation_; }
    bool returnPending() const { return static_cast<bool>(returnHandler_); }
    // The input has no usable format: everything stops, the listen-failure
    // notice shows.
    void refuseUnusableInput();
    // The recognizer went or cannot run on the device when the capture
    // started.
    void recognizerUnusable();

    // ---- Internals exposed for the rules --------------------------------
    const std::string& lastHeard() const { return lastHeard_; }
    bool heardWords() const { return heardWords_; }
    void deliverReturn(const std::string& text);
    void present(const VoiceBlock& block);
    void clearVoiceBanners();
    void dismissMissedCatch();
    void explainUnusableRecognizer();
    // A recognizer that is there, available and runs on the device.
    static bool usable(const std::shared_ptr<Recognizer>& recognizer);

private:
    explicit FieldDictationSession(Dependencies dependencies);
    void observe();

    std::weak_ptr<FieldDictationSession> weakSelf() { return weak_from_this(); }
    void after(ScheduledWork& slot, double seconds, std::function<void(FieldDictationSession&)> work);
    void set(bool& flag, bool value);

    void continueAfterAccess(int sessionNumber, bool asked, const std::function<std::string()>& current, bool granted);
    void startEngine();
    void tearDownAudio();
    void releaseEngine();

    void prepareListen(std::string_view from, std::function<void()> onBlocked);
    void requestMissing(bool microphone, bool speech, std::function<void(bool micOK, VoiceAuth speech)> done);
    std::shared_ptr<Recognizer> makeRecognizer() const;
    void bindRecognizer(const std::shared_ptr<Recognizer>& recognizer);
    void noteAccess();
    void armListen();
    void downloadSpeechAssetThenListen();
    void assetInstallFinished(int ticket, std::optional<SpeechError> error);
    void logInventoryIfNeeded();
    void dropPermissionRequest();
    void clearDictateHotkey();

    void markWordsArrived();
    void armNoSpeech();
    void awaitNoSpeech(double wait);
    void armSessionCap();
    void scheduleSilence();
    void awaitQuietAudio(double wait);
    void stopAfterPause(std::string_view path);

    Dependencies deps_;
    bool starting_ = false;
    Text onSilenceStop_;
    std::shared_ptr<Recognizer> recognizer_;
    Text onText_;
    Text returnHandler_;
    std::string baseline_;
    std::string lastHeard_;
    bool heardWords_ = false;
    std::optional<Instant> lastSpeechAt_;
    // Where in the received audio the pause is counted from while no audio
    // has sounded like speech: the newest result.
    double pauseFrom_ = 0;
    Instant listenStarted_;
    bool engineRunning_ = false;
    bool fieldHere_ = false;
    // The field said it left and has not come back.
    bool fieldLeft_ = false;
    bool assetRunning_ = false;
    bool loggedInventory_ = false;
    int generation_ = 0;
    int session_ = 0;
    VoicePermissionIntent permissionIntent_;

    ScheduledWork silenceWork_;
    ScheduledWork capWork_;
    ScheduledWork noSpeechWork_;
    ScheduledWork finalWork_;
    ScheduledWork fieldLeave_;
    ScheduledWork unavailableWork_;
    ScheduledWork missedWork_;
    ScheduledWork beginContinuation_;

    Subscription popoverObserver_;
    Subscription sleepObserver_;
    Subscription terminateObserver_;
};

} // namespace bexo
