#include <cctype>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "core/duration/DurationFormat.h"

using namespace bexo;

TEST(DurationExaminer, EveryUnitWordSpacedAndAsSuffix)
{
    struct Unit {
        const char* word;
        double scale;
    };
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
        for (auto& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        EXPECT_EQ(DurationFormat::parse(upper), 3 * u.scale);
        // The suffix alone leaves no number before it.
        EXPECT_EQ(DurationFormat::parse(u.word), std::nullopt);
    }
}

TEST(DurationExaminer, EdgesNotCoveredElsewhere)
{
    struct Case {
        const char* text;
        std::optional<double> seconds;
    };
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
        SCOPED_TRACE(std::string("text: '") + c.text + "'");
        EXPECT_EQ(DurationFormat::parse(c.text), c.seconds);
    }
    EXPECT_EQ(DurationFormat::customMaximum, 43200);
}
