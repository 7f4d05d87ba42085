#pragma once
// Which phrases are worth the on-device language model. Pure rules over the
// text, the model's availability and the language the app runs in.

#include <string>
#include <string_view>
#include <unordered_set>

namespace bexo {

struct SentenceGate {
    SentenceGate() = delete;

    // The model path exists on this system.
    static bool available();
    // The model can read the language the app runs in.
    static bool readsAppLanguage();
    // The words that still send a phrase without digits to the model.
    static const std::unordered_set<std::string>& lengthWords();
    // Runs of consecutive number characters: "1:30" has two.
    static int numberRuns(std::string_view text);
    // One of `lengthWords` is a word of the text (case and accents aside).
    static bool hasLengthWord(std::string_view text);
    // The phrase goes to the language model; a plain length never does.
    static bool wantsModel(std::string_view text);
};

} // namespace bexo
