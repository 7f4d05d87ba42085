#pragma once
// Scriptable stand-ins for what dictation asks of the system: access whose
// prompts the test answers, recognizers whose availability it sets, an
// asset inventory and an audio input that record what they were asked.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/dictation/SpeechServices.h"

namespace bexo {

struct FakeSpeechAccess final : SpeechAccess {
    VoiceAuth mic = VoiceAuth::authorized;
    VoiceAuth speechState = VoiceAuth::authorized;
    std::vector<std::string> asked;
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
        mic = granted ? VoiceAuth::authorized : VoiceAuth::denied;
        std::exchange(micAnswer, nullptr)(granted);
    }
    void answerSpeech(VoiceAuth state)
    {
        speechState = state;
        std::exchange(speechAnswer, nullptr)(state);
    }
};

struct FakeRecognizer final : Recognizer {
    SpeechLocale where;
    bool isAvailable = true;
    bool onDevice = true;
    std::function<void(bool)> availability;

    SpeechLocale locale() const override { return where; }
    bool available() const override { return isAvailable; }
    bool supportsOnDevice() const override { return onDevice; }
    void setAvailabilityHandler(std::function<void(bool)> handler) override { availability = std::move(handler); }
};

struct FakeRecognizerFactory final : RecognizerFactory {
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
    std::vector<std::function<void(std::optional<SpeechError>)>> installs;
    int cancels = 0;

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
