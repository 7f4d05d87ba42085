/*
 * Checks that timer and Pomodoro phases are stored as their exact case names in JSON. Decoding
 * gives either a value or an error that separates unknown text from a value that is no string at
 * all, and stream output prints the same names.
 */
#include "core/timer/PhaseCoding.h"

#include <sstream>

#include <gtest/gtest.h>

namespace bexo {
namespace {

TEST(PhaseCodingTest, RoundTripsAsRawText)
{
    for (auto phase : allCases<TimerPhase>()) {
        const Json encoded = encodePhase(phase);
        ASSERT_TRUE(encoded.is_string());
        EXPECT_EQ(decodePhase<TimerPhase>(encoded).value, phase);
    }
    for (auto phase : allCases<PomodoroPhase>()) EXPECT_EQ(decodePhase<PomodoroPhase>(encodePhase(phase)).value, phase);
    EXPECT_EQ(dumpJson(Json { { "phase", encodePhase(PomodoroPhase::shortBreak) } }), R"({"phase":"shortBreak"})");
}

TEST(PhaseCodingTest, TellsCorruptedTextFromTheWrongType)
{
    struct Case {
        Json value;
        PhaseDecodeError error;
    };
    // Each row is decoded as both enums, so its text must be unknown to both: a plain "next" could
    // not stand here, as it is a valid TimerPhase. Matching is exact, so a capital or a leading
    // space already counts as corrupted.
    const Case cases[] = {
        { "Next", PhaseDecodeError::dataCorrupted },
        { " next", PhaseDecodeError::dataCorrupted },
        { "", PhaseDecodeError::dataCorrupted },
        { "short_break", PhaseDecodeError::dataCorrupted },
        { "longbreak", PhaseDecodeError::dataCorrupted },
        { 1, PhaseDecodeError::typeMismatch },
        { nullptr, PhaseDecodeError::typeMismatch },
        { Json::array({ "next" }), PhaseDecodeError::typeMismatch },
    };
    for (const auto& c : cases) {
        const auto timer = decodePhase<TimerPhase>(c.value);
        const auto pomodoro = decodePhase<PomodoroPhase>(c.value);
        EXPECT_FALSE(timer.value) << c.value.dump();
        EXPECT_EQ(timer.error, c.error) << c.value.dump();
        EXPECT_FALSE(pomodoro.value) << c.value.dump();
        EXPECT_EQ(pomodoro.error, c.error) << c.value.dump();
    }
    EXPECT_EQ(decodePhase<TimerPhase>(Json("next")).value, TimerPhase::next);
    EXPECT_FALSE(fromText<PomodoroPhase>("longbreak"));
}

TEST(PhaseCodingTest, PrintsTheCaseName)
{
    std::ostringstream out;
    out << PomodoroPhase::longBreak << ' ' << TimerPhase::finished;
    EXPECT_EQ(out.str(), "longBreak finished");
}

} // namespace
} // namespace bexo
