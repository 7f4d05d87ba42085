/*
 * Turns asynchronous work into stored callbacks and plain public fields, so a test decides when a
 * piece of work ends and how. A request for access, a recognition task or an install returns at
 * once, and its result comes when the test calls the answering helper or the stored callback, on
 * the test's own stack. The recognizer and its factory keep a shared pointer to what they hand
 * out, which lets the test reach the same object the code under test holds. Nothing here locks, so
 * one thread has to drive it.
 */
#pragma once
// Scriptable stand-ins for what dictation asks of the system: access whose
// prompts the test answers, recognizers whose availability it sets, an
// asset inventory and an audio input that record what they were asked.

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/dictation/CaptureServices.h"
#include "app/dictation/SpeechServices.h"

namespace bexo {

struct FakeSpeechAccess final : SpeechAccess {
    VoiceAuth mic = VoiceAuth::authorized;
    VoiceAuth speechState = VoiceAuth::authorized;
    std::vector<std::string> asked;
    // One slot for each prompt: a second request before the answer replaces the first callback,
    // while `asked` records both.
    std::function<void(bool)> micAnswer;
    std::function<void(VoiceAuth)> speechAnswer;

    VoiceAuth microphone() const override { return mic; }
    VoiceAuth speech() const override { return speechState; }
    void requestMicrophone(std::function<void(bool)> done) override
    {
        asked.push_back("microphone");
        micAnswer = std::move(done);
    }
    void requestSpeech(std::function<void(VoiceAuth)> done) override
    {
        asked.push_back("speech");
        speechAnswer = std::move(done);
    }
    // The user answers the prompt on screen.
    void answerMicrophone(bool granted)
    {
        // The state changes before the callback runs, so code that reads microphone() again inside
        // it sees the answer.
        mic = granted ? VoiceAuth::authorized : VoiceAuth::denied;
        // The exchange empties the slot before the call, so a request made from inside the
        // callback is kept and not wiped afterwards. A request has to be waiting: calling an empty
        // std::function throws.
        std::exchange(micAnswer, nullptr)(granted);
    }
    void answerSpeech(VoiceAuth state)
    {
        speechState = state;
        std::exchange(speechAnswer, nullptr)(state);
    }
};

// A recognition task the test answers for: partial and final texts, errors.
struct FakeRecognitionTask final : RecognitionTask {
    std::shared_ptr<RecognitionRequest> request;
    RecognitionHandler handler;
    // Only a flag. The handler stays in place, so a test can still send a late result from a
    // cancelled task.
    bool cancelled = false;

    void cancel() override { cancelled = true; }
    // A result has text and no error; fail() sends the reverse, so a call sets exactly one of the
    // two.
    void say(const std::string& text, bool final = false) { handler(text, final, std::nullopt); }
    void fail(SpeechError error) { handler(std::nullopt, false, std::move(error)); }
};

struct FakeRecognizer final : Recognizer {
    SpeechLocale where;
    bool isAvailable = true;
    bool onDevice = true;
    std::function<void(bool)> availability;
    // In order of start, so back() is the newest task and earlier ones stay reachable after the
    // caller drops them.
    std::vector<std::shared_ptr<FakeRecognitionTask>> tasks;

    SpeechLocale locale() const override { return where; }
    bool available() const override { return isAvailable; }
    bool supportsOnDevice() const override { return onDevice; }
    void setAvailabilityHandler(std::function<void(bool)> handler) override { availability = std::move(handler); }
    std::shared_ptr<RecognitionTask> startTask(
        std::shared_ptr<RecognitionRequest> request, RecognitionHandler handler) override
    {
        auto task = std::make_shared<FakeRecognitionTask>();
        task->request = std::move(request);
        task->handler = std::move(handler);
        tasks.push_back(task);
        return task;
    }
};

// An input whose formats, start failures and route changes the test sets.
struct FakeAudioEngine final : AudioEngine {
    AudioFormat input { 16000, 1 };
    // None: the output follows what was tapped.
    std::optional<AudioFormat> output;
    // Stays set until the test clears it, so repeated starts go on failing.
    std::optional<SpeechError> startError;
    bool running = false;
    AudioTap tap;
    std::optional<AudioFormat> tapFormat;
    std::size_t tapFrames = 0;
    std::function<void()> configuration;
    std::vector<std::string> calls;

    AudioFormat inputFormat() override { return input; }
    // A set output wins, then the tapped format, then the input. With input 16000 Hz, a 44100 Hz
    // tap and no output set, this gives 44100 Hz, so the tap and the output agree.
    AudioFormat outputFormat() override { return output ? *output : tapFormat.value_or(input); }
    void installTap(std::size_t frames, AudioFormat format, AudioTap callback) override
    {
        // The entry starts with "tap ", which is how a test can tell installed taps from the other
        // calls and count them.
        calls.push_back("tap " + formatText(format));
        tapFrames = frames;
        tapFormat = format;
        tap = std::move(callback);
    }
    void removeTap() override
    {
        calls.push_back("untap");
        tap = nullptr;
        // The format goes with the callback, so outputFormat() falls back to the input when no
        // output is set.
        tapFormat.reset();
    }
    std::optional<SpeechError> start() override
    {
        calls.push_back("start");
        // The call is recorded before this return, so a failed start shows in `calls` while
        // `running` stays as it was.
        if (startError) return startError;
        running = true;
        return std::nullopt;
    }
    void stop() override
    {
        calls.push_back("stop");
        running = false;
    }
    bool isRunning() const override { return running; }
    void setConfigurationHandler(std::function<void()> handler) override { configuration = std::move(handler); }

    // A buffer of the tapped format (or another), loud or quiet.
    void deliver(bool loud = false, std::optional<AudioFormat> format = std::nullopt)
    {
        const AudioFormat f = format.value_or(tapFormat.value_or(input));
        // 1,024 frames for each channel, so a stereo buffer has 2,048 samples. Loud is 8000 /
        // 32768, about 0.24 of full scale.
        std::vector<std::int16_t> samples(1024 * static_cast<std::size_t>(f.channels), loud ? 8000 : 0);
        // Without a tap the buffer is dropped, as after removeTap().
        if (tap) tap(AudioBuffer::ofInts(f, std::move(samples)));
    }
    void routeChanged(AudioFormat now)
    {
        input = now;
        // Without this the output would go on following the old tap and hide the change. From here
        // on it is fixed and no longer follows new taps.
        output = now;
        if (configuration) configuration();
    }
};

struct FakeRecognizerFactory final : RecognizerFactory {
    // The switches below are copied into a recognizer when it is made; changing them later reaches
    // only recognizers made afterwards.
    std::vector<SpeechLocale> supported { { "en-US", {}, {} } };
    bool available = true;
    bool onDevice = true;
    std::vector<std::shared_ptr<FakeRecognizer>> made;

    std::vector<SpeechLocale> supportedLocales() const override { return supported; }
    std::shared_ptr<Recognizer> make(const SpeechLocale& locale) override
    {
        auto recognizer = std::make_shared<FakeRecognizer>();
        recognizer->where = locale;
        recognizer->isAvailable = available;
        recognizer->onDevice = onDevice;
        made.push_back(recognizer);
        return recognizer;
    }
};

struct FakeAudioInput final : AudioInput {
    std::vector<std::string> calls;
    // The token of the latest run. Nothing starts by itself: the test passes this back to the
    // session as the engine's start. Releasing the engine does not clear it.
    std::optional<int> runToken;

    void run(int token, std::shared_ptr<Recognizer>) override
    {
        calls.push_back("run");
        runToken = token;
    }
    void releaseEngine() override { calls.push_back("release"); }
    void endAudio() override { calls.push_back("end audio"); }
    void endRecognition() override { calls.push_back("end recognition"); }
    int count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
};

struct FakeSpeechAssets final : SpeechAssetInventory {
    std::map<SpeechModule, SpeechAssetStatus> statuses { { SpeechModule::transcriber, SpeechAssetStatus::installed },
        { SpeechModule::dictation, SpeechAssetStatus::installed } };
    // Callbacks stay here after use, and the test calls them by index. cancelInstall() only counts
    // and leaves them callable.
    std::vector<std::function<void(std::optional<SpeechError>)>> installs;
    int cancels = 0;

    // at() throws for a module that has no entry, so a test that erases one has to put it back.
    SpeechAssetStatus status(const SpeechLocale&, SpeechModule module) const override { return statuses.at(module); }
    void install(const SpeechLocale&, std::vector<SpeechModule>,
        std::function<void(std::optional<SpeechError>)> done) override
    {
        installs.push_back(std::move(done));
    }
    void cancelInstall() override { ++cancels; }
    std::vector<std::string> supportedLocales(SpeechModule) const override { return { "en-US" }; }
    std::vector<std::string> installedLocales(SpeechModule) const override { return { "en-US" }; }
};

struct FakeSettingsOpener final : SystemSettingsOpener {
    std::vector<std::string> opened;
    bool available() const override { return true; }
    bool openPrivacy(std::string_view anchor) override
    {
        opened.emplace_back(anchor);
        return true;
    }
    bool openSettings() override
    {
        opened.emplace_back("settings");
        return true;
    }
};

} // namespace bexo
