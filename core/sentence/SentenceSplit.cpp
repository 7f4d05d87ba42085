// Cutting a phrase into one slice per timer at its joiners ("and", "then",
// "y luego", a comma) and between bare runs ("tea 3 pasta 11").

#include <algorithm>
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

bool isAsciiDigit(const PhraseChar& c)
{
    return c.text.size() == 1 && c.text[0] >= '0' && c.text[0] <= '9';
}

// What the joiner tests ask of a phrase at every position, worked out once
// (on first need) so that splitting stays linear in the phrase's length:
// its pieces (runs of letters and numeric characters) with a running count
// of Spanish number words, and its length tokens.
class JoinerContext {
public:
    explicit JoinerContext(const PhraseText& phrase)
        : phrase(phrase)
    {
    }

    const PhraseText& phrase;

    // A digit or a Spanish number word in the range, as pieces cut at the
    // range's ends would show.
    bool hasQuantity(Range side) const
    {
        if (phrase.hasNumeric(side.start, side.end)) return true;
        if (side.start >= side.end) return false;
        makePieces();
        // Pieces wholly inside, then the ones cut by either end.
        std::size_t first = piecesEndedBy(side.start);
        if (first < pieces_.size() && pieces_[first].start < side.start) ++first;
        const std::size_t last = piecesEndedBy(side.end);
        if (first < last && spanishBefore_[last] > spanishBefore_[first]) return true;
        if (auto piece = firstPiece(side); piece && isSpanishNumber(*piece)) return true;
        if (auto piece = lastPiece(side); piece && isSpanishNumber(*piece)) return true;
        return false;
    }

    // "treinta y cinco": a Spanish ten on the left and a one on the right.
    bool compoundNumber(Range left, Range right) const
    {
        makePieces();
        const auto leftPiece = lastPiece(left);
        const auto rightPiece = firstPiece(right);
        if (!leftPiece || !rightPiece) return false;
        if (!numberIn(kTenNumbers, *leftPiece)) return false;
        const auto ones = numberIn(kOnesNumbers, *rightPiece);
        return ones && *ones <= 9;
    }

    // The joiner at `position` stands between two parts of one length ("2
    // hours and 15 minutes", "dos horas y diez minutos", "1 hour, 30 minutes").
    bool insideLength(std::size_t position, std::size_t pieceStart) const
    {
        makeTokens();
        const std::size_t before = endedBy(tokens_, position);
        if (before == 0 || before >= tokens_.size()) return false;
        const std::size_t last = before - 1;
        const auto firstOfPiece = static_cast<std::size_t>(
            std::lower_bound(tokens_.begin(), tokens_.end(), pieceStart,
                [](const LengthToken& t, std::size_t p) { return t.start < p; })
            - tokens_.begin());
        const auto unit = headUnitEndingAt(tokens_, last, firstOfPiece);
        if (!unit) return false;
        return continuationAt(tokens_, last + 1, *unit).kind == Continuation::Kind::part;
    }

    // "2,5" in Spanish text is one number.
    bool decimalCommaAt(std::size_t i) const
    {
        if (!phrase[i].is(",") || i == 0 || !isAsciiDigit(phrase[i - 1]) || i + 1 >= phrase.size()
            || !isAsciiDigit(phrase[i + 1]))
            return false;
        makeTokens();
        return spanish_;
    }

private:
    template <typename Item>
    static std::size_t endedBy(const std::vector<Item>& items, std::size_t position)
    {
        return static_cast<std::size_t>(std::upper_bound(items.begin(), items.end(), position,
                                            [](std::size_t p, const Item& item) { return p < item.end; })
            - items.begin());
    }
    // Pieces ending at or before a position.
    std::size_t piecesEndedBy(std::size_t position) const { return endedBy(pieces_, position); }

    void makePieces() const
    {
        if (piecesMade_) return;
        piecesMade_ = true;
        const std::size_t n = phrase.size();
        for (std::size_t i = 0; i < n;) {
            if (!phrase[i].letter && !phrase[i].numeric) {
                ++i;
                continue;
            }
            const std::size_t start = i;
            while (i < n && (phrase[i].letter || phrase[i].numeric)) ++i;
            pieces_.push_back({ start, i });
        }
        spanishBefore_.assign(pieces_.size() + 1, 0);
        for (std::size_t k = 0; k < pieces_.size(); ++k)
            spanishBefore_[k + 1] = spanishBefore_[k] + (isSpanishNumber(folded(pieces_[k])) ? 1 : 0);
    }

    void makeTokens() const
    {
        if (tokensMade_) return;
        tokensMade_ = true;
        tokens_ = lengthTokens(phrase, false);
        spanish_ = writtenInSpanish(tokens_);
        if (spanish_) tokens_ = lengthTokens(phrase, true);
    }

    std::string_view folded(Range range) const { return phrase.foldedView(range.start, range.end); }

    // The first and the last piece of a range, cut at its ends.
    std::optional<std::string_view> firstPiece(Range side) const
    {
        if (side.start >= side.end) return std::nullopt;
        const std::size_t k = piecesEndedBy(side.start);
        if (k >= pieces_.size() || pieces_[k].start >= side.end) return std::nullopt;
        return folded({ std::max(pieces_[k].start, side.start), std::min(pieces_[k].end, side.end) });
    }
    std::optional<std::string_view> lastPiece(Range side) const
    {
        if (side.start >= side.end) return std::nullopt;
        // The piece that holds the range's last character, else the last one before it.
        std::size_t k = piecesEndedBy(side.end);
        if (k < pieces_.size() && pieces_[k].start < side.end) {
            // A piece runs on past the range's end.
        } else if (k > 0) {
            --k;
        } else {
            return std::nullopt;
        }
        if (pieces_[k].end <= side.start) return std::nullopt;
        return folded({ std::max(pieces_[k].start, side.start), std::min(pieces_[k].end, side.end) });
    }

    mutable bool piecesMade_ = false;
    mutable std::vector<Range> pieces_;
    mutable std::vector<std::size_t> spanishBefore_; // Spanish number pieces among the first k
    mutable bool tokensMade_ = false;
    mutable std::vector<LengthToken> tokens_;
    mutable bool spanish_ = false;
};

std::optional<SentenceReader::Hit> joinerAt(const JoinerContext& context, std::size_t position, std::size_t pieceStart)
{
    const PhraseText& phrase = context.phrase;
    const std::size_t n = phrase.size();
    if (position >= n) return std::nullopt;
    if (phrase[position].is(",") || phrase[position].is(";")) {
        if (context.decimalCommaAt(position)) return std::nullopt;
        if (phrase[position].is(",") && context.insideLength(position, pieceStart)) return std::nullopt;
        return SentenceReader::Hit { position + 1, false };
    }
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
            if (phrase.hasNumeric(left.start, left.end) && phrase.hasNumeric(right.start, right.end)) {
                // "2 hours and 15 minutes" is one length.
                if (row.count == 1 && row.words[0] == "and" && context.insideLength(position, pieceStart)) break;
                return SentenceReader::Hit { *end, row.queued };
            }
            break;
        case Condition::spanishAnd:
            if (context.compoundNumber(left, right)) break;
            if (context.hasQuantity(left) && context.hasQuantity(right)) {
                if (context.insideLength(position, pieceStart)) break;
                return SentenceReader::Hit { *end, row.queued };
            }
            break;
        }
    }
    return std::nullopt;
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

std::vector<std::string> bareRunsOf(const PhraseText& text, std::string_view written)
{
    const auto all = words(text, 0, text.size());
    std::size_t numeric = 0;
    for (const auto& word : all) numeric += text.hasNumeric(word.start, word.end) ? 1 : 0;
    if (all.empty() || !text[all.front().start].letter || numeric < 2) return { std::string(written) };

    auto isNameWord = [&](const Word& word) {
        if (!text[word.start].letter) return false;
        const std::string key = foldedText(trimmedOfPunctuation(word.text));
        // The words inside one length ("1 hour and 30 minutes", "2 hours
        // twenty") are no names either.
        const bool lengthWord = key == "and" || key == "y" || numberIn(kEnglishNumbers, key)
            || numberIn(kEnglishTens, key);
        return !unitOfFolded(key) && !isFiller(key) && !isSpanishNumber(key) && !lengthWord;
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
    const PhraseText text(phrase);
    return joinerAt(JoinerContext(text), position, std::min(pieceStart, position));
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
    return JoinerContext(text).hasQuantity({ 0, text.size() });
}

std::vector<std::string> SentenceReader::bareRuns(std::string_view text)
{
    return bareRunsOf(PhraseText(text), text);
}

std::vector<SentenceReader::Slice> SentenceReader::splitSentence(std::string_view phrase)
{
    const PhraseText text(phrase);
    const JoinerContext context(text);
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
        const auto hit = joinerAt(context, position, pieceStart);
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
