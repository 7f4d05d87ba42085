/*
 * Holds the built-in mascot lines and narrows them to those that fit a moment. The table is
 * filtered by slot, focus length and skipped break, and the texts that remain form the pool. The
 * context key is built from the same inputs plus the language, so situations with equal keys have
 * equal pools.
 */
#include "core/mascot/BexoCue.h"

namespace bexo {

namespace {

// Returns a std::string so that '|' + flag(...) joins text; with a const char* it would be pointer
// arithmetic.
std::string flag(bool value)
{
    return value ? "true" : "false";
}

} // namespace

const std::vector<BexoCue>& BexoCue::all()
{
    using M = BexoMood;
    using S = BexoSlot;
    // Built on the first call and shared by reference afterwards. List order carries through to
    // the pools.
    static const std::vector<BexoCue> cues {
        { M::bored, "I've counted the ceiling twice.", S::takeABreak, false, false },
        { M::bored, "Is it break time? Yes? Finally.", S::takeABreak, false, false },
        { M::bored, "Wow. Focusing. Riveting.", S::backToIt, false, false },
        { M::bored, "Are we done yet? We just started.", S::backToIt, false, false },
        { M::bored, "This is the longest 25 minutes ever.", S::backToIt, true, false },
        { M::cocky, "Told you you could do it.", S::takeABreak, false, false },
        { M::cocky, "Obviously. I'm a great coach.", S::takeABreak, false, false },
        { M::cocky, "You're welcome, by the way.", S::takeABreak, false, false },
        { M::cocky, "Another one? Easy.", S::backToIt, false, false },
        { M::cocky, "See? Focus is easy with me around.", S::backToIt, false, false },
        { M::nonchalant, "Take your time. Or don't.", S::takeABreak, false, false },
        { M::nonchalant, "I'm not watching. Okay, I'm watching.", S::takeABreak, false, false },
        { M::nonchalant, "I'll be here. Probably napping.", S::takeABreak, false, false },
        { M::nonchalant, "Cool. Another round. Sure.", S::backToIt, false, false },
        { M::nonchalant, "Break, focus, whatever. I'm here.", S::backToIt, false, false },
        { M::pouty, "Fine. Go rest. See if I care.", S::takeABreak, false, false },
        { M::pouty, "Hmph. Back to it, I guess.", S::backToIt, false, false },
        { M::pouty, "Don't look at me. Look at your work.", S::backToIt, false, false },
        { M::pouty, "I wanted the break first. Whatever.", S::backToIt, false, false },
        { M::pouty, "You skipped your break. Rude.", S::backToIt, false, true },
    };
    return cues;
}

// For backToIt, 25 minutes after a skipped break keeps 11 cues, 25 minutes without a skip 10, and
// 50 minutes without a skip 9. For takeABreak it is 9 in each case.
std::vector<BexoCue> BexoCue::matching(BexoSlot slot, int workMinutes, bool skippedBreak)
{
    std::vector<BexoCue> kept;
    for (const auto& cue : all()) {
        if (cue.slot != slot) continue;
        // Works one way: a skipped break lets the marked line in but does not push the others out.
        if (cue.afterSkippedBreak && !skippedBreak) continue;
        if (cue.needsTwentyFive && workMinutes != 25) continue;
        kept.push_back(cue);
    }
    return kept;
}

std::vector<std::string> BexoCue::pool(BexoSlot slot, int workMinutes, bool skippedBreak)
{
    std::vector<std::string> texts;
    for (const auto& cue : matching(slot, workMinutes, skippedBreak)) texts.push_back(cue.text);
    return texts;
}

std::string BexoCue::context(std::string_view language, BexoSlot slot, bool skippedBreak, int workMinutes)
{
    std::string key(language);
    key += '|';
    key += slotName(slot);
    // The length is reduced to the one test that matching() makes of it, so 30 and 50 minutes
    // share a key.
    key += '|' + flag(skippedBreak) + '|' + flag(workMinutes == 25);
    return key;
}

} // namespace bexo
