#pragma once
// What the duration field needs of sentence reading and of dictation, as
// two small interfaces: the sentence host (previews while typing, the
// resolution of a committed text, the model gate) and the field's dictation
// session. The app hands the field its real ones; tests use fakes.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/sentence/SentencePreview.h"
#include "core/sentence/SentenceResolution.h"

namespace bexo {

class FieldSentenceHost {
public:
    using Preview = std::function<void(std::optional<SentencePreview>)>;
    using Resolved = std::function<void(SentenceResolution)>;

    virtual ~FieldSentenceHost() = default;

    // Warms the reader up when a sentence field takes focus.
    virtual void prepare() = 0;
    // Reads `text` for the live preview; `publish` receives it (now or
    // later; none clears it).
    virtual void note(const std::string& text, Preview publish) = 0;
    // Resolves a committed text; `done` runs later, on the main queue.
    virtual void resolve(const std::string& text, Resolved done) = 0;
    // Drops pending work: no `done` runs after this.
    virtual void cancel() = 0;
    // The text needs the sentence model rather than the length reader.
    virtual bool wantsModel(const std::string& text) const = 0;
};

class FieldDictation {
public:
    using Text = std::function<void(std::string)>;

    virtual ~FieldDictation() = default;

    virtual bool listening() const = 0;
    // Being armed: listening is about to begin.
    virtual bool starting() const = 0;
    virtual bool wantsListen() const = 0;
    // The text the session started from.
    virtual std::string baselineText() const = 0;

    virtual void begin(std::function<std::string()> currentText, Text onHeard) = 0;
    virtual void haltKeepingText(std::string_view path) = 0;
    // Stops for Return; `finalText` receives the last heard text.
    virtual void stopForReturn(Text finalText) = 0;
    // Called with the heard text when speech falls silent; empty clears it.
    virtual void setSilenceStop(Text handler) = 0;
    virtual void noteFieldPresent() = 0;
    virtual void noteFieldGone(std::string_view path) = 0;
    // The user typed: the access, failure, locale and dictation-off lines go.
    virtual void clearVoiceLines() = 0;
};

// The app's sentence host, as the field sees it.
class SentenceHost;
class AppFieldSentenceHost final : public FieldSentenceHost {
public:
    explicit AppFieldSentenceHost(SentenceHost& host)
        : host_(host)
    {
    }

    void prepare() override;
    void note(const std::string& text, Preview publish) override;
    void resolve(const std::string& text, Resolved done) override;
    void cancel() override;
    bool wantsModel(const std::string& text) const override;

private:
    SentenceHost& host_;
};

// No dictation: never listening; every call does nothing.
class NoFieldDictation final : public FieldDictation {
public:
    bool listening() const override { return false; }
    bool starting() const override { return false; }
    bool wantsListen() const override { return false; }
    std::string baselineText() const override { return {}; }
    void begin(std::function<std::string()>, Text) override { }
    void haltKeepingText(std::string_view) override { }
    void stopForReturn(Text) override { }
    void setSilenceStop(Text) override { }
    void noteFieldPresent() override { }
    void noteFieldGone(std::string_view) override { }
    void clearVoiceLines() override { }
};

} // namespace bexo
