/*
 * Drives the duration formatter and parser with tables of inputs and expected results. The
 * formatting test turns seconds into three texts, while the parsing tests turn typed text into
 * seconds or nullopt. Parsing accepts hours with minutes, a number with a unit word, and compact
 * forms such as 1:30 or 25. Whatever the form, the result must lie between 1 and 43200 seconds,
 * otherwise the text is refused.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>

#include "core/duration/DurationFormat.h"

using namespace bexo;

namespace {

// One length in three renderings. They differ below a minute, where live and chip write 5s for
// 0:05, and on whole minutes, where chip writes 5 min for 5:00.
struct TextCase {
    double seconds;
    const char* clock;
    const char* live;
    const char* chip;
};

} // namespace

TEST(DurationFormat, TextsRoundHalvesAwayFromZeroAndFloorAtZero)
{
    // Rounding comes before the choice of layout. 59.5 becomes 60 and gives 1:00, never 0:60 or
    // 60s, and 3599.5 becomes 3600, which adds the hours field to clock but stays 60 min in chip.
    const TextCase cases[] = {
        { 0, "0:00", "0s", "0s" },
        { -3, "0:00", "0s", "0s" },
        { 0.4, "0:00", "0s", "0s" },
        { 5, "0:05", "5s", "5s" },
        { 44.6, "0:45", "45s", "45s" },
        { 59.4, "0:59", "59s", "59s" },
        { 59.5, "1:00", "1:00", "1 min" },
        { 60, "1:00", "1:00", "1 min" },
        { 65, "1:05", "1:05", "1:05" },
        { 90, "1:30", "1:30", "1:30" },
        { 300, "5:00", "5:00", "5 min" },
        { 570, "9:30", "9:30", "9:30" },
        { 3599, "59:59", "59:59", "59:59" },
        { 3599.5, "1:00:00", "1:00:00", "60 min" },
        { 3661, "1:01:01", "1:01:01", "1:01:01" },
        { 5400, "1:30:00", "1:30:00", "90 min" },
        { 86400, "24:00:00", "24:00:00", "1440 min" },
        { 360000, "100:00:00", "100:00:00", "6000 min" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DurationFormat::clock(c.seconds), c.clock) << c.seconds;
        EXPECT_EQ(DurationFormat::live(c.seconds), c.live) << c.seconds;
        EXPECT_EQ(DurationFormat::chip(c.seconds), c.chip) << c.seconds;
        // The second a view compares reads as the text it stands for.
        EXPECT_EQ(DurationFormat::clock(double(DurationFormat::clockSecond(c.seconds))), c.clock) << c.seconds;
    }
}

TEST(DurationFormat, ReadsEveryRuleOfTheTable)
{
    // A bare number means minutes, so 25 gives 1500. Two clock fields are minutes and seconds, so
    // 12:00 gives 720, while three start with hours, so 12:00:00 gives 43200. Compact text loses
    // its inner spaces, which makes " 2 5 " read as 25. The length limit on compact text does not
    // apply to a number with a unit, so 0000000000005s still gives 5.
    struct Case {
        const char* text;
        double seconds;
    } cases[] = {
        // hours and minutes
        { "1h30m", 5400 },
        { "1h 30m", 5400 },
        { "1 hour 30 minutes", 5400 },
        { "1 HR 15 MIN", 4500 },
        { "1 hora 30 minutos", 5400 },
        { "2 horas 15 minutos", 8100 },
        { "0h30m", 1800 },
        { "  1 Hours 5 Mins\n", 3900 },
        { "1 HORA 30 MINÚTOS", 5400 },
        // spoken lengths
        { "2h", 7200 },
        { "2 horas", 7200 },
        { "90m", 5400 },
        { "90 min", 5400 },
        { "5 minutos", 300 },
        { "45s", 45 },
        { "10 Min.", 600 },
        { "5mins", 300 },
        { "5 - min", 300 },
        { "5 minútos", 300 },
        { "30 segundos", 30 },
        { "3 SEC", 3 },
        { "2 Hrs", 7200 },
        { "0000000000005s", 5 },
        { "43200s", 43200 },
        { "12h", 43200 },
        { "1 second", 1 },
        { "20 seg", 20 },
        { "1 minuto", 60 },
        // compact forms
        { "1h30", 5400 },
        { "1 h 30", 5400 },
        { "1h5", 3900 },
        { "1h", 3600 },
        { "1:5", 65 },
        { "1:05", 65 },
        { "0:30", 30 },
        { "0:01", 1 },
        { "12:00:00", 43200 },
        { "12:00", 720 },
        { "1:30", 90 },
        { "100:00", 6000 },
        { "25", 1500 },
        { "90", 5400 },
        { "720", 43200 },
        { " 2 5 ", 1500 },
        { "1:02:03", 3723 },
        // Unicode white space and punctuation, not only ASCII
        { "\u00A025\u2003", 1500 },
        { "5\u2003min", 300 },
        { "\u00AB10\u00BB min\u2026", 600 },
        { "1\u00A0h\u00A030", 5400 },
        { "1\u3000hora\u300030\u3000minutos", 5400 },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DurationFormat::parse(c.text), std::optional<double>(c.seconds)) << c.text;
    }
}

TEST(DurationFormat, RefusesTextsOutsideTheRulesOrTheRange)
{
    // Several rows sit just past a limit: 12:00:01 is 43201 seconds, and 721 minutes or 12h1 is
    // 43260. Minutes after an hour and seconds after a colon stop at 59, so 1h60m and 1:60 are
    // refused rather than carried over.
    const char* refused[] = {
        "",
        "   ",
        "\n\t",
        // below one second
        "0",
        "0m",
        "0s",
        "0:00",
        "0h0m",
        // above twelve hours, or no number at all
        "721",
        "12:00:01",
        "12h1",
        "43201s",
        "99999",
        "100000",
        "12h1m",
        "721 min",
        // malformed clock and compact forms
        "1:60",
        "1h90",
        ":30",
        "1:2:3:4",
        "h30",
        "1:",
        "1h60m",
        "1h30m5",
        // mixed or unsupported forms
        "5m30s",
        "1h30m0s",
        "1.5h",
        "1:30 min",
        "ten minutes",
        "1 hora y 30 minutos",
        "½",
        "1,5",
        "-5",
        "+5",
        "5 days",
        "٥",
        "５",
        "5minútos",
        // compact texts of thirteen characters or more
        "0000000000005",
        "0000000001:00",
    };
    for (const char* text : refused) EXPECT_EQ(DurationFormat::parse(text), std::nullopt) << text;
}

TEST(DurationFormat, EveryUnitWordSpacedAndAsSuffix)
{
    struct Unit {
        const char* word;
        double scale;
    };
    // Several words end in a shorter unit: mins ends in s. The suffix form 3mins must still give
    // 180 instead of failing on a leftover 3min.
    const Unit units[] = {
        { "seconds", 1 },
        { "second", 1 },
        { "secs", 1 },
        { "sec", 1 },
        { "segundos", 1 },
        { "segundo", 1 },
        { "seg", 1 },
        { "minutes", 60 },
        { "minute", 60 },
        { "mins", 60 },
        { "min", 60 },
        { "minutos", 60 },
        { "minuto", 60 },
        { "hours", 3600 },
        { "hour", 3600 },
        { "hrs", 3600 },
        { "hr", 3600 },
        { "horas", 3600 },
        { "hora", 3600 },
        { "m", 60 },
        { "h", 3600 },
        { "s", 1 },
    };
    for (const auto& u : units) {
        SCOPED_TRACE(u.word);
        EXPECT_EQ(DurationFormat::parse(std::string("3 ") + u.word), 3 * u.scale);
        EXPECT_EQ(DurationFormat::parse(std::string("3") + u.word), 3 * u.scale);
        std::string upper = std::string("3") + u.word;
        // The cast to unsigned char matters because toupper is undefined for negative char values
        // other than EOF.
        for (auto& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        EXPECT_EQ(DurationFormat::parse(upper), 3 * u.scale);
        // The suffix alone leaves no number before it.
        EXPECT_EQ(DurationFormat::parse(u.word), std::nullopt);
    }
}

TEST(DurationFormat, EdgesNotCoveredElsewhere)
{
    // The optional lets accepted and refused texts share one table.
    struct Case {
        const char* text;
        std::optional<double> seconds;
    };
    // The last text is split into two literals because a hex escape takes in every hex digit that
    // follows, so \xA8 would otherwise swallow the 45. Single digits are fine in a clock, so 0:0:1
    // gives 1, while 0:00:00 is refused for being zero.
    const Case cases[] = {
        // a spoken length out of range is refused, and the compact rule too
        { "13 h", std::nullopt },
        { "0 h", std::nullopt },
        // the spaced reading folds the unit word, the suffix reading does not
        { "5 M\xC3\xADn", 300 },
        { "5M\xC3\xADn", std::nullopt },
        { "5 MIN\xC3\x9ATOS", 300 },
        // punctuation is stripped from words, but stays in the compact text
        { "5, min", 300 },
        { "5 min.", 300 },
        { "5min.", std::nullopt },
        { "25.", std::nullopt },
        { "1h30m.", std::nullopt },
        { "1 : 30", 90 },
        // malformed hours-and-minutes and clock forms
        { "1 hour 30", std::nullopt },
        { "1h m", std::nullopt },
        { "1h:30", std::nullopt },
        { "5min 5", std::nullopt },
        { "5segs", std::nullopt },
        { "0:0:1", 1 },
        { "0:00:00", std::nullopt },
        { "1:60:00", std::nullopt },
        { "1:00:60", std::nullopt },
        // twelve compact characters are still read, thirteen are not
        { "000000000005", 300 },
        // no number: commas, other digits, and values far beyond any integer
        { "1,5 min", std::nullopt },
        { "\xEF\xBC\x95 min", std::nullopt },
        { "99999999999999999999", std::nullopt },
        { "99999999999999999999 min", std::nullopt },
        // line separators are trimmed like line breaks
        { "\xE2\x80\xA8"
          "45s\xE2\x80\xA8",
            45 },
    };
    for (const auto& c : cases) {
        // The quotes make leading and trailing white space visible in a failure message.
        SCOPED_TRACE(std::string("text: '") + c.text + "'");
        EXPECT_EQ(DurationFormat::parse(c.text), c.seconds);
    }
    // This is twelve hours in seconds, the inclusive upper limit: 12h is accepted and 13 h is not.
    EXPECT_EQ(DurationFormat::customMaximum, 43200);
}
