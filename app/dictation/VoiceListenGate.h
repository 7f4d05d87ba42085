#pragma once
// Whether dictation may start: the microphone and speech-recognition access
// turned into a plan (listen, ask, or explain the block), the words of the
// access notice, and the recognizer error that means dictation is switched
// off in the system.

#include <memory>
#include <string>
#include <vector>

namespace bexo {

enum class VoiceAuth { notDetermined, restricted, denied, authorized };

struct VoiceAuthPair {
    VoiceAuth microphone = VoiceAuth::notDetermined;
    VoiceAuth speech = VoiceAuth::notDetermined;
    bool operator==(const VoiceAuthPair&) const = default;
};

// Why dictation cannot start; each flag tells whether that permission is
// the one refused (or restricted).
struct VoiceBlock {
    enum class Kind { denied, restricted };
    Kind kind = Kind::denied;
    bool microphone = false;
    bool speech = false;
    bool operator==(const VoiceBlock&) const = default;
};

struct VoiceAsk {
    enum class Kind { ask, blocked, ready };
    Kind kind = Kind::ready;
    // For `ask`: which permissions were never decided.
    bool askMicrophone = false;
    bool askSpeech = false;
    // For `blocked`.
    VoiceBlock block;

    bool operator==(const VoiceAsk&) const = default;
    static VoiceAsk ask(bool microphone, bool speech) { return { Kind::ask, microphone, speech, {} }; }
    static VoiceAsk blocked(VoiceBlock block) { return { Kind::blocked, false, false, block }; }
    static VoiceAsk ready() { return {}; }
};

// A recognizer's error: domain, code and the errors it wraps (the one
// underlying error first, then the list of several).
struct SpeechError {
    std::string domain;
    long code = 0;
    std::shared_ptr<const SpeechError> underlying;
    std::vector<std::shared_ptr<const SpeechError>> multipleUnderlying;
};

struct VoiceListenGate {
    VoiceListenGate() = delete;

    static constexpr const char* kDictationOffDomain = "kLSRErrorDomain";
    static constexpr long kDictationOffCode = 201;
    // How many errors of a wrapped chain are examined.
    static constexpr int kErrorsExamined = 8;

    static VoiceAsk plan(VoiceAuthPair access);
    // The access notice in the current language.
    static std::string message(const VoiceBlock& block);
    static bool isDictationDisabled(const SpeechError& error);
    // Made once, in the language current at the first call.
    static const std::string& dictationOffMessage();
};

} // namespace bexo
