/*
 * Exercises the speaker that turns a timer state into a mascot line and its mood picture. Each
 * update maps the state to a slot, and no slot or a switched-off mascot means no line. While the
 * situation stays the same the line is held; a change draws a new key from the speaker's bag,
 * whose used keys and queues the tests read to tell a held line from a fresh draw. The held line
 * depends on the updates before it, so the order of calls within a test matters.
 */
#include "core/mascot/MascotSpeaker.h"

#include <algorithm>
#include <random>

#include <gtest/gtest.h>

#include "core/mascot/MascotArtFile.h"
#include "core/mascot/MascotCue.h"

namespace bexo {
namespace {

// A running or paused phase maps to its own slot, while a finished one maps to what comes after
// it: finished work calls for a break and a finished break calls for work. The idle and next
// states have no slot, so the speaker stays silent there.
TEST(MascotSpeakerTest, SlotOfATimerState)
{
    using T = TimerPhase;
    using P = PomodoroPhase;
    struct Case {
        T phase;
        P pomodoro;
        std::optional<MascotMoment> slot;
    };
    const Case cases[] = {
        { T::running, P::work, MascotMoment::backToIt },
        { T::paused, P::work, MascotMoment::backToIt },
        { T::running, P::shortBreak, MascotMoment::takeABreak },
        { T::paused, P::longBreak, MascotMoment::takeABreak },
        { T::finished, P::work, MascotMoment::takeABreak },
        { T::finished, P::shortBreak, MascotMoment::backToIt },
        { T::finished, P::longBreak, MascotMoment::backToIt },
        { T::idle, P::work, std::nullopt },
        { T::next, P::shortBreak, std::nullopt },
    };
    for (const auto& c : cases) EXPECT_EQ(MascotSpeaker::slot(c.phase, c.pomodoro), c.slot);
}

// The key of a line is the cue's own text, so membership is decided by comparing texts.
bool isIn(const std::vector<MascotCue>& cues, const std::string& key)
{
    return std::any_of(cues.begin(), cues.end(), [&](const MascotCue& cue) { return cue.text == key; });
}

// Walks one speaker through a whole sequence of states; each step relies on the line and the bag
// left by the step before.
TEST(MascotSpeakerTest, HoldsTheLineWhileTheSituationLasts)
{
    std::mt19937 random(3);
    MascotSpeaker speaker;
    EXPECT_FALSE(speaker.current());
    // After the two phases come the focus minutes, the skipped break, the language and whether a
    // break is ending. The last flag starts a new round in the bag.
    speaker.update(true, TimerPhase::finished, PomodoroPhase::work, 25, false, "en", false, random);
    ASSERT_TRUE(speaker.current());
    // Copied, because the following updates may replace the speaker's current line.
    const auto first = *speaker.current();
    EXPECT_TRUE(isIn(MascotSpeaker::cues(MascotMoment::takeABreak, 25, false), first.key));
    EXPECT_EQ(first.imageName.rfind("bexoMood", 0), 0u);

    speaker.update(true, TimerPhase::finished, PomodoroPhase::work, 25, false, "en", false, random);
    EXPECT_EQ(speaker.current(), first);
    EXPECT_EQ(speaker.bag().roundKeys.size(), 1u) << "nothing drawn the second time";

    // The situation is unchanged, so no draw follows the new round and the used keys stay empty.
    // With a draw there would be one.
    speaker.update(true, TimerPhase::finished, PomodoroPhase::work, 25, false, "en", true, random);
    EXPECT_EQ(speaker.current(), first) << "ending a break keeps the line";
    EXPECT_TRUE(speaker.bag().roundKeys.empty()) << "but starts a new round";

    speaker.update(true, TimerPhase::running, PomodoroPhase::work, 25, false, "en", false, random);
    ASSERT_TRUE(speaker.current());
    EXPECT_TRUE(isIn(MascotSpeaker::cues(MascotMoment::backToIt, 25, false), speaker.current()->key));

    // Switching the mascot off clears the line and also the memory of the situation. The next
    // update therefore draws again, although the timer state is the same as before the silence.
    speaker.update(false, TimerPhase::running, PomodoroPhase::work, 25, false, "en", false, random);
    EXPECT_FALSE(speaker.current());
    speaker.update(true, TimerPhase::running, PomodoroPhase::work, 25, false, "en", false, random);
    EXPECT_TRUE(speaker.current()) << "silence forgets the held situation";
    speaker.update(true, TimerPhase::idle, PomodoroPhase::work, 25, false, "en", false, random);
    EXPECT_FALSE(speaker.current());
}

// Runs 300 pairs of updates, enough to go through the pools many times. The work updates use 30
// minutes, so the line about 25 minutes must never appear; the break updates have no skipped
// break, so the line about skipping must never appear.
TEST(MascotSpeakerTest, ConditionalLinesNeedTheirConditions)
{
    const std::string line5 = MascotCue::all()[4].text;
    const std::string line20 = MascotCue::all()[19].text;
    std::mt19937 random(11);
    MascotSpeaker speaker;
    for (int i = 0; i < 300; ++i) {
        // Alternate situations so every update draws.
        const auto phase = i % 2 ? TimerPhase::running : TimerPhase::paused;
        // The steps 3 and 5 mix skipped breaks and new rounds in changing combinations. The
        // finished break further down is another situation, so this call finds a change each time
        // round.
        speaker.update(true, phase, PomodoroPhase::work, 30, i % 3 == 0, "en", i % 5 == 0, random);
        ASSERT_TRUE(speaker.current());
        EXPECT_NE(speaker.current()->key, line5);
        speaker.update(true, TimerPhase::finished, PomodoroPhase::shortBreak, 25, false, "en", false, random);
        ASSERT_TRUE(speaker.current());
        EXPECT_NE(speaker.current()->key, line20);
    }
}

TEST(MascotSpeakerTest, MoodPicturesAndArtNames)
{
    EXPECT_EQ(moodImageName(MascotMood::bored), MascotArtFile::moodBored);
    EXPECT_EQ(moodImageName(MascotMood::cocky), MascotArtFile::moodCocky);
    EXPECT_EQ(moodImageName(MascotMood::nonchalant), MascotArtFile::moodNonchalant);
    EXPECT_EQ(moodImageName(MascotMood::pouty), MascotArtFile::moodPouty);
    // Reading a mood is case sensitive: the capital letter makes it unreadable instead of being
    // matched loosely.
    EXPECT_FALSE(fromText<MascotMood>("Bored"));
    EXPECT_EQ(fromText<MascotMood>("nonchalant"), MascotMood::nonchalant);
    const std::string_view poses[] = { MascotArtFile::work, MascotArtFile::shortBreak, MascotArtFile::longBreak,
        MascotArtFile::timers, MascotArtFile::eyesBlink, MascotArtFile::lastThing };
    // Matched to the poses by position, so both arrays need the same order and length. These names
    // have to agree with the picture files; note that the timers pose uses the picture with the
    // eyes turned away.
    const std::string_view expected[]
        = { "bexo-work", "bexo-break", "bexo-long-break", "bexo-eyes-away", "bexo-eyes-blink", "bexo-lastthing" };
    for (std::size_t i = 0; i < std::size(poses); ++i) EXPECT_EQ(poses[i], expected[i]);
}

// Pausing and resuming must not change the line. An equal line alone might be chance, so the bag
// is compared too: any draw would have altered its queue or its used keys.
TEST(MascotSpeakerTest, PausedSharesTheRunningSituation)
{
    std::mt19937 random(7);
    MascotSpeaker speaker;
    speaker.update(true, TimerPhase::running, PomodoroPhase::work, 25, false, "en", false, random);
    ASSERT_TRUE(speaker.current());
    const auto line = *speaker.current();
    const auto bag = speaker.bag();
    // Reads as English, focus slot, no skipped break, and the 25 minute line allowed.
    EXPECT_EQ(bag.queues.count("en|backToIt|false|true"), 1u);
    speaker.update(true, TimerPhase::paused, PomodoroPhase::work, 25, false, "en", false, random);
    EXPECT_EQ(speaker.current(), line);
    EXPECT_EQ(speaker.bag(), bag);
}

// Running work and a finished break share a slot and a context, yet count as different situations.
// The second update therefore draws again, from the same queue.
TEST(MascotSpeakerTest, SpeakerDrawsAnewWhenTheSituationChanges)
{
    const auto& all = MascotCue::all();
    for (unsigned seed = 0; seed < 30; ++seed) {
        std::mt19937 random(seed);
        MascotSpeaker speaker;
        speaker.update(true, TimerPhase::running, PomodoroPhase::work, 25, false, "en", false, random);
        const auto first = speaker.current();
        // Same slot and bag context, another situation: a fresh line of the round.
        speaker.update(true, TimerPhase::finished, PomodoroPhase::shortBreak, 25, false, "en", false, random);
        ASSERT_TRUE(first && speaker.current());
        EXPECT_NE(speaker.current()->key, first->key) << seed;
        EXPECT_EQ(speaker.bag().roundKeys.size(), 2u);
        // Still one queue after two draws, which shows that both situations used the same context.
        EXPECT_EQ(speaker.bag().queues.size(), 1u);
        const auto cue
            = std::find_if(all.begin(), all.end(), [&](const MascotCue& c) { return c.text == speaker.current()->key; });
        // Must stop the test here, since the next line dereferences the iterator.
        ASSERT_NE(cue, all.end());
        EXPECT_EQ(speaker.current()->imageName, moodImageName(cue->mood));

        // Only the language changes, and that is enough for a new draw. It opens a second queue,
        // but the used keys are shared between languages, so the count rises from 2 to 3 and the
        // line differs from both earlier ones.
        speaker.update(true, TimerPhase::finished, PomodoroPhase::shortBreak, 25, false, "es", false, random);
        EXPECT_EQ(speaker.bag().queues.count("es|backToIt|false|true"), 1u);
        EXPECT_EQ(speaker.bag().roundKeys.size(), 3u);
    }
}

// The flag for an ending break is ignored when the speaker has nothing to say, whether because of
// the idle timer or because it is switched off. The one used key from the first update must
// survive both calls.
TEST(MascotSpeakerTest, SilentSpeakerDoesNotBeginARound)
{
    std::mt19937 random(5);
    MascotSpeaker speaker;
    speaker.update(true, TimerPhase::running, PomodoroPhase::work, 25, false, "en", false, random);
    speaker.update(true, TimerPhase::idle, PomodoroPhase::work, 25, false, "en", true, random);
    EXPECT_EQ(speaker.bag().roundKeys.size(), 1u);
    speaker.update(false, TimerPhase::running, PomodoroPhase::work, 25, false, "en", true, random);
    EXPECT_EQ(speaker.bag().roundKeys.size(), 1u);
}

} // namespace
} // namespace bexo
