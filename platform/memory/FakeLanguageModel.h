#pragma once
// A language model for tests: availability and locales set by hand, every
// session and request recorded, and each request answered when the test
// says so.

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/LanguageModel.h"

namespace bexo {

class FakeLanguageModel : public LanguageModel {
public:
    struct Request {
        std::string instructions; // of the session that asked
        LanguageModelRequest request;
        LanguageModelSession::Done done;
        bool cancelled = false;
        bool answered = false;

        bool pending() const { return !cancelled && !answered; }
    };

    bool available = true;
    std::set<std::string, std::less<>> locales { "en", "es" };
    // Sessions made, with their instructions, and how many were prewarmed.
    std::vector<std::string> sessions;
    int prewarms = 0;
    std::vector<Request> requests;

    bool isAvailable() const override { return available; }
    bool supportsLocale(std::string_view identifier) const override { return locales.contains(identifier); }
    std::shared_ptr<LanguageModelSession> makeSession(std::string instructions) override
    {
        sessions.push_back(instructions);
        return std::make_shared<Session>(*this, std::move(instructions));
    }

    std::size_t pendingCount() const
    {
        std::size_t n = 0;
        for (const auto& r : requests) n += r.pending() ? 1 : 0;
        return n;
    }
    // The index of the first pending request for this prompt.
    std::optional<std::size_t> pendingFor(std::string_view prompt) const
    {
        for (std::size_t i = 0; i < requests.size(); ++i)
            if (requests[i].pending() && requests[i].request.prompt == prompt) return i;
        return std::nullopt;
    }

    // Answers a pending request (the first one for `prompt`).
    void reply(std::size_t index, LanguageModelReply reply)
    {
        Request& r = requests.at(index);
        if (!r.pending()) return;
        r.answered = true;
        auto done = r.done; // the answer may make further requests
        done(std::move(reply));
    }
    void answer(std::string_view prompt, const std::string& name, double amount, const std::string& unit)
    {
        if (auto i = pendingFor(prompt))
            reply(*i, { LanguageModelReply::Kind::content, Json { { "name", name }, { "amount", amount }, { "unit", unit } }, {} });
    }
    void fail(std::string_view prompt)
    {
        if (auto i = pendingFor(prompt)) reply(*i, { LanguageModelReply::Kind::failed, {}, "refused" });
    }

private:
    class Session final : public LanguageModelSession {
    public:
        Session(FakeLanguageModel& model, std::string instructions)
            : model_(model)
            , instructions_(std::move(instructions))
        {
        }
        void prewarm() override { ++model_.prewarms; }
        RequestID respond(LanguageModelRequest request, Done done) override
        {
            model_.requests.push_back({ instructions_, std::move(request), std::move(done) });
            return model_.requests.size();
        }
        void cancel(RequestID id) override
        {
            if (id >= 1 && id <= model_.requests.size()) model_.requests[id - 1].cancelled = true;
        }

    private:
        FakeLanguageModel& model_;
        std::string instructions_;
    };
};

// Installs a model as the system default for one scope.
class ScopedLanguageModel {
public:
    explicit ScopedLanguageModel(std::shared_ptr<LanguageModel> model)
        : old_(LanguageModel::setSystemDefault(std::move(model)))
    {
    }
    ~ScopedLanguageModel() { LanguageModel::setSystemDefault(std::move(old_)); }
    ScopedLanguageModel(const ScopedLanguageModel&) = delete;
    ScopedLanguageModel& operator=(const ScopedLanguageModel&) = delete;

private:
    std::shared_ptr<LanguageModel> old_;
};

} // namespace bexo
