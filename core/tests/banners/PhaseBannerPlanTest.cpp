/*
 * Tests the banner notes planned for a pomodoro run or a plain timer: their number, texts, fire
 * times and indexes. The current phase always ends at one fixed instant, and the present time,
 * language and time zone are passed in, so the expected clock texts do not depend on the machine.
 * A note belongs to the end of a phase, and the ends that follow are added up from the lengths.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/banners/PhaseBannerPlan.h"

using namespace bexo;

namespace {

const Uuid run = *Uuid::fromText("E621E1F8-C36C-495A-93FC-0C247A3E6E5F");
// 2026-12-31 09:00:00 UTC.
const Instant nine = Instant::fromSecondsSince1970(1798707600);

// The first focus phase ends at nine. The present is set a minute earlier, so that every phase end
// still lies ahead and no note is left out.
std::vector<PhaseBannerNote> roundOneOfFour(std::string_view language)
{
    return PhaseBannerPlan::notes(
        run, PomodoroPhase::work, 1, nine, PomodoroLengths(1500, 300, 900, 4), language, true, nine - 60, "UTC");
}

} // namespace

TEST(PhaseBannerPlan, EightNotesOfRoundOneOfFour)
{
    const auto notes = roundOneOfFour("en");
    ASSERT_EQ(notes.size(), 8u);
    // Four focus phases, three short breaks and one long break give eight ends. Each round adds 25
    // and 5 minutes, which moves the resume time from 9:05 to 9:35 and 10:05.
    struct Expected {
        std::int64_t index;
        const char* title;
        const char* body;
    } expected[] = {
        { 0, "Break time", "5 min break \u00B7 Focus resumes at 9:05 AM" },
        { 1, "Back to focus", "Focus 2 of 4 \u00B7 25 min" },
        { 2, "Break time", "5 min break \u00B7 Focus resumes at 9:35 AM" },
        { 3, "Back to focus", "Focus 3 of 4 \u00B7 25 min" },
        { 4, "Break time", "5 min break \u00B7 Focus resumes at 10:05 AM" },
        { 5, "Back to focus", "Focus 4 of 4 \u00B7 25 min" },
        { 6, "Long break", "15 min \u00B7 nice work" },
        { 7, "Pomodoro done", "4 focus blocks done" },
    };
    for (std::size_t i = 0; i < notes.size(); ++i) {
        EXPECT_EQ(notes[i].phaseIndex, expected[i].index);
        EXPECT_EQ(notes[i].title, expected[i].title);
        EXPECT_EQ(notes[i].body, expected[i].body);
        EXPECT_EQ(notes[i].identifier, "E621E1F8-C36C-495A-93FC-0C247A3E6E5F-" + std::to_string(expected[i].index));
    }
    EXPECT_EQ(notes[0].fire, nine);
    // After nine come three short breaks (900 s), three focus phases (4500 s) and the long break
    // (900 s): 6300 s in all, so the last note fires at 10:45.
    EXPECT_EQ(notes[7].fire, nine + 4 * 300 + 3 * 1500 + 900 - 300);
}

TEST(PhaseBannerPlan, SpanishTexts)
{
    // A language tag with a region, joined by an underscore here and by a hyphen further down,
    // must still pick the Spanish texts.
    const auto notes = roundOneOfFour("es_MX");
    ASSERT_EQ(notes.size(), 8u);
    EXPECT_EQ(notes[0].title, "Hora de descanso");
    // The time is taken from clock() itself, so this checks the sentence around it and not how
    // Spanish writes the time.
    EXPECT_EQ(notes[0].body,
        "Descanso de 5 min \u00B7 el foco vuelve a las " + PhaseBannerPlan::clock(nine + 300, "es", "UTC"));
    EXPECT_EQ(notes[1].title, "De vuelta al foco");
    EXPECT_EQ(notes[1].body, "Foco 2 de 4 \u00B7 25 min");
    EXPECT_EQ(notes[6].title, "Descanso largo");
    EXPECT_EQ(notes[6].body, "15 min \u00B7 buen trabajo");
    EXPECT_EQ(notes[7].title, "Pomodoro listo");
    EXPECT_EQ(notes[7].body, "4 bloques de foco hechos");
}

TEST(PhaseBannerPlan, WhenNotesAreLeftOut)
{
    const PomodoroLengths lengths(1500, 300, 900, 4);
    EXPECT_TRUE(
        PhaseBannerPlan::notes(run, PomodoroPhase::work, 1, nine, lengths, "en", false, nine - 60, "UTC").empty());
    // An end exactly at now gives no note.
    EXPECT_EQ(PhaseBannerPlan::notes(run, PomodoroPhase::work, 1, nine, lengths, "en", true, nine, "UTC").size(), 7u);

    // With a single round the focus phase leads straight to the long break, so two notes remain,
    // and the last one must use the singular "block".
    const auto one = PhaseBannerPlan::notes(
        run, PomodoroPhase::work, 1, nine, PomodoroLengths(1500, 300, 900, 1), "en", true, nine - 1, "UTC");
    ASSERT_EQ(one.size(), 2u);
    EXPECT_EQ(one[1].body, "1 focus block done");
    EXPECT_EQ(one[1].phaseIndex, 1);
}

TEST(PhaseBannerPlan, LengthsClockAndPlainBanner)
{
    // Lengths are rounded to the nearest minute with a floor of one: 299 s is 4.98 and gives 5, 90
    // s is 1.5 and gives 2, and 20 s would round to 0 but gives 1.
    EXPECT_EQ(PhaseBannerPlan::lengthText(299), "5 min");
    EXPECT_EQ(PhaseBannerPlan::lengthText(20), "1 min");
    EXPECT_EQ(PhaseBannerPlan::lengthText(90), "2 min");
    EXPECT_EQ(PhaseBannerPlan::lengthText(1500), "25 min");
    EXPECT_EQ(PhaseBannerPlan::clock(nine + 6 * 3600 + 300, "en", "UTC"), "3:05 PM");
    // New York is five hours behind UTC on that winter date.
    EXPECT_EQ(PhaseBannerPlan::clock(nine, "en", "America/New_York"), "4:00 AM");

    // An empty name counts as no name, so the body is the general text, just as for the missing
    // name in Spanish below. A plain timer has a single end, hence index 0.
    auto note = PhaseBannerPlan::plain(run, nine, "en", true, nine - 1, std::string(""));
    ASSERT_TRUE(note);
    EXPECT_EQ(note->title, "Time's up");
    EXPECT_EQ(note->body, "Timer finished");
    EXPECT_EQ(note->identifier, "E621E1F8-C36C-495A-93FC-0C247A3E6E5F-0");
    EXPECT_EQ(
        PhaseBannerPlan::plain(run, nine, "es-MX", true, nine - 1, std::nullopt)->body, "Temporizador termin\u00F3");
    EXPECT_EQ(PhaseBannerPlan::plain(run, nine, "es", true, nine - 1, std::string("Tea"))->title,
        "\u00A1Se acab\u00F3 el tiempo!");
    // As with the pomodoro notes, an end exactly at now gives nothing, and neither does the
    // switched-off flag.
    EXPECT_FALSE(PhaseBannerPlan::plain(run, nine, "en", true, nine, std::string("Tea")));
    EXPECT_FALSE(PhaseBannerPlan::plain(run, nine, "en", false, nine - 1, std::string("Tea")));
}

TEST(PhaseBannerPlan, HugeRoundsSaturate)
{
    // Rounds and rounds counts read from elsewhere: the indexes saturate
    // instead of overflowing (the sanitizer build traps on overflow).
    const auto max = std::numeric_limits<std::int64_t>::max();
    // The index grows by two per round, so doubling round 2^62 already gives 2^63, one more than
    // the largest 64-bit signed value.
    const auto notes = PhaseBannerPlan::notes(run, PomodoroPhase::shortBreak, std::int64_t { 1 } << 62, nine,
        PomodoroLengths(1500, 300, 900, std::numeric_limits<int>::max()), "en", true, nine - 1, "UTC");
    ASSERT_FALSE(notes.empty());
    EXPECT_EQ(notes[0].phaseIndex, max - 1);
    const auto last = PhaseBannerPlan::notes(run, PomodoroPhase::work, max, nine,
        PomodoroLengths(1500, 300, 900, std::numeric_limits<int>::max()), "en", true, nine - 1, "UTC");
    ASSERT_FALSE(last.empty());
    EXPECT_EQ(last[0].phaseIndex, max - 2);
}
