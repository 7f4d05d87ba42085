/*
 * Exercises the cue list and the bag that deals its texts so that lines don't repeat too soon.
 * MascotCue filters the twenty cues into a pool and builds a context string, and the bag keeps one
 * queue of undealt keys per context. The used keys of the current round and the last key dealt are
 * shared by all contexts, so a draw in one context affects the others. Most tests loop over many
 * seeds because the rules must hold for any shuffle, not just for one lucky order. beginRound
 * clears the used keys but leaves the queues alone.
 */
#include "core/mascot/MascotLineBag.h"

#include <random>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/mascot/MascotCue.h"

namespace bexo {
namespace {

using Keys = std::vector<std::string>;

// Pins the ends of the list, then checks the pool filter by size and by its two conditional lines.
// The list has 9 break lines and 11 focus lines; one focus line needs exactly the 25 minute
// setting and one needs a skipped break. So the focus pool holds 9 lines with neither condition
// met, 10 with one and 11 with both.
TEST(MascotCueTest, TheTwentyLinesAndTheirFilter)
{
    const auto& all = MascotCue::all();
    ASSERT_EQ(all.size(), 20u);
    EXPECT_EQ(
        all[0], (MascotCue { MascotMood::bored, "I've counted the ceiling twice.", MascotMoment::takeABreak, false, false }));
    EXPECT_EQ(
        all[4], (MascotCue { MascotMood::bored, "This is the longest 25 minutes ever.", MascotMoment::backToIt, true, false }));
    EXPECT_EQ(all[19], (MascotCue { MascotMood::pouty, "You skipped your break. Rude.", MascotMoment::backToIt, false, true }));
    EXPECT_EQ(all[11].text, "I'm not watching. Okay, I'm watching.");

    // The sizes alone can't tell which conditional line got in, as both middle cases give 10, so
    // each case also names the lines it expects.
    struct Case {
        MascotMoment slot;
        int minutes;
        bool skipped;
        std::size_t size;
        bool hasLine5, hasLine20;
    };
    // The first row meets both conditions in the break slot and still gets 9 lines, because both
    // conditional lines belong to the focus slot.
    const Case cases[] = {
        { MascotMoment::takeABreak, 25, true, 9, false, false },
        { MascotMoment::backToIt, 30, false, 9, false, false },
        { MascotMoment::backToIt, 25, false, 10, true, false },
        { MascotMoment::backToIt, 30, true, 10, false, true },
        { MascotMoment::backToIt, 25, true, 11, true, true },
    };
    for (const auto& c : cases) {
        const auto pool = MascotCue::pool(c.slot, c.minutes, c.skipped);
        EXPECT_EQ(pool.size(), c.size);
        auto has = [&](const std::string& text) { return std::find(pool.begin(), pool.end(), text) != pool.end(); };
        EXPECT_EQ(has(all[4].text), c.hasLine5);
        EXPECT_EQ(has(all[19].text), c.hasLine20);
    }
    // Pool order is list order.
    EXPECT_EQ(MascotCue::pool(MascotMoment::takeABreak, 25, false).front(), all[0].text);
    // The last field says whether the 25 minute line is allowed, not the minutes themselves, so 25
    // gives true and 30 gives false. The field before it is the skipped break. Two situations with
    // the same pool and language therefore share one queue.
    EXPECT_EQ(MascotCue::context("en", MascotMoment::takeABreak, false, 25), "en|takeABreak|false|true");
    EXPECT_EQ(MascotCue::context("es", MascotMoment::backToIt, true, 30), "es|backToIt|true|false");
}

TEST(MascotLineBagTest, EmptyAndOneKeyPools)
{
    std::mt19937 random(1);
    MascotLineBag bag;
    // Fills the queue, the used keys and the last key first, so that the comparison below would
    // notice if an empty pool disturbed them.
    bag.next("a", { "x" }, random);
    const MascotLineBag before = bag;
    EXPECT_FALSE(bag.next("a", {}, random));
    EXPECT_EQ(bag, before);

    // With a single key the rule against repeating the last line can't be met, so the key must be
    // dealt again rather than nothing. The new round at i == 2 shows that this holds on both sides
    // of a round change.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(bag.next("a", { "x" }, random), "x");
        if (i == 2) bag.beginRound();
    }
}

// Three draws from three keys use up the whole pool, so the fourth one forces a refill while every
// key counts as used.
TEST(MascotLineBagTest, ARoundDealsEveryKeyOnceAndARefillNeverRepeatsTheLastKey)
{
    const Keys pool { "a", "b", "c" };
    for (unsigned seed = 0; seed < 200; ++seed) {
        std::mt19937 random(seed);
        MascotLineBag bag;
        std::set<std::string> firstThree;
        std::string last;
        for (int i = 0; i < 3; ++i) {
            auto key = bag.next("ctx", pool, random);
            ASSERT_TRUE(key);
            firstThree.insert(*key);
            last = *key;
        }
        // The set merges duplicates, so a size of 3 proves that no key came twice.
        ASSERT_EQ(firstThree.size(), 3u) << "seed " << seed;
        auto fourth = bag.next("ctx", pool, random);
        EXPECT_NE(fourth, last) << "seed " << seed;
        // The refill puts all three keys back and the fourth draw takes one, which leaves 2. The
        // key dealt last is only kept from the front and still belongs to the new shuffle.
        EXPECT_EQ(bag.queues["ctx"].size(), 2u);
    }
}

// The pool has 9 keys and a round takes 7 draws, so each round leaves keys over and the next one
// must refill partway through. That is where a repeat could slip in, either next to the previous
// key or within the round.
TEST(MascotLineBagTest, NeverTheSameLineTwiceInARowOverManyDraws)
{
    const auto pool = MascotCue::pool(MascotMoment::takeABreak, 25, false);
    for (unsigned seed = 0; seed < 20; ++seed) {
        // A 64 bit generator here, while other tests use the 32 bit one: next takes either kind.
        std::mt19937_64 random(seed);
        MascotLineBag bag;
        // Starts empty, which differs from any drawn key, so the first comparison passes without a
        // special case. It is not reset at a new round because the rule against neighbours reaches
        // across rounds.
        std::optional<std::string> previous;
        std::set<std::string> round;
        for (int draw = 0; draw < 500; ++draw) {
            // Clears the test's own record together with the bag's, at draws 0, 7, 14 and so on.
            // If only one were cleared, the check for repeats would measure a different span than
            // the bag does.
            if (draw % 7 == 0) {
                bag.beginRound();
                round.clear();
            }
            auto key = bag.next("en|takeABreak|false|true", pool, random);
            ASSERT_TRUE(key);
            EXPECT_NE(key, previous) << "seed " << seed << " draw " << draw;
            EXPECT_TRUE(round.insert(*key).second) << "repeat within a round, seed " << seed;
            previous = key;
        }
    }
}

TEST(MascotLineBagTest, LeftoverQueueIsDrawnFirstInANewRound)
{
    std::mt19937 random(7);
    MascotLineBag bag;
    bag.next("ctx", { "a", "b", "c" }, random);
    // Takes a copy, since the draws below consume the queue itself.
    const Keys left = bag.queues["ctx"];
    ASSERT_EQ(left.size(), 2u);
    bag.beginRound();
    EXPECT_TRUE(bag.roundKeys.empty());
    EXPECT_EQ(bag.next("ctx", { "a", "b", "c" }, random), left[0]);
    EXPECT_EQ(bag.next("ctx", { "a", "b", "c" }, random), left[1]);
}

// After one draw in the first context, the second has a queue of its own but must skip the key
// already used. Of four keys that leaves exactly three, which the loop draws.
TEST(MascotLineBagTest, KeysDrawnInOneContextAreUsedForEveryContextOfTheRound)
{
    const Keys pool { "a", "b", "c", "d" };
    for (unsigned seed = 0; seed < 50; ++seed) {
        std::mt19937 random(seed);
        MascotLineBag bag;
        auto drawn = bag.next("en|backToIt|false|false", pool, random);
        std::set<std::string> other;
        // The skipped flag differs, so this context string gets its own queue although the pool is
        // the same.
        for (int i = 0; i < 3; ++i) other.insert(*bag.next("en|backToIt|true|false", pool, random));
        EXPECT_FALSE(other.contains(*drawn)) << "seed " << seed;
        EXPECT_EQ(other.size(), 3u);
        // Every key is used now: the first context deals a full shuffle again.
        auto again = bag.next("en|backToIt|false|false", pool, random);
        ASSERT_TRUE(again);
        // The extra draw repeats a key already counted, so the round still holds the four distinct
        // keys of the pool.
        EXPECT_EQ(bag.roundKeys.size(), 4u);
    }
}

// A stored queue may hold keys that were used elsewhere or that left the pool since it was
// shuffled. Here the queue b, c, d loses b and d, so c is dealt and nothing remains.
TEST(MascotLineBagTest, StaleQueueKeysAreDroppedOnTheNextDraw)
{
    // A fixed source: always index 0, so a shuffle keeps pool order.
    const MascotLineBag::Below first = [](std::size_t) { return std::size_t { 0 }; };
    MascotLineBag bag;
    EXPECT_EQ(bag.next("one", { "a", "b", "c", "d" }, first), "a");
    EXPECT_EQ(bag.queues["one"], (Keys { "b", "c", "d" }));
    EXPECT_EQ(bag.next("two", { "b", "c" }, first), "b");
    // "b" was used this round and "d" left the pool.
    EXPECT_EQ(bag.next("one", { "a", "b", "c" }, first), "c");
    EXPECT_TRUE(bag.queues["one"].empty());
}

// Spells out the full list, because its order decides the pool order and other tests address lines
// by position, such as 4 and 19. Changing a text also changes the key it is dealt under.
TEST(MascotCueTest, TheTwentyCues)
{
    using M = MascotMood;
    constexpr auto T = MascotMoment::takeABreak;
    constexpr auto B = MascotMoment::backToIt;
    const std::vector<MascotCue> expected = {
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
    const auto& all = MascotCue::all();
    ASSERT_EQ(all.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(all[i], expected[i]) << "cue " << i + 1 << ": " << all[i].text;
    // Callers may keep references into the list, since each call returns the same object.
    EXPECT_EQ(&MascotCue::all(), &all);
}

TEST(MascotLineBagTest, LastKeyRuleAppliesToRefillsOnly)
{
    // A fresh context's shuffle never starts with the key another context drew last.
    for (unsigned seed = 0; seed < 100; ++seed) {
        // Sets only the last key and leaves the used keys empty, so nothing but the refill rule
        // can keep "x" from coming first. It must still remain in the queue.
        MascotLineBag bag;
        bag.lastKey = "x";
        std::mt19937 random(seed);
        EXPECT_EQ(bag.next("fresh", { "x", "y" }, random), "y") << seed;
        EXPECT_EQ(bag.queues.at("fresh"), (std::vector<std::string> { "x" }));
    }
    // A queue kept from an earlier shuffle is dealt as stored, even when it
    // begins with the last key.
    MascotLineBag bag;
    bag.queues["kept"] = { "a", "b" };
    // Marks the whole pool as used. With no unused key to prefer, the stored queue is kept instead
    // of being stripped, and "a" comes first although it was also the last key.
    bag.roundKeys = { "a", "b" };
    bag.lastKey = "a";
    std::mt19937 random(4);
    EXPECT_EQ(bag.next("kept", { "a", "b" }, random), "a");
    EXPECT_EQ(bag.queues.at("kept"), (std::vector<std::string> { "b" }));
}

} // namespace
} // namespace bexo
