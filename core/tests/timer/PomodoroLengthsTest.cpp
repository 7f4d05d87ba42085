/*
 * Pins down the value rules of the Pomodoro lengths: the constructor limits the round count to 1
 * to 8 and leaves the seconds alone, while decoding takes the stored numbers as they are but
 * refuses missing keys and wrong types. It also covers the exact text of the phases and the clocks
 * that the timer tests rely on.
 */
#include <gtest/gtest.h>

#include "core/foundation/Clock.h"
#include "core/timer/PomodoroLengths.h"
#include "core/timer/TimerPhase.h"

using namespace bexo;

TEST(PomodoroLengths, ConstructorClampsRoundsOnly)
{
    struct Case {
        int rounds;
        int expected;
    } cases[] = { { 0, 1 }, { 12, 8 }, { -3, 1 }, { 1, 1 }, { 8, 8 }, { 4, 4 } };
    for (const auto& c : cases) {
        PomodoroLengths lengths(1500, 300, 900, c.rounds);
        EXPECT_EQ(lengths.rounds, c.expected) << c.rounds;
        EXPECT_EQ(lengths.work, 1500);
    }
    // Zero and negative seconds pass through unchanged, so code that uses a length has to cope
    // with them itself.
    PomodoroLengths odd(0, -5, -1, 4);
    EXPECT_EQ(odd.work, 0);
    EXPECT_EQ(odd.shortBreak, -5);
    EXPECT_EQ(odd.longBreak, -1);
}

TEST(PomodoroLengths, DecodingKeepsStoredRoundsAndRequiresEveryKey)
{
    auto decoded
        = PomodoroLengths::fromJson(*parseJson(R"({"work":1500,"shortBreak":300,"longBreak":900,"rounds":12})"));
    ASSERT_TRUE(decoded);
    // A stored 12 survives, although the constructor would cut it to 8.
    EXPECT_EQ(decoded->rounds, 12);
    EXPECT_FALSE(PomodoroLengths::fromJson(*parseJson(R"({"work":1500,"shortBreak":300,"longBreak":900})")));
    EXPECT_FALSE(
        PomodoroLengths::fromJson(*parseJson(R"({"work":"1500","shortBreak":300,"longBreak":900,"rounds":4})")));
    // Rounds must be a whole number: 4.5 is refused, not rounded.
    EXPECT_FALSE(
        PomodoroLengths::fromJson(*parseJson(R"({"work":1500,"shortBreak":300,"longBreak":900,"rounds":4.5})")));
}

TEST(PomodoroLengths, RoundTripsInTableOrder)
{
    PomodoroLengths lengths(1500, 300, 900, 4);
    // The text is compared as a whole, so the key order is part of the format.
    EXPECT_EQ(dumpJson(lengths.toJson()), R"({"work":1500,"shortBreak":300,"longBreak":900,"rounds":4})");
    EXPECT_EQ(PomodoroLengths::fromJson(lengths.toJson()), lengths);
    EXPECT_EQ(lengths.seconds(PomodoroPhase::longBreak), 900);
    EXPECT_EQ(lengths.seconds(PomodoroPhase::shortBreak), 300);
    EXPECT_EQ(lengths.seconds(PomodoroPhase::work), 1500);
}

TEST(Phases, ReadOnlyTheirExactText)
{
    EXPECT_EQ(fromText<TimerPhase>("running"), TimerPhase::running);
    EXPECT_FALSE(fromText<TimerPhase>("Running"));
    EXPECT_FALSE(fromText<PomodoroPhase>("short_break"));
    EXPECT_EQ(fromText<TimerPhase>("next"), TimerPhase::next);
    EXPECT_FALSE(fromText<PomodoroPhase>("next"));
    EXPECT_EQ(toText(PomodoroPhase::shortBreak), "shortBreak");
    TimerPhase phase {};
    EXPECT_FALSE(readValue(Json("Idle"), phase));
}

TEST(TestClock, SharedHoldersSeeOneTime)
{
    auto clock = std::make_shared<TestClock>(Instant::sinceReferenceDate(1000));
    std::shared_ptr<const Clock> other = clock;
    clock->advance(90);
    // 1000 + 90 - 30 gives 1060, so the clock can also step back.
    clock->advance(-30);
    EXPECT_EQ(clock->now(), Instant::sinceReferenceDate(1060));
    EXPECT_EQ(other->now(), Instant::sinceReferenceDate(1060));
    EXPECT_GT(SystemClock().now(), Instant::sinceReferenceDate(788918400)); // after 2026
    MonotonicInstant a = MonotonicClock::system().now();
    // Two readings may be equal, hence no strict comparison.
    EXPECT_LE(a, MonotonicClock::system().now());
}

TEST(PomodoroLengths, LengthsOfTheWrongTypeDoNotDecode)
{
    // One bad field, or an array in place of the object, fails the whole decode.
    for (const char* text : {
             R"({"work":1500,"shortBreak":null,"longBreak":900,"rounds":4})",
             R"({"work":1500,"shortBreak":300,"longBreak":true,"rounds":4})",
             R"({"work":1500,"shortBreak":300,"longBreak":900,"rounds":"4"})",
             R"([1500,300,900,4])",
         })
        EXPECT_FALSE(PomodoroLengths::fromJson(*parseJson(text))) << text;
}
