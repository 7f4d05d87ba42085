/*
 * Each fake answers queries from public members and records what it is told in others, so a test
 * sets the state before a call and reads the effects after it. The callbacks given to the sentence
 * host's resolve and to the dictation are stored rather than run, which lets the test choose when
 * the late half of an exchange happens. The log capture instead swaps the static Log sink for as
 * long as it lives.
 */
#pragma once
// Fakes around the duration field's coordinator: the text field, a sentence
// host whose answers the test releases, and a dictation session it steers.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "app/field/DurationFieldCoordinator.h"
#include "core/foundation/Log.h"

namespace bexo::test {

struct FakeField final : DurationFieldView {
    std::string value;
    bool editing = true;
    bool focused = false;
    int focusCalls = 0;
    bool caretAtEnd = false;
    // Empty until adapt is first called, so "never adapted" differs from "adapted to plain".
    std::optional<bool> sentenceMode;

    std::string currentText() const override { return value; }
    bool isEditing() const override { return editing; }
    bool hasFocus() const override { return focused; }
    void setValue(const std::string& text) override { value = text; }
    void replacePlain(const std::string& text) override { value = text; }
    void takeFocus() override
    {
        focused = true;
        ++focusCalls;
    }
    void setPlacesCaretAtEnd(bool atEnd) override { caretAtEnd = atEnd; }
    void adapt(bool sentence) override { sentenceMode = sentence; }
};

// Answers only when the test says so, in the order asked.
struct HeldSentenceHost final : FieldSentenceHost {
    std::deque<std::pair<std::string, Resolved>> pending;
    std::vector<std::string> noted;
    int cancels = 0;
    bool modelWanted = false;

    void prepare() override { }
    void note(const std::string& text, Preview publish) override
    {
        noted.push_back(text);
        // Publishes an empty preview before note returns, so the caller is re-entered during its
        // own call.
        publish(std::nullopt);
    }
    void resolve(const std::string& text, Resolved done) override { pending.emplace_back(text, std::move(done)); }
    void cancel() override
    {
        ++cancels;
        // Dropped requests never have their callback run.
        pending.clear();
    }
    bool wantsModel(const std::string&) const override { return modelWanted; }

    // Answers the oldest request with `resolution`.
    void answer(SentenceResolution resolution)
    {
        // Needs a pending request, since front() on an empty deque is undefined. The entry is
        // moved out and popped before the callback runs, because the callback may itself call
        // resolve or cancel and change the deque.
        auto [text, done] = std::move(pending.front());
        pending.pop_front();
        done(std::move(resolution));
    }
};

struct SteeredDictation final : FieldDictation {
    bool isListening = false;
    bool isStarting = false;
    std::string baseline;
    std::vector<std::string> halts;
    Text finalText;
    Text silence;

    bool listening() const override { return isListening; }
    bool starting() const override { return isStarting; }
    bool wantsListen() const override { return false; }
    std::string baselineText() const override { return baseline; }
    void begin(std::function<std::string()>, Text) override { }
    void haltKeepingText(std::string_view path) override
    {
        halts.emplace_back(path);
        isListening = false;
        isStarting = false;
    }
    void stopForReturn(Text done) override { finalText = std::move(done); }
    void setSilenceStop(Text handler) override { silence = std::move(handler); }
    void noteFieldPresent() override { }
    void noteFieldGone(std::string_view) override { }
    void clearVoiceLines() override { }
};

struct DictationLogCapture {
    DictationLogCapture()
    {
        // The sink holds this object's address, so the capture must stay in place until its
        // destructor puts the old sink back. Nested captures must end in reverse order. Meanwhile
        // messages of other categories are dropped, not passed on.
        old = Log::setSink([this](LogLevel, std::string_view category, std::string_view message) {
            if (category == "dictation") lines.emplace_back(message);
        });
    }
    ~DictationLogCapture() { Log::setSink(old); }
    bool has(const std::string& line) const
    {
        for (const auto& l : lines)
            if (l == line) return true;
        return false;
    }
    Log::Sink old;
    std::vector<std::string> lines;
};

} // namespace bexo::test
