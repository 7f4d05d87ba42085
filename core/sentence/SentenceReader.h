#pragma once
// The rule reader of sentences: "tea 3 and pasta 11", "focus 25 then
// break 5", "media hora", "té 4 y luego pasta 11". A phrase is cut into
// slices, one per timer, each marked as waiting for the slices before it or
// running together with them; each slice is read into a length and a name
// (digits, clocks, lengths in English or Spanish words); the readings are
// assembled into planned timers. Every operation is static and pure, apart
// from the log lines of `localTimers`.
//
// Positions and ranges count user-perceived characters (grapheme clusters)
// of the text they refer to.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/sentence/Outcome.h"
#include "core/sentence/PlannedTimer.h"
#include "core/sentence/SentenceUnit.h"

namespace bexo {

class SentenceReader {
public:
    // ---- phrase splitting ------------------------------------------------

    // One timer's part of a phrase.
    struct Slice {
        // Trimmed, as written (a bare run's words joined by single spaces); never empty.
        std::string text;
        // Waits for the timers of the slices before it; never on the first slice.
        bool queued = false;

        bool operator==(const Slice&) const = default;
    };

    // A joiner found at a position.
    struct Hit {
        std::size_t end = 0; // just past the joiner
        bool queued = false; // one after another; else together

        bool operator==(const Hit&) const = default;
    };

    // Slices in phrase order; none for an empty or blank phrase.
    static std::vector<Slice> splitSentence(std::string_view phrase);
    // The joiner starting exactly at `position`; `pieceStart` is where the
    // current piece began (never after `position`).
    static std::optional<Hit> joiner(std::string_view phrase, std::size_t position, std::size_t pieceStart);
    // Just past `words` when the phrase holds them at `position` as whole
    // words (folded, white space between them).
    static std::optional<std::size_t> matchWords(
        const std::vector<std::string_view>& words, std::string_view phrase, std::size_t position);
    // The two sides of a "y" make one Spanish number ("treinta y cinco").
    static bool joinsCompoundNumber(std::string_view left, std::string_view right);
    // One side of a "y" holds a digit or a Spanish number word.
    static bool sideHasQuantity(std::string_view side);
    // A slice naming several timers without joiners ("tea 3 pasta 11") cut
    // into one run per timer.
    static std::vector<std::string> bareRuns(std::string_view text);

    // ---- numbers, units and clocks ---------------------------------------

    struct Range {
        std::size_t start = 0;
        std::size_t end = 0;

        bool operator==(const Range&) const = default;
    };

    // A word piece: a maximal run of letters and numeric characters.
    struct WordTok {
        std::string folded;
        Range range;

        bool operator==(const WordTok&) const = default;
    };

    // A number or a clock written with digits.
    struct Mark {
        enum class Kind { clock, number };
        Range range;
        Kind kind = Kind::number;
        // The clock's length in seconds, or the number as written.
        double value = 0;

        bool operator==(const Mark&) const = default;
    };

    // A length read from word pieces [start, end).
    struct Span {
        std::size_t start = 0;
        std::size_t end = 0;
        double seconds = 0;

        bool operator==(const Span&) const = default;
    };

    // The verdict on one slice.
    struct LocalRead {
        enum class Kind { timer, needsModel, invalid };
        Kind kind = Kind::needsModel;
        // `timer` only: the name and a length of 1 to 43200 seconds.
        std::string name;
        double seconds = 0;

        static LocalRead timer(std::string name, double seconds) { return { Kind::timer, std::move(name), seconds }; }
        // No length in the slice, or more than one.
        static LocalRead needsModel() { return { Kind::needsModel, {}, 0 }; }
        // Exactly one length, below 1 second or above 12 hours.
        static LocalRead invalid() { return { Kind::invalid, {}, 0 }; }

        bool operator==(const LocalRead&) const = default;
    };

    struct UnitWord {
        SentenceUnit unit = SentenceUnit::minutes;
        Range range;

        bool operator==(const UnitWord&) const = default;
    };

    struct Number {
        double value = 0;
        std::size_t next = 0; // the piece after the number

        bool operator==(const Number&) const = default;
    };

    // The rule reader's verdict on one slice.
    static LocalRead codeRead(std::string_view slice);
    // The reader of lengths in words alone.
    static LocalRead wordRead(std::string_view slice);
    // Numbers and clocks written with digits, in text order.
    static std::vector<Mark> scan(std::string_view slice);
    static std::optional<Mark> readClock(std::string_view slice, std::size_t position);
    static std::optional<Mark> readNumber(std::string_view slice, std::size_t position);
    // The unit word after (`forward`) or before a number at `position`.
    static std::optional<UnitWord> unitWord(std::string_view slice, std::size_t position, bool forward);
    static std::vector<WordTok> wordTokens(std::string_view text);
    static std::optional<Number> takeNumber(const std::vector<WordTok>& tokens, std::size_t index);
    static std::optional<SentenceUnit> unit(std::string_view named);
    static std::optional<Span> englishDuration(std::size_t index, const std::vector<WordTok>& tokens);
    static std::optional<Span> duration(std::size_t index, const std::vector<WordTok>& tokens);

    // The word tables, folded; built on first use and never changed.
    static const std::unordered_set<std::string>& unitWords();
    static const std::unordered_map<std::string, int>& onesNumbers();
    static const std::unordered_map<std::string, int>& tenNumbers();
    static const std::unordered_map<std::string, int>& spanishNumbers();
    static const std::unordered_map<std::string, int>& englishNumbers();
    static const std::unordered_map<std::string, int>& englishTens();

    // ---- timer names -----------------------------------------------------

    // The text with the ranges cut out; an overlapping range is skipped whole.
    static std::string excise(std::string_view text, const std::vector<Range>& ranges);
    // Without white space and the marks - – — , . : ; at either end.
    static std::string stripEdgeMarks(std::string_view text);
    // Trimmed, first character in upper case; none when empty.
    static std::optional<std::string> polish(std::string_view text);
    // The name to show for a raw name, never empty ("Timer" by default).
    static std::string displayName(std::string_view raw);
    // Words that never make a name, lower case.
    static const std::unordered_set<std::string>& fillers();

    // ---- assembly --------------------------------------------------------

    // One slice's reading, in phrase order.
    struct Entry {
        std::string name;
        double seconds = 0;
        bool queued = false;

        bool operator==(const Entry&) const = default;
    };

    // One planned timer per entry; each timer of a group waits for the
    // longest timer of the group before it. Fails only for no entries.
    static Outcome assemble(const std::vector<Entry>& entries);
    // The rule reader's timers for a whole phrase (never empty), or none
    // when any slice is not read.
    static std::optional<std::vector<PlannedTimer>> localTimers(std::string_view phrase);
};

} // namespace bexo
