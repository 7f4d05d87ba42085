#pragma once
// What dictation needs of the system, as small interfaces: microphone and
// speech access, the recognizer and the locales it has models for, the
// on-device speech assets, the audio capture that feeds the recognizer,
// and the desktop's settings. The app hands in its Linux ones; tests use
// the scriptable fakes in app/tests/dictation.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/dictation/CaptureServices.h"
#include "app/dictation/SpeechLocalePicker.h"
#include "app/dictation/VoiceListenGate.h"

namespace bexo {

// Microphone and speech-recognition access. The answers of the requests
// may come on any thread.
class SpeechAccess {
public:
    virtual ~SpeechAccess() = default;
    virtual VoiceAuth microphone() const = 0;
    virtual VoiceAuth speech() const = 0;
    virtual void requestMicrophone(std::function<void(bool granted)> done) = 0;
    virtual void requestSpeech(std::function<void(VoiceAuth state)> done) = 0;
};

// Desktop apps are not asked for the microphone on Linux: both read granted.
class GrantedSpeechAccess final : public SpeechAccess {
public:
    VoiceAuth microphone() const override { return VoiceAuth::authorized; }
    VoiceAuth speech() const override { return VoiceAuth::authorized; }
    void requestMicrophone(std::function<void(bool)> done) override { done(true); }
    void requestSpeech(std::function<void(VoiceAuth)> done) override { done(VoiceAuth::authorized); }
};

class Recognizer {
public:
    virtual ~Recognizer() = default;
    virtual SpeechLocale locale() const = 0;
    virtual bool available() const = 0;
    virtual bool supportsOnDevice() const = 0;
    // Called (on any thread) when availability changes; empty stops it.
    virtual void setAvailabilityHandler(std::function<void(bool available)> handler) = 0;
    // Recognizes the request's audio; none when no task could start.
    virtual std::shared_ptr<RecognitionTask> startTask(
        std::shared_ptr<RecognitionRequest> request, RecognitionHandler handler)
        = 0;
};

class RecognizerFactory {
public:
    virtual ~RecognizerFactory() = default;
    // The locales whose on-device model is installed.
    virtual std::vector<SpeechLocale> supportedLocales() const = 0;
    // None when the recognizer cannot be made.
    virtual std::shared_ptr<Recognizer> make(const SpeechLocale& locale) = 0;
};

// No recognition engine installed: no locale, no recognizer.
class NoRecognizerFactory final : public RecognizerFactory {
public:
    std::vector<SpeechLocale> supportedLocales() const override { return {}; }
    std::shared_ptr<Recognizer> make(const SpeechLocale&) override { return nullptr; }
};

enum class SpeechModule { transcriber, dictation };
enum class SpeechAssetStatus { unsupported, supported, downloading, installed };
std::string_view speechAssetStatusText(SpeechAssetStatus status);

// The on-device speech models.
class SpeechAssetInventory {
public:
    virtual ~SpeechAssetInventory() = default;
    virtual SpeechAssetStatus status(const SpeechLocale& locale, SpeechModule module) const = 0;
    // Downloads and installs; `done` (any thread) gets the error, none on success.
    virtual void install(const SpeechLocale& locale, std::vector<SpeechModule> modules,
        std::function<void(std::optional<SpeechError>)> done)
        = 0;
    // Cancels a running install; its `done` may still come and is ignored.
    virtual void cancelInstall() = 0;
    virtual std::vector<std::string> supportedLocales(SpeechModule module) const = 0;
    virtual std::vector<std::string> installedLocales(SpeechModule module) const = 0;
};

// What the factory offers is installed, and nothing is ever downloaded.
class InstalledSpeechAssets final : public SpeechAssetInventory {
public:
    explicit InstalledSpeechAssets(std::shared_ptr<const RecognizerFactory> factory)
        : factory_(std::move(factory))
    {
    }
    SpeechAssetStatus status(const SpeechLocale& locale, SpeechModule) const override;
    void install(const SpeechLocale&, std::vector<SpeechModule>,
        std::function<void(std::optional<SpeechError>)> done) override
    {
        done(std::nullopt);
    }
    void cancelInstall() override { }
    std::vector<std::string> supportedLocales(SpeechModule) const override;
    std::vector<std::string> installedLocales(SpeechModule module) const override { return supportedLocales(module); }

private:
    std::shared_ptr<const RecognizerFactory> factory_;
};

// The audio capture and recognition under a session. The session starts it
// with its capture token; the capture then reports back through the
// session's capture entry points (engine started, text heard, speech audio).
class AudioInput {
public:
    virtual ~AudioInput() = default;
    virtual void run(int token, std::shared_ptr<Recognizer> recognizer) = 0;
    // The tap goes and the engine stops; recognition may still finish.
    virtual void releaseEngine() = 0;
    // Sends end-of-audio to the current request.
    virtual void endAudio() = 0;
    // Cancels recognition and drops its request.
    virtual void endRecognition() = 0;

    // How much audio the capture has received since it began, in seconds,
    // where in it the last audio that sounded like speech ended, and whether
    // the recognizer still has some of it to hear.
    struct HeardAudio {
        double received = 0;
        std::optional<double> speechEnd;
        // The recognizer has not taken all the audio it was given yet.
        bool recognizerBehind = false;
    };
    // None when the input does not count its audio; the pause after words
    // is then measured by the clock alone.
    virtual std::optional<HeardAudio> heardAudio() const { return std::nullopt; }
};

// The desktop's settings, started as a fixed program with fixed arguments.
class SystemSettingsOpener {
public:
    virtual ~SystemSettingsOpener() = default;
    // Whether there is anything to open (otherwise the buttons hide).
    virtual bool available() const = 0;
    // `anchor` is "Privacy_Microphone" or "Privacy_SpeechRecognition".
    virtual bool openPrivacy(std::string_view anchor) = 0;
    virtual bool openSettings() = 0;
};

class NoSystemSettingsOpener final : public SystemSettingsOpener {
public:
    bool available() const override { return false; }
    bool openPrivacy(std::string_view) override { return false; }
    bool openSettings() override { return false; }
};

} // namespace bexo
