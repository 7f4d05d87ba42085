/*
 * Cuts a phrase into characters once, then answers questions about ranges of them by index. The
 * constructor takes one of three routes: plain ASCII, one character per code point, or ICU's
 * segmenter for text whose code points join. The last two pass each character to add, which
 * appends its fold to a shared buffer and notes offsets; the views are set from these when both
 * buffers are complete. The free functions below either walk a finished PhraseText or work on a
 * whole string, most with a short cut for ASCII.
 */
#include "core/sentence/SentenceText.h"

#include <unicode/brkiter.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <memory>
#include <unordered_map>

#include "core/foundation/UnicodeText.h"

namespace bexo::sentence {

namespace {

bool isAscii(std::string_view text)
{
    // The cast matters where char is signed: a byte from 0x80 up would be negative there and pass
    // as ASCII. Empty text counts as ASCII.
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool asciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool asciiSpace(char c)
{
    // The range from tab to carriage return also takes in line feed, vertical tab and form feed.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool isNumericPoint(UChar32 c)
{
    // Wider than the decimal digits: "½" and "²" have a numeric type too.
    return u_getIntPropertyValue(c, UCHAR_NUMERIC_TYPE) != U_NT_NONE;
}

icu::BreakIterator* characterBreaks()
{
    // A break iterator carries its text and position, so each thread has its own. If ICU can't
    // make one, the null is kept for the thread and clusterWithIcu goes by code points.
    thread_local std::unique_ptr<icu::BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    return iterator.get();
}

std::string toUtf8(const icu::UnicodeString& text)
{
    std::string out;
    text.toUTF8String(out);
    return out;
}

// Canonical decomposition, non-spacing marks dropped, recomposed, case-folded:
// "É" and "é" both give "e".
icu::UnicodeString foldUnicode(const icu::UnicodeString& text)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    // Without the normalizers only case is folded, and accents stay.
    if (U_FAILURE(status)) {
        icu::UnicodeString copy(text);
        return copy.foldCase();
    }
    icu::UnicodeString decomposed = nfd->normalize(text, status);
    icu::UnicodeString kept;
    for (int32_t i = 0; i < decomposed.length();) {
        UChar32 c = decomposed.char32At(i);
        // "ñ" decomposes into "n" and a combining tilde; the tilde is a non-spacing mark, so "n"
        // is left.
        if (u_charType(c) != U_NON_SPACING_MARK) kept.append(c);
        // The index counts UTF-16 units, and a code point outside the basic plane takes two.
        i += U16_LENGTH(c);
    }
    // Puts back together what decomposition split but the loop kept, such as the parts of a Hangul
    // syllable.
    icu::UnicodeString composed = nfc->normalize(kept, status);
    if (U_FAILURE(status)) composed = kept;
    return composed.foldCase();
}

// Where no code point joins its neighbours into one character, the
// characters are the code points and the segmenter is not needed.
bool simpleClusters(std::string_view text)
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    int32_t i = 0;
    while (i < length) {
        // ASCII never joins its neighbours (CR LF is handled by the caller).
        if (bytes[i] < 0x80) {
            ++i;
            continue;
        }
        UChar32 c;
        U8_NEXT(bytes, i, length, c);
        // U8_NEXT gives a negative value for malformed UTF-8. Such text must take the ICU route,
        // which replaces the bad bytes.
        if (c < 0) return false;
        // A precomposed "é" has class OTHER and passes. An "e" followed by a combining accent does
        // not, because the accent's class joins it to the letter before.
        switch (u_getIntPropertyValue(c, UCHAR_GRAPHEME_CLUSTER_BREAK)) {
        case U_GCB_OTHER:
        case U_GCB_CONTROL:
        case U_GCB_CR:
        case U_GCB_LF:
            break;
        default:
            return false;
        }
    }
    return true;
}

// Folding a character is costly and phrases repeat a few accented letters:
// the folds are kept per thread.
const std::string& foldedCluster(std::string_view written)
{
    // The returned reference holds only until a later call clears the cache, so a caller must copy
    // the fold before asking for another; add appends it at once.
    thread_local std::unordered_map<std::string, std::string> cache;
    std::string cluster(written);
    if (auto found = cache.find(cluster); found != cache.end()) return found->second;
    std::string folded = toUtf8(foldUnicode(
        icu::UnicodeString::fromUTF8(icu::StringPiece(cluster.data(), static_cast<int32_t>(cluster.size())))));
    // Bounds the memory of a long-lived thread. Clearing comes before the insertion, so the entry
    // returned is not wiped with the rest.
    if (cache.size() >= 4096) cache.clear();
    return cache.emplace(std::move(cluster), std::move(folded)).first->second;
}

} // namespace

PhraseText::PhraseText(std::string_view text)
    : source_(text)
{
    chars_.reserve(text.size());
    if (isAscii(text)) {
        // Lowering ASCII keeps its length, so one pair of offsets serves both buffers. Neither
        // buffer changes after this loop over the bytes, so the views can be taken right away.
        folded_ = source_;
        for (char& c : folded_) c = asciiLower(c);
        for (std::size_t i = 0; i < text.size(); ++i) {
            // Carriage return and line feed make one character.
            const std::size_t length = text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
            const char c = text[i];
            chars_.push_back({ std::string_view(source_).substr(i, length), std::string_view(folded_).substr(i, length),
                asciiLetter(c), c >= '0' && c <= '9', asciiSpace(c) });
            // Steps over the line feed of a pair: "a\r\nb" gives three characters, not four.
            i += length - 1;
        }
        return;
    }
    // These routes note offsets instead of views, because folded_ grows with each character and
    // may move in memory. Fold and source can also differ in length, as "ß" folds to "ss".
    bounds_.reserve(text.size());
    if (!simpleClusters(text)) {
        clusterWithIcu(text);
    } else {
        // Every code point is a character of its own, apart from CR LF.
        const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
        const auto length = static_cast<int32_t>(text.size());
        int32_t i = 0;
        while (i < length) {
            const int32_t start = i;
            UChar32 c;
            U8_NEXT(bytes, i, length, c);
            // U8_NEXT has already moved past the carriage return, so the byte at i is the one
            // after it.
            if (c == '\r' && i < length && bytes[i] == '\n') ++i;
            add(static_cast<std::size_t>(start), static_cast<std::size_t>(i), c);
        }
    }
    // The buffers are complete: the characters can point into them.
    for (std::size_t k = 0; k < chars_.size(); ++k) {
        // add pushes to chars_ and bounds_ together, so the same index fits both.
        const Bounds& b = bounds_[k];
        chars_[k].text = std::string_view(source_).substr(b.textStart, b.textEnd - b.textStart);
        chars_[k].folded = std::string_view(folded_).substr(b.foldStart, b.foldEnd - b.foldStart);
    }
    bounds_.clear();
    bounds_.shrink_to_fit();
}

void PhraseText::countNumerics() const
{
    // One entry more than there are characters, so that a range's count is a plain difference.
    // Numeric flags 1, 0, 1 give 0, 1, 1, 2, and the range [1, 3) holds 2 - 1 = 1.
    numericBefore_.resize(chars_.size() + 1);
    numericBefore_[0] = 0;
    for (std::size_t i = 0; i < chars_.size(); ++i) numericBefore_[i + 1] = numericBefore_[i] + (chars_[i].numeric ? 1 : 0);
}

void PhraseText::clusterWithIcu(std::string_view text)
{
    // Malformed bytes become U+FFFD, so the source is rewritten from the
    // Unicode text and every character's bytes are found in it.
    const icu::UnicodeString unicode
        = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    // The constructor filled source_ with the raw bytes; it is rebuilt here piece by piece.
    source_.clear();
    auto addPiece = [&](int32_t start, int32_t end) {
        // ICU counts UTF-16 units while the views need bytes: "é" is one unit but two bytes. The
        // byte bounds are therefore the size of source_ before and after the append.
        const std::size_t byteStart = source_.size();
        unicode.tempSubString(start, end - start).toUTF8String(source_);
        add(byteStart, source_.size(), unicode.char32At(start));
    };
    icu::BreakIterator* breaks = characterBreaks();
    // Fallback without a segmenter: each code point is a character, so a combining accent stands
    // apart from its letter.
    if (!breaks) {
        for (int32_t i = 0; i < unicode.length();) {
            const int32_t next = i + U16_LENGTH(unicode.char32At(i));
            addPiece(i, next);
            i = next;
        }
        return;
    }
    // The iterator is reused by later phrases on the thread, so the text must be set before any
    // boundary is asked for.
    breaks->setText(unicode);
    int32_t start = breaks->first();
    for (int32_t end = breaks->next(); end != icu::BreakIterator::DONE; end = breaks->next()) {
        addPiece(start, end);
        start = end;
    }
}

// The bytes [start, end) must already be in source_. The classes come from the first code point
// alone, so an accent after a letter does not change them.
void PhraseText::add(std::size_t start, std::size_t end, int32_t first)
{
    const std::string_view written = std::string_view(source_).substr(start, end - start);
    const std::size_t foldStart = folded_.size();
    PhraseChar out;
    // One byte means ASCII, as malformed input never gets here unrepaired; neither ICU nor the
    // cache is needed.
    if (written.size() == 1) {
        const char c = written[0];
        folded_ += asciiLower(c);
        out.letter = asciiLetter(c);
        out.numeric = c >= '0' && c <= '9';
        out.space = asciiSpace(c);
    } else {
        folded_ += foldedCluster(written);
        out.letter = u_isalpha(first);
        out.numeric = isNumericPoint(first);
        out.space = u_isUWhiteSpace(first);
    }
    // The text and folded views are still empty here; the constructor sets them at the end.
    chars_.push_back(out);
    bounds_.push_back({ start, end, foldStart, folded_.size() });
}

std::string PhraseText::text(std::size_t start, std::size_t end) const
{
    // An end past the phrase is cut back, and an empty or reversed range gives an empty string.
    end = std::min(end, chars_.size());
    if (start >= end) return {};
    // Characters lie back to back in the buffer, so the stretch from the first one's start to the
    // last one's end is the whole range.
    const char* first = chars_[start].text.data();
    const char* last = chars_[end - 1].text.data() + chars_[end - 1].text.size();
    return std::string(first, static_cast<std::size_t>(last - first));
}

std::string PhraseText::folded(std::size_t start, std::size_t end) const
{
    end = std::min(end, chars_.size());
    // A range with characters in it can still fold to nothing, for instance a lone combining
    // accent.
    if (start >= end) return {};
    const char* first = chars_[start].folded.data();
    const char* last = chars_[end - 1].folded.data() + chars_[end - 1].folded.size();
    return std::string(first, static_cast<std::size_t>(last - first));
}

std::string_view PhraseText::foldedView(std::size_t start, std::size_t end) const
{
    end = std::min(end, chars_.size());
    if (start >= end) return {};
    const char* first = chars_[start].folded.data();
    const char* last = chars_[end - 1].folded.data() + chars_[end - 1].folded.size();
    return { first, static_cast<std::size_t>(last - first) };
}

bool PhraseText::hasNumeric(std::size_t start, std::size_t end) const
{
    end = std::min(end, chars_.size());
    if (start >= end) return false;
    // Short ranges are looked at; long ones, asked at many positions of a
    // long phrase, from the running count made on the first such question.
    constexpr std::size_t kLookedAt = 64;
    if (end - start <= kLookedAt) {
        for (std::size_t i = start; i < end; ++i)
            if (chars_[i].numeric) return true;
        return false;
    }
    // Once made, the count has at least one entry, so empty means not made yet.
    if (numericBefore_.empty()) countNumerics();
    return numericBefore_[end] > numericBefore_[start];
}

bool PhraseText::hasLetter() const
{
    for (const auto& c : chars_)
        if (c.letter) return true;
    return false;
}

// Narrows the caller's bounds in place: for "  a b ", 0 and 6 become 2 and 5. A range of white
// space alone ends with start equal to end.
void PhraseText::trim(std::size_t& start, std::size_t& end) const
{
    end = std::min(end, chars_.size());
    while (start < end && chars_[start].space) ++start;
    while (end > start && chars_[end - 1].space) --end;
}

// "1h 30min" gives "1h" at [0, 2) and "30min" at [3, 8): digits and letters that touch stay in one
// piece.
std::vector<Piece> pieces(const PhraseText& text, std::size_t start, std::size_t end)
{
    std::vector<Piece> out;
    end = std::min(end, text.size());
    std::size_t i = start;
    while (i < end) {
        if (!text[i].letter && !text[i].numeric) {
            ++i;
            continue;
        }
        Piece piece;
        piece.start = i;
        while (i < end && (text[i].letter || text[i].numeric)) piece.folded += text[i++].folded;
        piece.end = i;
        out.push_back(std::move(piece));
    }
    return out;
}

// Punctuation stays in the word, unlike in pieces: "2,5 minutos" gives "2,5" at [0, 3) and
// "minutos" at [4, 11).
std::vector<Word> words(const PhraseText& text, std::size_t start, std::size_t end)
{
    std::vector<Word> out;
    end = std::min(end, text.size());
    std::size_t i = start;
    while (i < end) {
        if (text[i].space) {
            ++i;
            continue;
        }
        Word word;
        word.start = i;
        while (i < end && !text[i].space) word.text += text[i++].text;
        word.end = i;
        out.push_back(std::move(word));
    }
    return out;
}

// Folds the text in one go, without splitting it into characters or using the per-thread cache.
std::string foldedText(std::string_view text)
{
    if (isAscii(text)) {
        std::string out(text);
        for (char& c : out) c = asciiLower(c);
        return out;
    }
    return toUtf8(
        foldUnicode(icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())))));
}

// Agrees with foldedText on ASCII; other text goes to the foundation's lowercasing instead of
// foldUnicode.
std::string lowercasedText(std::string_view text)
{
    if (isAscii(text)) {
        std::string out(text);
        for (char& c : out) c = asciiLower(c);
        return out;
    }
    return text::lowercased(text);
}

std::string capitalizedText(std::string_view text)
{
    if (text.empty()) return {};
    if (isAscii(text)) {
        std::string out(text);
        if (out[0] >= 'a' && out[0] <= 'z') out[0] = static_cast<char>(out[0] - 'a' + 'A');
        // A carriage return and line feed stay one character; neither has a case.
        return out;
    }
    // Splitting into characters keeps a letter together with its combining accents while it is
    // raised. The text is not empty here, so chars[0] exists.
    PhraseText chars(text);
    icu::UnicodeString first = icu::UnicodeString::fromUTF8(
        icu::StringPiece(chars[0].text.data(), static_cast<int32_t>(chars[0].text.size())));
    // The result may be longer than the letter: "ß" becomes "SS". The root locale keeps it
    // independent of the user's language.
    first.toUpper(icu::Locale::getRoot());
    return toUtf8(first) + chars.text(1, chars.size());
}

// Looks at every code point, whereas PhraseChar::numeric goes by the first one of a character.
bool hasNumericCharacter(std::string_view text)
{
    for (char32_t c : text::codePoints(text))
        if (isNumericPoint(static_cast<UChar32>(c))) return true;
    return false;
}

std::string trimmedOfPunctuation(std::string_view text)
{
    std::u32string points = text::codePoints(text);
    std::size_t first = 0, last = points.size();
    while (first < last && text::isPunctuation(points[first])) ++first;
    while (last > first && text::isPunctuation(points[last - 1])) --last;
    // With nothing to remove, the original bytes are returned without encoding them again.
    if (first == 0 && last == points.size()) return std::string(text);
    // Punctuation inside stays: "(a-b)." gives "a-b". Text of punctuation alone gives an empty
    // string, as first has reached last.
    return text::utf8(std::u32string_view(points).substr(first, last - first));
}

} // namespace bexo::sentence
