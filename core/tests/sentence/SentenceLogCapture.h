/*
 * Swaps the log sink for one that keeps only info lines of the "dictation" category and restores
 * the earlier sink on destruction, so overlapping captures must end in reverse order.
 */
#pragma once
// Collects the sentence log's lines while a test runs.

#include <string>
#include <vector>

#include "core/foundation/Log.h"

namespace bexo {

class SentenceLogCapture {
public:
    SentenceLogCapture()
    {
        old_ = Log::setSink([this](LogLevel level, std::string_view category, std::string_view message) {
            if (category == "dictation" && level == LogLevel::info) lines.emplace_back(message);
        });
    }
    ~SentenceLogCapture() { Log::setSink(std::move(old_)); }
    // The sink points at this object, which a copy would not change.
    SentenceLogCapture(const SentenceLogCapture&) = delete;
    SentenceLogCapture& operator=(const SentenceLogCapture&) = delete;

    std::vector<std::string> lines;

private:
    Log::Sink old_;
};

} // namespace bexo
