#pragma once
// The app's side of dictation's engines, which live in the dictation module
// (DictationEngines): the locales and the recognizer's availability are
// known from the model's files and the input list alone, and PocketSphinx
// itself is reached at the first dictation.

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "app/dictation/SpeechServices.h"
#include "ui/dictation/DictationEngines.h"
#include "ui/dictation/PocketSphinxModel.h"

namespace bexo {

// The module's engines, loading it on the first call; none without it.
using EnginesSource = std::function<DictationEngines*()>;
// Whether there is a microphone to hear.
using InputsPresent = std::function<bool()>;

class ModuleRecognizer final : public Recognizer {
public:
    ModuleRecognizer(PocketSphinxModel model, InputsPresent inputsPresent, EnginesSource engines);

    SpeechLocale locale() const override { return { "en-US", "en", "US" }; }
    bool available() const override { return inputsPresent_ && inputsPresent_(); }
    bool supportsOnDevice() const override { return true; }
    void setAvailabilityHandler(std::function<void(bool)> handler) override;
    // None when the module cannot be loaded.
    std::shared_ptr<RecognitionTask> startTask(
        std::shared_ptr<RecognitionRequest> request, RecognitionHandler handler) override;

    // The inputs changed: tells the availability handler.
    void inputsChanged();

private:
    PocketSphinxModel model_;
    InputsPresent inputsPresent_;
    EnginesSource engines_;
    std::shared_ptr<Recognizer> engine_;
    std::mutex lock_;
    std::function<void(bool)> availability_;
};

// Offers en-US when the model is installed; there is no Spanish model.
class ModuleRecognizerFactory final : public RecognizerFactory {
public:
    ModuleRecognizerFactory(std::optional<PocketSphinxModel> model, InputsPresent inputsPresent, EnginesSource engines);
    std::vector<SpeechLocale> supportedLocales() const override;
    std::shared_ptr<Recognizer> make(const SpeechLocale& locale) override;
    // The one recognizer, once made.
    const std::shared_ptr<ModuleRecognizer>& made() const { return recognizer_; }

private:
    std::optional<PocketSphinxModel> model_;
    InputsPresent inputsPresent_;
    EnginesSource engines_;
    std::shared_ptr<ModuleRecognizer> recognizer_;
};

} // namespace bexo
