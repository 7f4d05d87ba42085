#pragma once
// The log of sentence reading ("dictation") and the two formatters of its
// lines.

#include <string>

#include "core/foundation/Log.h"

namespace bexo {

// Every line of the sentence host and readers goes here, at the info level.
const Log& sentenceLog();

struct SentenceLog {
    SentenceLog() = delete;

    // The length as a whole number of seconds ("%.0f": 89.6 gives "90").
    static std::string seconds(double seconds);
    // "hours" for whole hours, else "minutes" for whole minutes, else "seconds".
    static std::string unit(double seconds);
};

} // namespace bexo
