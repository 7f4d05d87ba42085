/*
 * Checks the rules that decide when a speaker has finished: whether the text ends in a number
 * without a unit, how long a pause may then last, and whether a buffer is loud enough to be
 * speech. The inputs are tables and synthetic buffers, with no session or clock involved.
 */
#include "app/dictation/EndOfSpeechRules.h"

#include <gtest/gtest.h>

#include <vector>

namespace bexo {
namespace {

TEST(EndOfSpeechRulesTest, TellsBareNumbersFromLengthsWithUnits)
{
    struct Case {
        const char* text;
        bool bare;
    } cases[] = {
        { "tea 3", true },
        { "tea 3.", true },
        { "  pasta 11 \n", true },
        { "3", true },
        { "tea 3 minutes", false },
        { "1 hour 30", false },
        { "2h 15", false },
        { "hours - 2", false },
        { "hours \u2013 2", false },
        { "seconds 12", false },
        { "tea", false },
        { "", false },
        { "- 5", true },
        { "té 3", true },
        { "pasta 11 y té 3", true },
    };
    // A unit counts on either side of the last number, so "seconds 12" is not bare. In "pasta 11 y
    // té 3" no unit is near, and the accented letter must not upset the scan.
    for (const auto& c : cases) EXPECT_EQ(EndOfSpeechRules::endsWithBareNumber(c.text), c.bare) << c.text;
}

TEST(EndOfSpeechRulesTest, PauseLessTheTimeSinceSpeechNeverUnderTheShortest)
{
    struct Case {
        bool bare;
        std::optional<double> since;
        double wait;
    } cases[] = {
        { false, std::nullopt, 2.2 },
        { true, std::nullopt, 4.0 },
        { false, 2.0, 0.2 },
        { true, 2.0, 2.0 },
        { false, 2.15, 0.05 },
        { false, 10.0, 0.05 },
    };
    // The wait is 2.2 s, or 4.0 s after a bare number, less the time since speech: 2.2 - 2.0 =
    // 0.2. It stops at 0.05, so 2.2 - 10.0 gives 0.05 and not a negative wait.
    for (const auto& c : cases) EXPECT_NEAR(EndOfSpeechRules::pauseWait(c.bare, c.since), c.wait, 1e-9);
}

TEST(EndOfSpeechRulesTest, SpeechLevelIsTheRmsOfSampledFramesAboveTheThreshold)
{
    // A constant buffer's RMS is its value, so these two bracket the threshold closely.
    std::vector<float> quiet(100, 0.0149f), loud(100, 0.0151f);
    EXPECT_FALSE(EndOfSpeechRules::speechLevel(quiet.data(), quiet.size()));
    EXPECT_TRUE(EndOfSpeechRules::speechLevel(loud.data(), loud.size()));
    // No frames means no mean to take: the answer is silence, even with a valid pointer.
    EXPECT_FALSE(EndOfSpeechRules::speechLevel(loud.data(), 0));

    std::vector<std::int16_t> ints(300, 500); // 500 / 32768 = 0.0153
    EXPECT_TRUE(EndOfSpeechRules::speechLevel(ints.data(), ints.size()));
    std::fill(ints.begin(), ints.end(), 490); // 0.01495
    EXPECT_FALSE(EndOfSpeechRules::speechLevel(ints.data(), ints.size()));
}

TEST(EndOfSpeechRulesTest, SamplesEveryStepthFrameOfLongBuffers)
{
    // 1023 frames: step 3, so frames 0, 3, ..., 1020 (341 samples) are read.
    // Loud only off the step: silence; loud only on it: speech.
    std::vector<float> offStep(1023, 0.0f), onStep(1023, 0.0f);
    // Reading all frames would give offStep an RMS of about 0.41, well over the threshold, so its
    // silence shows that the other frames are skipped.
    for (std::size_t i = 0; i < offStep.size(); ++i) (i % 3 == 0 ? onStep : offStep)[i] = 0.5f;
    EXPECT_FALSE(EndOfSpeechRules::speechLevel(offStep.data(), offStep.size()));
    EXPECT_TRUE(EndOfSpeechRules::speechLevel(onStep.data(), onStep.size()));

    // The largest count of reads is 511 (frames 511, step 1); 512 frames step 2.
    std::vector<float> tail(512, 0.0f);
    // If it were read, this one sample among 512 would give an RMS of about 0.044 and count as
    // speech.
    tail[511] = 1.0f; // odd frame: not read
    EXPECT_FALSE(EndOfSpeechRules::speechLevel(tail.data(), tail.size()));
}

} // namespace
} // namespace bexo
