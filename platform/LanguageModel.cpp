/*
 * Holds the process's one default model behind a mutex, beginning with an unavailable one whose
 * sessions report failure to each request.
 */
#include "platform/LanguageModel.h"

#include <mutex>

namespace bexo {

namespace {

class UnavailableSession final : public LanguageModelSession {
public:
    void prewarm() override { }
    RequestID respond(LanguageModelRequest, Done done) override
    {
        // The answer arrives inside this call, before the caller has the returned id, so nothing
        // is left for cancel() to stop.
        done({ LanguageModelReply::Kind::failed, {}, "the language model is not available" });
        return 0;
    }
    void cancel(RequestID) override { }
};

std::mutex& defaultMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<LanguageModel>& defaultModel()
{
    static std::shared_ptr<LanguageModel> model = std::make_shared<UnavailableLanguageModel>();
    return model;
}

} // namespace

std::shared_ptr<LanguageModelSession> UnavailableLanguageModel::makeSession(std::string)
{
    return std::make_shared<UnavailableSession>();
}

std::shared_ptr<LanguageModel> LanguageModel::systemDefault()
{
    std::lock_guard lock(defaultMutex());
    return defaultModel();
}

std::shared_ptr<LanguageModel> LanguageModel::setSystemDefault(std::shared_ptr<LanguageModel> model)
{
    std::lock_guard lock(defaultMutex());
    // Moving out leaves the slot null until the next line fills it; the lock keeps systemDefault()
    // from reading it in between.
    auto old = std::move(defaultModel());
    defaultModel() = model ? std::move(model) : std::make_shared<UnavailableLanguageModel>();
    return old;
}

} // namespace bexo
