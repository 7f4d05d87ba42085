#pragma once
// The texts of the row under the composer that previews the timers read
// from a sentence: each chip's text and spoken label, and the hint of how
// many timers Return starts.

#include <string>

#include "core/sentence/SentencePreview.h"

namespace bexo {

struct SentencePreviewContent {
    SentencePreviewContent() = delete;

    // "3 min · tea"; a name that is the word "Timer" is left out.
    static std::string understood(const PlannedTimer& timer);
    // "1 minutes, 30 seconds, tea" for assistive technology.
    static std::string spoken(const PlannedTimer& timer);
    // "Return starts 2", or "Return starts 1 · 1 next" when some wait.
    static std::string hint(const SentencePreview& preview);
    static std::string readingText();
};

} // namespace bexo
