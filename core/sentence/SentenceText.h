#pragma once
// A phrase as the sentence readers see it: a row of user-perceived
// characters (grapheme clusters), each with its folded form (lower case,
// no diacritics) and its character classes, worked out once per phrase.
// Positions in the readers' interfaces are indices into this row.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bexo::sentence {

struct PhraseChar {
    // Both views point into the PhraseText that holds the character.
    std::string_view text; // as written, UTF-8
    std::string_view folded; // case and diacritics removed
    bool letter = false; // the first code point is a letter
    bool numeric = false; // the first code point has a numeric type
    bool space = false; // white space or a line break

    bool is(std::string_view written) const { return text == written; }
};

class PhraseText {
public:
    explicit PhraseText(std::string_view text);
    // The characters point into the text's own buffers.
    PhraseText(const PhraseText&) = delete;
    PhraseText& operator=(const PhraseText&) = delete;

    std::size_t size() const { return chars_.size(); }
    bool empty() const { return chars_.empty(); }
    const PhraseChar& operator[](std::size_t i) const { return chars_[i]; }

    // The characters [start, end) as written, and folded.
    std::string text(std::size_t start, std::size_t end) const;
    std::string folded(std::size_t start, std::size_t end) const;
    // The same folded characters without a copy; valid while the text lives.
    std::string_view foldedView(std::size_t start, std::size_t end) const;
    // Cheap at every position of a long phrase: long ranges are answered
    // from a running count. Not safe to call from two threads at once.
    bool hasNumeric(std::size_t start, std::size_t end) const;
    bool hasLetter() const;
    // [start, end) without white space at either end.
    void trim(std::size_t& start, std::size_t& end) const;

private:
    struct Bounds {
        std::size_t textStart, textEnd, foldStart, foldEnd;
    };
    void clusterWithIcu(std::string_view text);
    void add(std::size_t start, std::size_t end, int32_t firstCodePoint);
    void pointCharacters(const std::vector<Bounds>& bounds);

    std::string source_;
    std::string folded_;
    std::vector<PhraseChar> chars_;
    // numericBefore_[i]: numeric characters among the first i, made on
    // first need.
    mutable std::vector<std::size_t> numericBefore_;
    std::vector<Bounds> bounds_; // while the text is built
    void countNumerics() const;
};

// A maximal run of letters and numeric characters inside a phrase.
struct Piece {
    std::string folded;
    std::size_t start = 0;
    std::size_t end = 0;
};
// The pieces of [start, end); any other character separates them.
std::vector<Piece> pieces(const PhraseText& text, std::size_t start, std::size_t end);

// Words between white space, as written, with their bounds.
struct Word {
    std::string text;
    std::size_t start = 0;
    std::size_t end = 0;
};
std::vector<Word> words(const PhraseText& text, std::size_t start, std::size_t end);

// Folding of a whole text: the concatenation of its characters' folds.
std::string foldedText(std::string_view text);
std::string lowercasedText(std::string_view text);
// The first character in upper case, the rest unchanged.
std::string capitalizedText(std::string_view text);
bool hasNumericCharacter(std::string_view text);
// Unicode punctuation removed at both ends.
std::string trimmedOfPunctuation(std::string_view text);

} // namespace bexo::sentence
