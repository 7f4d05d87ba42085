#pragma once
// The machinery under a dictation session: it starts an audio engine on the
// default input, taps it, feeds the buffers to an on-device recognition
// request and turns the results into the field's text. It keeps recognition
// going across final results (each continuation carries the text heard so
// far) and across route changes, re-tapping the same engine rather than
// rebuilding the session, within a restart budget, and stops when the
// hardware flickers.
//
// Everything runs on the main thread except `captureBuffer`, the tap, which
// runs on the capture thread. It shares with the main thread only the
// current request, the speech-note flag and the count of audio received
// (under `audioLock_`) and the tapped format and two flags (atomics);
// everything else it does is posted.

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "app/dictation/CaptureServices.h"
#include "app/dictation/SpeechServices.h"
#include "core/foundation/Clock.h"
#include "platform/MainThreadPost.h"
#include "platform/Scheduler.h"

namespace bexo {

class FieldDictationSession;

class SpeechCapture final : public AudioInput, public std::enable_shared_from_this<SpeechCapture> {
public:
    static constexpr std::size_t kTapFrames = 1024;
    static constexpr double kRestartWindowSeconds = 6.0;
    static constexpr int kRestartsInWindow = 3;
    static constexpr double kFlickerSeconds = 3.0;
    static constexpr double kContinuationSeconds = 0.35;
    static constexpr double kRebuildSeconds = 0.5;

    struct Dependencies {
        std::shared_ptr<Scheduler> scheduler;
        std::shared_ptr<const Clock> clock;
        // Hands work from the capture and decoder threads to the main thread.
        PostToMain postToMain;
        // A new engine on the default input, one per capture.
        std::function<std::shared_ptr<AudioEngine>()> makeEngine;
    };

    static std::shared_ptr<SpeechCapture> make(Dependencies dependencies);
    ~SpeechCapture() override;

    // The session it serves (held weakly; set once after both are made).
    void attach(const std::shared_ptr<FieldDictationSession>& session);

    // ---- AudioInput (the session's calls) --------------------------------
    void run(int token, std::shared_ptr<Recognizer> recognizer) override;
    void releaseEngine() override;
    void endAudio() override;
    void endRecognition() override;
    std::optional<HeardAudio> heardAudio() const override;

    // ---- Callbacks -------------------------------------------------------
    // The tap (capture thread).
    void captureBuffer(const std::shared_ptr<const AudioBuffer>& buffer);
    // One recognition callback, on the main thread.
    void takeSpeech(std::optional<std::string> text, bool final, std::optional<SpeechError> error, int token);
    // The engine's configuration changed (any thread).
    void engineConfigurationChanged();

    // ---- State, for tests and the log ------------------------------------
    const std::shared_ptr<AudioEngine>& engine() const { return engine_; }
    bool tapInstalled() const { return tapInstalled_; }
    AudioFormat tappedFormat() const { return { tappedSampleRate_.load(), tappedChannels_.load() }; }
    bool formatConfirmed() const { return formatConfirmed_.load(); }
    bool hasTask() const { return static_cast<bool>(task_); }
    std::shared_ptr<RecognitionRequest> currentRequest() const;
    const std::string& carriedPrefix() const { return carriedPrefix_; }
    int engineRestarts() const { return engineRestarts_; }
    bool restartsCapped() const { return restartsCapped_; }
    int earlyRetries() const { return earlyRetries_; }
    bool heldAfterCap() const { return heldAfterCap_; }
    struct EngineMark {
        bool start = false;
        Instant at;
    };
    std::vector<EngineMark>& engineMarks() { return engineMarks_; }

    // ---- Steps of the capture (main thread) ------------------------------
    void adoptOutputFormat(const std::shared_ptr<AudioEngine>& engine, int token,
        const std::shared_ptr<Recognizer>& recognizer, const std::shared_ptr<RecognitionRequest>& request,
        std::string_view reason);
    void rereadOutputFormat(std::string_view reason);
    void continueAfterFinal(const std::string& keeping);
    void retryAfterEmptyResult();
    void scheduleEngineRebuild();
    void rebuildEngineAfterRouteChange();
    bool beginRestart(std::string_view reason);
    bool flickerLimitReached();
    void retapSameEngine(AudioFormat format);
    void listen(const std::shared_ptr<RecognitionRequest>& request, const std::shared_ptr<Recognizer>& recognizer,
        int token);

    // Every request is made so: partial results, on the device only,
    // punctuation asked for.
    static std::shared_ptr<RecognitionRequest> makeRequest();

private:
    explicit SpeechCapture(Dependencies dependencies);

    std::shared_ptr<FieldDictationSession> session() const { return session_.lock(); }
    void installTap(AudioFormat format);
    void setRequest(std::shared_ptr<RecognitionRequest> request);
    std::shared_ptr<RecognitionRequest> takeRequest();
    void cancelTask();
    void freshRecognitionOnSameTap(FieldDictationSession& session);
    void logFormat(std::string_view label, AudioFormat format) const;

    Dependencies deps_;
    std::weak_ptr<FieldDictationSession> session_;

    std::shared_ptr<AudioEngine> engine_;
    std::shared_ptr<RecognitionTask> task_;
    bool tapInstalled_ = false;
    ScheduledWork configRebuild_;
    ScheduledWork continuation_;
    std::string carriedPrefix_;
    int earlyRetries_ = 0;
    Instant listenStarted_;
    Instant lastContinuation_;
    int engineRestarts_ = 0;
    bool restartsCapped_ = false;
    bool heldAfterCap_ = false;
    std::vector<EngineMark> engineMarks_;

    // Shared with the capture thread.
    mutable std::mutex audioLock_;
    std::shared_ptr<RecognitionRequest> request_;
    bool speechNoteQueued_ = false;
    // The audio received since `run`, counted in the buffers' own time.
    double audioReceived_ = 0;
    std::optional<double> speechEnd_;
    std::atomic<double> tappedSampleRate_ { 0 };
    std::atomic<int> tappedChannels_ { 0 };
    std::atomic<bool> formatConfirmed_ { false };
    std::atomic<bool> loggedFirstBuffer_ { false };
};

} // namespace bexo
