#pragma once
// The rule reader's steps on a phrase already cut into characters, shared by
// the files of the reader. Not for callers outside the sentence readers.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/sentence/SentenceReader.h"
#include "core/sentence/SentenceText.h"

namespace bexo::sentence {

std::optional<std::size_t> matchWordsAt(
    std::span<const std::string_view> words, const PhraseText& phrase, std::size_t position);
std::vector<std::string> bareRunsOf(const PhraseText& text, std::string_view written);

// The pieces of a text with their ranges, as the length readers take them.
std::vector<SentenceReader::WordTok> tokensOf(const PhraseText& text);
SentenceReader::LocalRead wordReadOf(const PhraseText& text);
std::vector<SentenceReader::Mark> marksOf(const PhraseText& text);
std::optional<SentenceReader::Mark> clockAt(const PhraseText& text, std::size_t position);
std::optional<SentenceReader::Mark> numberAt(const PhraseText& text, std::size_t position);
std::optional<SentenceReader::UnitWord> unitWordAt(const PhraseText& text, std::size_t position, bool forward);
std::string exciseOf(const PhraseText& text, std::vector<SentenceReader::Range> ranges);

// ---- lengths of several parts (SentenceCompound.cpp) ---------------------

// A token of a length: a number written with digits ("30", "1.5", and with
// `decimalComma` "2,5"), a run of letters, or digits that are no part of a
// compound (a clock, other scripts' numerals). "1h30" gives 1, h, 30.
struct WordFacts;
struct LengthToken {
    enum class Kind { number, word, opaque };
    // What separates a token from the one before it; `other` for the first.
    enum class Gap { none, space, dash, comma, other };
    Kind kind = Kind::word;
    std::string_view folded; // a word's folded letters, pointing into the text
    double value = 0; // a number's value (infinite when too large)
    std::size_t start = 0, end = 0; // characters of the text
    Gap gap = Gap::other;
    // What the word tables say of a word; none for words in no table.
    const WordFacts* facts = nullptr;
};
std::vector<LengthToken> lengthTokens(const PhraseText& text, bool decimalComma);

// The next part of a length whose last part has `unit`, at token `k` (the
// token after that part).
struct Continuation {
    // `disorder`: a part of the same or a larger unit, or of 60 or more.
    enum class Kind { none, part, disorder };
    Kind kind = Kind::none;
    double seconds = 0;
    SentenceUnit unit = SentenceUnit::minutes;
    std::size_t next = 0; // the token after the part
    bool last = false; // nothing may follow ("and a quarter", a bare number)
};
Continuation continuationAt(const std::vector<LengthToken>& tokens, std::size_t k, SentenceUnit unit);
// The unit of the part ("2 hours", "a minute") whose unit word is token
// `last`, when its number lies at or after token `first`.
std::optional<SentenceUnit> headUnitEndingAt(
    const std::vector<LengthToken>& tokens, std::size_t last, std::size_t first);

// The lengths of a slice in order, each with its parts (a bare number or a
// clock is one length of one part).
struct CompoundScan {
    struct Length {
        std::size_t start = 0, end = 0; // characters, joiners between parts included
        std::size_t parts = 0;
        double seconds = 0; // for a length of parts with units
    };
    std::vector<Length> lengths;
    bool disorder = false; // a part out of order or repeated
};
CompoundScan scanCompounds(const std::vector<LengthToken>& tokens);

// The name left once `ranges` are cut from a text with these tokens still
// holds part of a length ("Hours and", "Ten seconds").
bool holdsLengthWord(const std::vector<LengthToken>& tokens, const std::vector<SentenceReader::Range>& ranges);
// The text holds a word only Spanish uses ("minutos", "y", "dos").
bool writtenInSpanish(const std::vector<LengthToken>& tokens);

// The word reader with the text's length tokens at hand.
SentenceReader::LocalRead wordReadOf(const PhraseText& text, const std::vector<LengthToken>& tokens);
// A timer named by the text without `ranges`; unread when the name still
// holds part of a length.
SentenceReader::LocalRead namedTimer(const PhraseText& text, const std::vector<LengthToken>& tokens,
    std::vector<SentenceReader::Range> ranges, double seconds);

// A length read from a phrase is kept only within these bounds.
inline constexpr double kShortestLength = 1;
inline constexpr double kLongestLength = 43200;
inline bool acceptedLength(double seconds)
{
    return seconds >= kShortestLength && seconds <= kLongestLength;
}

} // namespace bexo::sentence
