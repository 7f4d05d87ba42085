#pragma once
// Unicode text rules over ICU, on UTF-8 strings: white space, grapheme
// clusters (what a reader counts as one character), case and diacritic
// folding.

#include <cstddef>
#include <string>
#include <string_view>

namespace bexo::text {

// Strips Unicode white space and line breaks from both ends.
std::string trimmed(std::string_view text);
bool isBlank(std::string_view text);

// Number of grapheme clusters ("🇪🇸" and "👩‍👩‍👧" are one each).
std::size_t characterCount(std::string_view text);
// The first `count` grapheme clusters.
std::string prefixCharacters(std::string_view text, std::size_t count);

// Lower-cases and removes diacritics: "Café" and "CAFE" both give "cafe".
std::string folded(std::string_view text);
std::string lowercased(std::string_view text);

// Code-point classes for hand-written readers.
bool isWhitespace(char32_t c);
bool isPunctuation(char32_t c);
bool isLetter(char32_t c);
bool isDigit(char32_t c); // any decimal digit (Unicode Nd)

// Code points of UTF-8 text; malformed bytes become U+FFFD.
std::u32string codePoints(std::string_view text);
std::string utf8(std::u32string_view codePoints);

} // namespace bexo::text
