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
//
// An instance of the reader is the language-model reader: it reads the
// slices the rules cannot read with the on-device model, publishes a live
// preview while the user types and answers the commit of the same text
// from the same reading. It lives on the main thread and its work waits on
// the main queue; see SentenceModelReader.cpp.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/sentence/Outcome.h"
#include "core/foundation/Json.h"
#include "core/sentence/PlannedTimer.h"
#include "core/sentence/SentencePreview.h"
#include "core/sentence/SentenceUnit.h"

namespace bexo {
class Scheduler;
}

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
    // Whether the rules read a length in the phrase that lies outside what
    // a timer takes ("eggs 13 hours").
    static bool holdsLengthOutOfRange(std::string_view phrase);
    // The rules' live preview of a phrase being typed, quietly: the timers
    // of every slice read so far, a last slice still being typed left out
    // ("tea 3 and pas" shows the tea). None for a plain length ("25"),
    // which is no sentence, and when no timer reads yet.
    static std::optional<SentencePreview> localPreview(std::string_view phrase);

    // ---- the language-model reader -------------------------------------

    using Publish = std::function<void(std::optional<SentencePreview>)>;
    using Committed = std::function<void(std::optional<std::vector<PlannedTimer>>)>;

    // The main queue carries the pauses, the deadlines and the readings.
    explicit SentenceReader(std::shared_ptr<Scheduler> mainQueue);
    ~SentenceReader();
    SentenceReader(const SentenceReader&) = delete;
    SentenceReader& operator=(const SentenceReader&) = delete;

    // The field's text after an edit: starts (or keeps) the reading of it at
    // once and publishes its preview 0.4 s after the latest edit; a text the
    // gate refuses publishes none at once.
    void note(const std::string& text, Publish publish);
    // The timers of the text by the model path, or none; reuses the reading
    // of the same text. `done` is called once, on the main queue (at once
    // when nothing is left to wait for).
    void commit(const std::string& text, Committed done);
    // Drops the pending preview and the reading, unless a commit waits.
    void cancel();
    // Warms the model when it is available.
    void prepare();

    // How long one model request may take, and the pause before a preview.
    static constexpr double kDeadlineSeconds = 6;
    static constexpr double kRevealSeconds = 0.4;

    // The model's answer about one slice, before it is checked.
    struct RawAnswer {
        std::string name;
        double amount = 0;
        SentenceUnit unit = SentenceUnit::minutes;

        bool operator==(const RawAnswer&) const = default;
    };

    // The result of asking the model about one slice.
    struct Attempt {
        enum class Kind { timer, rejected, failed, cancelled };
        Kind kind = Kind::failed;
        // `timer`: the checked name and the length in seconds.
        std::string name;
        double seconds = 0;

        static Attempt timer(std::string name, double seconds) { return { Kind::timer, std::move(name), seconds }; }
        static Attempt rejected() { return { Kind::rejected, {}, 0 }; }
        static Attempt failed() { return { Kind::failed, {}, 0 }; }
        static Attempt cancelled() { return { Kind::cancelled, {}, 0 }; }

        bool operator==(const Attempt&) const = default;
    };

    // The instructions every session is made with (twelve lines).
    static const std::string& instructions();
    // The shape the model's answer takes: name, amount, unit.
    static const Json& answerSchema();
    // The answer read from the model's content; none when a property is
    // missing or of the wrong type (a decoding error).
    static std::optional<RawAnswer> decodeAnswer(const Json& content);

    // The answer checked against the slice it reads: the display name and
    // the length in seconds, or none to reject it.
    struct Checked {
        std::string name;
        double seconds = 0;

        bool operator==(const Checked&) const = default;
    };
    static std::optional<Checked> validate(const RawAnswer& answer, std::string_view piece);
    // The name to show for the model's name, or none to reject it.
    static std::optional<std::string> modelName(std::string_view name);
    // Maximal runs of letters, lower-cased.
    static std::vector<std::string> letterRuns(std::string_view text);
    // The amount restates every number written in the piece.
    static bool amountMatches(double amount, std::string_view piece);
    // Decimal numbers written in the text, in order ("1,5" gives 1 and 5).
    static std::vector<double> numberTokens(std::string_view text);

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace bexo
