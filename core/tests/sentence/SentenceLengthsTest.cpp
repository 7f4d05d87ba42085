// Reading one slice: digits, clocks, unit words and lengths in words.

#include <gtest/gtest.h>

#include "GrowthCheck.h"
#include "core/sentence/SentenceReader.h"

namespace bexo {
namespace {

using Read = SentenceReader::LocalRead;

TEST(SentenceLengths, SliceVerdicts)
{
    struct Case {
        const char* slice;
        Read read;
    };
    const Case cases[] = {
        // Digits with or without a unit word.
        { "tea 3", Read::timer("Tea", 180) },
        { "25 minutos", Read::timer("Timer", 1500) },
        { "té 4", Read::timer("Té", 240) },
        { "min 5", Read::timer("Timer", 300) },
        { "pasta 11 minutes", Read::timer("Pasta", 660) },
        { "5min eggs", Read::timer("Eggs", 300) },
        { "5-minute eggs", Read::timer("Eggs", 300) },
        { "eggs 5 – min", Read::timer("Eggs", 300) },
        { "eggs min - 5", Read::timer("Eggs", 300) },
        { "1.5 hours", Read::timer("Timer", 5400) },
        { "0.5 min", Read::timer("Timer", 30) },
        { "nap 20 s.", Read::timer("Nap", 20) },
        { "stretch 2h", Read::timer("Stretch", 7200) },
        { "temporizador de 5 minutos para el té", Read::timer("Té", 300) },
        // A trailing point is no decimal point.
        { "tea 3.", Read::timer("Tea", 180) },
        // A comma left between two digits in a slice is a decimal comma:
        // only Spanish text keeps one there.
        { "2,5 minutos", Read::timer("Timer", 150) },
        { "tea 3,", Read::timer("Tea", 180) },
        // Clocks.
        { "5:30 pasta", Read::timer("Pasta", 330) },
        { "1:05:00", Read::timer("Timer", 3900) },
        { "bread 1:05:", Read::timer("Bread", 65) },
        { "5:75", Read::needsModel() },
        // Out of range, or not exactly one length.
        { "13 hours", Read::invalid() },
        { "eggs 13 hours", Read::invalid() },
        { "0.5 s", Read::invalid() },
        { "tea 0", Read::invalid() },
        { "mp3 player 5", Read::needsModel() },
        { "tea", Read::needsModel() },
        { "", Read::needsModel() },
        { "five minutes and ten minutes", Read::needsModel() },
        // Lengths in English words.
        { "five minutes rest", Read::timer("Rest", 300) },
        { "mac and cheese ten", Read::timer("Mac and cheese", 600) },
        { "twenty five minutes", Read::timer("Timer", 1500) },
        { "thirty five minutes", Read::timer("Timer", 2100) },
        { "forty", Read::timer("Timer", 2400) },
        { "half an hour of reading", Read::timer("Reading", 1800) },
        { "half hour", Read::timer("Timer", 1800) },
        { "an hour and a half movie", Read::timer("Movie", 5400) },
        { "hour and a half", Read::timer("Timer", 5400) },
        { "2 hours and a half", Read::timer("Timer", 9000) },
        { "a quarter of an hour", Read::timer("Timer", 900) },
        { "quarter hour stretch", Read::timer("Stretch", 900) },
        { "2 and a half minutes", Read::timer("Timer", 150) },
        { "a minute", Read::timer("Timer", 60) },
        { "an hour", Read::timer("Timer", 3600) },
        { "a second", Read::timer("Timer", 1) },
        { "pasta 5 and a half minutes", Read::timer("Pasta", 330) },
        // Lengths in Spanish words.
        { "media hora", Read::timer("Timer", 1800) },
        { "una hora y media", Read::timer("Timer", 5400) },
        { "2 horas y media", Read::timer("Timer", 9000) },
        { "hora y media", Read::timer("Timer", 5400) },
        { "un cuarto de hora", Read::timer("Timer", 900) },
        { "cuarto de hora", Read::timer("Timer", 900) },
        { "treinta y cinco minutos", Read::timer("Timer", 2100) },
        { "veinticinco minutos de enfoque", Read::timer("Enfoque", 1500) },
        { "DIECISÉIS MINUTOS", Read::timer("Timer", 960) },
        { "diez segundos", Read::timer("Timer", 10) },
        { "trece horas", Read::invalid() },
        { "tres cuartos de hora", Read::timer("Timer", 2700) },
        { "three quarters of an hour", Read::timer("Timer", 2700) },
        // Lengths of several parts.
        { "2 hours and 15 minutes", Read::timer("Timer", 8100) },
        { "tea 1h30", Read::timer("Tea", 5400) },
        { "10 minutes 2 hours", Read::needsModel() },
        { "12 hours 1 minute", Read::invalid() },
        { "tea 3 1 hour 30 minutes", Read::needsModel() },
        // Never a unit word in a name.
        { "five minutes 2 hours", Read::needsModel() },
        { "2 hours pasta minutes", Read::needsModel() },
        { "minute steak 5", Read::needsModel() },
        { "second coat 10 min", Read::timer("Second coat", 600) },
        { "tea 5 min 10s", Read::timer("Tea", 310) },
        // "half" sends the slice to the word reader first; without a length
        // in words the digits still count.
        { "half 5", Read::timer("Half", 300) },
    };
    for (const auto& c : cases) {
        const Read read = SentenceReader::codeRead(c.slice);
        EXPECT_EQ(read.kind, c.read.kind) << c.slice;
        EXPECT_EQ(read.name, c.read.name) << c.slice;
        EXPECT_EQ(read.seconds, c.read.seconds) << c.slice;
    }
}

// A count of any size times its unit is out of range, never an overflow.
TEST(SentenceLengths, HugeCountsAreOutOfRange)
{
    for (const char* slice : { "tea 9223372036854775807 h", "9223372036854775807 hours",
             "tea 99999999999999999999999 min", "9223372036854775807 and a half hours",
             "9223372036854775807 horas y media", "9223372036854775807 hours and a half" })
        EXPECT_EQ(SentenceReader::codeRead(slice).kind, Read::Kind::invalid) << slice;
    // Digits too many for a double make no number where they start; the walk
    // goes on a character at a time and reads the longest tail that fits.
    EXPECT_EQ(SentenceReader::codeRead("tea " + std::string(400, '9')).kind, Read::Kind::invalid);
}

// A run of digits that reads as no number is not read again from each of
// its positions: the walk goes straight to the first tail that can read,
// and finds the same marks as a walk of one character at a time.
TEST(SentenceLengths, UnreadableDigitRunsAreWalkedOnce)
{
    using Mark = SentenceReader::Mark;
    using Kind = Mark::Kind;
    // The longest tail that fits a double: 309 digits.
    const auto marks = SentenceReader::scan(std::string(16000, '9'));
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].range, (SentenceReader::Range { 16000 - 308, 16000 }));
    // Leading zeros of a tail do not count against it.
    const std::string zeros = std::string(400, '9') + std::string(400, '0') + "5";
    EXPECT_EQ(SentenceReader::scan(zeros), (std::vector<Mark> { { { 400, 801 }, Kind::number, 5 } }));
    // After another script's digit the ASCII ones read; a fraction of such
    // digits makes no number anywhere in the run.
    EXPECT_EQ(SentenceReader::scan("٣5 min"), (std::vector<Mark> { { { 1, 2 }, Kind::number, 5 } }));
    EXPECT_EQ(SentenceReader::scan("45.٣"), std::vector<Mark> {});
    EXPECT_EQ(SentenceReader::scan("٣12:30"), (std::vector<Mark> { { { 1, 6 }, Kind::clock, 750 } }));

    const double growth = growthOverEightfold(
        16000, [](std::size_t n) { return "tea " + std::string(n, '9'); },
        [](const std::string& text) { SentenceReader::codeRead(text); });
    EXPECT_LT(growth, kLinearGrowthBound);
}

TEST(SentenceLengths, Marks)
{
    using Mark = SentenceReader::Mark;
    using Kind = Mark::Kind;
    EXPECT_EQ(SentenceReader::scan("mp3 player 5"),
        (std::vector<Mark> { { { 2, 3 }, Kind::number, 3 }, { { 11, 12 }, Kind::number, 5 } }));
    EXPECT_EQ(SentenceReader::scan("5:75"),
        (std::vector<Mark> { { { 0, 1 }, Kind::number, 5 }, { { 2, 4 }, Kind::number, 75 } }));
    EXPECT_EQ(SentenceReader::scan("té 1:05:00!"), (std::vector<Mark> { { { 3, 10 }, Kind::clock, 3900 } }));
    EXPECT_EQ(SentenceReader::scan("v1.2.3"),
        (std::vector<Mark> { { { 1, 4 }, Kind::number, 1.2 }, { { 5, 6 }, Kind::number, 3 } }));
    // Numeric characters that read as no number make no mark.
    EXPECT_EQ(SentenceReader::scan("½ hora"), std::vector<Mark> {});
    EXPECT_EQ(SentenceReader::scan("té ٣"), std::vector<Mark> {});

    EXPECT_EQ(SentenceReader::readClock("5:30", 0), (Mark { { 0, 4 }, Kind::clock, 330 }));
    EXPECT_EQ(SentenceReader::readClock("5:", 0), std::nullopt);
    EXPECT_EQ(SentenceReader::readClock("5", 0), std::nullopt);
    EXPECT_EQ(SentenceReader::readClock("0:00", 0), std::nullopt);
    EXPECT_EQ(SentenceReader::readNumber("2.5.", 0), (Mark { { 0, 3 }, Kind::number, 2.5 }));
    EXPECT_EQ(SentenceReader::readNumber("tea", 0), std::nullopt);
}

TEST(SentenceLengths, UnitWordBesideANumber)
{
    using Unit = SentenceReader::UnitWord;
    EXPECT_EQ(SentenceReader::unitWord("5 min", 1, true), (Unit { SentenceUnit::minutes, { 2, 5 } }));
    EXPECT_EQ(SentenceReader::unitWord("5min", 1, true), (Unit { SentenceUnit::minutes, { 1, 4 } }));
    EXPECT_EQ(SentenceReader::unitWord("5-minute", 1, true), (Unit { SentenceUnit::minutes, { 1, 8 } }));
    EXPECT_EQ(SentenceReader::unitWord("5 – min", 1, true), (Unit { SentenceUnit::minutes, { 2, 7 } }));
    EXPECT_EQ(SentenceReader::unitWord("5 - 6", 1, true), std::nullopt);
    EXPECT_EQ(SentenceReader::unitWord("5 tea", 1, true), std::nullopt);
    EXPECT_EQ(SentenceReader::unitWord("5", 1, true), std::nullopt);
    EXPECT_EQ(SentenceReader::unitWord("min 5", 4, false), (Unit { SentenceUnit::minutes, { 0, 3 } }));
    EXPECT_EQ(SentenceReader::unitWord("HORAS- 5", 7, false), (Unit { SentenceUnit::hours, { 0, 6 } }));
    EXPECT_EQ(SentenceReader::unitWord("3 - 5", 4, false), std::nullopt);
    EXPECT_EQ(SentenceReader::unitWord("tea 5", 4, false), std::nullopt);
    EXPECT_EQ(SentenceReader::unitWord("5", 0, false), std::nullopt);
}

TEST(SentenceLengths, NumbersFromWordPieces)
{
    auto number = [](const char* text) { return SentenceReader::takeNumber(SentenceReader::wordTokens(text), 0); };
    using Number = SentenceReader::Number;
    EXPECT_EQ(number("twenty five"), (Number { 25, 2 }));
    EXPECT_EQ(number("twenty ten"), (Number { 20, 1 }));
    EXPECT_EQ(number("forty"), (Number { 40, 1 }));
    EXPECT_EQ(number("treinta y cinco"), (Number { 35, 3 }));
    EXPECT_EQ(number("treinta y diez"), (Number { 30, 1 }));
    EXPECT_EQ(number("Veintidós"), (Number { 22, 1 }));
    EXPECT_EQ(number("007"), (Number { 7, 1 }));
    EXPECT_EQ(number("9223372036854775808"), std::nullopt);
    EXPECT_EQ(number("5min"), std::nullopt);
    EXPECT_EQ(number("½"), std::nullopt);
    EXPECT_EQ(SentenceReader::takeNumber({}, 0), std::nullopt);

    EXPECT_EQ(SentenceReader::wordTokens("5min, Té!"),
        (std::vector<SentenceReader::WordTok> { { "5min", { 0, 4 } }, { "te", { 6, 8 } } }));
    EXPECT_EQ(SentenceReader::unit("Minutos"), SentenceUnit::minutes);
    EXPECT_EQ(SentenceReader::unit("SEG"), SentenceUnit::seconds);
    EXPECT_EQ(SentenceReader::unit("hrs"), SentenceUnit::hours);
    EXPECT_EQ(SentenceReader::unit("half"), std::nullopt);
}

TEST(SentenceLengths, WordTables)
{
    EXPECT_EQ(SentenceReader::unitWords().size(), 22u);
    EXPECT_EQ(SentenceReader::spanishNumbers().size(), 32u);
    EXPECT_EQ(SentenceReader::onesNumbers().at("una"), 1);
    EXPECT_EQ(SentenceReader::tenNumbers().at("noventa"), 90);
    EXPECT_EQ(SentenceReader::spanishNumbers().at("veintiuna"), 21);
    EXPECT_EQ(SentenceReader::englishNumbers().at("twenty"), 20);
    EXPECT_EQ(SentenceReader::englishTens().at("ninety"), 90);
    EXPECT_EQ(SentenceReader::fillers().size(), 43u);
}

} // namespace
} // namespace bexo
