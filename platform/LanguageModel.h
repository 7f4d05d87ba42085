#pragma once
// The on-device language model that reads sentences into timers. Linux has
// none: the process default reports itself unavailable, so the sentence
// reader's rules take every phrase. Tests install a fake.
//
// Main thread only: sessions are made and asked on the main queue, and every
// answer comes back on it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/foundation/Json.h"

namespace bexo {

// One request for a structured answer.
struct LanguageModelRequest {
    // The whole prompt.
    std::string prompt;
    // The shape the answer must take: an object schema with named, described
    // properties ("type", "properties", "required"; a choice of strings is
    // "enum").
    Json schema;
    // The schema is also written into the prompt.
    bool includeSchemaInPrompt = true;
    // Greedy sampling; temperature and the longest answer are left unset.
    bool greedy = true;
};

// How a request ended.
struct LanguageModelReply {
    enum class Kind { content, cancelled, failed };
    Kind kind = Kind::failed;
    // `content`: the generated content, shaped by the request's schema.
    Json content;
    // `failed`: what the model said went wrong (a refusal, an error).
    std::string error;
};

// A conversation with the model, with its instructions and no tools.
class LanguageModelSession {
public:
    using RequestID = std::uint64_t;
    using Done = std::function<void(LanguageModelReply)>;

    virtual ~LanguageModelSession() = default;

    // Loads what the model needs before the first request (no prompt prefix).
    virtual void prewarm() = 0;
    // Starts a request; `done` is called once, on the main queue, unless the
    // request is cancelled first. It may be called before this returns.
    virtual RequestID respond(LanguageModelRequest request, Done done) = 0;
    // After this, the request's `done` is never called. Unknown or finished
    // requests are ignored.
    virtual void cancel(RequestID request) = 0;
};

class LanguageModel {
public:
    virtual ~LanguageModel() = default;

    // The model can be used now.
    virtual bool isAvailable() const = 0;
    // The model reads the language of a locale identifier such as "es".
    virtual bool supportsLocale(std::string_view identifier) const = 0;
    // A fresh session with these instructions and no tools.
    virtual std::shared_ptr<LanguageModelSession> makeSession(std::string instructions) = 0;

    // The system's default model; never null.
    static std::shared_ptr<LanguageModel> systemDefault();
    // Replaces the default (null restores the unavailable one); returns the old one.
    static std::shared_ptr<LanguageModel> setSystemDefault(std::shared_ptr<LanguageModel> model);
};

// What a system without an on-device model has. Its sessions answer every
// request with a failure at once.
class UnavailableLanguageModel final : public LanguageModel {
public:
    bool isAvailable() const override { return false; }
    bool supportsLocale(std::string_view) const override { return false; }
    std::shared_ptr<LanguageModelSession> makeSession(std::string instructions) override;
};

} // namespace bexo
