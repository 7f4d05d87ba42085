#pragma once
// The log of sentence reading ("dictation") and the two formatters of its
// lines.

#include <string>
#include <string_view>

#include "core/foundation/Log.h"

namespace bexo {

// Every line of the sentence host and readers goes here, at the info level;
// the user's own words only at the debug level.
const Log& sentenceLog();

struct SentenceLog {
    SentenceLog() = delete;

    // The length as a whole number of seconds ("%.0f": 89.6 gives "90").
    static std::string seconds(double seconds);
    // "hours" for whole hours, else "minutes" for whole minutes, else "seconds".
    static std::string unit(double seconds);
    // A line about text the user typed or dictated: "<what> length <n>" at
    // the info level (n in characters), "<what> <text>" at the debug level.
    // A desktop keeps what we write to stderr in its journal.
    static void aboutText(std::string_view what, std::string_view text);
};

} // namespace bexo
