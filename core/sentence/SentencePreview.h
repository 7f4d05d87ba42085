#pragma once
// The live preview under the composer while a phrase is typed. It travels as
// an optional value: none shows no preview.

#include <vector>

#include "core/sentence/PlannedTimer.h"

namespace bexo {

struct SentencePreview {
    // The language model is still reading and nothing is read yet; no timers then.
    bool reading = false;
    std::vector<PlannedTimer> timers;

    bool operator==(const SentencePreview&) const = default;
};

} // namespace bexo
