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
std::optional<SentenceReader::Hit> joinerAt(const PhraseText& phrase, std::size_t position, std::size_t pieceStart);
std::vector<std::string> bareRunsOf(const PhraseText& text, std::string_view written);

// The pieces of a text with their ranges, as the length readers take them.
std::vector<SentenceReader::WordTok> tokensOf(const PhraseText& text);
SentenceReader::LocalRead wordReadOf(const PhraseText& text);
std::vector<SentenceReader::Mark> marksOf(const PhraseText& text);
std::optional<SentenceReader::Mark> clockAt(const PhraseText& text, std::size_t position);
std::optional<SentenceReader::Mark> numberAt(const PhraseText& text, std::size_t position);
std::optional<SentenceReader::UnitWord> unitWordAt(const PhraseText& text, std::size_t position, bool forward);
std::string exciseOf(const PhraseText& text, std::vector<SentenceReader::Range> ranges);

// A length read from a phrase is kept only within these bounds.
inline constexpr double kShortestLength = 1;
inline constexpr double kLongestLength = 43200;
inline bool acceptedLength(double seconds)
{
    return seconds >= kShortestLength && seconds <= kLongestLength;
}

} // namespace bexo::sentence
