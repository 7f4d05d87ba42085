/*
 * Classifies, trims, counts, cuts and folds UTF-8 text with ICU. Trimming and the blank test
 * decode to code points, while cluster counting, cutting and non-ASCII case work convert to ICU's
 * UTF-16 strings. The cluster functions share one break iterator per thread, and folding uses one
 * transliterator per thread.
 */
#include "core/foundation/UnicodeText.h"

#include <unicode/brkiter.h>
#include <unicode/translit.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <memory>

namespace bexo::text {

namespace {

icu::UnicodeString toUnicode(std::string_view text)
{
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

std::string toUtf8(const icu::UnicodeString& text)
{
    std::string out;
    text.toUTF8String(out);
    return out;
}

// Break iterators and transliterators are costly to build: one per thread.
icu::BreakIterator& characterBreaks()
{
    // The iterator keeps the text of its last setText, so every user must set its own before
    // walking it.
    thread_local std::unique_ptr<icu::BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        return std::unique_ptr<icu::BreakIterator>(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    }();
    return *iterator;
}

icu::Transliterator* diacriticRemover()
{
    thread_local std::unique_ptr<icu::Transliterator> remover = [] {
        UErrorCode status = U_ZERO_ERROR;
        // NFD splits é into e and a combining accent, the filter drops the accent, and NFC joins
        // what remains.
        std::unique_ptr<icu::Transliterator> t(
            icu::Transliterator::createInstance("NFD; [:Nonspacing Mark:] Remove; NFC", UTRANS_FORWARD, status));
        return U_SUCCESS(status) ? std::move(t) : nullptr;
    }();
    return remover.get();
}

bool isAscii(std::string_view text)
{
    for (unsigned char c : text)
        if (c >= 0x80) return false;
    return true;
}

// ASCII has no marks to strip, and its case folding is its lowercasing:
// most typed lengths ("25", "1:30") never need ICU.
std::string asciiLowercased(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

} // namespace

bool isWhitespace(char32_t c)
{
    // The White_Space property also covers the no-break space, U+00A0.
    return u_isUWhiteSpace(static_cast<UChar32>(c));
}

bool isPunctuation(char32_t c)
{
    // Covers the punctuation categories only; symbols such as + and $ give false.
    return u_ispunct(static_cast<UChar32>(c));
}
bool isLetter(char32_t c)
{
    return u_isalpha(static_cast<UChar32>(c));
}
bool isDigit(char32_t c)
{
    return u_isdigit(static_cast<UChar32>(c));
}

std::u32string codePoints(std::string_view text)
{
    std::u32string out;
    out.reserve(text.size());
    int32_t i = 0;
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    while (i < length) {
        UChar32 c;
        U8_NEXT(bytes, i, length, c);
        // U8_NEXT has moved i past the sequence and set c negative if it was malformed.
        out.push_back(c < 0 ? U'\uFFFD' : static_cast<char32_t>(c));
    }
    return out;
}

std::string utf8(std::u32string_view points)
{
    std::string out;
    out.reserve(points.size());
    for (char32_t c : points) {
        uint8_t buffer[4];
        int32_t at = 0;
        UBool error = false;
        U8_APPEND(buffer, at, 4, static_cast<UChar32>(c), error);
        // Surrogates and values above U+10FFFF have no UTF-8 form; they become U+FFFD, written
        // here as its three bytes.
        if (error) {
            out += "\xEF\xBF\xBD";
            continue;
        }
        out.append(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(at));
    }
    return out;
}

std::string trimmed(std::string_view text)
{
    std::u32string points = codePoints(text);
    std::size_t first = 0, last = points.size();
    while (first < last && isWhitespace(points[first])) ++first;
    while (last > first && isWhitespace(points[last - 1])) --last;
    // Text with nothing to strip is returned byte for byte; otherwise it is re-encoded, which
    // turns malformed bytes into U+FFFD.
    if (first == 0 && last == points.size()) return std::string(text);
    return utf8(std::u32string_view(points).substr(first, last - first));
}

bool isBlank(std::string_view text)
{
    for (char32_t c : codePoints(text))
        if (!isWhitespace(c)) return false;
    return true;
}

std::size_t characterCount(std::string_view text)
{
    if (text.empty()) return 0;
    icu::UnicodeString unicode = toUnicode(text);
    icu::BreakIterator& breaks = characterBreaks();
    // The iterator refers to this string without copying it, so the string must outlive the walk.
    breaks.setText(unicode);
    std::size_t count = 0;
    breaks.first();
    while (breaks.next() != icu::BreakIterator::DONE) ++count;
    return count;
}

std::string prefixCharacters(std::string_view text, std::size_t count)
{
    if (count == 0) return {};
    icu::UnicodeString unicode = toUnicode(text);
    icu::BreakIterator& breaks = characterBreaks();
    breaks.setText(unicode);
    breaks.first();
    int32_t end = 0;
    for (std::size_t i = 0; i < count; ++i) {
        int32_t next = breaks.next();
        if (next == icu::BreakIterator::DONE) return std::string(text);
        // Boundaries are UTF-16 offsets: for a flag followed by a letter, a count of 1 gives end
        // 4, as the flag takes four units.
        end = next;
    }
    return toUtf8(unicode.tempSubString(0, end));
}

std::string lowercased(std::string_view text)
{
    if (isAscii(text)) return asciiLowercased(text);
    icu::UnicodeString unicode = toUnicode(text);
    unicode.toLower(icu::Locale::getRoot());
    return toUtf8(unicode);
}

std::string folded(std::string_view text)
{
    if (isAscii(text)) return asciiLowercased(text);
    icu::UnicodeString unicode = toUnicode(text);
    if (icu::Transliterator* remover = diacriticRemover()) remover->transliterate(unicode);
    // Folding goes further than lowercasing: ß becomes ss here but stays ß in lowercased.
    unicode.foldCase();
    return toUtf8(unicode);
}

} // namespace bexo::text
