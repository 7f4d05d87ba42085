// Reading one slice into a length and a name: numbers and clocks written
// with digits and the unit word next to them, and lengths spoken in
// English or Spanish words.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "core/duration/DurationFormat.h"
#include "core/sentence/SentenceReader.h"
#include "core/sentence/SentenceRules.h"
#include "core/sentence/SentenceWords.h"

namespace bexo {

using namespace sentence;

namespace {

using Range = SentenceReader::Range;
using Span = SentenceReader::Span;
using Tokens = std::vector<SentenceReader::WordTok>;

bool isDash(const PhraseChar& c)
{
    return c.is("-") || c.is("–");
}

bool isAsciiDigit(const PhraseChar& c)
{
    return c.text.size() == 1 && c.text[0] >= '0' && c.text[0] <= '9';
}

// A comma between two digits with no space around it.
bool isDecimalComma(const PhraseText& text, std::size_t i)
{
    return text[i].is(",") && i > 0 && isAsciiDigit(text[i - 1]) && i + 1 < text.size() && isAsciiDigit(text[i + 1]);
}

// The most digits before the point of a finite double: 10^309 is infinite.
constexpr std::size_t kMostWholeDigits = 309;

// Neither a clock nor a number starts at `i`. Every later start inside the
// same run of digits sees the same characters after it, so it fails as well
// while its digits hold one that is no ASCII digit (no number reads it) or
// more than 309 significant ones (infinite, and far too long for a clock).
// The walk goes straight to the first start that can read; it reads the same
// marks as a walk of one character at a time, without reading the run again
// from every position.
std::size_t nextReadableStart(const PhraseText& text, std::size_t i)
{
    const std::size_t n = text.size();
    std::size_t end = i;
    while (end < n && text[end].numeric) ++end;
    // The fraction a number starting in the run would collect.
    if (end + 1 < n && (text[end].is(".") || isDecimalComma(text, end))) {
        for (std::size_t k = end + 1; k < n && text[k].numeric; ++k)
            if (!isAsciiDigit(text[k])) return end;
    }
    std::size_t start = i + 1;
    for (std::size_t k = i; k < end; ++k)
        if (!isAsciiDigit(text[k])) start = k + 1;
    if (end > start + kMostWholeDigits) {
        // Leading zeros do not count: start after the last other digit that
        // still leaves too many.
        for (std::size_t k = end - kMostWholeDigits; k-- > start;)
            if (!text[k].is("0")) {
                start = k + 1;
                break;
            }
    }
    return std::min(start, end);
}

// The piece's folded text, or empty past the last piece.
std::string_view at(const Tokens& tokens, std::size_t i)
{
    return i < tokens.size() ? std::string_view(tokens[i].folded) : std::string_view();
}

bool isArticle(const Tokens& tokens, std::size_t i)
{
    const auto t = at(tokens, i);
    return t == "a" || t == "an";
}

bool isHourWord(const Tokens& tokens, std::size_t i)
{
    const auto t = at(tokens, i);
    return t == "hour" || t == "hours" || t == "hr" || t == "hrs";
}

bool isHora(const Tokens& tokens, std::size_t i)
{
    const auto t = at(tokens, i);
    return t == "hora" || t == "horas";
}

std::optional<double> unitScale(const Tokens& tokens, std::size_t i)
{
    if (i >= tokens.size()) return std::nullopt;
    const auto unit = unitOfFolded(tokens[i].folded);
    return unit ? std::optional<double>(scale(*unit)) : std::nullopt;
}

// Only ASCII digits make a whole number, and only one that fits 64 bits.
std::optional<double> wholeNumber(std::string_view text)
{
    if (text.empty()) return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return static_cast<double>(value);
}

// A decimal number written with ASCII digits and at most one point.
std::optional<double> decimalNumber(std::string_view text)
{
    for (char c : text)
        if ((c < '0' || c > '9') && c != '.') return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// All numbers are doubles from here on, so a huge count times its unit is
// simply out of range instead of overflowing.
std::optional<Span> hourAndAHalf(std::size_t i, const Tokens& tokens)
{
    double count = 1;
    std::size_t hour = 0;
    if (isArticle(tokens, i) && isHourWord(tokens, i + 1)) {
        hour = i + 1;
    } else if (auto number = SentenceReader::takeNumber(tokens, i); number && isHourWord(tokens, number->next)) {
        count = number->value;
        hour = number->next;
    } else if (isHourWord(tokens, i)) {
        hour = i;
    } else {
        return std::nullopt;
    }
    if (at(tokens, hour + 1) != "and" || !isArticle(tokens, hour + 2) || at(tokens, hour + 3) != "half")
        return std::nullopt;
    return Span { i, hour + 4, count * 3600 + 1800 };
}

} // namespace

namespace sentence {

SentenceReader::LocalRead namedTimer(
    const PhraseText& text, const std::vector<LengthToken>& tokens, std::vector<Range> ranges, double seconds)
{
    // Never half a length: a unit word left in the name means the length
    // was not read whole.
    if (holdsLengthWord(tokens, ranges)) return SentenceReader::LocalRead::needsModel();
    return SentenceReader::LocalRead::timer(SentenceReader::displayName(exciseOf(text, std::move(ranges))), seconds);
}

Tokens tokensOf(const PhraseText& text)
{
    Tokens out;
    for (auto& piece : pieces(text, 0, text.size()))
        out.push_back({ std::move(piece.folded), { piece.start, piece.end } });
    return out;
}

SentenceReader::LocalRead wordReadOf(const PhraseText& text)
{
    return wordReadOf(text, lengthTokens(text, true));
}

SentenceReader::LocalRead wordReadOf(const PhraseText& text, const std::vector<LengthToken>& lengthTokens)
{
    const Tokens tokens = tokensOf(text);
    std::optional<Span> first;
    for (std::size_t i = 0; i < tokens.size() && !first; ++i) first = SentenceReader::duration(i, tokens);
    if (!first) return SentenceReader::LocalRead::needsModel();
    for (std::size_t j = first->end; j < tokens.size(); ++j)
        if (SentenceReader::duration(j, tokens)) return SentenceReader::LocalRead::needsModel();
    if (!acceptedLength(first->seconds)) return SentenceReader::LocalRead::invalid();
    std::vector<Range> ranges;
    for (std::size_t i = first->start; i < first->end; ++i) ranges.push_back(tokens[i].range);
    return namedTimer(text, lengthTokens, std::move(ranges), first->seconds);
}

std::optional<SentenceReader::Mark> clockAt(const PhraseText& text, std::size_t position)
{
    const std::size_t n = text.size();
    auto digitsFrom = [&](std::size_t i) {
        while (i < n && text[i].numeric) ++i;
        return i;
    };
    if (position >= n || !text[position].numeric) return std::nullopt;
    const std::size_t colon = digitsFrom(position);
    if (colon >= n || !text[colon].is(":") || colon + 1 >= n || !text[colon + 1].numeric) return std::nullopt;
    std::size_t end = digitsFrom(colon + 1);
    if (end + 1 < n && text[end].is(":") && text[end + 1].numeric) end = digitsFrom(end + 1);
    const auto seconds = DurationFormat::parse(text.text(position, end));
    if (!seconds) return std::nullopt;
    return SentenceReader::Mark { { position, end }, SentenceReader::Mark::Kind::clock, *seconds };
}

std::optional<SentenceReader::Mark> numberAt(const PhraseText& text, std::size_t position)
{
    const std::size_t n = text.size();
    if (position >= n || !text[position].numeric) return std::nullopt;
    std::string collected;
    bool point = false;
    std::size_t end = position;
    while (end < n) {
        if (text[end].numeric) {
            collected += text[end].text;
        } else if (text[end].is(".") && !point) {
            // The first character is numeric, so the text already holds one.
            collected += '.';
            point = true;
        } else if (isDecimalComma(text, end) && !point) {
            // Only a Spanish phrase keeps "2,5" in one slice: elsewhere the
            // comma has cut the phrase already.
            collected += '.';
            point = true;
        } else {
            break;
        }
        ++end;
    }
    if (collected.back() == '.') {
        collected.pop_back();
        --end;
    }
    const auto value = decimalNumber(collected);
    if (!value) return std::nullopt;
    return SentenceReader::Mark { { position, end }, SentenceReader::Mark::Kind::number, *value };
}

std::vector<SentenceReader::Mark> marksOf(const PhraseText& text)
{
    std::vector<SentenceReader::Mark> marks;
    std::size_t i = 0;
    while (i < text.size()) {
        if (!text[i].numeric) {
            ++i;
            continue;
        }
        auto mark = clockAt(text, i);
        if (!mark) mark = numberAt(text, i);
        if (!mark) {
            i = nextReadableStart(text, i);
            continue;
        }
        i = mark->range.end;
        marks.push_back(*mark);
    }
    return marks;
}

std::optional<SentenceReader::UnitWord> unitWordAt(const PhraseText& text, std::size_t position, bool forward)
{
    const std::size_t n = text.size();
    if (position > n) return std::nullopt;
    if (forward) {
        // The marks written right after a number: 1" is a second, 5' five minutes.
        if (position < n && (text[position].is("\"") || text[position].is("″")))
            return SentenceReader::UnitWord { SentenceUnit::seconds, { position, position + 1 } };
        if (position < n && (text[position].is("'") || text[position].is("′")))
            return SentenceReader::UnitWord { SentenceUnit::minutes, { position, position + 1 } };
        std::size_t i = position;
        while (i < n && text[i].space) ++i;
        const std::size_t start = i;
        if (i < n && isDash(text[i])) {
            std::size_t after = i + 1;
            while (after < n && text[after].space) ++after;
            if (after >= n || !text[after].letter) return std::nullopt;
            i = after;
        }
        if (i >= n || !text[i].letter) return std::nullopt;
        std::size_t end = i;
        while (end < n && text[end].letter) ++end;
        const auto unit = unitOfFolded(text.folded(i, end));
        if (!unit) return std::nullopt;
        return SentenceReader::UnitWord { *unit, { start, end } };
    }
    std::size_t i = position;
    while (i > 0 && text[i - 1].space) --i;
    std::size_t rangeEnd = i;
    if (i > 0 && isDash(text[i - 1])) {
        std::size_t before = i - 1;
        while (before > 0 && text[before - 1].space) --before;
        if (before == 0 || !text[before - 1].letter) return std::nullopt;
        i = before;
    }
    if (i == 0 || !text[i - 1].letter) return std::nullopt;
    const std::size_t wordEnd = i;
    while (i > 0 && text[i - 1].letter) --i;
    const auto unit = unitOfFolded(text.folded(i, wordEnd));
    if (!unit) return std::nullopt;
    return SentenceReader::UnitWord { *unit, { i, rangeEnd } };
}

} // namespace sentence

std::vector<SentenceReader::WordTok> SentenceReader::wordTokens(std::string_view text)
{
    return tokensOf(PhraseText(text));
}

std::optional<SentenceUnit> SentenceReader::unit(std::string_view named)
{
    return unitOfFolded(foldedText(named));
}

std::optional<SentenceReader::Number> SentenceReader::takeNumber(const Tokens& tokens, std::size_t i)
{
    if (i >= tokens.size()) return std::nullopt;
    const std::string_view t = tokens[i].folded;
    if (auto value = wholeNumber(t)) return Number { *value, i + 1 };
    if (auto value = numberIn(kSpanishNumbers, t)) return Number { double(*value), i + 1 };
    auto tens = t == "twenty" ? std::optional<int>(20) : numberIn(kEnglishTens, t);
    if (tens) {
        const auto ones = numberIn(kEnglishNumbers, at(tokens, i + 1));
        if (i + 1 < tokens.size() && ones && *ones <= 9) return Number { double(*tens + *ones), i + 2 };
        return Number { double(*tens), i + 1 };
    }
    if (auto value = numberIn(kEnglishNumbers, t)) return Number { double(*value), i + 1 };
    if (auto value = numberIn(kTenNumbers, t)) {
        const auto ones = numberIn(kOnesNumbers, at(tokens, i + 2));
        if (i + 2 < tokens.size() && at(tokens, i + 1) == "y" && ones && *ones <= 9)
            return Number { double(*value + *ones), i + 3 };
        return Number { double(*value), i + 1 };
    }
    return std::nullopt;
}

std::optional<SentenceReader::Span> SentenceReader::englishDuration(std::size_t i, const Tokens& tokens)
{
    if (i >= tokens.size()) return std::nullopt;
    // "half an hour", "half hour"
    if (at(tokens, i) == "half") {
        std::size_t k = i + 1;
        if (isArticle(tokens, k)) ++k;
        if (isHourWord(tokens, k)) return Span { i, k + 1, 1800 };
    }
    // "a quarter of an hour", "quarter hour"
    {
        std::size_t k = i;
        if (isArticle(tokens, k)) ++k;
        if (at(tokens, k) == "quarter") {
            ++k;
            if (at(tokens, k) == "of") ++k;
            if (isArticle(tokens, k)) ++k;
            if (isHourWord(tokens, k)) return Span { i, k + 1, 900 };
        }
    }
    // "three quarters of an hour"
    if (at(tokens, i) == "three" && at(tokens, i + 1) == "quarters") {
        std::size_t k = i + 2;
        if (at(tokens, k) == "of") ++k;
        if (isArticle(tokens, k)) ++k;
        if (isHourWord(tokens, k)) return Span { i, k + 1, 2700 };
    }
    // "an hour and a half", "2 hours and a half", "hour and a half"
    if (auto span = hourAndAHalf(i, tokens)) return span;
    // "2 and a half minutes", "one and a quarter hour"
    if (auto number = takeNumber(tokens, i)) {
        const std::size_t k = number->next;
        const auto part = at(tokens, k + 2);
        if (at(tokens, k) == "and" && isArticle(tokens, k + 1) && (part == "half" || part == "quarter"))
            if (auto unitSeconds = unitScale(tokens, k + 3))
                return Span { i, k + 4, (number->value + (part == "half" ? 0.5 : 0.25)) * *unitSeconds };
        // "2 more minutes"
        if (at(tokens, k) == "more")
            if (auto unitSeconds = unitScale(tokens, k + 1)) return Span { i, k + 2, number->value * *unitSeconds };
    }
    // "a couple of minutes" (two), "a few minutes" (three)
    {
        std::size_t k = i;
        if (isArticle(tokens, k)) ++k;
        const auto word = at(tokens, k);
        const double count = word == "couple" ? 2 : word == "few" ? 3 : 0;
        if (count > 0) {
            ++k;
            if (at(tokens, k) == "of") ++k;
            if (auto unitSeconds = unitScale(tokens, k)) return Span { i, k + 1, count * *unitSeconds };
        }
    }
    // "a minute", "an hour"
    if (isArticle(tokens, i))
        if (auto unitSeconds = unitScale(tokens, i + 1)) return Span { i, i + 2, *unitSeconds };
    return std::nullopt;
}

std::optional<SentenceReader::Span> SentenceReader::duration(std::size_t i, const Tokens& tokens)
{
    if (i >= tokens.size()) return std::nullopt;
    if (auto span = englishDuration(i, tokens)) return span;
    // "un cuarto de hora"
    {
        std::size_t k = i;
        if (at(tokens, k) == "un" || at(tokens, k) == "una") ++k;
        if (at(tokens, k) == "cuarto" && at(tokens, k + 1) == "de" && isHora(tokens, k + 2))
            return Span { i, k + 3, 900 };
    }
    // "tres cuartos de hora"
    if (at(tokens, i) == "tres" && at(tokens, i + 1) == "cuartos" && at(tokens, i + 2) == "de" && isHora(tokens, i + 3))
        return Span { i, i + 4, 2700 };
    // "media hora"
    if (at(tokens, i) == "media" && at(tokens, i + 1) == "hora") return Span { i, i + 2, 1800 };
    const auto number = takeNumber(tokens, i);
    // "una hora y media", "2 horas y media"
    if (number) {
        const std::size_t k = number->next;
        if (isHora(tokens, k) && at(tokens, k + 1) == "y" && at(tokens, k + 2) == "media")
            return Span { i, k + 3, number->value * 3600 + 1800 };
    }
    // "hora y media"
    if (isHora(tokens, i) && at(tokens, i + 1) == "y" && at(tokens, i + 2) == "media") return Span { i, i + 3, 5400 };
    // "ten", "5 minutes": a number without a unit counts minutes.
    if (number) {
        if (auto unitSeconds = unitScale(tokens, number->next))
            return Span { i, number->next + 1, number->value * *unitSeconds };
        return Span { i, number->next, number->value * 60 };
    }
    return std::nullopt;
}

SentenceReader::LocalRead SentenceReader::wordRead(std::string_view slice)
{
    return wordReadOf(PhraseText(slice));
}

std::vector<SentenceReader::Mark> SentenceReader::scan(std::string_view slice)
{
    return marksOf(PhraseText(slice));
}

std::optional<SentenceReader::Mark> SentenceReader::readClock(std::string_view slice, std::size_t position)
{
    return clockAt(PhraseText(slice), position);
}

std::optional<SentenceReader::Mark> SentenceReader::readNumber(std::string_view slice, std::size_t position)
{
    return numberAt(PhraseText(slice), position);
}

std::optional<SentenceReader::UnitWord> SentenceReader::unitWord(
    std::string_view slice, std::size_t position, bool forward)
{
    return unitWordAt(PhraseText(slice), position, forward);
}

// A length of several parts decides the slice: one such length and nothing
// else reads, a part out of order leaves the slice unread. None when the
// slice holds no length of several parts.
static std::optional<SentenceReader::LocalRead> compoundRead(
    const PhraseText& text, const std::vector<LengthToken>& tokens)
{
    const CompoundScan scan = scanCompounds(tokens);
    if (scan.disorder) return SentenceReader::LocalRead::needsModel();
    const auto several = std::find_if(
        scan.lengths.begin(), scan.lengths.end(), [](const auto& length) { return length.parts >= 2; });
    if (several == scan.lengths.end()) return std::nullopt;
    if (scan.lengths.size() > 1) return SentenceReader::LocalRead::needsModel();
    if (!acceptedLength(several->seconds)) return SentenceReader::LocalRead::invalid();
    return namedTimer(text, tokens, { { several->start, several->end } }, several->seconds);
}

SentenceReader::LocalRead SentenceReader::codeRead(std::string_view slice)
{
    const PhraseText text(slice);
    const std::vector<LengthToken> tokens = lengthTokens(text, true);
    // "5:30 min": a clock that names its own unit is minutes and seconds,
    // one length rather than a clock followed by a second part.
    const auto early = marksOf(text);
    if (early.size() == 1 && early.front().kind == Mark::Kind::clock) {
        const auto unitWord = unitWordAt(text, early.front().range.end, true);
        if (unitWord && unitWord->unit == SentenceUnit::minutes) {
            if (!acceptedLength(early.front().value)) return LocalRead::invalid();
            return namedTimer(text, tokens, { early.front().range, unitWord->range }, early.front().value);
        }
    }
    // "1/2h", "3/4 hour": a fraction of its unit.
    if (early.size() == 2 && early[0].kind == Mark::Kind::number && early[1].kind == Mark::Kind::number
        && early[0].range.end + 1 == early[1].range.start && text[early[0].range.end].is("/") && early[1].value > 0) {
        const auto unitWord = unitWordAt(text, early[1].range.end, true);
        const double seconds
            = early[0].value / early[1].value * scale(unitWord ? unitWord->unit : SentenceUnit::minutes);
        if (!acceptedLength(seconds)) return LocalRead::invalid();
        std::vector<Range> ranges { { early[0].range.start, early[1].range.end } };
        if (unitWord) ranges.push_back(unitWord->range);
        return namedTimer(text, tokens, std::move(ranges), seconds);
    }
    if (auto read = compoundRead(text, tokens)) return *read;
    // "half", "quarter", "media", "cuarto": the word reader knows these forms
    // better than a lone digit next to them.
    for (const auto& piece : pieces(text, 0, text.size())) {
        const std::string_view t = piece.folded;
        if (t == "media" || t == "cuarto" || t == "half" || t == "quarter") {
            auto read = wordReadOf(text, tokens);
            if (read.kind != LocalRead::Kind::needsModel) return read;
            break;
        }
    }
    const auto marks = marksOf(text);
    if (marks.size() >= 2) return LocalRead::needsModel();
    if (marks.empty()) return wordReadOf(text, tokens);

    const Mark& mark = marks.front();
    if (mark.kind == Mark::Kind::clock) {
        if (!acceptedLength(mark.value)) return LocalRead::invalid();
        return namedTimer(text, tokens, { mark.range }, mark.value);
    }
    auto unitWord = unitWordAt(text, mark.range.end, true);
    if (!unitWord) {
        // "2 more minutes": the unit after "more" is the number's.
        const auto after = pieces(text, mark.range.end, text.size());
        if (!after.empty() && after.front().folded == "more")
            if (auto unit = unitWordAt(text, after.front().end, true)) {
                unitWord = unit;
                unitWord->range.start = after.front().start;
            }
    }
    if (!unitWord) unitWord = unitWordAt(text, mark.range.start, false);
    const double seconds = mark.value * scale(unitWord ? unitWord->unit : SentenceUnit::minutes);
    if (!acceptedLength(seconds)) return LocalRead::invalid();
    std::vector<Range> ranges { mark.range };
    if (unitWord) ranges.push_back(unitWord->range);
    return namedTimer(text, tokens, std::move(ranges), seconds);
}

} // namespace bexo
