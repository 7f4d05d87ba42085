// Lengths of several parts: "1 hour 30 minutes", "2h15", "3m10s", "an hour
// and a quarter", "dos horas y diez minutos". The parts fall in unit, each
// later one below 60, joined by nothing, "and", "y" or a comma; a bare
// number after an hour is minutes, after a minute seconds. The same reading
// tells the splitter when an "and", a "y" or a comma sits inside one length.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "core/sentence/SentenceReader.h"
#include "core/sentence/SentenceRules.h"
#include "core/sentence/SentenceWords.h"

namespace bexo::sentence {

namespace {

using Token = LengthToken;
using Tokens = std::vector<LengthToken>;

bool isDigit(const PhraseChar& c)
{
    return c.text.size() == 1 && c.text[0] >= '0' && c.text[0] <= '9';
}

bool isDash(const PhraseChar& c)
{
    return c.is("-") || c.is("–");
}

} // namespace

// Every table's verdict on a word, looked up once per word of a phrase.
struct WordFacts {
    std::optional<int> spanish; // Spanish ones, ten to twenty-nine
    std::optional<int> spanishTens;
    std::optional<int> spanishOnes;
    std::optional<int> english;
    std::optional<int> englishTens; // "twenty" included
    std::optional<SentenceUnit> unit;
    bool filler = false;
    bool spanishMarker = false;
};

namespace {

const WordFacts* factsOf(std::string_view folded)
{
    static const auto table = [] {
        std::unordered_map<std::string_view, WordFacts> out;
        for (const auto& e : kSpanishNumbers) out[e.word].spanish = e.value;
        for (const auto& e : kOnesNumbers) out[e.word].spanishOnes = e.value;
        for (const auto& e : kTenNumbers) out[e.word].spanishTens = e.value;
        for (const auto& e : kEnglishNumbers) out[e.word].english = e.value;
        for (const auto& e : kEnglishTens) out[e.word].englishTens = e.value;
        out["twenty"].englishTens = 20;
        for (const auto& e : kUnitWords) out[e.word].unit = e.unit;
        for (auto word : kFillers) out[word].filler = true;
        for (auto& [word, facts] : out) facts.spanishMarker = isSpanishMarker(word);
        for (auto word : kSpanishMarkers) out[word].spanishMarker = true;
        return out;
    }();
    const auto found = table.find(folded);
    return found == table.end() ? nullptr : &found->second;
}

// What lies between two tokens.
Token::Gap gapOf(const PhraseText& text, std::size_t start, std::size_t end)
{
    if (start >= end) return Token::Gap::none;
    int dashes = 0, commas = 0;
    for (std::size_t i = start; i < end; ++i) {
        if (text[i].space) continue;
        if (isDash(text[i]))
            ++dashes;
        else if (text[i].is(","))
            ++commas;
        else
            return Token::Gap::other;
    }
    if (dashes + commas == 0) return Token::Gap::space;
    if (dashes == 1 && commas == 0) return Token::Gap::dash;
    if (commas == 1 && dashes == 0) return Token::Gap::comma;
    return Token::Gap::other;
}

double decimalValue(std::string digits)
{
    for (char& c : digits)
        if (c == ',') c = '.';
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error == std::errc::result_out_of_range) return std::numeric_limits<double>::infinity();
    if (error != std::errc() || end != digits.data() + digits.size()) return std::numeric_limits<double>::infinity();
    return value;
}

bool isWord(const std::vector<LengthToken>& tokens, std::size_t k, std::string_view word)
{
    return k < tokens.size() && tokens[k].kind == Token::Kind::word && tokens[k].folded == word;
}

bool isArticle(const Tokens& tokens, std::size_t k)
{
    return isWord(tokens, k, "a") || isWord(tokens, k, "an");
}

// The token follows the one before it within a group: glued, spaced or
// hyphenated ("5 min", "5min", "5-minute").
bool closeTo(const Token& token)
{
    return token.gap == Token::Gap::none || token.gap == Token::Gap::space || token.gap == Token::Gap::dash;
}

std::optional<SentenceUnit> unitAt(const Tokens& tokens, std::size_t k)
{
    if (k >= tokens.size() || !tokens[k].facts || !closeTo(tokens[k])) return std::nullopt;
    return tokens[k].facts->unit;
}

int rank(SentenceUnit unit)
{
    switch (unit) {
    case SentenceUnit::seconds:
        return 0;
    case SentenceUnit::minutes:
        return 1;
    case SentenceUnit::hours:
        return 2;
    }
    return 0;
}

// The parts of a group hold only white space or a hyphen between them.
bool follows(const Tokens& tokens, std::size_t k)
{
    return k < tokens.size() && (tokens[k].gap == Token::Gap::space || tokens[k].gap == Token::Gap::dash);
}

struct Amount {
    double value = 0;
    std::size_t next = 0;
    bool filler = false; // a number word that also stands in names ("two", "una")
};

// A number written with digits or in words ("twenty five", "treinta y cinco").
std::optional<Amount> amountAt(const Tokens& tokens, std::size_t k)
{
    if (k >= tokens.size()) return std::nullopt;
    const Token& t = tokens[k];
    if (t.kind == Token::Kind::number) return Amount { t.value, k + 1 };
    if (!t.facts) return std::nullopt;
    const WordFacts& f = *t.facts;
    auto factsAt = [&](std::size_t i) { return follows(tokens, i) ? tokens[i].facts : nullptr; };
    if (f.spanish) return Amount { double(*f.spanish), k + 1, f.filler };
    if (f.englishTens) {
        const WordFacts* ones = factsAt(k + 1);
        if (ones && ones->english && *ones->english <= 9) return Amount { double(*f.englishTens + *ones->english), k + 2 };
        return Amount { double(*f.englishTens), k + 1 };
    }
    if (f.english) return Amount { double(*f.english), k + 1, f.filler };
    if (f.spanishTens) {
        const WordFacts* ones = isWord(tokens, k + 1, "y") && follows(tokens, k + 1) ? factsAt(k + 2) : nullptr;
        if (ones && ones->spanishOnes && *ones->spanishOnes <= 9)
            return Amount { double(*f.spanishTens + *ones->spanishOnes), k + 3 };
        return Amount { double(*f.spanishTens), k + 1 };
    }
    return std::nullopt;
}

// A part with its unit word: "2 hours", "veinte minutos", "an hour".
struct Part {
    double amount = 0;
    double seconds = 0;
    SentenceUnit unit = SentenceUnit::minutes;
    std::size_t next = 0;
};

std::optional<Part> partAt(const Tokens& tokens, std::size_t k)
{
    if (isArticle(tokens, k) && follows(tokens, k + 1))
        if (auto unit = unitAt(tokens, k + 1)) return Part { 1, scale(*unit), *unit, k + 2 };
    const auto amount = amountAt(tokens, k);
    if (!amount) return std::nullopt;
    const auto unit = unitAt(tokens, amount->next);
    if (!unit) return std::nullopt;
    return Part { amount->value, amount->value * scale(*unit), *unit, amount->next + 1 };
}

// "an hour" inside "half an hour" or "a quarter of an hour" belongs to that form.
bool insideFractionForm(const Tokens& tokens, std::size_t k)
{
    if (k == 0) return false;
    const std::string_view before = tokens[k - 1].kind == Token::Kind::word ? tokens[k - 1].folded : "";
    return before == "half" || before == "quarter" || before == "quarters" || before == "of";
}

} // namespace

std::vector<LengthToken> lengthTokens(const PhraseText& text, bool decimalComma)
{
    Tokens out;
    const std::size_t n = text.size();
    std::size_t previousEnd = 0;
    std::size_t i = 0;
    auto push = [&](Token token) {
        token.gap = out.empty() ? Token::Gap::other : gapOf(text, previousEnd, token.start);
        previousEnd = token.end;
        out.push_back(token);
    };
    while (i < n) {
        if (text[i].letter) {
            std::size_t j = i;
            while (j < n && text[j].letter) ++j;
            const std::string_view folded = text.foldedView(i, j);
            push({ Token::Kind::word, folded, 0, i, j, {}, factsOf(folded) });
            i = j;
            continue;
        }
        if (!text[i].numeric) {
            ++i;
            continue;
        }
        std::size_t j = i;
        bool ascii = true;
        while (j < n && text[j].numeric) ascii = isDigit(text[j++]) && ascii;
        if (j + 1 < n && text[j].is(":") && text[j + 1].numeric) {
            // A clock is a length of its own, never a part.
            while (j < n && (text[j].numeric || (text[j].is(":") && j + 1 < n && text[j + 1].numeric))) ++j;
            push({ Token::Kind::opaque, {}, 0, i, j });
            i = j;
            continue;
        }
        if (ascii && j + 1 < n && (text[j].is(".") || (decimalComma && text[j].is(","))) && isDigit(text[j + 1])) {
            ++j;
            while (j < n && text[j].numeric) ascii = isDigit(text[j++]) && ascii;
        }
        if (!ascii) {
            push({ Token::Kind::opaque, {}, 0, i, j });
        } else {
            push({ Token::Kind::number, {}, decimalValue(text.text(i, j)), i, j });
        }
        i = j;
    }
    return out;
}

Continuation continuationAt(const std::vector<LengthToken>& tokens, std::size_t k, SentenceUnit unit)
{
    if (k >= tokens.size()) return {};
    const Token::Gap gap = tokens[k].gap;
    if (gap == Token::Gap::other || gap == Token::Gap::dash) return {};
    bool joinWord = false;
    std::size_t m = k;
    if (isWord(tokens, k, "and") || isWord(tokens, k, "y")) {
        joinWord = true;
        m = k + 1;
        if (m >= tokens.size() || tokens[m].gap != Token::Gap::space) return {};
    }
    const bool direct = !joinWord && gap != Token::Gap::comma;

    // "an hour and a quarter", "dos horas y media".
    if (unit == SentenceUnit::hours && joinWord) {
        const std::size_t f = isArticle(tokens, m) && follows(tokens, m + 1) ? m + 1 : m;
        if (isWord(tokens, f, "quarter") || isWord(tokens, f, "cuarto"))
            return { Continuation::Kind::part, 900, SentenceUnit::minutes, f + 1, true };
        if (isWord(tokens, f, "half") || isWord(tokens, f, "media"))
            return { Continuation::Kind::part, 1800, SentenceUnit::minutes, f + 1, true };
    }
    if (auto part = partAt(tokens, m)) {
        if (rank(part->unit) >= rank(unit) || part->amount >= 60) return { Continuation::Kind::disorder };
        return { Continuation::Kind::part, part->seconds, part->unit, part->next, false };
    }
    // A bare number takes the next smaller unit: "1 hour 45", "una hora y
    // cuarenta", "5 minutes 30". After minutes only without a joiner, so
    // "tea 5 minutes and 3" keeps its two timers.
    const bool bareAllowed
        = (unit == SentenceUnit::hours && (direct || joinWord)) || (unit == SentenceUnit::minutes && direct);
    if (!bareAllowed) return {};
    const auto amount = amountAt(tokens, m);
    if (!amount || amount->value >= 60) return {};
    const SentenceUnit smaller = unit == SentenceUnit::hours ? SentenceUnit::minutes : SentenceUnit::seconds;
    return { Continuation::Kind::part, amount->value * scale(smaller), smaller, amount->next, true };
}

std::optional<SentenceUnit> headUnitEndingAt(const std::vector<LengthToken>& tokens, std::size_t last, std::size_t first)
{
    if (last >= tokens.size() || last <= first) return std::nullopt;
    const auto unit = unitAt(tokens, last);
    if (!unit) return std::nullopt;
    const Token& before = tokens[last - 1];
    if (before.kind == Token::Kind::number) return unit;
    if (before.kind != Token::Kind::word) return std::nullopt;
    if (isArticle(tokens, last - 1)) return insideFractionForm(tokens, last - 1) ? std::nullopt : unit;
    const WordFacts* f = before.facts;
    if (f && (f->spanish || f->spanishTens || f->english || f->englishTens)) return unit;
    return std::nullopt;
}

CompoundScan scanCompounds(const std::vector<LengthToken>& tokens)
{
    CompoundScan scan;
    std::size_t k = 0;
    while (k < tokens.size()) {
        const Token& token = tokens[k];
        if (token.kind == Token::Kind::opaque) {
            scan.lengths.push_back({ token.start, token.end, 1, 0 });
            ++k;
            continue;
        }
        if (!(isArticle(tokens, k) && insideFractionForm(tokens, k)))
            if (auto head = partAt(tokens, k)) {
                CompoundScan::Length length { token.start, tokens[head->next - 1].end, 1, head->seconds };
                SentenceUnit unit = head->unit;
                std::size_t next = head->next;
                while (true) {
                    const Continuation more = continuationAt(tokens, next, unit);
                    if (more.kind == Continuation::Kind::disorder) scan.disorder = true;
                    if (more.kind != Continuation::Kind::part) break;
                    length.seconds += more.seconds;
                    length.end = tokens[more.next - 1].end;
                    ++length.parts;
                    unit = more.unit;
                    next = more.next;
                    if (more.last) break;
                }
                scan.lengths.push_back(length);
                k = next;
                continue;
            }
        if (auto amount = amountAt(tokens, k)) {
            // "tea for two" or "una pasta": such number words make no length of their own here.
            if (!amount->filler) scan.lengths.push_back({ token.start, tokens[amount->next - 1].end, 1, 0 });
            k = amount->next;
            continue;
        }
        ++k;
    }
    return scan;
}

bool holdsLengthWord(const std::vector<LengthToken>& tokens, const std::vector<SentenceReader::Range>& ranges)
{
    // The tokens of the name: those not cut out, each with whether a cut
    // lies between it and the name's token before it.
    struct Kept {
        std::size_t index;
        bool cutBefore;
    };
    std::vector<Kept> kept;
    bool cut = false;
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        const bool inside = std::any_of(ranges.begin(), ranges.end(),
            [&](const auto& r) { return r.start <= tokens[k].start && tokens[k].end <= r.end; });
        if (inside) {
            cut = true;
            continue;
        }
        kept.push_back({ k, cut });
        cut = false;
    }
    auto isNumber = [&](std::size_t k) { return tokens[k].kind == Token::Kind::number || amountAt(tokens, k); };
    auto beside = [&](std::size_t i, std::size_t j) {
        // kept[j] follows kept[i] directly in the name.
        return kept[j].cutBefore || kept[j].index != kept[i].index + 1 || closeTo(tokens[kept[j].index]);
    };
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const Token& token = tokens[kept[i].index];
        if (!token.facts || !token.facts->unit) continue;
        // "second", "hr" and single letters are ordinary words too ("second
        // coat", "HR meeting", "Mike's"): they count only beside a number.
        const std::string_view w = token.folded;
        const bool ambiguous = w.size() == 1 || w == "second" || w == "segundo" || w == "hr";
        if (!ambiguous) return true;
        if (i + 1 < kept.size() && beside(i, i + 1) && isNumber(kept[i + 1].index)) return true;
        if (i > 0 && beside(i - 1, i) && isNumber(kept[i - 1].index)) return true;
    }
    return false;
}

bool writtenInSpanish(const std::vector<LengthToken>& tokens)
{
    for (const auto& token : tokens)
        if (token.facts && token.facts->spanishMarker) return true;
    return false;
}

} // namespace bexo::sentence
