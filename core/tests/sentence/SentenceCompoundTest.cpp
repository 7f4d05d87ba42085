// Lengths of several parts read as one length, phrase by phrase: never a
// timer that carries part of its length in its name.

#include <gtest/gtest.h>

#include "core/duration/DurationFormat.h"
#include "core/sentence/SentenceReader.h"
#include "SentenceLogCapture.h"

namespace bexo {
namespace {

struct Timer {
    const char* name;
    double seconds;
    bool waits = false;
};

struct Case {
    const char* phrase;
    // Empty: the phrase is unread ("Couldn't read that" without a model).
    std::vector<Timer> timers;
};

class SentenceCompound : public ::testing::Test {
protected:
    // The reader's log lines are not the subject here.
    SentenceLogCapture log;

    static void expectRead(const Case& c)
    {
        const auto timers = SentenceReader::localTimers(c.phrase);
        if (c.timers.empty()) {
            EXPECT_FALSE(timers.has_value()) << c.phrase << " gave " << (timers ? timers->front().name : "");
            return;
        }
        ASSERT_TRUE(timers.has_value()) << c.phrase;
        ASSERT_EQ(timers->size(), c.timers.size()) << c.phrase;
        for (std::size_t i = 0; i < c.timers.size(); ++i) {
            EXPECT_EQ((*timers)[i].name, c.timers[i].name) << c.phrase;
            EXPECT_EQ((*timers)[i].seconds, c.timers[i].seconds) << c.phrase;
            EXPECT_EQ((*timers)[i].afterPrevious, c.timers[i].waits) << c.phrase;
        }
    }
};

TEST_F(SentenceCompound, EnglishLengthsOfSeveralParts)
{
    const Case cases[] = {
        // Hours and minutes, minutes and seconds, joined by nothing, "and" or a comma.
        { "2 hours and 15 minutes", { { "Timer", 8100 } } },
        { "a minute and 20 seconds", { { "Timer", 80 } } },
        { "1 hour 30 minutes", { { "Timer", 5400 } } },
        { "1 hour, 30 minutes", { { "Timer", 5400 } } },
        { "1 hour 30 minutes and 10 seconds", { { "Timer", 5410 } } },
        { "tea 3 min and 30 seconds", { { "Tea", 210 } } },
        { "bake bread 1 hour 20 minutes", { { "Bake bread", 4800 } } },
        { "an hour and a quarter", { { "Timer", 4500 } } },
        { "an hour and a half movie", { { "Movie", 5400 } } },
        // A bare number after an hour is minutes, after a minute seconds.
        { "1 hour 45", { { "Timer", 6300 } } },
        { "an hour and 45", { { "Timer", 6300 } } },
        { "2 hours twenty", { { "Timer", 8400 } } },
        { "2 hours twenty five", { { "Timer", 8700 } } },
        { "1 hour ten seconds", { { "Timer", 3610 } } },
        { "5 minutes 30", { { "Timer", 330 } } },
        { "plank 1 minute thirty", { { "Plank", 90 } } },
        // Glued.
        { "2h15", { { "Timer", 8100 } } },
        { "3m10s", { { "Timer", 190 } } },
        { "1h05m", { { "Timer", 3900 } } },
        { "2m5s eggs", { { "Eggs", 125 } } },
        { "1h30m0s", { { "Timer", 5400 } } },
        { "three quarters of an hour", { { "Timer", 2700 } } },
        { "three quarters of an hour of reading", { { "Reading", 2700 } } },
        // A part out of order, repeated, or of 60 and more leaves the slice unread.
        { "10 minutes 2 hours", {} },
        { "5 minutes 5 minutes", {} },
        { "1 hour 75 minutes", {} },
        { "1 hour 90", {} },
        { "2 hours 15 minutes 3 hours", {} },
        { "11 hours 90 minutes", {} },
        { "12 hours 30 minutes", {} },
        // Never a length word in a name.
        { "half an hour and 10 minutes", {} },
        { "tea 2 hours pasta minutes", {} },
        // Between whole lengths the joiners keep their meaning.
        { "tea 3 and pasta 11", { { "Tea", 180 }, { "Pasta", 660 } } },
        { "5 minutes and then 10 minutes", { { "Timer", 300 }, { "Timer", 600, true } } },
        { "5 minutes and 5 minutes", { { "Timer", 300 }, { "Timer", 300 } } },
        { "10 minutes and 2 hours", { { "Timer", 600 }, { "Timer", 7200 } } },
        { "tea 5 minutes and 3", { { "Tea", 300 }, { "Timer", 180 } } },
        { "tea 1 hour and pasta 30 minutes", { { "Tea", 3600 }, { "Pasta", 1800 } } },
        { "tea 5 min, pasta 3", { { "Tea", 300 }, { "Pasta", 180 } } },
        { "tea 2,5", { { "Tea", 120 }, { "Timer", 300 } } },
        { "1 hour plus 30 minutes", { { "Timer", 3600 }, { "Timer", 1800 } } },
        { "tea 1 hour 30 minutes pasta 5", { { "Tea", 5400 }, { "Pasta", 300 } } },
        { "tea 1 hour and 30 minutes then pasta 5", { { "Tea", 5400 }, { "Pasta", 300, true } } },
        // Words that are also names stay names.
        { "tea for two 5 min", { { "Tea", 300 } } },
        { "second coat 10 min", { { "Second coat", 600 } } },
        { "HR meeting 30", { { "HR meeting", 1800 } } },
        { "Mike's tea 3", { { "Mike's tea", 180 } } },
    };
    for (const auto& c : cases) expectRead(c);
}

TEST_F(SentenceCompound, SpanishLengthsOfSeveralParts)
{
    const Case cases[] = {
        { "dos horas y diez minutos", { { "Timer", 7800 } } },
        { "una hora y veinte minutos", { { "Timer", 4800 } } },
        { "cuarenta y cinco minutos y diez segundos", { { "Timer", 2710 } } },
        { "una hora y cuarenta y cinco minutos", { { "Timer", 6300 } } },
        { "dos horas y cuarto", { { "Timer", 8100 } } },
        { "una hora y media", { { "Timer", 5400 } } },
        { "una hora cuarenta", { { "Timer", 6000 } } },
        { "una hora y cuarenta", { { "Timer", 6000 } } },
        { "dos horas y veinte", { { "Timer", 8400 } } },
        { "1 hora 30 minutos de estudio", { { "Estudio", 5400 } } },
        { "pan 1 hora, 10 minutos", { { "Pan", 4200 } } },
        { "tres cuartos de hora", { { "Timer", 2700 } } },
        { "tres cuartos de hora de lectura", { { "Lectura", 2700 } } },
        { "pon una pasta de 1 hora 30 minutos", { { "Pasta", 5400 } } },
        // The decimal comma of Spanish text.
        { "2,5 minutos", { { "Timer", 150 } } },
        { "1,5 horas de estudio", { { "Estudio", 5400 } } },
        { "pasta 2,5 y té 3", { { "Pasta", 150 }, { "Té", 180 } } },
        // Out of order, repeated.
        { "diez minutos dos horas", {} },
        { "cinco minutos cinco minutos", {} },
        { "una hora setenta minutos", {} },
        // Between whole lengths "y" keeps its meaning.
        { "té 3 y pasta 11", { { "Té", 180 }, { "Pasta", 660 } } },
        { "té 4 y luego pasta 11", { { "Té", 240 }, { "Pasta", 660, true } } },
        { "10 minutos y 5", { { "Timer", 600 }, { "Timer", 300 } } },
        { "diez minutos y dos horas", { { "Timer", 600 }, { "Timer", 7200 } } },
        { "uno y dos", { { "Timer", 60 }, { "Timer", 120 } } },
        { "treinta y cinco minutos", { { "Timer", 2100 } } },
    };
    for (const auto& c : cases) expectRead(c);
}

// Where the plain length reader of the field reads a text, the sentence
// reader reads the same length from it.
TEST_F(SentenceCompound, AgreesWithThePlainLengthReader)
{
    for (const char* text : { "1h30m", "1h 30m", "1 hour 30 minutes", "1 HR 15 MIN", "1 hora 30 minutos",
             "2 horas 15 minutos", "2h", "2 horas", "90m", "90 min", "5 minutos", "45s", "10 Min.", "5mins", "1h30",
             "1 h 30", "1h5", "2h15", "1h05m", "0h30m", "1:5", "1:05", "0:30", "12:00:00", "25", "90", "720" }) {
        const auto plain = DurationFormat::parse(text);
        ASSERT_TRUE(plain.has_value()) << text;
        const auto timers = SentenceReader::localTimers(text);
        ASSERT_TRUE(timers.has_value()) << text;
        ASSERT_EQ(timers->size(), 1u) << text;
        EXPECT_EQ(timers->front().seconds, *plain) << text;
        EXPECT_EQ(timers->front().name, "Timer") << text;
    }
    // Neither reads what is out of range or out of order.
    for (const char* text : { "12h1", "1h90", "721", "12:00:01" }) {
        EXPECT_FALSE(DurationFormat::parse(text).has_value()) << text;
        EXPECT_FALSE(SentenceReader::localTimers(text).has_value()) << text;
    }
}

} // namespace
} // namespace bexo

namespace bexo {
namespace {

TEST_F(SentenceCompound, EverydayWaysOfSayingALengthReadAsOneTimer)
{
    const Case cases[] = {
        { "in a couple of minutes", { { "Timer", 120 } } },
        { "tea in a couple of minutes", { { "Tea", 120 } } },
        { "in a few minutes", { { "Timer", 180 } } },
        { "a few seconds", { { "Timer", 3 } } },
        { "2 more minutes", { { "Timer", 120 } } },
        { "1/2h", { { "Timer", 1800 } } },
        { "pasta 3/4 hour", { { "Pasta", 2700 } } },
        { "one and a quarter hour", { { "Timer", 4500 } } },
        { "1\"", { { "Timer", 1 } } },
        { "eggs 5'", { { "Eggs", 300 } } },
        { "5:30 min", { { "Timer", 330 } } },
        { "eggs 5:30 min", { { "Eggs", 330 } } },
    };
    for (const auto& c : cases) expectRead(c);
}

} // namespace
} // namespace bexo
