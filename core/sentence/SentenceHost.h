#pragma once
// The one entry through which the composer field turns a typed or dictated
// phrase into timers: the live preview while typing, warming the model when
// the field gains focus, and the resolution of the settled phrase into
// timers read by the language model, timers read by the rules, a plain
// length, or nothing readable. Main thread only.
//
// This system takes the branch of the newest platform: the language-model
// reader is always there, and where the model is missing (on Linux, always)
// the gate refuses every phrase, so the rules read it.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/sentence/PlannedTimer.h"
#include "core/sentence/SentenceReader.h"
#include "core/sentence/SentenceResolution.h"

namespace bexo {

class Scheduler;

class SentenceHost {
public:
    using Resolved = std::function<void(SentenceResolution)>;

    explicit SentenceHost(std::shared_ptr<Scheduler> mainQueue);
    SentenceHost(const SentenceHost&) = delete;
    SentenceHost& operator=(const SentenceHost&) = delete;

    // The process-wide host, made on first use with the main queue given to
    // useMainQueue (the app does so at start-up).
    static SentenceHost& shared();
    static void useMainQueue(std::shared_ptr<Scheduler> mainQueue);

    // The field that reads sentences gained focus.
    void prepare();
    // The field's whole text after an edit; `publish` gets the preview,
    // later and possibly several times, or none at once.
    void note(const std::string& text, SentenceReader::Publish publish);
    // Escape in the field; never makes the reader.
    void cancel();
    // The language model's timers for the phrase, or none.
    void commit(const std::string& phrase, SentenceReader::Committed done);
    // The settled phrase read in full; `done` is called once, at once when
    // nothing waits for the model.
    void resolve(const std::string& phrase, Resolved done);

    // The language-model reader exists (it is made on first need).
    bool hasReader() const { return impl_ != nullptr; }

private:
    SentenceReader& reader();

    std::shared_ptr<Scheduler> queue_;
    std::unique_ptr<SentenceReader> impl_;
};

} // namespace bexo
