// Cutting a phrase into one slice per timer at its joiners ("and", "then",
// "y luego", a comma) and between bare runs ("tea 3 pasta 11").

#include <array>

#include "core/sentence/SentenceReader.h"
#include "core/sentence/SentenceRules.h"
#include "core/sentence/SentenceWords.h"

namespace bexo {

using namespace sentence;

namespace {

using Range = SentenceReader::Range;

bool isAsciiText(std::string_view text)
{
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

enum class Condition {
    none,
    // A numeric character from the piece's start up to the joiner, and one
    // after it up to the end of the phrase.
    digitsOnBothSides,
    // Both sides hold a quantity and do not make one Spanish number.
    spanishAnd,
};

struct JoinerRow {
    std::array<std::string_view, 5> words;
    std::size_t count;
    bool queued;
    Condition condition;

    std::span<const std::string_view> list() const { return { words.data(), count }; }
};

// Tried in this order: longer joiners before their parts.
constexpr std::array<JoinerRow, 21> kJoiners { {
    { { "and", "then" }, 2, true, Condition::none },
    { { "after", "that" }, 2, true, Condition::none },
    { { "afterwards" }, 1, true, Condition::none },
    { { "then" }, 1, true, Condition::none },
    { { "at", "the", "same", "time", "as" }, 5, false, Condition::digitsOnBothSides },
    { { "at", "the", "same", "time" }, 4, false, Condition::digitsOnBothSides },
    { { "along", "with" }, 2, false, Condition::digitsOnBothSides },
    { { "alongside" }, 1, false, Condition::digitsOnBothSides },
    { { "while" }, 1, false, Condition::digitsOnBothSides },
    { { "plus" }, 1, false, Condition::digitsOnBothSides },
    { { "and" }, 1, false, Condition::digitsOnBothSides },
    { { "y", "despues" }, 2, true, Condition::none },
    { { "y", "luego" }, 2, true, Condition::none },
    { { "despues" }, 1, true, Condition::none },
    { { "luego" }, 1, true, Condition::none },
    { { "a", "la", "vez", "que" }, 4, false, Condition::digitsOnBothSides },
    { { "a", "la", "vez" }, 3, false, Condition::digitsOnBothSides },
    { { "al", "mismo", "tiempo", "que" }, 4, false, Condition::digitsOnBothSides },
    { { "junto", "con" }, 2, false, Condition::digitsOnBothSides },
    { { "mientras" }, 1, false, Condition::digitsOnBothSides },
    { { "y" }, 1, false, Condition::spanishAnd },
} };

bool isSpanishNumber(std::string_view folded)
{
    return numberIn(kSpanishNumbers, folded) || numberIn(kTenNumbers, folded);
}

bool compoundNumber(const PhraseText& text, Range left, Range right)
{
    const auto leftPieces = pieces(text, left.start, left.end);
    const auto rightPieces = pieces(text, right.start, right.end);
    if (leftPieces.empty() || rightPieces.empty()) return false;
    if (!numberIn(kTenNumbers, leftPieces.back().folded)) return false;
    const auto ones = numberIn(kOnesNumbers, rightPieces.front().folded);
    return ones && *ones <= 9;
}

bool hasQuantity(const PhraseText& text, Range side)
{
    if (text.hasNumeric(side.start, side.end)) return true;
    for (const auto& piece : pieces(text, side.start, side.end))
        if (isSpanishNumber(piece.folded)) return true;
    return false;
}

} // namespace

namespace sentence {

std::optional<std::size_t> matchWordsAt(
    std::span<const std::string_view> words, const PhraseText& phrase, std::size_t position)
{
    const std::size_t n = phrase.size();
    if (position > n) return std::nullopt;
    // A joiner starts a word.
    if (position > 0 && phrase[position - 1].letter) return std::nullopt;
    std::size_t at = position;
    for (std::size_t k = 0; k < words.size(); ++k) {
        if (k > 0) {
            if (at >= n || !phrase[at].space) return std::nullopt;
            while (at < n && phrase[at].space) ++at;
        }
        if (words[k].empty()) return std::nullopt;
        if (isAsciiText(words[k])) {
            // The joiner table's words: one byte per character.
            for (char c : words[k]) {
                const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
                if (at >= n || phrase[at].folded != std::string_view(&lower, 1)) return std::nullopt;
                ++at;
            }
            continue;
        }
        const PhraseText word(foldedText(words[k]));
        for (std::size_t i = 0; i < word.size(); ++i, ++at)
            if (at >= n || phrase[at].folded != word[i].folded) return std::nullopt;
    }
    if (at < n && phrase[at].letter) return std::nullopt;
    return at;
}

std::optional<SentenceReader::Hit> joinerAt(const PhraseText& phrase, std::size_t position, std::size_t pieceStart)
{
    const std::size_t n = phrase.size();
    if (position >= n) return std::nullopt;
    if (phrase[position].is(",") || phrase[position].is(";")) return SentenceReader::Hit { position + 1, false };
    // Every row's words are plain ASCII, so a row can only match where the
    // character starts a word and is a letter.
    if (!phrase[position].letter || (position > 0 && phrase[position - 1].letter)) return std::nullopt;
    const std::string_view first = phrase[position].folded;
    for (const auto& row : kJoiners) {
        if (first != row.words[0].substr(0, 1)) continue;
        const auto end = matchWordsAt(row.list(), phrase, position);
        if (!end) continue;
        const Range left { pieceStart, position }, right { *end, n };
        switch (row.condition) {
        case Condition::none:
            return SentenceReader::Hit { *end, row.queued };
        case Condition::digitsOnBothSides:
            if (phrase.hasNumeric(left.start, left.end) && phrase.hasNumeric(right.start, right.end))
                return SentenceReader::Hit { *end, row.queued };
            break;
        case Condition::spanishAnd:
            if (compoundNumber(phrase, left, right)) break;
            if (hasQuantity(phrase, left) && hasQuantity(phrase, right))
                return SentenceReader::Hit { *end, row.queued };
            break;
        }
    }
    return std::nullopt;
}

std::vector<std::string> bareRunsOf(const PhraseText& text, std::string_view written)
{
    const auto all = words(text, 0, text.size());
    std::size_t numeric = 0;
    for (const auto& word : all) numeric += text.hasNumeric(word.start, word.end) ? 1 : 0;
    if (all.empty() || !text[all.front().start].letter || numeric < 2) return { std::string(written) };

    auto isNameWord = [&](const Word& word) {
        if (!text[word.start].letter) return false;
        const std::string key = foldedText(trimmedOfPunctuation(word.text));
        return !unitOfFolded(key) && !isFiller(key) && !isSpanishNumber(key);
    };
    std::vector<std::string> runs(1);
    bool numberSeen = false;
    std::size_t numericLeft = numeric; // words holding a numeric character from here on
    for (const auto& word : all) {
        const bool holdsNumber = text.hasNumeric(word.start, word.end);
        if (holdsNumber) --numericLeft;
        if (numberSeen && numericLeft > 0 && isNameWord(word)) {
            runs.emplace_back();
            numberSeen = false;
        }
        if (!runs.back().empty()) runs.back() += ' ';
        runs.back() += word.text;
        if (holdsNumber) numberSeen = true;
    }
    std::erase_if(runs, [](const std::string& run) { return run.empty(); });
    return runs;
}

} // namespace sentence

std::optional<std::size_t> SentenceReader::matchWords(
    const std::vector<std::string_view>& words, std::string_view phrase, std::size_t position)
{
    return matchWordsAt(words, PhraseText(phrase), position);
}

std::optional<SentenceReader::Hit> SentenceReader::joiner(
    std::string_view phrase, std::size_t position, std::size_t pieceStart)
{
    return joinerAt(PhraseText(phrase), position, std::min(pieceStart, position));
}

bool SentenceReader::joinsCompoundNumber(std::string_view left, std::string_view right)
{
    const PhraseText leftText(left), rightText(right);
    const auto leftPieces = pieces(leftText, 0, leftText.size());
    const auto rightPieces = pieces(rightText, 0, rightText.size());
    if (leftPieces.empty() || rightPieces.empty()) return false;
    if (!numberIn(kTenNumbers, leftPieces.back().folded)) return false;
    const auto ones = numberIn(kOnesNumbers, rightPieces.front().folded);
    return ones && *ones <= 9;
}

bool SentenceReader::sideHasQuantity(std::string_view side)
{
    const PhraseText text(side);
    return hasQuantity(text, { 0, text.size() });
}

std::vector<std::string> SentenceReader::bareRuns(std::string_view text)
{
    return bareRunsOf(PhraseText(text), text);
}

std::vector<SentenceReader::Slice> SentenceReader::splitSentence(std::string_view phrase)
{
    const PhraseText text(phrase);
    const std::size_t n = text.size();
    std::vector<Slice> slices;
    bool carried = false;
    // Appends the trimmed piece; false when it is empty.
    auto append = [&](std::size_t start, std::size_t end) {
        text.trim(start, end);
        if (start >= end) return false;
        const bool queued = carried && !slices.empty();
        slices.push_back({ text.text(start, end), queued });
        return true;
    };

    std::size_t pieceStart = 0;
    std::size_t position = 0;
    while (position < n) {
        const auto hit = joinerAt(text, position, pieceStart);
        if (!hit) {
            ++position;
            continue;
        }
        // Two joiners that meet ("tea 3, then pasta 5") keep the later
        // one's one-after-another meaning.
        carried = append(pieceStart, position) ? hit->queued : carried || hit->queued;
        pieceStart = hit->end > position ? hit->end : position + 1;
        position = pieceStart;
    }
    if (pieceStart < n) append(pieceStart, n);

    std::vector<Slice> out;
    for (const auto& slice : slices) {
        const PhraseText sliceText(slice.text);
        auto runs = bareRunsOf(sliceText, slice.text);
        for (std::size_t i = 0; i < runs.size(); ++i)
            out.push_back({ std::move(runs[i]), i == 0 ? slice.queued : false });
    }
    return out;
}

} // namespace bexo
