// Checks of the design data beyond the per-type tests: contrast weights, the
// whole cue list, the copy lookup's language rules, the line bag's last-key
// rule and the speaker's situation key.

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/copy/BexoCopy.h"
#include "core/design/BexoSoft.h"
#include "core/mascot/BexoCue.h"
#include "core/mascot/BexoLineBag.h"
#include "core/mascot/BexoSpeaker.h"
#include "core/text/TextLookup.h"

namespace bexo {
namespace {

// A full channel has linear value 1, so against black the ratio shows that channel's weight: red
// gives 0.2626 / 0.05 = 5.252, green 15.304, blue 2.444. Swapped channels would show here.
TEST(DesignExaminer, ContrastWeighsEachChannel)
{
    using BexoSoft::contrast;
    EXPECT_NEAR(contrast(0xFF0000, 0x000000), (0.2126 + 0.05) / 0.05, 1e-9);
    EXPECT_NEAR(contrast(0x00FF00, 0x000000), (0.7152 + 0.05) / 0.05, 1e-9);
    EXPECT_NEAR(contrast(0x0000FF, 0x000000), (0.0722 + 0.05) / 0.05, 1e-9);
}

// ---- Copy lookup ------------------------------------------------------

TEST(DesignExaminer, CarriedLanguagesAreExactCodes)
{
    EXPECT_EQ(BexoCopy::carriedLanguage("es"), TextLanguage::spanish);
    EXPECT_EQ(BexoCopy::carriedLanguage("en"), TextLanguage::english);
    // A region suffix, an underscore form, capitals and empty text are all refused; nothing is
    // trimmed down to a known code.
    for (const char* code : { "fr", "en-GB", "es_ES", "ES", "" }) EXPECT_FALSE(BexoCopy::carriedLanguage(code)) << code;
}

TEST(DesignExaminer, LaterAppTablesWin)
{
    // The entries stay in the process-wide tables after this test, so the key has to be one that
    // no other text uses.
    TextTables::add(TextLanguage::spanish, { { "Examiner both", "app" } });
    // Added second and marked as core by the last argument, yet the lookup still answers "app": an
    // app entry outranks a core one whatever the order of adding. Between two app entries the
    // later wins, as "later" shows.
    TextTables::add(TextLanguage::spanish, { { "Examiner both", "core" } }, true);
    EXPECT_EQ(TextTables::lookup("Examiner both", TextLanguage::spanish), "app");
    TextTables::add(TextLanguage::spanish, { { "Examiner both", "later" } });
    EXPECT_EQ(TextTables::lookup("Examiner both", TextLanguage::spanish), "later");
    // Asking for the core kind by name still finds the entry that the app tables hide.
    EXPECT_EQ(TextTables::find("Examiner both", TextLanguage::spanish, TextTables::Kind::core), "core");
    // Nothing was added for English, so the lookup returns the key itself.
    EXPECT_EQ(TextTables::lookup("Examiner both", TextLanguage::english), "Examiner both");
}

TEST(DesignExaminer, LanguageReadFromTheEnvironment)
{
    EXPECT_EQ(languageFrom("", "", "en_US.UTF-8", "es_ES.UTF-8"), TextLanguage::english);

    const char* names[] = { "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG" };
    // Copies rather than the getenv pointers, which later setenv or unsetenv calls may invalidate.
    // An empty optional marks a variable that was not set, as distinct from one set to empty text.
    std::vector<std::optional<std::string>> saved;
    for (const char* name : names) {
        const char* value = std::getenv(name);
        saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
        // Clears what the machine running the test has set, so that the steps below start from
        // nothing.
        unsetenv(name);
    }
    // The variables are added from weakest to strongest, and each new one overturns the answer
    // before it: LANG says Spanish, LC_MESSAGES English, LANGUAGE Spanish again.
    setenv("LANG", "es_AR.UTF-8", 1);
    EXPECT_EQ(languageFromEnvironment(), TextLanguage::spanish);
    setenv("LC_MESSAGES", "en_GB.UTF-8", 1);
    EXPECT_EQ(languageFromEnvironment(), TextLanguage::english);
    setenv("LANGUAGE", "es", 1);
    EXPECT_EQ(languageFromEnvironment(), TextLanguage::spanish);
    // Puts the environment back for later tests in the process. The checks above are non-fatal, so
    // a failed one still reaches this loop.
    for (std::size_t i = 0; i < std::size(names); ++i) {
        if (saved[i])
            setenv(names[i], saved[i]->c_str(), 1);
        else
            unsetenv(names[i]);
    }
}

// ---- Mascot lines -----------------------------------------------------

TEST(DesignExaminer, TheTwentyCues)
{
    using M = BexoMood;
    constexpr auto T = BexoSlot::takeABreak;
    constexpr auto B = BexoSlot::backToIt;
    // Order is part of the expectation, since the comparison goes by position. Nine cues belong to
    // takeABreak and eleven to backToIt; each of the two flags is true on a single cue.
    const std::vector<BexoCue> expected = {
        { M::bored, "I've counted the ceiling twice.", T, false, false },
        { M::bored, "Is it break time? Yes? Finally.", T, false, false },
        { M::bored, "Wow. Focusing. Riveting.", B, false, false },
        { M::bored, "Are we done yet? We just started.", B, false, false },
        { M::bored, "This is the longest 25 minutes ever.", B, true, false },
        { M::cocky, "Told you you could do it.", T, false, false },
        { M::cocky, "Obviously. I'm a great coach.", T, false, false },
        { M::cocky, "You're welcome, by the way.", T, false, false },
        { M::cocky, "Another one? Easy.", B, false, false },
        { M::cocky, "See? Focus is easy with me around.", B, false, false },
        { M::nonchalant, "Take your time. Or don't.", T, false, false },
        { M::nonchalant, "I'm not watching. Okay, I'm watching.", T, false, false },
        { M::nonchalant, "I'll be here. Probably napping.", T, false, false },
        { M::nonchalant, "Cool. Another round. Sure.", B, false, false },
        { M::nonchalant, "Break, focus, whatever. I'm here.", B, false, false },
        { M::pouty, "Fine. Go rest. See if I care.", T, false, false },
        { M::pouty, "Hmph. Back to it, I guess.", B, false, false },
        { M::pouty, "Don't look at me. Look at your work.", B, false, false },
        { M::pouty, "I wanted the break first. Whatever.", B, false, false },
        { M::pouty, "You skipped your break. Rude.", B, false, true },
    };
    const auto& all = BexoCue::all();
    // Stops the test on a different count, because the loop would otherwise index past the shorter
    // list.
    ASSERT_EQ(all.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(all[i], expected[i]) << "cue " << i + 1 << ": " << all[i].text;
    // Repeated calls must return the same object, not an equal copy, so references and iterators
    // into the list stay comparable between calls.
    EXPECT_EQ(&BexoCue::all(), &all);
}

TEST(DesignExaminer, LastKeyRuleAppliesToRefillsOnly)
{
    // A fresh context's shuffle never starts with the key another context drew last.
    for (unsigned seed = 0; seed < 100; ++seed) {
        BexoLineBag bag;
        bag.lastKey = "x";
        std::mt19937 random(seed);
        EXPECT_EQ(bag.next("fresh", { "x", "y" }, random), "y") << seed;
        // The key held back is not lost: it stays queued for the next draw.
        EXPECT_EQ(bag.queues.at("fresh"), (std::vector<std::string> { "x" }));
    }
    // A queue kept from an earlier shuffle is dealt as stored, even when it
    // begins with the last key.
    BexoLineBag bag;
    // The state is set by hand to look like the middle of a round. The draw takes the front entry
    // and leaves the rest in order, so "a" comes out again despite being the last key.
    bag.queues["kept"] = { "a", "b" };
    bag.roundKeys = { "a", "b" };
    bag.lastKey = "a";
    std::mt19937 random(4);
    EXPECT_EQ(bag.next("kept", { "a", "b" }, random), "a");
    EXPECT_EQ(bag.queues.at("kept"), (std::vector<std::string> { "b" }));
}

// ---- Speaker ----------------------------------------------------------

TEST(DesignExaminer, PausedSharesTheRunningSituation)
{
    std::mt19937 random(7);
    BexoSpeaker speaker;
    speaker.update(true, TimerPhase::running, PomodoroPhase::work, 25, false, "en", false, random);
    ASSERT_TRUE(speaker.current());
    // Line and bag are copied, so the comparisons after the second update are against the state
    // before it.
    const auto line = *speaker.current();
    const auto bag = speaker.bag();
    // The queue name is built from the language, the slot and two flags.
    EXPECT_EQ(bag.queues.count("en|backToIt|false|true"), 1u);
    speaker.update(true, TimerPhase::paused, PomodoroPhase::work, 25, false, "en", false, random);
    // Pausing must neither change the line nor use up another one; an unchanged bag proves that
    // nothing was drawn.
    EXPECT_EQ(speaker.current(), line);
    EXPECT_EQ(speaker.bag(), bag);
}

TEST(DesignExaminer, SpeakerDrawsAnewWhenTheSituationChanges)
{
    const auto& all = BexoCue::all();
    for (unsigned seed = 0; seed < 30; ++seed) {
        std::mt19937 random(seed);
        BexoSpeaker speaker;
        speaker.update(true, TimerPhase::running, PomodoroPhase::work, 25, false, "en", false, random);
        // A copy, since the next update replaces the current line.
        const auto first = speaker.current();
        // Same slot and bag context, another situation: a fresh line of the round.
        speaker.update(true, TimerPhase::finished, PomodoroPhase::shortBreak, 25, false, "en", false, random);
        ASSERT_TRUE(first && speaker.current());
        EXPECT_NE(speaker.current()->key, first->key) << seed;
        // Both draws are remembered for the round, while the single queue shows that they came
        // from the same context.
        EXPECT_EQ(speaker.bag().roundKeys.size(), 2u);
        EXPECT_EQ(speaker.bag().queues.size(), 1u);
        // A line's key is its cue's text, which leads back to the cue and so to the mood its
        // picture must show.
        const auto cue
            = std::find_if(all.begin(), all.end(), [&](const BexoCue& c) { return c.text == speaker.current()->key; });
        ASSERT_NE(cue, all.end());
        EXPECT_EQ(speaker.current()->imageName, moodImageName(cue->mood));

        // Changing just the language is enough for a new draw. It opens a queue of its own, yet
        // the round carries on across languages and grows to three keys.
        speaker.update(true, TimerPhase::finished, PomodoroPhase::shortBreak, 25, false, "es", false, random);
        EXPECT_EQ(speaker.bag().queues.count("es|backToIt|false|true"), 1u);
        EXPECT_EQ(speaker.bag().roundKeys.size(), 3u);
    }
}

TEST(DesignExaminer, SilentSpeakerDoesNotBeginARound)
{
    std::mt19937 random(5);
    BexoSpeaker speaker;
    speaker.update(true, TimerPhase::running, PomodoroPhase::work, 25, false, "en", false, random);
    speaker.update(true, TimerPhase::idle, PomodoroPhase::work, 25, false, "en", true, random);
    // The one key is what the first update drew. An emptied round would show 0 and a further draw
    // in it 2, so an idle timer leaves the round alone even with the flag before the generator set
    // to true.
    EXPECT_EQ(speaker.bag().roundKeys.size(), 1u);
    // The other silent case: here the timer is running and it is the first argument that keeps the
    // speaker quiet.
    speaker.update(false, TimerPhase::running, PomodoroPhase::work, 25, false, "en", true, random);
    EXPECT_EQ(speaker.bag().roundKeys.size(), 1u);
}

} // namespace
} // namespace bexo
