#pragma once
// On-device speech recognition with PocketSphinx, the engine Debian ships
// with its US English acoustic model, language model and dictionary. Audio
// never leaves the machine. The engine reads 16 kHz mono 16-bit audio; other
// formats are mixed down and resampled on the decoder thread. It gives the
// running hypothesis as partial results and the final one at the end of an
// utterance (speech followed by a pause); it adds no punctuation, and says
// numbers as words ("tea three").
//
// One decoder serves every task in turn: a task runs on its own thread and
// holds the decoder for its utterance; the capture thread reaches it only
// through the request's locked queue.

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/dictation/SpeechServices.h"
#include "ui/dictation/PocketSphinxModel.h"

namespace bexo {

// 16 kHz mono 16-bit samples for the decoder, from any buffer.
class DecoderSamples {
public:
    static constexpr double kRate = 16000;
    // Appends the buffer's audio, converted, to `out`.
    void convert(const AudioBuffer& buffer, std::vector<std::int16_t>& out);

private:
    // Position of the next output sample in input samples, across buffers.
    double position_ = 0;
    std::optional<float> previous_;
};

class PocketSphinxDecoder;

// Whether there is a microphone to hear: without one the recognizer reads
// unavailable, so the mic is not offered.
using InputPresence = std::function<bool()>;

class PocketSphinxRecognizer final : public Recognizer {
public:
    explicit PocketSphinxRecognizer(PocketSphinxModel model, InputPresence inputPresent = {});
    ~PocketSphinxRecognizer() override;

    SpeechLocale locale() const override { return { "en-US", "en", "US" }; }
    // The model is there (it was found); the input decides.
    bool available() const override { return !inputPresent_ || inputPresent_(); }
    bool supportsOnDevice() const override { return true; }
    void setAvailabilityHandler(std::function<void(bool)> handler) override { availability_ = std::move(handler); }
    std::shared_ptr<RecognitionTask> startTask(
        std::shared_ptr<RecognitionRequest> request, RecognitionHandler handler) override;

    // The inputs changed: tells the availability handler.
    void inputsChanged();
    // Loads the model now rather than at the first task (false: it cannot load).
    bool preload();

private:
    std::shared_ptr<PocketSphinxDecoder> decoder_;
    InputPresence inputPresent_;
    std::function<void(bool)> availability_;
};

// Offers en-US when the model is installed; there is no Spanish model.
class PocketSphinxRecognizerFactory final : public RecognizerFactory {
public:
    explicit PocketSphinxRecognizerFactory(
        std::optional<PocketSphinxModel> model = PocketSphinxModel::installed(), InputPresence inputPresent = {});
    std::vector<SpeechLocale> supportedLocales() const override;
    std::shared_ptr<Recognizer> make(const SpeechLocale& locale) override;
    // The one recognizer, once made.
    const std::shared_ptr<PocketSphinxRecognizer>& made() const { return recognizer_; }

private:
    std::optional<PocketSphinxModel> model_;
    InputPresence inputPresent_;
    std::shared_ptr<PocketSphinxRecognizer> recognizer_;
};

} // namespace bexo
