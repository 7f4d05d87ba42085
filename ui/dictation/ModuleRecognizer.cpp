/*
 * Answers for a recognizer whose engine is fetched and built only when startTask first needs it.
 * Availability and the offered locale come from the injected callback and the optional model,
 * without touching that engine. The factory hands the same recognizer to every caller, so the
 * handler and the engine kept in it carry over from one dictation to the next.
 */
#include "ui/dictation/ModuleRecognizer.h"

#include "app/dictation/FieldDictationSession.h"

namespace bexo {

ModuleRecognizer::ModuleRecognizer(PocketSphinxModel model, InputsPresent inputsPresent, EnginesSource engines)
    : model_(std::move(model))
    , inputsPresent_(std::move(inputsPresent))
    , engines_(std::move(engines))
{
}

void ModuleRecognizer::setAvailabilityHandler(std::function<void(bool)> handler)
{
    std::lock_guard hold(lock_);
    availability_ = std::move(handler);
}

void ModuleRecognizer::inputsChanged()
{
    std::function<void(bool)> handler;
    {
        // Copied under the lock but called after its release: the mutex is not recursive, so a
        // handler that sets another handler would otherwise deadlock.
        std::lock_guard hold(lock_);
        handler = availability_;
    }
    if (handler) handler(available());
}

std::shared_ptr<RecognitionTask> ModuleRecognizer::startTask(
    std::shared_ptr<RecognitionRequest> request, RecognitionHandler handler)
{
    // A failed load leaves engine_ empty, so the next dictation asks the source again; once made,
    // the engine is reused.
    if (!engine_) {
        auto* engines = engines_ ? engines_() : nullptr;
        if (engines) engine_ = engines->makeRecognizer(model_);
    }
    if (!engine_ && handler) {
        // Said as the recognizer's own failure, so the field tells it.
        handler(std::nullopt, true,
            SpeechError { FieldDictationSession::kAssistantErrorDomain, FieldDictationSession::kAssistantServiceFailure,
                nullptr, {} });
        return nullptr;
    }
    return engine_ ? engine_->startTask(std::move(request), std::move(handler)) : nullptr;
}

ModuleRecognizerFactory::ModuleRecognizerFactory(
    std::optional<PocketSphinxModel> model, InputsPresent inputsPresent, EnginesSource engines)
    : model_(std::move(model))
    , inputsPresent_(std::move(inputsPresent))
    , engines_(std::move(engines))
{
}

std::vector<SpeechLocale> ModuleRecognizerFactory::supportedLocales() const
{
    if (!model_) return {};
    return { { "en-US", "en", "US" } };
}

std::shared_ptr<Recognizer> ModuleRecognizerFactory::make(const SpeechLocale& locale)
{
    if (!model_ || locale.identifier != "en-US") return nullptr;
    if (!recognizer_) recognizer_ = std::make_shared<ModuleRecognizer>(*model_, inputsPresent_, engines_);
    return recognizer_;
}

} // namespace bexo
